#include "engine/text/KoreanParticles.h"

#include <cstddef>
#include <string_view>

namespace text {
namespace {

enum class Ending { Unknown, Vowel, Consonant, Rieul };

/// The code point that ends just before `at`, and where it starts.
char32_t PreviousCodePoint(const std::string& s, std::size_t at, std::size_t& start) {
    if (at == 0) return 0;
    std::size_t i = at - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
        --i;
    start = i;
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = byte(i);
    std::size_t length = at - i;
    if (lead < 0x80) return lead;
    if ((lead & 0xE0) == 0xC0 && length == 2) return ((lead & 0x1F) << 6) | (byte(i + 1) & 0x3F);
    if ((lead & 0xF0) == 0xE0 && length == 3)
        return ((lead & 0x0F) << 12) | ((byte(i + 1) & 0x3F) << 6) | (byte(i + 2) & 0x3F);
    if ((lead & 0xF8) == 0xF0 && length == 4)
        return ((lead & 0x07) << 18) | ((byte(i + 1) & 0x3F) << 12) | ((byte(i + 2) & 0x3F) << 6) |
               (byte(i + 3) & 0x3F);
    return 0xFFFD;
}

/// How the word before `at` ends, looking past markup tags such as a colour's end.
Ending EndingBefore(const std::string& s, std::size_t at) {
    while (at > 0 && s[at - 1] == '>') {
        std::size_t open = s.rfind('<', at - 1);
        if (open == std::string::npos) return Ending::Unknown;
        at = open;
    }
    std::size_t start = 0;
    char32_t c = PreviousCodePoint(s, at, start);
    if (c >= 0xAC00 && c <= 0xD7A3) {
        int final = static_cast<int>(c - 0xAC00) % 28;
        return final == 0 ? Ending::Vowel : final == 8 ? Ending::Rieul : Ending::Consonant;
    }
    // The last digit as read: 영 일 이 삼 사 오 육 칠 팔 구; a number ending in 0 ends on 십, 백, 천 or 만 (or
    // 영 for 0 itself), all with a final consonant.
    static constexpr Ending digits[] = {Ending::Consonant, Ending::Rieul, Ending::Vowel,     Ending::Consonant,
                                        Ending::Vowel,     Ending::Vowel, Ending::Consonant, Ending::Rieul,
                                        Ending::Rieul,     Ending::Vowel};
    if (c >= '0' && c <= '9') return digits[c - '0'];
    return Ending::Unknown;
}

struct Choice {
    std::string_view written;
    std::string_view afterConsonant;
    std::string_view afterVowel;
    bool rieulAsVowel;
};

constexpr Choice choices[] = {
    {"을(를)", "을", "를", false}, {"를(을)", "을", "를", false}, {"이(가)", "이", "가", false},
    {"가(이)", "이", "가", false}, {"은(는)", "은", "는", false}, {"는(은)", "은", "는", false},
    {"과(와)", "과", "와", false}, {"와(과)", "과", "와", false}, {"(으)로", "으로", "로", true},
    {"(이)", "이", "", false},
};

} // namespace

std::string ResolveKoreanParticles(std::string text) {
    // Every written pair holds "(" followed by a Hangul syllable; most texts have none and leave at once.
    if (text.find("(") == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const Choice* match = nullptr;
        for (const Choice& choice : choices)
            if (std::string_view(text).substr(i, choice.written.size()) == choice.written) {
                match = &choice;
                break;
            }
        if (!match) {
            out += text[i++];
            continue;
        }
        Ending ending = EndingBefore(out, out.size());
        if (ending == Ending::Unknown) {
            out += match->written;
        } else {
            bool consonant = ending == Ending::Consonant || (ending == Ending::Rieul && !match->rieulAsVowel);
            out += consonant ? match->afterConsonant : match->afterVowel;
        }
        i += match->written.size();
    }
    return out;
}

} // namespace text
