#include "engine/text/LineBreaks.h"

namespace text {

namespace {

constexpr std::u32string_view NoBreakBefore =
    U"、。，．・：；？！ー）」』】〕〉》〟ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ…‥々ゝゞヽヾ!),.:;?]}";
constexpr std::u32string_view NoBreakAfter = U"（「『【〔〈《〝([{";

} // namespace

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\u00A0';
}

bool IsHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF);
}

bool IsWideScript(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

std::vector<bool> BreakOpportunities(std::u32string_view text) {
    std::vector<bool> can(text.size(), false);
    for (std::size_t i = 1; i < text.size(); ++i) {
        char32_t before = text[i - 1], here = text[i];
        if (IsSpace(here) || here == U'\u00A0' || before == U'\u00A0') continue;
        if (IsSpace(before)) can[i] = true;
        // Korean is written with spaces between words and wraps there, like Latin text: a word never splits
        // between its syllables (unless it alone is wider than the line).
        else if (((IsWideScript(before) && !IsHangul(before)) || (IsWideScript(here) && !IsHangul(here))) &&
                 NoBreakBefore.find(here) == std::u32string_view::npos &&
                 NoBreakAfter.find(before) == std::u32string_view::npos)
            can[i] = true;
    }
    return can;
}

} // namespace text
