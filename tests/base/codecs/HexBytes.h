/*
 * Converts between bytes, lower-case hex and plain text for the codec tests, which compare and
 * report bytes as hex.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline std::vector<uint8_t> FromHex(std::string_view hex) {
    std::vector<uint8_t> bytes;
    /* Writing i + 1 < size keeps the empty text from wrapping below zero; an odd last digit is
       dropped, so "abc" gives one byte. */
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

inline std::string ToHex(const std::vector<uint8_t>& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t byte : bytes) {
        hex.push_back(digits[byte >> 4]);
        hex.push_back(digits[byte & 0x0F]);
    }
    return hex;
}

inline std::vector<uint8_t> BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}
