/*
 * Escapes text byte by byte for use in an address.
 */
#include "platform/net/PercentEncode.h"

#include <cctype>

namespace platform {

std::string PercentEncode(std::string_view text, std::string_view keep) {
    static const char Hex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because isalnum is undefined for negative values and the shift must give 0 to 15:
    // byte 0xE9 becomes "%E9".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' ||
            keep.find(static_cast<char>(c)) != std::string_view::npos) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 15];
        }
    }
    return out;
}

} // namespace platform
