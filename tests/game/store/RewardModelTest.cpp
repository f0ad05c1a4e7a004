/*
 * Checks the reward records, their texts and the chance draws without the store fixture. Draws are
 * made exact by replacing the source of Random: RawFor finds the raw value for a cell, and
 * DrawEachCell goes through the cells and counts the entries drawn. The source is shared by the
 * whole program, so code that sets it puts it back with an empty one.
 */
#include "base/Json.h"
#include "base/Random.h"
#include "game/store/rewards/ChanceTable.h"
#include "game/store/rewards/RewardCollection.h"

#include <gtest/gtest.h>

#include <map>

using namespace RewardFramework;

namespace {

RewardItem Item(RewardType type, int val1) {
    RewardItem item;
    item.type = type;
    item.val1 = val1;
    return item;
}

/// The raw generator value that makes Random::Range(0, cells) answer `cell`.
std::uint32_t RawFor(int cell, int cells) {
    // Rounds cell × 2^32 ÷ cells up to the smallest raw value that scales to the cell. For cell 1
    // of 1000 that is 4294968; one less would still scale to cell 0. The product needs 64 bits.
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(cell) * 4294967296ull + cells - 1) / cells);
}

/// Every draw of a chance table, one per cell index of its thousand.
std::map<int, int> DrawEachCell(const ChanceTable& table, int cells) {
    std::map<int, int> counts;
    for (int cell = 0; cell < cells; ++cell) {
        Random::SetSource([raw = RawFor(cell, cells)] { return raw; });
        ++counts[table.Get()];
    }
    Random::SetSource({});
    return counts;
}

TEST(RewardModel, TextsOfEveryKind) {
    struct Case {
        RewardType type;
        int val1;
        const char* custom;
        const char* custom2;
    };
    // For Infinite_Life val1 is a time in seconds: 3600 is one hour, 90 is a minute and a half,
    // and 0 gives no text.
    const Case cases[] = {
        {RewardType::Coin, 250, "X250", "X 250"},
        {RewardType::Booster, 3, "X3", "X 3"},
        {RewardType::Spin_Powerup_Booster, 2, "Powerup", "X 2"},
        {RewardType::Spin_Jackpot, 9, "Jackpot", ""},
        {RewardType::Decor, 0, "Decor", "Decor"},
        {RewardType::Infinite_Life, 3600, "01h", "01h : 00m"},
        {RewardType::Infinite_Life, 90, "01m : 30s", "01m : 30s"},
        {RewardType::Infinite_Life, 0, "", ""},
        {RewardType::Event_Lives, 4, "", "Event Lives"},
        {RewardType::Global_Interior_Item, 1, "", ""},
    };
    for (const auto& c : cases) {
        auto item = Item(c.type, c.val1);
        EXPECT_EQ(item.ToStringCustom(false), c.custom) << EnumName(c.type);
        EXPECT_EQ(item.ToString2(false), c.custom2) << EnumName(c.type);
    }
    EXPECT_EQ(Item(RewardType::Coin, 250).ToStringCustom(true), "250");
    EXPECT_EQ(Item(RewardType::Coin, 250).ToString2(true), "250");
}

TEST(RewardModel, MultiplyingRoundsHalvesToEvenInPlace) {
    RewardCollection collection;
    collection.list = {Item(RewardType::Coin, 5), Item(RewardType::Gem, 3), RewardItem{}};
    auto& same = collection *= 1.5f;
    EXPECT_EQ(&same, &collection);
    // 5 × 1.5 = 7.5 becomes 8 and 3 × 1.5 = 4.5 becomes 4: a half goes to the even neighbour.
    EXPECT_EQ(collection.list[0].val1, 8);
    EXPECT_EQ(collection.list[1].val1, 4);
    EXPECT_EQ(collection.list[2].val1, 0);

    RewardCollection twice;
    twice.list = {Item(RewardType::Coin, 7)};
    // The pointer stays good only because the items are changed where they are: 7 × 2 × 2 = 28.
    auto* first = &twice.list[0];
    twice *= 2;
    twice *= 2;
    EXPECT_EQ(first->val1, 28);
}

TEST(RewardModel, RecordsUseTheFieldNamesAndLeaveTheRunTimeValuesOut) {
    auto item = Item(RewardType::Powerup, 2);
    item.val2 = 6;
    item.pVal1 = 3;
    EXPECT_EQ(ToJson(item), R"({"type":5,"val1":2,"val2":6,"val3":0,"valID":""})");
    auto read = FromJson<RewardCollectionList>(R"({"name":"EP1","list":[{"chance":50,"list":[{"type":1,"val1":9}]}]})");
    EXPECT_EQ(read.list[0].list[0].type, RewardType::Coin);
    EXPECT_EQ(read.list[0].list[0].val1, 9);
    // The entry read from the text has chance 50, so this one brings the sum to 100.
    read.list.Add({50, {}});
    EXPECT_TRUE(read.Verify());
    read.RemoveRewardCollection();
    EXPECT_FALSE(read.Verify());
}

TEST(ChanceTableTest, EachEntryOwnsItsTenthsOfTheThousandCells) {
    ChanceTable table({10, 20, 70});
    EXPECT_EQ(table._values.Count(), 1000);
    // A weight of 10 owns 100 of the 1000 cells, so drawing each cell once gives exact counts.
    EXPECT_EQ(DrawEachCell(table, 1000), (std::map<int, int>{{0, 100}, {1, 200}, {2, 700}}));
}

TEST(ChanceTableTest, AShortTableDrawsOnlyFilledCellsAndAnEmptyOneDrawsTheFirstEntry) {
    ChanceTable thirds({33.33f, 33.33f, 33.34f});
    // Each weight is cut to 333 whole cells, 999 in all. The raw values below aim at the very end
    // of the range, where a draw over 1000 cells would miss the table.
    ASSERT_EQ(thirds._values.Count(), 999);
    for (std::uint32_t raw : {RawFor(998, 1000), RawFor(999, 1000), 4294967295u}) {
        Random::SetSource([raw] { return raw; });
        int entry = thirds.Get();
        EXPECT_GE(entry, 0);
        EXPECT_LE(entry, 2);
    }
    Random::SetSource({});
    // 0.05 is worth half a cell and gets none, so the table is empty and entry 0 is drawn despite
    // its weight of 0.
    EXPECT_EQ(ChanceTable({0, 0.05f}).Get(), 0);
    EXPECT_EQ(ChanceUtil::GetFloatingPointChance({0, 0}), 0);
    EXPECT_EQ(ChanceUtil::GetFloatingPointChance({}), 0);
}

TEST(ChanceTableTest, FloatingPointWeightsScaleByTenTimesTheDecimalPlaces) {
    // A whole number gives its count of digits, so 25 gives 2 and 100 gives 3; a fraction gives
    // the digits after the point.
    EXPECT_EQ(ChanceUtil::GetDecimalPlaces(25), 2);
    EXPECT_EQ(ChanceUtil::GetDecimalPlaces(100), 3);
    EXPECT_EQ(ChanceUtil::GetDecimalPlaces(12.5f), 1);
    EXPECT_EQ(ChanceUtil::GetDecimalPlaces(0.25f), 2);
    // 0.01 and 99.99: factor 20, so the first weight truncates to no cell and is never drawn.
    std::map<int, int> seen;
    // Steps of 7 sample 286 of the 2000 cells, from the lowest up, where the first weight's cell
    // would be.
    for (int cell = 0; cell < 2000; cell += 7) {
        Random::SetSource([raw = RawFor(cell, 2000)] { return raw; });
        ++seen[ChanceUtil::GetFloatingPointChance({0.01f, 99.99f})];
    }
    Random::SetSource({});
    EXPECT_EQ(seen.count(0), 0u);
}

} // namespace
