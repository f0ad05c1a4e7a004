/*
 * Converts between UTF-8 and UTF-16, strictly: ill-formed input throws and is never replaced. The
 * byte versions are thin layers that split or join 16-bit units, low byte first, around the two
 * text conversions, which do all the checking of surrogates.
 */
#include "base/codecs/Utf16.h"

#include "base/codecs/CodecError.h"
#include "base/codecs/Utf8.h"

namespace {

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// Reads one code point starting at text[i] and moves i past it.
char32_t NextCodePoint(std::string_view text, size_t& i) {
    auto read = ReadUtf8(text, i);
    // `i` has not moved yet, so the message names the byte where the bad sequence starts.
    if (!read) throw CodecError("invalid UTF-8 sequence at byte " + std::to_string(i));
    i += read->length;
    return read->codePoint;
}

} // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const char32_t c = NextCodePoint(text, i);
        if (c < 0x10000) {
            out.push_back(static_cast<char16_t>(c));
        } else {
            // Code points past U+FFFF become a pair. U+1F600 less 0x10000 is 0xF600; its upper
            // bits 0x3D give D83D, its lower ten bits 0x200 give DE00.
            out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            // The end test comes first, which keeps text[i + 1] inside the text.
            if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF)
                throw CodecError("unpaired UTF-16 surrogate");
            // Reverses the split above; ++i also takes the low half, so the loop does not see it
            // again.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (IsSurrogate(c)) {
            throw CodecError("unpaired UTF-16 surrogate");
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::vector<uint8_t> Utf8ToUtf16Le(std::string_view text) {
    const std::u16string units = Utf8ToUtf16(text);
    std::vector<uint8_t> out;
    out.reserve(units.size() * 2);
    for (char16_t unit : units) {
        out.push_back(static_cast<uint8_t>(unit & 0xFF));
        out.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return out;
}

std::string Utf16LeToUtf8(std::span<const uint8_t> bytes) {
    if (bytes.size() % 2 != 0) throw CodecError("UTF-16 data has an odd number of bytes");
    std::u16string units(bytes.size() / 2, u'\0');
    // Bytes 3D D8 join to the unit D83D.
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    return Utf16ToUtf8(units);
}
