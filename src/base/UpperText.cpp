#include "base/UpperText.h"

#include "base/codecs/Utf8.h"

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

} // namespace

std::string ToUpperText(std::string_view utf8) {
    std::string r;
    r.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        auto read = ReadUtf8(utf8, i);
        // A code point without a capital, and any ill-formed byte, is copied as it stands.
        char32_t capital = read ? CapitalOf(read->codePoint) : 0;
        if (read && capital != read->codePoint) {
            AppendUtf8(r, capital);
        } else {
            std::size_t length = read ? read->length : 1;
            r.append(utf8.substr(i, length));
        }
        i += read ? read->length : 1;
    }
    return r;
}
