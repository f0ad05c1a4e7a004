#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Standard Base64 (alphabet A-Z a-z 0-9 + /, "=" padding).
std::string Base64Encode(std::span<const uint8_t> bytes);

/// Decodes padded standard Base64. Blanks, tabs and line breaks anywhere are skipped; any other character
/// outside the alphabet, a length that is not a multiple of four after skipping, or misplaced padding
/// throws CodecError.
std::vector<uint8_t> Base64Decode(std::string_view text);
