/*
 * Loads a small market, records purchases in the player's progression and checks what
 * MarketProgress derives from them: item levels, the full-market answer, the analytics counts and
 * the must-have rule. The levels live in the market data but are filled from the save, so
 * FillUpgradeData has to run between a purchase and the checks. The must-have test sets the levels
 * directly and needs no save.
 */
#include "game/upgrades/market/MarketProgress.h"
#include "../store/StoreFixture.h"
#include "base/Json.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/upgrades/market/UpgradeMarketHandler.h"

#include <gtest/gtest.h>

using namespace UI;

namespace {

class MarketProgressTest : public store_testing::StoreTest {
protected:
    // Starts the player's session, hangs a handler for this one market on the facade and has it
    // prepare its data before that data is fetched. The result is shared, so a test can change
    // levels in place.
    Shared<UpgradeData> Open(const std::string& market) {
        Start();
        facade->upgradeMarketHandler = MakeShared<UpgradeMarketHandler>(List<std::string>{market}, nullptr);
        facade->upgradeMarketHandler->SetBaseUpgradeData();
        return facade->GetUpgradeData();
    }
};

/// One kitchen item of two steps (the second a must-have from level 4), one interior item, one decor group of a
/// default and one item.
const char* SmallMarket = R"({"cuisineID": "W01_C01", "upgradeJson": {
    "kitchenUpgradeItems": [{"itemID": "W01_C01_Station_Grill", "stationLevelIncrement": 1,
        "upgrades": [{"fame": 10}, {"fame": 10, "mustHaveUpgradeLevel": 4}]}],
    "interiorUpgradeItems": [{"itemID": "W01_C01_Table_Driftwood", "inventoryType": 7, "upgrades": [{"fame": 80}]}],
    "decorUpgradeGroups": [{"itemID": "W01_C01_Decor_Lamps", "decorUpgrades": [
        {"itemID": "W01_C01_Lamp_Default", "inventoryType": 3}, {"itemID": "W01_C01_Lamp_Lantern", "inventoryType": 3}]}]}})";

} // namespace

// Available and completed add up to 4 in each row, though the market has 5 steps: the lamp's
// default is left out of both counts. After the table, for example, 1 is available and 3 are
// completed, 2 of them in the kitchen and 1 in the interior.
TEST_F(MarketProgressTest, TheSaveDecidesTheLevelsTheFullMarketAndTheCounts) {
    auto market = Open(SmallMarket);
    auto& progression = *facade->GetProgressionHandler();
    struct Step {
        const char* what;
        std::function<void()> buy;
        bool full;
        int available, completed, kitchen, interior, decor;
    };
    // The lamp's default is owned from the start: 2 + 1 + 2 steps, one of them (the default) done.
    const Step steps[] = {
        {"nothing bought", [] {}, false, 4, 0, 0, 0, 0},
        {"the grill's first step", [&] { progression.AddUpgrade("W01_C01_Station_Grill", Stations{}, 1, 0); }, false, 3,
         1, 1, 0, 0},
        {"the grill's second step", [&] { progression.AddUpgrade("W01_C01_Station_Grill", Stations{}, 1, 0); }, false,
         2, 2, 2, 0, 0},
        {"the table", [&] { progression.AddInteriorData("W01_C01_Table_Driftwood", INVENTORYTYPE::TABLE); }, false, 1,
         3, 2, 1, 0},
        {"the lantern", [&] { progression.AddDecorData("W01_C01_Lamp_Lantern", INVENTORYTYPE::LAMP); }, true, 0, 4, 2,
         1, 1},
    };
    // Purchases pile up in the save from row to row, so the order of the rows matters.
    for (const auto& s : steps) {
        s.buy();
        // The purchase changed the progression, not this market, so without the refill the checks
        // would see the old levels.
        MarketProgress::FillUpgradeData(market);
        EXPECT_EQ(MarketProgress::CheckMarketIsFullyUpgraded(*market), s.full) << s.what;
        auto counts = MarketProgress::CalculateUpgradeCountForAnalyticsEvents(*market);
        EXPECT_EQ(counts.available, s.available) << s.what;
        EXPECT_EQ(counts.completed, s.completed) << s.what;
        EXPECT_EQ(counts.kitchen, s.kitchen) << s.what;
        EXPECT_EQ(counts.interior, s.interior) << s.what;
        EXPECT_EQ(counts.decor, s.decor) << s.what;
    }
}

TEST_F(MarketProgressTest, AMustHaveStepIsDueFromItsLevelUntilBought) {
    auto market = Open(SmallMarket);
    struct Case {
        int bought, level;
        bool done;
    };
    // The must-have is the second step, so owning one step is not enough from level 4 on. At level
    // 3 nothing is due even with no step bought.
    const Case cases[] = {{0, 3, true}, {0, 4, false}, {1, 4, false}, {1, 9, false}, {2, 4, true}};
    for (const auto& c : cases) {
        market->kitchenUpgradeItems[0].upgradeLevel = UpgradeLevel{c.bought, 2};
        EXPECT_EQ(MarketProgress::AreAllMustHaveUpgradesCompleted(*market, c.level), c.done)
            << c.bought << " bought at level " << c.level;
    }
    // A market without items counts as fully upgraded.
    EXPECT_TRUE(MarketProgress::CheckMarketIsFullyUpgraded(UpgradeData{}));
}
