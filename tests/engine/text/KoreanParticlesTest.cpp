#include "engine/text/KoreanParticles.h"

#include <gtest/gtest.h>

namespace text {
namespace {

TEST(KoreanParticles, TheValueBeforeAWrittenPairChoosesItsForm) {
    struct Case {
        const char* written;
        const char* shown;
    };
    for (const Case c : {
             // Numbers by their last digit as read: 11 십일 and 7 칠 end on ㄹ, 2 이 and 5 오 on a vowel, 3 삼 and
             // 10 십 on another consonant.
             Case{"인내심 11을(를) 모으면 승리해요.", "인내심 11을 모으면 승리해요."},
             Case{"인내심 2을(를) 모으면", "인내심 2를 모으면"},
             Case{"인내심 5를(을) 모으면", "인내심 5를 모으면"},
             Case{"3이(가) 남았어요", "3이 남았어요"},
             Case{"4이(가) 남았어요", "4가 남았어요"},
             Case{"10은(는)", "10은"},
             Case{"1,000과(와)", "1,000과"},
             // Words by their last syllable's final consonant; (으)로 treats a final ㄹ as a vowel.
             Case{"바닷가 그릴을(를) 여세요", "바닷가 그릴을 여세요"},
             Case{"빵집을(를) 여세요", "빵집을 여세요"},
             Case{"국수 가게을(를) 여세요", "국수 가게를 여세요"},
             Case{"그릴(으)로 가세요", "그릴로 가세요"},
             Case{"빵집(으)로 가세요", "빵집으로 가세요"},
             Case{"가게(으)로 가세요", "가게로 가세요"},
             Case{"7(으)로", "7로"},
             Case{"빵집(이)나 가게(이)나", "빵집이나 가게나"},
             // A colour's tags around the value do not hide it.
             Case{"<color=#ff0000>11</color>을(를)", "<color=#ff0000>11</color>을"},
             // Before a Latin word, a space or nothing, both forms stay; texts without pairs are untouched.
             Case{"ABC을(를) 입력하세요", "ABC을(를) 입력하세요"},
             Case{"(으)로 시작", "(으)로 시작"},
             Case{"Serve (2) guests", "Serve (2) guests"},
         })
        EXPECT_EQ(ResolveKoreanParticles(c.written), c.shown) << c.written;
}

} // namespace
} // namespace text
