/*
 * Checks the yes-or-no answers about a player's upgrades against small markets written as JSON.
 * Open starts the store, builds the market handler from those texts and creates the flags object
 * on the facade and the link. Tests then buy or apply items through the progression, inventory or
 * selection records and ask the flags again, so each answer has to follow the player's current
 * state. Open must come first, since flags and link are empty until then.
 */
#include "game/meta/achievements/UpgradeStateFlags.h"
#include "../../store/StoreFixture.h"
#include "game/core/persistence/InventoryHandler.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/upgrades/market/UpgradeMarketHandler.h"

#include <functional>
#include <gtest/gtest.h>

using AchievementSystem::UpgradeStateFlags;

namespace {

// These repeat the item IDs in the market texts below and must be changed together with them.
const char* Grill = "W01_C01_Station_Grill";
const char* Table = "W01_C01_Table_Driftwood";
const char* LampDefault = "W01_C01_Lamp_Default";
const char* Lantern = "W01_C01_Lamp_Lantern";

/// A kitchen item of two steps, an interior item of one, one decor group of a default and one item.
const char* SmallMarket = R"({"cuisineID": "W01_C01", "upgradeJson": {
    "kitchenUpgradeItems": [{"itemID": "W01_C01_Station_Grill", "stationLevelIncrement": 1,
        "upgrades": [{"fame": 10}, {"fame": 10}]}],
    "interiorUpgradeItems": [{"itemID": "W01_C01_Table_Driftwood", "inventoryType": 7, "upgrades": [{"fame": 80}]}],
    "decorUpgradeGroups": [{"itemID": "W01_C01_Decor_Lamps", "decorUpgrades": [
        {"itemID": "W01_C01_Lamp_Default", "inventoryType": 3}, {"itemID": "W01_C01_Lamp_Lantern", "inventoryType": 3}]}]}})";

/// The same kitchen item alone.
const char* KitchenOnly = R"({"cuisineID": "W01_C01", "upgradeJson": {
    "kitchenUpgradeItems": [{"itemID": "W01_C01_Station_Grill", "stationLevelIncrement": 1,
        "upgrades": [{"fame": 10}, {"fame": 10}]}]}})";

/// The second cuisine's lamps alone.
const char* SecondCuisineLamps = R"({"cuisineID": "W01_C02", "upgradeJson": {
    "decorUpgradeGroups": [{"itemID": "W01_C02_Decor_Lamps", "decorUpgrades": [
        {"itemID": "W01_C02_Lamp_Default", "inventoryType": 3}]}]}})";

class UpgradeStateFlagsTest : public store_testing::StoreTest {
protected:
    ~UpgradeStateFlagsTest() override {
        // The object exists only once Open has created it, so a test that ends earlier has nothing
        // to destroy.
        if (linkObject) DestroyImmediate(linkObject);
    }
    Shared<UI::UpgradeData> Open(List<std::string> markets) {
        Start();
        linkObject = Object::Create("GameLink");
        link = linkObject->AddComponent<GameLink>();
        // The handler and its base data are set up before the flags are built and before the
        // upgrade data is handed out.
        facade->upgradeMarketHandler = MakeShared<UI::UpgradeMarketHandler>(std::move(markets), nullptr);
        facade->upgradeMarketHandler->SetBaseUpgradeData();
        // Gets the facade and the link themselves, not copies of their answers, so both have to be
        // in place here.
        flags = std::make_unique<UpgradeStateFlags>(*facade, *link);
        return facade->GetUpgradeData();
    }
    ProgressionHandler& Progression() { return *facade->GetProgressionHandler(); }

    Ref<Object> linkObject;
    Ref<GameLink> link;
    std::unique_ptr<UpgradeStateFlags> flags;
};

} // namespace

TEST_F(UpgradeStateFlagsTest, TheAnswersFollowAPlayerThroughTheMarket) {
    auto market = Open({SmallMarket});
    auto& progression = Progression();
    struct Step {
        const char* what;
        std::function<void()> act;
        // Filled by position in the table below, so a reordered or inserted field shifts the
        // expectations without a compile error.
        bool firstInCuisine, first, anyInterior, allInterior, allKitchen, allDecor, all;
        int grillLevel;
    };
    // The steps build on one another and nothing is undone between them; a row moved elsewhere
    // would need new expectations. The table alone completes the interior. The grill needs both
    // steps before the kitchen is complete. Buying the lantern changes no answer, because the
    // decor group also lists the default lamp, and only with that one do the decor and overall
    // answers turn true.
    const Step steps[] = {
        {"nothing bought", [] {}, false, false, false, false, false, false, false, 0},
        // A single step is held to level 0 in the current cuisine's first-upgrade answer, not in the interior one.
        {"the table, its only step", [&] { progression.AddInteriorData(Table, INVENTORYTYPE::TABLE); }, true, false,
         true, true, false, false, false, 0},
        {"the grill's first step", [&] { progression.AddUpgrade(Grill, Stations{}, 1, 0); }, true, true, true, true,
         false, false, false, 1},
        {"the grill's second step", [&] { progression.AddUpgrade(Grill, Stations{}, 1, 0); }, true, true, true, true,
         true, false, false, 2},
        {"the lantern bought", [&] { progression.AddDecorData(Lantern, INVENTORYTYPE::LAMP); }, true, true, true, true,
         true, false, false, 2},
        {"the default bought as well", [&] { progression.AddDecorData(LampDefault, INVENTORYTYPE::LAMP); }, true, true,
         true, true, true, true, true, 2},
        // An item in use still counts as owned for the all-decor answers; it is no first upgrade.
        {"the lantern in use", [&] { progression.ApplyDecorData(Lantern, INVENTORYTYPE::LAMP, false, 0); }, true, true,
         true, true, true, true, true, 2},
    };
    for (const auto& s : steps) {
        // Runs before the checks, so each row describes the state after its own action.
        s.act();
        EXPECT_EQ(flags->IsFirstUpgrade(0, 0), s.firstInCuisine) << s.what;
        EXPECT_EQ(flags->IsFirstUpgrade(), s.first) << s.what;
        // The record the upgrade screen shows holds the level read, not the one held to the last step.
        const auto& grill = market->kitchenUpgradeItems[0].upgradeLevel;
        // After the second step this reads 2 of 2; held to the index of the last step it would be
        // 1.
        EXPECT_EQ(grill.current, s.grillLevel) << s.what;
        EXPECT_EQ(grill.total, 2) << s.what;
        EXPECT_EQ(flags->IsAnyInteriorUpgraded(), s.anyInterior) << s.what;
        EXPECT_EQ(flags->IsAllInteriorUpgraded(), s.allInterior) << s.what;
        EXPECT_EQ(flags->IsAllKitchenUpgraded(), s.allKitchen) << s.what;
        EXPECT_EQ(flags->IsAllDecorItemUpgraded(), s.allDecor) << s.what;
        EXPECT_EQ(flags->IsAllUpgraded(), s.all) << s.what;
    }
}

TEST_F(UpgradeStateFlagsTest, WithoutInteriorItemsNeitherInteriorAnswerHolds) {
    Open({KitchenOnly});
    Progression().AddUpgrade(Grill, Stations{}, 1, 0);
    Progression().AddUpgrade(Grill, Stations{}, 1, 0);
    // A kind the market does not offer answers no, even to the "all" question, where an empty list
    // might be expected to count as complete.
    EXPECT_FALSE(flags->IsAnyInteriorUpgraded());
    EXPECT_FALSE(flags->IsAllInteriorUpgraded());
    EXPECT_FALSE(flags->IsAllDecorItemUpgraded());
    EXPECT_TRUE(flags->IsAllKitchenUpgraded());
    // The overall answer is therefore not simply the three "all" answers joined: missing interior
    // and decor items do not hold it back once the grill has both steps.
    EXPECT_TRUE(flags->IsAllUpgraded());
}

TEST_F(UpgradeStateFlagsTest, AnotherCuisineIsReadInItsOwnSave) {
    Open({SmallMarket, SecondCuisineLamps});
    const char* lamp = "W01_C02_Lamp_Default";
    // The lamp goes straight into the inventory, because this call names the world and cuisine,
    // counted from 0: the pair 0, 1 is W01_C02. The decor call used above takes neither.
    facade->inventory->AddInventoryData(0, 1, INVENTORYTYPE::LAMP, lamp);
    EXPECT_TRUE(flags->IsFirstUpgrade(0, 1));
    // The lamp belongs to the second cuisine and must not show in the first, though both are in
    // the same market handler.
    EXPECT_FALSE(flags->IsFirstUpgrade(0, 0));
    // In use in its own cuisine, whatever the current cuisine has selected.
    facade->selectionData->ChangeSelectionData(0, 1, INVENTORYTYPE::LAMP, 0, lamp);
    // The lamp is still owned, but an item in use no longer counts as a first upgrade.
    EXPECT_FALSE(flags->IsFirstUpgrade(0, 1));
}
