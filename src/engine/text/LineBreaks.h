// Where a line may wrap: after spaces, and between Chinese and Japanese characters except before closing
// punctuation or after opening punctuation. Korean wraps at its spaces only.
#pragma once
#include <string_view>
#include <vector>

namespace text {

bool IsSpace(char32_t c);
/// Characters written without spaces between words (CJK ideographs, kana, Hangul, full-width forms).
bool IsWideScript(char32_t c);
/// Hangul syllables and jamo.
bool IsHangul(char32_t c);

/// One flag per character: true where a line may start at that character.
std::vector<bool> BreakOpportunities(std::u32string_view text);

} // namespace text
