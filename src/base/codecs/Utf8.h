#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// One code point read from UTF-8 text, and how many bytes it took.
struct Utf8Read {
    char32_t codePoint;
    std::size_t length;
};

/// The code point whose sequence starts at text[at], or none when that sequence is ill-formed: a stray or invalid
/// lead byte, a missing continuation byte, an overlong form, an encoded surrogate or a value past U+10FFFF.
std::optional<Utf8Read> ReadUtf8(std::string_view text, std::size_t at);

/// Appends a code point as UTF-8.
void AppendUtf8(std::string& out, char32_t c);

/// Decodes UTF-8, each ill-formed sequence becoming U+FFFD and the text going on at the byte after its start.
std::u32string DecodeUtf8(std::string_view text);

/// Encodes code points as UTF-8.
std::string EncodeUtf8(std::u32string_view text);
