#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Conversions between UTF-8 text and UTF-16. Ill-formed input (bad UTF-8 sequences, overlong forms,
/// encoded surrogates, unpaired surrogates, an odd number of bytes) throws CodecError.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

/// UTF-8 text as UTF-16 little-endian bytes, without a byte-order mark, and back.
std::vector<uint8_t> Utf8ToUtf16Le(std::string_view text);
std::string Utf16LeToUtf8(std::span<const uint8_t> bytes);
