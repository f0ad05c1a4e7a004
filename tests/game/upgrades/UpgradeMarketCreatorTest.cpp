/*
 * Runs one small market through UpgradeMarketCreator and checks the rewritten costs, the fame
 * totals, the spreadsheet text and the JSON that reads back. Each test loads the market into its
 * own creator, because CopyCostValues changes the loaded data in place.
 */
#include "game/upgrades/market/UpgradeMarketCreator.h"
#include "base/Json.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

using namespace UI;

namespace {

// The first step carries two forms of price: a CurrencyCost list with gems twice and bank notes
// once, and a separate coin field of 500. The tests tell by these numbers which form was read.
const char* Market = R"({"cuisineID": "W01_C01", "upgradeJson": {
  "kitchenUpgradeItems": [{"itemID": "Grill,Oven", "nameKey": "K", "stationLevelIncrement": 1, "inventoryType": 6,
    "upgrades": [
      {"tooltipKey": "T0", "fame": 10, "deliveryTime": {"minute": 2},
       "upgradeCost": {"CurrencyCost": [{"currencyType": 1, "currencyAmount": 3}, {"currencyType": 1, "currencyAmount": 7},
                                        {"currencyType": 3, "currencyAmount": 2}], "coin": 500},
       "upgradeEffects": [{"upgradeEffectType": 3, "currentValue": 1, "nextValue": 2}]},
      {"tooltipKey": "T1", "fame": 5, "upgradeEffects": [{"upgradeEffectType": 1, "currentValue": 4, "nextValue": 3}]}]}],
  "decorUpgradeGroups": [{"itemID": "G", "nameKey": "GN", "decorUpgrades": [
      {"itemID": "D0", "nameKey": "DN0", "fame": 0}, {"itemID": "D1", "nameKey": "DN1", "fame": 20, "ifAd": true,
       "adCount": 3, "upgradeCost": {"gem": 9}}]}]}})";

// Empty lines between others are kept, which the separator check depends on, but a final line end
// adds no extra empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

TEST(UpgradeMarketCreatorTest, CopyCostsKeepsOnlyAuthoredCoinThenGem) {
    UpgradeMarketCreator creator;
    creator.LoadFromJson(Market);
    creator.CopyCostValues();
    const auto& data = *creator.dataToExport.upgradeJson;
    const auto& first = data.kitchenUpgradeItems[0].upgrades[0].upgradeCost.CurrencyCost;
    // The three listed entries are gone: the list is rebuilt from the coin and gem fields, and a
    // field that is not set adds no entry.
    ASSERT_EQ(first.Count(), 1);
    EXPECT_EQ(first[0].currencyID, "_Coins");
    EXPECT_EQ(first[0].currencyType, CurrencyType::WorldCoin);
    EXPECT_EQ(first[0].currencyAmount, 500);
    EXPECT_TRUE(data.kitchenUpgradeItems[0].upgrades[1].upgradeCost.CurrencyCost.empty());
    const auto& decor = data.decorUpgradeGroups[0].decorUpgrades[1].upgradeCost.CurrencyCost;
    ASSERT_EQ(decor.Count(), 1);
    EXPECT_EQ(decor[0].currencyID, "Overall_Gem");
    EXPECT_EQ(UpgradeMarketCreator::FameLine(creator.CalculateTotalFamePoints()),
              "Kitchen Item => 15 Interior Item => 0 Decor Item => 20 --- Total => 35");
}

TEST(UpgradeMarketCreatorTest, SpreadsheetLaysOutBlocksAndSections) {
    UpgradeMarketCreator creator;
    creator.LoadFromJson(Market);
    // CopyCostValues has not run here, so prices come from the CurrencyCost lists: the grill row
    // shows 0 coins and 7 gems, not the 500 coins.
    auto lines = Lines(creator.ExportCSV());
    // Stops the test here when rows are missing, since the checks below index up to lines[18].
    ASSERT_GE(lines.size(), 19u);
    EXPECT_EQ(lines[0].rfind("Category,Item_ID_1,Item_ID_2,Item_ID_3,", 0), 0u);
    EXPECT_EQ(lines[1], ",");
    // Two stations in columns 2 and 3; the later of two gem entries; a tips effect exports nothing.
    EXPECT_EQ(lines[2], "KITCHEN,Grill,Oven,,K,0,False,1,0,NA,LOCAL,Level 0,T0,10,00:02:00,0,7,2,0,0,0,0,0,0,0,0,");
    // The item's own columns stay blank after its first row. Behind the three prices come pairs of
    // current and next values, and this step's 4 to 3 fills the second pair.
    EXPECT_EQ(lines[3], ",,,,,,,,,,,Level 1,T1,5,00:00:00,0,0,0,0,0,4,3,0,0,0,0,");
    // No interior items: the block's own line end, then one single and three double separators.
    const std::vector<std::string> separators = {"", ",", "", ",", ",", "", ",", ",", "", ",", ","};
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.begin() + 15), separators);
    EXPECT_EQ(lines[15].rfind("Category,Item_ID_Group,", 0), 0u);
    EXPECT_EQ(lines[16], ",");
    EXPECT_EQ(lines[17], "DECOR,G,GN,DecorUpgrade 0,D0,DN0,0,False,0,0,POSTER,LOCAL,0,0,0,");
    EXPECT_EQ(lines[18], ",,,DecorUpgrade 1,D1,DN1,20,True,3,0,POSTER,LOCAL,0,0,0,");
    auto again = FromJson<UpgradeMarket>(creator.ConvertToJson());
    EXPECT_EQ(again.upgradeJson->kitchenUpgradeItems[0].GetTimerID(), "Grill,Oven$1$0");
}
