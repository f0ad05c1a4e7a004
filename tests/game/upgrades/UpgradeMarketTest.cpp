/*
 * Follows an upgrade market from its JSON text to the records the game reads: choosing between the
 * bundled and the downloaded copy, looking a market up, filling defaults and matching icons by
 * position. UpgradeMarketHandler gets the bundled texts and a callback for downloaded ones, and
 * SetBaseUpgradeData must run before a lookup. The parameterized test then reads the shipped
 * markets, icon files and kitchen scenes from the source tree and compares them with one another.
 */
#include "base/Json.h"
#include "game/upgrades/market/UpgradeDataIconsHolder.h"
#include "game/upgrades/market/UpgradeMarketHandler.h"
#include "game/upgrades/screen/UpgradeRecommendation.h"
#include "support/SceneSources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

using namespace UI;

namespace {

// A file that cannot be opened gives an empty string and no error, so a caller that needs the file
// has to check for that.
std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::string(PANTROVA_SOURCE_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// tipsMax serves as the mark that tells two copies of the same market apart in the tests.
std::string Market(const std::string& id, int tipsMax) {
    return R"({"cuisineID": ")" + id + R"(", "upgradeJson": {"tipsMax": )" + std::to_string(tipsMax) + "}}";
}

} // namespace

TEST(UpgradeMarketTest, DownloadedMarketsReplaceOnlyWhenUsable) {
    struct Case {
        const char* name;
        std::string downloaded;
        bool throws;
        int tipsMax;
    };
    // The bundled copy has tipsMax 3 and the usable download 9, so a result of 3 means that the
    // download was passed over.
    const Case cases[] = {
        {"none stored", "", false, 3},
        {"NULL", "NULL", false, 3},
        {"broken text", "{not json", false, 3},
        {"lookup fails", "", true, 3},
        {"usable copy", Market("W01_C01", 9), false, 9},
    };
    for (const auto& c : cases) {
        // The callback refers to the loop's case, which outlives the handler made in the same
        // round. An exception thrown in it must end in the bundled copy and not reach the caller.
        UpgradeMarketHandler handler({Market("W01_C01", 3)}, [&](const std::string&) -> std::string {
            if (c.throws) throw std::runtime_error("unreadable");
            return c.downloaded;
        });
        handler.SetBaseUpgradeData();
        EXPECT_EQ(handler.GetUpgradeMarketData("W01_C01")->upgradeJson->tipsMax, c.tipsMax) << c.name;
    }
}

TEST(UpgradeMarketTest, LookupsTakeTheFirstMarketAndAnswerEmptyForOthers) {
    List<std::string> asked;
    // Both markets with the same ID stay in baseUpgradeData, which is why its count is 2, but a
    // lookup returns the earlier one with tipsMax 4.
    UpgradeMarketHandler handler({Market("W01_C01", 4), Market("W01_C01", 5)}, [&](const std::string& id) {
        asked.Add(id);
        return id == "W09_C09" ? Market("W09_C09", 7) : std::string();
    });
    handler.SetBaseUpgradeData();
    EXPECT_EQ(handler.GetUpgradeMarketData("W01_C01")->upgradeJson->tipsMax, 4);
    // An unknown ID gives an empty market, not null, and its upgradeJson can be read as well. The
    // callback could have supplied this market, yet a lookup does not ask it.
    auto missing = handler.GetUpgradeMarketData("W09_C09");
    EXPECT_TRUE(missing->cuisineID.empty());
    EXPECT_TRUE(missing->upgradeJson->kitchenUpgradeItems.empty());
    EXPECT_EQ(handler.baseUpgradeData.Count(), 2);
    EXPECT_FALSE(asked.Contains("W09_C09"));
}

TEST(UpgradeMarketTest, RecordsReadDefaultsPricesAndTimerNames) {
    // Gems are listed twice, as 4 and then 6. The later entry replaces the earlier one, so the
    // price is 6 and not 10.
    auto data = FromJson<UpgradeData>(R"({"kitchenUpgradeItems": [{"itemID": "Grill,Oven",
        "stationLevelIncrement": 1, "foodLevelIncIncrement": 0, "upgrades": [
        {"upgradeCost": {"CurrencyCost": [{"currencyType": 1, "currencyAmount": 4}, {"currencyType": 0,
         "currencyAmount": 90}, {"currencyType": 1, "currencyAmount": 6}]}}, {}]}]})");
    // The JSON leaves this field out, so the value is the record's own default.
    EXPECT_EQ(data.drinkStationCombinedTillLevel, 2);
    const auto& item = data.kitchenUpgradeItems[0];
    EXPECT_EQ(item.GetTimerID(), "Grill,Oven$1$0");
    EXPECT_EQ(item.StationNames(), (List<std::string>{"Grill", "Oven"}));
    Prices first = Prices::Of(item.upgrades[0].upgradeCost);
    EXPECT_EQ(first.gems, 6);
    EXPECT_EQ(first.coins, 90);
    EXPECT_EQ(first.bankNotes, 0);
    Prices free = Prices::Of(item.upgrades[1].upgradeCost);
    EXPECT_EQ(free.coins + free.gems + free.bankNotes, 0);
    // 90061 seconds are one day, one hour, one minute and one second. The text leaves the day out.
    EXPECT_EQ(DeliveryTime::FromSeconds(90061).ToString(), "01:01:01");
}

TEST(UpgradeMarketTest, IconsGoByPositionWithTheDefaultWhereTheAssetIsShort) {
    // The icon asset is short in three ways: a missing step in the first kitchen item, a missing
    // second item and a missing decor entry. Each gap must get the default icon and must not shift
    // the icons that are there.
    auto data = FromJson<UpgradeData>(R"({"kitchenUpgradeItems": [{"upgrades": [{}, {}]}, {"upgrades": [{}]}],
        "decorUpgradeGroups": [{"decorUpgrades": [{}, {}]}]})");
    auto icons = FromJson<UpgradeDataIconsHolder>(R"({"kitchenUpgradeItems": [{"upgrades": [{"icon": "a"}]}],
        "decorUpgradeGroups": [{"icon": "g", "decorUpgrades": [{"icon": "d"}]}]})");
    icons.ApplyTo(data);
    std::string fallback(UpgradeDataIconsHolder::DefaultUpgradeIcon);
    EXPECT_EQ(data.kitchenUpgradeItems[0].upgrades[0].icon, "a");
    EXPECT_EQ(data.kitchenUpgradeItems[0].upgrades[1].icon, fallback);
    EXPECT_EQ(data.kitchenUpgradeItems[1].upgrades[0].icon, fallback);
    EXPECT_EQ(data.decorUpgradeGroups[0].icon, "g");
    EXPECT_EQ(data.decorUpgradeGroups[0].decorUpgrades[1].icon, fallback);
}

// Every market that ships, against the rules its data must keep.
class ShippedMarket : public testing::TestWithParam<const char*> {};

TEST_P(ShippedMarket, KeepsItsDataRules) {
    std::string id = GetParam();
    std::string marketFile = "content/upgrades/" + id + "_UpgradeMarketData.json";
    // Only a missing market file skips the cuisine. Once a market exists, a missing scene fails
    // the test.
    if (!std::filesystem::exists(std::string(PANTROVA_SOURCE_DIR) + "/" + marketFile))
        GTEST_SKIP() << id << " has no market yet";
    auto market = FromJson<UpgradeMarket>(ReadSource(marketFile));
    auto icons = FromJson<UpgradeDataIconsHolder>(ReadSource("content/upgrades/icons/" + id + "_UpgradeIcons.json"));
    const auto& data = *market.upgradeJson;
    // The scene name drops the underscore of the ID: W01_C01 gives Game_W01C01_Scene.
    std::string scene =
        ReadSource(testing_support::SceneSourcePath("Game_" + id.substr(0, 3) + id.substr(4) + "_Scene"));
    ASSERT_EQ(market.cuisineID, id);
    ASSERT_FALSE(data.kitchenUpgradeItems.empty());
    ASSERT_FALSE(scene.empty()) << id << " has a market but no kitchen scene";

    // Compares each entry with the one just before it, so lists with no entry or a single one
    // pass.
    auto checkCost = [](const Cost& cost, const std::string& what) {
        for (int i = 1; i < cost.CurrencyCost.Count(); ++i)
            EXPECT_FALSE(cost.CurrencyCost[i].currencyType == CurrencyType::WorldCoin &&
                         cost.CurrencyCost[i - 1].currencyType == CurrencyType::Gems)
                << what << ": a coin price comes before a gem price";
    };
    // A failed ASSERT_EQ leaves this lambda, not the test, so later checks still run. It also
    // keeps pictures[i] within range, as icons are matched by index.
    auto parallel = [&](const List<UpgradeItem>& items, const List<UpgradeItemIcons>& pictures) {
        ASSERT_EQ(items.Count(), pictures.Count());
        for (int i = 0; i < items.Count(); ++i) {
            EXPECT_EQ(items[i].itemID, pictures[i].itemID);
            EXPECT_EQ(items[i].upgrades.Count(), pictures[i].upgrades.Count()) << items[i].itemID;
            for (const auto& step : items[i].upgrades)
                checkCost(step.upgradeCost, items[i].itemID);
        }
    };
    parallel(data.kitchenUpgradeItems, icons.kitchenUpgradeItems);
    parallel(data.interiorUpgradeItems, icons.interiorUpgradeItems);
    // An item can name several stations, and each must be in the scene. The search includes the
    // quotes, so a name that is merely part of a longer one does not count.
    for (const auto& item : data.kitchenUpgradeItems)
        for (const auto& station : item.StationNames())
            EXPECT_NE(scene.find("\"" + station + "\""), std::string::npos) << station << " is not in the kitchen";

    int fame = 0;
    for (const auto* items : {&data.kitchenUpgradeItems, &data.interiorUpgradeItems})
        for (const auto& item : *items)
            for (const auto& step : item.upgrades)
                fame += step.fame;
    ASSERT_EQ(data.decorUpgradeGroups.Count(), icons.decorUpgradeGroups.Count());
    // One set serves all groups, so a picture shared by two different groups is reported too.
    std::set<std::string> pictures;
    for (int g = 0; g < data.decorUpgradeGroups.Count(); ++g) {
        const auto& group = data.decorUpgradeGroups[g];
        // Unlike in the lambda above, a failure here ends the whole test, before the icons are
        // indexed with a decor position they may not have.
        ASSERT_EQ(group.decorUpgrades.Count(), icons.decorUpgradeGroups[g].decorUpgrades.Count()) << group.itemID;
        // Entry 0 is what the slot shows before anything is bought.
        EXPECT_TRUE(group.decorUpgrades[0].upgradeCost.CurrencyCost.empty()) << group.itemID;
        EXPECT_EQ(group.decorUpgrades[0].unlockAtLevel, 0) << group.itemID;
        for (int d = 0; d < group.decorUpgrades.Count(); ++d) {
            fame += group.decorUpgrades[d].fame;
            checkCost(group.decorUpgrades[d].upgradeCost, group.decorUpgrades[d].itemID);
            EXPECT_TRUE(pictures.insert(icons.decorUpgradeGroups[g].decorUpgrades[d].icon).second)
                << "picture used twice: " << icons.decorUpgradeGroups[g].decorUpgrades[d].icon;
        }
    }
    // Buying everything reaches the last fame threshold of the cuisine.
    int lastThreshold = 0;
    // Each value overwrites the one before, so the last one listed remains. Without an entry for
    // the cuisine it stays 0, which the first check below reports; otherwise any fame sum would
    // pass the second.
    auto remote = ParseJson(ReadSource("content/config/remote/cuisineData.json"));
    for (const auto& entry : remote["fameData"]["cuisineFameData"].Items())
        if (entry["cuisineID"].AsString() == id)
            for (const auto& value : entry["thresholdValues"].Items())
                lastThreshold = static_cast<int>(value.AsInt());
    EXPECT_GT(lastThreshold, 0) << id;
    EXPECT_GE(fame, lastThreshold) << id;

    // The path names real steps, and only its last entry may be a decor entry, since one stops the advance.
    for (int i = 0; i < data.recommendations.Count(); ++i) {
        const auto& entry = data.recommendations[i];
        if (entry.upgradeTab == UpgradeTab::Decor) {
            EXPECT_EQ(i, data.recommendations.Count() - 1) << "decor entry stalls the path at " << i;
            continue;
        }
        const UpgradeItem* item = RecommendationLogic::FindItem(data, entry);
        ASSERT_NE(item, nullptr) << entry.itemID;
        // upgradeLevel is an index into the item's steps: an item with three steps allows 0 to 2.
        EXPECT_LT(entry.upgradeLevel, item->upgrades.Count()) << entry.itemID;
    }
}

// Every shipped market.
INSTANTIATE_TEST_SUITE_P(Campaign, ShippedMarket,
                         testing::Values("W01_C01", "W01_C02", "W01_C03", "W01_C04", "W02_C01", "W02_C02", "W02_C03",
                                         "W02_C04"));
