#include "game/upgrades/screen/UpgradeEffects.h"

#include <gtest/gtest.h>

using UI::EffectBar;

TEST(UpgradeEffectsTest, BarsShowTheImprovementAsTheLongerFill) {
    struct Case {
        int current, next, min, max;
        bool full;
        float currentFill, nextFill;
        int currentLabel, nextLabel;
        bool showNext;
    };
    for (auto c : {
             // A falling cooking time: the labels swap and the fills count down from the range's end.
             Case{10, 8, 12, 6, false, 1 - 4.0f / 6, 1 - 2.0f / 6, 8, 10, true},
             // A rise from nothing: the first fill is shown at its smallest.
             Case{0, 1, 0, 3, false, 0.15f, 1.0f / 3, 0, 1, true},
             // Fills equal after clamping: the next one shows a little more.
             Case{0, 1, 0, 10, false, 0.15f, 0.2f, 0, 1, true},
             // Equal values show one number.
             Case{2, 2, 0, 4, false, 1, 0, 2, 2, false},
             // Fully upgraded with equal values: one number, no next fill.
             Case{3, 3, 0, 3, true, 1, 0.2f, 3, 3, false},
         }) {
        auto bar = EffectBar::Compute(c.current, c.next, c.min, c.max, c.full);
        EXPECT_NEAR(bar.currentFill, c.currentFill, 1e-4) << c.current << ">" << c.next;
        EXPECT_EQ(bar.currentLabel, c.currentLabel);
        EXPECT_EQ(bar.showNext, c.showNext);
        if (c.showNext) {
            EXPECT_NEAR(bar.nextFill, c.nextFill, 1e-4) << c.current << ">" << c.next;
            EXPECT_EQ(bar.nextLabel, c.nextLabel);
        }
    }
}

TEST(UpgradeEffectsTest, AnEffectsRangeRunsFromItsFirstStepToItsLast) {
    UI::UpgradeItem item;
    item.upgrades.Add(UI::Upgrade{});
    item.upgrades.Add(UI::Upgrade{});
    item.upgrades[0].upgradeEffects = {{UI::UpgradeEffectType::CookingTime, 5, 4},
                                       {UI::UpgradeEffectType::BurnTime, 6, 7}};
    item.upgrades[1].upgradeEffects = {{UI::UpgradeEffectType::CookingTime, 4, 3}};
    EXPECT_EQ(UI::UpgradeEffectsUI::getUpgradeMinMaxValue(item, UI::UpgradeEffectType::CookingTime),
              (std::pair<int, int>{5, 3}));
    EXPECT_EQ(UI::UpgradeEffectsUI::getUpgradeMinMaxValue(item, UI::UpgradeEffectType::BurnTime),
              (std::pair<int, int>{6, 7}));
}

TEST(UpgradeEffectsTest, ANumberAtAFillsEndStaysInsideTheBar) {
    // A bar 330 wide and labels 60 wide, as in the item panel; the bar's ends are at -165 and 165.
    struct Case {
        float x, text;
        bool leftAligned;
        float shift;
    };
    for (auto c : {
             // The next value of a full fill would start past the bar's end: it moves back inside.
             Case{198.3f, 14, true, 165 - 8 - (168.3f + 14)},
             // The next value of a half fill sits in the bar's track as placed.
             Case{33.3f, 14, true, 0},
             // The current value of the shortest fill would cross the bar's left end.
             Case{-153, 14, false, -165 + 8 - (-153 - 7)},
             // A current value well inside stays put.
             Case{-37.5f, 28, false, 0},
         }) {
        float shift = EffectBar::InsideShift(c.x, 60, c.text, c.leftAligned, 330);
        EXPECT_NEAR(shift, c.shift, 1e-3) << c.x;
        float left = (c.leftAligned ? c.x - 30 : c.x - c.text / 2) + shift;
        EXPECT_GE(left, -165 + 8 - 1e-3);
        EXPECT_LE(left + c.text, 165 - 8 + 1e-3);
    }
}
