#include "base/UpperText.h"

namespace {
char32_t CapitalOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20; // à..þ, not ÷
    if (c == 0xFF) return 0x178;                              // ÿ
    // Latin Extended-A pairs a capital with the small letter after it; ı (0x131) and ĸ (0x138) have none here.
    if ((c >= 0x100 && c <= 0x137 && c != 0x131) || (c >= 0x14A && c <= 0x177)) return (c & 1) ? c - 1 : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
    if (c == 0x3C2) return 0x3A3;                  // final sigma
    if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20; // α..ϋ
    if (c >= 0x430 && c <= 0x44F) return c - 0x20; // а..я
    if (c >= 0x450 && c <= 0x45F) return c - 0x50; // ѐ..џ
    return c;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
} // namespace

std::string ToUpperText(std::string_view utf8) {
    std::string r;
    r.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        auto b = static_cast<unsigned char>(utf8[i]);
        // Only two-byte sequences hold letters that change; the rest is copied byte for byte.
        bool pair =
            b >= 0xC2 && b <= 0xDF && i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80;
        if (pair) {
            char32_t c = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            AppendUtf8(r, CapitalOf(c));
            i += 2;
        } else {
            r += static_cast<char>(b < 0x80 ? CapitalOf(b) : b);
            ++i;
        }
    }
    return r;
}
