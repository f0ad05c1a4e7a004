#include "base/UpperText.h"

#include <gtest/gtest.h>

// Button captions in upper case keep the accented and non-Latin letters of every language the game speaks.
TEST(UpperTextTest, CapitalisesTheLettersOfEachScript) {
    struct Case {
        std::string_view in, out;
    };
    for (auto [in, out] : {
             Case{"Améliorer", "AMÉLIORER"},
             Case{"Comprar ahora, señor", "COMPRAR AHORA, SEÑOR"},
             Case{"Straße ÿ ÷", "STRAßE Ÿ ÷"},
             Case{"ąčęłńőšźż", "ĄČĘŁŃŐŠŹŻ"},
             Case{"Улучшить ёж", "УЛУЧШИТЬ ЁЖ"},
             Case{"αβγς", "ΑΒΓΣ"},
             Case{"업그레이드 アップ 12%", "업그레이드 アップ 12%"},
         })
        EXPECT_EQ(ToUpperText(in), out) << in;
}

TEST(UpperTextTest, KeepsMalformedBytes) {
    // A lead byte without its continuation, a stray continuation and a cut-off pair at the end.
    std::string bad = "a\xC3z\x80\xD0";
    EXPECT_EQ(ToUpperText(bad), "A\xC3Z\x80\xD0");
}
