/*
 * Sets up a room with one table slot, delivers a table through the progression handler, and
 * compares the slot's sprite and the level tip before and after.
 */
#include "../kitchen/level/LevelRulesFixture.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/upgrades/decor/DecorController.h"
#include "game/upgrades/decor/DecorHandler.h"
#include "game/upgrades/decor/DecorSlot.h"

// A delivered interior item is selected in its place, and every level loaded after it takes its tip.
TEST_F(LevelRulesTest, ADeliveredInteriorItemRaisesTheTipOfTheNextLevels) {
    // No level table: the levels play the built-in row.
    auto row = MakeShared<LevelData>();
    row->levelTime = 60;
    rules->baseCuisineData.cuisineList.Add(row);
    auto room = Object::Create("Room");
    room->AddComponent<DecorHandler>();
    auto tables = Object::Create("Tables", room)->AddComponent<DecorController>();
    tables->inventoryType = INVENTORYTYPE::TABLE;
    tables->isConsistent = true;
    // The 2 in the driftwood entry is the tip expected after the delivery, and the 0 of the
    // default is the one before it.
    tables->decorList.decorData = {{"Table_Default", "table", "", 0, 0}, {"Table_Driftwood", "driftwood", "", 2, 0}};
    auto slot = Object::Create("Table", Ref<Object>(&tables->object()));
    slot->AddComponent<SpriteRenderer>();
    tables->decorPositionList.Add(slot->AddComponent<DecorSlot>());

    room->GetComponent<DecorHandler>()->InitDecor();
    rules->LoadCuisine(0, 0);
    EXPECT_EQ(rules->GetLevelTip(), 0);
    // The test touches neither the slot nor the controller here: recording the item is enough to
    // change the sprite.
    facade->GetProgressionHandler()->AddInteriorData("Table_Driftwood", INVENTORYTYPE::TABLE);
    EXPECT_EQ(slot->GetComponent<SpriteRenderer>()->sprite, "driftwood");
    // The level is loaded again before the tip is read, since the tip is promised for levels
    // loaded after the delivery.
    rules->LoadCuisine(0, 0);
    EXPECT_EQ(rules->GetLevelTip(), 2);
    DestroyImmediate(room);
}
