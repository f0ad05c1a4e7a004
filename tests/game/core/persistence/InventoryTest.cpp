/*
 * Exercises what a player owns and has chosen: inventory, selected items, power-ups, station
 * upgrades, global catalogues and decor. The first three tests use handlers and records on their
 * own, while the others launch the facade, whose load fills the catalogue list and sets up the
 * handlers they reach through it. The decor state combines two sources, the owned decor and the
 * current selection.
 */
#include "PlayerStateFixture.h"
#include "game/core/persistence/InventoryHandler.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/remote/paths/RemoteStorageReference.h"

namespace {

using player_state_testing::PlayerStateTest;

TEST(InventoryHandler, OwnsEachItemOncePerCuisineAndKeepsGlobalItemsApart) {
    InventoryHandler inventory(MakeShared<InventoryData>());
    EXPECT_FALSE(inventory.hasDataChanged());
    inventory.AddInventoryData(0, 1, INVENTORYTYPE::LAMP, "lamp_a");
    inventory.AddInventoryData(0, 1, INVENTORYTYPE::LAMP, "lamp_a");
    // The repeat for cuisine 1 is dropped, but cuisine 2 gets an entry of its own. That is why the
    // LOCAL list below holds lamp_a twice and the list of cuisine 1 holds it once.
    inventory.AddInventoryData(0, 2, INVENTORYTYPE::LAMP, "lamp_a");
    inventory.AddGlobalInventoryData(INVENTORYCATEGORY::GLOBAL, "event_lamp");
    EXPECT_TRUE(inventory.hasDataChanged());
    EXPECT_EQ(inventory.GetInventoryData(0, 1, INVENTORYTYPE::LAMP), (List<std::string>{"lamp_a"}));
    EXPECT_EQ(inventory.GetGlobalInventoryData(INVENTORYCATEGORY::LOCAL), (List<std::string>{"lamp_a", "lamp_a"}));
    EXPECT_EQ(inventory.GetGlobalInventoryData(INVENTORYCATEGORY::GLOBAL), (List<std::string>{"event_lamp"}));
    // The address -1, -1 with type NA leads to the global items, the same list that the GLOBAL
    // category gives.
    EXPECT_EQ(inventory.GetInventoryData(-1, -1, INVENTORYTYPE::NA), (List<std::string>{"event_lamp"}));
    EXPECT_TRUE(InventoryHandler().hasDataChanged()) << "a handler over a new record counts as changed";
}

TEST(SelectionDataHandler, OneEntryPerSlotKeyInFirstAddedOrder) {
    auto record = MakeShared<SelectionData>();
    SelectionDataHandler selection(record);
    selection.ChangeSelectionData(0, 1, INVENTORYTYPE::POSTER, 2, "p1");
    selection.ChangeSelectionData(0, 1, INVENTORYTYPE::WALL, 0, "w1");
    selection.ChangeSelectionData(0, 1, INVENTORYTYPE::POSTER, 2, "p2");
    // A key joins the four arguments with bars: 0, 1, POSTER as 0 and place 2 give "0|1|0|2". The
    // second poster call hits that key again, so it replaces the item and the entry keeps its
    // place ahead of the wall.
    EXPECT_EQ(ToJson(*record), R"({"selectionList":[{"key":"0|1|0|2","inventoryID":"p2"},)"
                               R"({"key":"0|1|5|0","inventoryID":"w1"}]})");
    EXPECT_EQ(SelectionDataHandler::GetPlaceID(record->selectionList[0]), 2);
    // A slot without a choice answers the text "NULL", so callers have to compare with that and
    // not with an empty text.
    EXPECT_EQ(selection.GetSelectedItem(0, 1, INVENTORYTYPE::POSTER, 3), "NULL");
    EXPECT_TRUE(selection.IsItemSelectedFromValue("w1"));

    // A handler made over a filled record answers from it at once and starts unchanged: reading
    // back what was stored is not a change.
    SelectionDataHandler reloaded(record);
    EXPECT_EQ(reloaded.GetSelectedItem(0, 1, INVENTORYTYPE::POSTER, 2), "p2");
    EXPECT_FALSE(reloaded.hasDataChanged());
}

TEST(ProgressionRecords, PowerUpsAndUpgradesAddUp) {
    SaveSpace::PowerUpData powerUps;
    powerUps.AddPowerUp(POWERUP::NOBURN, 3);
    // Negative amounts use up power-ups through the same call: 3 - 1 leaves 2.
    powerUps.AddPowerUp(POWERUP::NOBURN, -1);
    EXPECT_EQ(powerUps.GetPowerUpCount(POWERUP::NOBURN), 2);
    EXPECT_EQ(ToJson(powerUps), R"({"keys":["NOBURN"],"values":[2]})");
    EXPECT_FALSE(powerUps.CanUsePowerUp(POWERUP::TIPBOOST));

    SaveSpace::UpgradeData upgrades;
    upgrades.SetUpgrade(0, 1, SaveSpace::Upgrade{"Grill", Stations{}, 1, 0, true});
    // A second write for the same station adds its levels to the stored ones: 1 + 1 gives station
    // level 2 and 0 + 2 gives food level 2. Its lock flag is ignored.
    upgrades.SetUpgrade(0, 1, SaveSpace::Upgrade{"Grill", Stations{}, 1, 2, false});
    ASSERT_NE(upgrades.GetUpgrades(0, 1), nullptr);
    const auto& grill = upgrades.GetUpgrades(0, 1)->val[0];
    EXPECT_EQ(grill.stationLevel, 2);
    EXPECT_EQ(grill.foodLevel, 2);
    EXPECT_TRUE(grill.isStationLock) << "the stored lock stays";
    EXPECT_EQ(upgrades.GetUpgrades(1, 0), nullptr);
}

TEST_F(PlayerStateTest, GlobalCatalogsComeFromTheBuiltInTextsAfterTheLoad) {
    // The object with the texts has to exist before Launch, because the catalogue list is filled
    // during the load.
    auto texts = Object::Create("RemoteStorage");
    texts->AddComponent<RemoteStorageReference>()->baseGlobalInventoryData = {
        R"({"GlobalInventoryID":"EV_Lanterns","globalInventoryJson":{"interiorUpgradeItems":[{"itemID":"lamp"}],)"
        R"("decorUpgradeGroups":[{"itemID":"lanterns"},{"itemID":"flags"}]}})",
        R"({"GlobalInventoryID":"EV_Lanterns","globalInventoryJson":{"decorUpgradeGroups":[]}})",
        R"({"GlobalInventoryID":"EV_Snow"})"};
    Launch();
    const auto& handler = facade->globalInventoryHandler;
    // All three texts are kept, although two share an ID. A lookup takes the first match, hence
    // two decor groups below and not the empty list of the second text.
    ASSERT_EQ(facade->GetGlobalInventoryData().Count(), 3);
    auto decor = handler.GetGlobalDecorList("EV_Lanterns");
    auto interior = handler.GetGlobalInteriorList("EV_Lanterns");
    // This catalogue has no content, yet it answers with an empty list. An ID that is not in the
    // list at all gives no value, as EV_Rain shows below.
    auto snow = handler.GetGlobalDecorList("EV_Snow");
    ASSERT_TRUE(decor) << "the first catalogue of the event answers";
    ASSERT_TRUE(interior && snow);
    // NOLINTBEGIN(bugprone-unchecked-optional-access): asserted above
    EXPECT_EQ(decor->Count(), 2);
    EXPECT_EQ(interior->at(0).itemID, "lamp");
    EXPECT_EQ(snow->Count(), 0);
    // NOLINTEND(bugprone-unchecked-optional-access)
    EXPECT_FALSE(handler.GetGlobalDecorList("EV_Rain"));
    EXPECT_FALSE(handler.GetGlobalInteriorList("EV_Rain"));
    // The source goes away before the restart, so an entry still listed afterwards could only be
    // left over from the first load.
    DestroyImmediate(texts);
    Restart();
    EXPECT_EQ(facade->GetGlobalInventoryData().Count(), 0) << "every load sets the list again";
}

class DecorTest : public PlayerStateTest {
protected:
    void SetUp() override { Launch(); }
};

TEST_F(DecorTest, DecorStateIsInUseOwnedOrNotOwned) {
    auto& progress = *facade->progressionHandler;
    progress.AddDecorData("plant_a", INVENTORYTYPE::PLANT);
    progress.AddDecorData("plant_b", INVENTORYTYPE::PLANT);
    // Selecting plant_b turns it from owned to in use; plant_a stays merely owned, and plant_c was
    // not added at all.
    facade->selectionData->ChangeSelectionData(0, 0, INVENTORYTYPE::PLANT, 0, "plant_b");
    EXPECT_EQ(progress.GetDecorData("plant_b", INVENTORYTYPE::PLANT), ProgressionHandler::DecorInUse);
    EXPECT_EQ(progress.GetDecorData("plant_a", INVENTORYTYPE::PLANT), ProgressionHandler::DecorOwned);
    EXPECT_EQ(progress.GetDecorData("plant_c", INVENTORYTYPE::PLANT), ProgressionHandler::DecorNotOwned);
    EXPECT_TRUE(progress.GetInteriorData("plant_a", INVENTORYTYPE::PLANT));

    progress.AddGlobalInventoryData("event_plant");
    EXPECT_EQ(progress.GetGlobalInventoryData("event_plant", INVENTORYTYPE::PLANT), ProgressionHandler::DecorOwned);

    progress.AddPreviewPosterInDeleteCache(2, "wide");
    // A second entry under the same number throws and does not replace the first, so the cache has
    // to be cleared before a number is used again.
    EXPECT_THROW(progress.AddPreviewPosterInDeleteCache(2, "other"), KeyError);
    progress.ClearPosterCache();
    EXPECT_EQ(progress.DeletedPostersCache().Count(), 0);
}

} // namespace
