/*
 * Reads and writes UTF-8 one code point at a time, with whole-text versions built on top. ReadUtf8
 * reports an ill-formed sequence as none and leaves the reaction to its caller; DecodeUtf8 puts in
 * a replacement character and goes on.
 */
#include "base/codecs/Utf8.h"

std::optional<Utf8Read> ReadUtf8(std::string_view text, std::size_t at) {
    // `at` must lie inside the text; it is not checked here.
    auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return Utf8Read{lead, 1};
    // The lead byte's top bits tell how many bytes follow; 0 marks a stray continuation byte or an
    // invalid lead.
    std::size_t extra = (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : 0;
    if (extra == 0 || text.size() - at <= extra) return std::nullopt;
    // Keeps the lead's payload: five, four or three bits for one, two or three following bytes. E2
    // 82 AC builds up as 0x2, 0x82, 0x20AC.
    char32_t c = lead & (0x7F >> (extra + 1));
    for (std::size_t k = 1; k <= extra; ++k) {
        auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    // The smallest value each length may carry; below it the sequence is an overlong form.
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    if (c < smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) return std::nullopt;
    return Utf8Read{c, extra + 1};
}

// Each following byte carries six bits: U+00E9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto read = ReadUtf8(text, i);
        out.push_back(read ? read->codePoint : U'\uFFFD');
        // Steps one byte after a failure, so the encoded surrogate ED A0 80 becomes three U+FFFD.
        i += read ? read->length : 1;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        AppendUtf8(out, c);
    return out;
}
