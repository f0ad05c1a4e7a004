// Korean particles after a filled-in value. A translation that does not know the word before a particle writes
// both forms, "을(를)", "이(가)", "은(는)", "과(와)", "(으)로" or "(이)"; once the value is in, the sound it ends
// on decides: after a final consonant the first form, after a vowel the second ("(으)로" also takes "로" after a
// final ㄹ). A number is read as Korean reads it (1 일, 2 이, 10 십 ...). Before anything else, such as a Latin
// word, both forms stay as written.
#pragma once
#include <string>

namespace text {

std::string ResolveKoreanParticles(std::string text);

} // namespace text
