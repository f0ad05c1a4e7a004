/*
 * Checks the spin wheel's rules as plain functions over settings, wheel data and a save record:
 * the price of a spin, the coin wheel derived from it, rigged slots, the daily counter and the
 * granting of rewards. No wheel or screen is created, and only the grant test starts the game,
 * since it needs balances to pay into. Functions that scale a reward are also checked to leave
 * their input unchanged.
 */
#include "game/meta/spinwheel/SpinWheelRules.h"
#include "../../store/StoreFixture.h"
#include "base/Json.h"
#include "game/core/persistence/records/UiSaveData.h"

namespace {

using namespace RewardFramework;
using store_testing::StoreTest;

TEST(SpinWheelRules, PricesFollowTheRiggedListThenTheStepAndTheCap) {
    auto settings = SpinWheelSettings::Parse(R"({"riggedCost":[100,200,300],"deltaCost":50,"costMultiplier":1.5,
        "maxCost":50000})");
    struct Case {
        int counter, price;
    } cases[] = {{0, 100}, {1, 200}, {2, 300}, {3, 150}, {4, 200}, {1000, 50000}, {5000, 50000}};
    // Counters 0 to 2 read the rigged list. From 3 on the price grows by deltaCost, 150 then 200,
    // as the multiplier 1.5 counts as 1. Counter 5000 would go past maxCost and is held at 50000.
    for (const auto& c : cases)
        EXPECT_EQ(settings.Price(c.counter), c.price) << c.counter;

    auto whole = SpinWheelSettings::Parse(R"({"deltaCost":50,"costMultiplier":2.9})");
    EXPECT_EQ(whole.Price(3), 300); // the multiplier counts by its whole part
    // A multiplier below 1 has the whole part 0, so every price after the rigged 80 drops to 0.
    auto below = SpinWheelSettings::Parse(R"({"costMultiplier":0.5,"riggedCost":[80]})");
    EXPECT_EQ(below.Price(0), 80);
    EXPECT_EQ(below.Price(1), 0);
    auto defaults = SpinWheelSettings::Parse(R"({"UnlockAt":"W01_C01_L005"})");
    EXPECT_EQ(defaults.freeRefillTime, 86400);
    EXPECT_EQ(defaults.initialCost, 100);
    // Text that does not parse yields the default settings instead of an error.
    EXPECT_EQ(SpinWheelSettings::Parse("not json").deltaCost, 50);
}

TEST(SpinWheelRules, TheCoinWheelPaysAShareOfThePriceAndLeavesItsSourceAlone) {
    auto base = FromJson<SpinWheelData>(R"({"dataName":"BaseCoinSpinWheel","spinRewards":{"list":[
        {"chance":50,"list":[{"type":1,"val1":0,"val2":150}]},
        {"chance":30,"list":[{"type":1,"val1":0,"val2":50}]},
        {"chance":20,"list":[{"type":2,"val1":5,"val2":150}]}]}})");
    // For a coin reward val2 is a percentage of the price: 200 * 150 / 100 = 300 and 200 * 50 /
    // 100 = 100. The third slot holds another type and keeps its 5, although it has a val2 too.
    auto wheel = SpinWheel::DerivedCoinData(base, 200);
    EXPECT_EQ(wheel.spinRewards.list[0].list[0].val1, 300);
    EXPECT_EQ(wheel.spinRewards.list[1].list[0].val1, 100);
    EXPECT_EQ(wheel.spinRewards.list[2].list[0].val1, 5);
    EXPECT_EQ(base.spinRewards.list[0].list[0].val1, 0);
}

TEST(SpinWheelRules, RiggedSlotsOnlyForTheFirstSpinsAndInsideTheWheel) {
    auto settings = SpinWheelSettings::Parse(R"({"initialRiggedSpinIndices":[3,12]})");
    EXPECT_EQ(SpinWheel::RiggedSlot(settings, 0, 10), 3);
    EXPECT_EQ(SpinWheel::RiggedSlot(settings, 1, 10), -1); // beyond the slots: drawn instead
    // The list has two entries, so the third spin is not rigged.
    EXPECT_EQ(SpinWheel::RiggedSlot(settings, 2, 10), -1);
    SpinWheelData single;
    single.spinRewards.list.resize(1);
    // A wheel with one collection gives slot 0 even with its chance left at the default.
    EXPECT_EQ(SpinWheel::DrawSlot(single), 0);
}

// Follows one save through the counter's states: -1 offers a free spin, 0 and up count towards
// paid ones, and -2 marks a refill that came while the wheel was busy. Each step starts from the
// value the step before left, so their order matters.
TEST(SpinWheelRules, CountersRefillOnceEvenWhenTheWheelWasBusy) {
    SaveSpace::UiSaveData save;
    EXPECT_EQ(save.spinWheelCounterOfTheDay, -1);
    SpinWheel::AdvanceCounter(save); // the free spin
    EXPECT_EQ(save.spinWheelCounterOfTheDay, 0);
    EXPECT_EQ(save.totalSpinWheelCounter, 1);
    SpinWheel::ApplyRefill(save, false); // the timer ran out during a spin
    EXPECT_EQ(save.spinWheelCounterOfTheDay, -2);
    SpinWheel::SettlePendingRefill(save); // the next fill offers one free spin
    EXPECT_EQ(save.spinWheelCounterOfTheDay, -1);
    SpinWheel::AdvanceCounter(save);
    EXPECT_EQ(save.spinWheelCounterOfTheDay, 0); // and the spin after it is paid
    SpinWheel::ApplyRefill(save, true);
    EXPECT_EQ(save.spinWheelCounterOfTheDay, -1);
    // Settling acts on a pending refill only; an ordinary count such as 4 stays.
    save.spinWheelCounterOfTheDay = 4;
    SpinWheel::SettlePendingRefill(save);
    EXPECT_EQ(save.spinWheelCounterOfTheDay, 4);
}

class SpinWheelGrantTest : public StoreTest {};

TEST_F(SpinWheelGrantTest, AMultipliedGrantLeavesTheWheelAsLoadedAndAJackpotSkipsItsMarker) {
    Start();
    int gems = Gems(), coins = Coins(0);
    RewardCollection reward;
    reward.list = {Item(RewardType::Gem, 3)};
    SpinWheel::Grant(reward, 2);
    // The second grant shows that the multiplier is not written into the reward: two grants pay 3
    // * 2 each, 12 in all, while a stored 6 would make the second pay 12 by itself.
    SpinWheel::Grant(reward, 2);
    EXPECT_EQ(Gems(), gems + 12);
    EXPECT_EQ(reward.list[0].val1, 3);

    RewardCollection jackpot;
    jackpot.list = {Item(RewardType::Spin_Jackpot, 1), Item(RewardType::Coin, 500), Item(RewardType::Gem, 10)};
    SpinWheel::Grant(jackpot, 1);
    EXPECT_EQ(Coins(0), coins + 500);
    // The 22 are the 12 gems from above plus the jackpot's 10; the marker item adds neither coins
    // nor gems.
    EXPECT_EQ(Gems(), gems + 22);
}

} // namespace
