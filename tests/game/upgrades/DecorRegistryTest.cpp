/*
 * Checks restaurant decor from the saved selection to what the slots, walls and floors show, and
 * back through previews and purchases. Applying decor changes both the scene and the selection,
 * while a preview changes what is shown and leaves the selection alone until it is kept or
 * applied. Start loads the game and Build then makes the scene from its selection, so the two are
 * called in that order, and calling them again stands for a restart. Further cases cover the
 * default ids, the lock on the tabs and the placement arrows.
 */
#include "../store/StoreFixture.h"
#include "base/Json.h"
#include "engine/core/Engine.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/persistence/InventoryHandler.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/upgrades/decor/DecorController.h"
#include "game/upgrades/decor/DecorDefaults.h"
#include "game/upgrades/decor/DecorHandler.h"
#include "game/upgrades/decor/DecorPreview.h"
#include "game/upgrades/decor/DecorShop.h"
#include "game/upgrades/decor/DecorSlot.h"
#include "game/upgrades/decor/DecorTabController.h"
#include "game/upgrades/decor/LayoutController.h"

#include <gtest/gtest.h>

using namespace UI;

namespace {

// A shape of 1 marks a wide poster, such as Regatta; the default of 0 takes one slot.
DecorData Entry(std::string id, std::string sprite, int tip = 0, int shape = 0) {
    return {std::move(id), std::move(sprite), "", tip, shape};
}

DecorUpgrade Decor(std::string id, INVENTORYTYPE kind) {
    DecorUpgrade item;
    item.itemID = std::move(id);
    item.inventoryType = kind;
    return item;
}

/// A restaurant front of the first cuisine: four poster slots in two pairs (a wide poster starts at 0 or 2 and
/// covers the slot to its right), curtains on two windows, two tables, a wall and a floor.
class RestaurantDecorTest : public store_testing::StoreTest {
protected:
    // Can be called again: the old restaurant is destroyed first, and the new one reads the
    // selection afresh. The lists, slots and poster links have to stand before the two Init calls
    // at the end, which dress the restaurant from them.
    void Build() {
        if (root) DestroyImmediate(root);
        root = Object::Create("Restaurant");
        handler = root->AddComponent<DecorHandler>();
        layout = root->AddComponent<RestaurantView::LayoutController>();
        layout->cuisineAvailableWallsList.prefabList = {{"Wall_Default", "wall_plain"}, {"Wall_Lagoon", "wall_lagoon"}};
        layout->cuisineAvailableFloorsList.prefabList = {{"Floor_Default", "floor_plain"},
                                                         {"Floor_Deck", "floor_deck"}};
        layout->wallMat = Object::Create("Wall", root)->AddComponent<SpriteRenderer>();
        layout->floorMat = Object::Create("Floor", root)->AddComponent<SpriteRenderer>();

        // Shell's tip of 5, Stripe's 4 and Driftwood's 2 all differ, so the total shows which
        // kinds were counted.
        posters = Kind("Posters", INVENTORYTYPE::POSTER, false, 4,
                       {Entry("W01_C01_Poster_Default", ""), Entry("Wave", "wave"), Entry("Sunset", "sunset"),
                        Entry("Regatta", "regatta", 0, 1), Entry("Shell", "shell", 5)});
        for (int i = 0; i < 4; ++i) {
            // Slots are linked in pairs, 0 with 1 and 2 with 3. The even one may anchor a wide
            // poster and knows its right neighbour; the odd one just points back to the left.
            auto helper = posters->decorPositionList[i]->object().AddComponent<DecorPosterHelper>();
            if (i % 2 == 0) {
                helper->horizontalPoster = true;
                helper->horizontalPosterObject = posters->decorPositionList[i + 1];
                helper->Right = posters->decorPositionList[i + 1];
            } else {
                helper->Left = posters->decorPositionList[i - 1];
            }
        }
        curtains = Kind("Curtains", INVENTORYTYPE::CURTAINS, true, 2,
                        {Entry("W01_C01_Curtain_Default", "plain"), Entry("Stripe", "stripe", 4)});
        tables = Kind("Tables", INVENTORYTYPE::TABLE, true, 2,
                      {Entry("Table_Default", "table"), Entry("Table_Driftwood", "driftwood", 2)});
        handler->InitDecor();
        layout->InitRestaurantLayout();
    }

    // A consistent kind, here curtains and tables, wears one item in all its slots, so the tests
    // set place 0 and look at place 1. Posters are not consistent and are chosen slot by slot.
    Ref<DecorController> Kind(const char* name, INVENTORYTYPE kind, bool consistent, int slots, List<DecorData> list) {
        auto object = Object::Create(name, root);
        auto controller = object->AddComponent<DecorController>();
        controller->inventoryType = kind;
        controller->isConsistent = consistent;
        controller->decorList.decorData = std::move(list);
        for (int i = 0; i < slots; ++i) {
            auto slot = Object::Create(std::string(name) + std::to_string(i), object);
            // The renderer is added first, so it is already on the object when the slot component
            // arrives.
            slot->AddComponent<SpriteRenderer>();
            controller->decorPositionList.Add(slot->AddComponent<DecorSlot>());
        }
        return controller;
    }

    /// What each poster slot shows, by id.
    std::vector<std::string> Shown() {
        std::vector<std::string> ids;
        // A slot without a poster and one covered by a wide poster both read "-"; the poster
        // helpers are what tell them apart.
        for (int i = 0; i < posters->SlotCount(); ++i)
            ids.push_back(posters->GetDecorAtIndex(i).empty() ? "-" : posters->GetDecorAtIndex(i));
        return ids;
    }
    // Reads the selection held by the facade for restaurant 0, 0, not the scene, so it can differ
    // from Shown during a preview. "NULL" means that no entry exists for the place.
    std::string Saved(INVENTORYTYPE kind, int place) {
        for (const auto& item : facade->selectionData->GetSelectionData()->selectionList)
            if (item.key == SelectionDataHandler::SlotKey(0, 0, kind, place)) return item.inventoryID;
        return "NULL";
    }
    // Applies a poster for good, unlike a preview: it is shown and goes into the selection. The
    // default poster's id empties the place.
    void Hang(const std::string& id, int place) {
        facade->GetProgressionHandler()->ApplyDecorData(id, INVENTORYTYPE::POSTER, false, place);
    }

    Ref<Object> root;
    Ref<DecorHandler> handler;
    Ref<RestaurantView::LayoutController> layout;
    Ref<DecorController> posters, curtains, tables;
};

} // namespace

TEST(DecorDefaults, EachRestaurantKeepsItsOwnForms) {
    // World and cuisine count from 0 here and from 1 in the ids, so W01C03 belongs to 0, 2. The
    // spellings are not interchangeable: W01_C01_Curtain_Default is a default for its restaurant,
    // while W02_C02_Curtain_Default is not one for 1, 1.
    struct Case {
        const char* id;
        int w, c;
        bool poster, curtains;
    } cases[] = {
        {"NULL", 0, 0, true, true},
        {"W01_C01_Poster_Default", 0, 0, true, false},
        {"DecorMarketScreen_W01_C01_DecorPoster1", 0, 0, true, false},
        {"W01C01_WallDecor_Default", 0, 0, false, false},
        {"W01_C01_Curtains_Default", 0, 0, false, true},
        {"W01_C01_Curtain_Default", 0, 0, false, true},
        {"W01C03_WallDecor_Default", 0, 2, true, false},
        {"W1C3_Curtains_Default", 0, 2, false, true},
        {"W02_C02_Curtain_Default", 1, 1, false, false},
        {"W2C4_WallDecor_00", 1, 3, true, false},
        {"W02_C03_Poster_L0", 1, 2, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsDefaultPosterID(c.id, c.w, c.c), c.poster) << c.id;
        EXPECT_EQ(IsDefaultCurtainsID(c.id, c.w, c.c), c.curtains) << c.id;
    }
    // Several ids may pass as a restaurant's default, but one is given out: 0, 2 accepts
    // W01C03_WallDecor_Default in the table above and hands out W1C3_WallDecor_Default.
    EXPECT_EQ(GetDefaultPosterID(0, 2), "W1C3_WallDecor_Default");
    EXPECT_EQ(GetDefaultPosterID(0, 3), "W1C4_WallDecor_00");
    EXPECT_EQ(GetDefaultPosterID(0, 0), "DecorMarketScreen_W01_C01_DecorPoster1");
}

TEST_F(RestaurantDecorTest, ShowsTheSavedSelectionAndTakesTheTipFromInteriorKindsOnly) {
    Start();
    Build();
    // With nothing saved, the default poster counts as an empty slot, while curtains and walls
    // show their default by name or sprite.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"-", "-", "-", "-"}));
    EXPECT_EQ(curtains->GetDecorAtIndex(1), "W01_C01_Curtain_Default");
    EXPECT_EQ(layout->wallMat->sprite, "wall_plain");
    EXPECT_EQ(handler->GetLevelTipModifier(), 0);

    auto& progression = *facade->GetProgressionHandler();
    progression.ApplyDecorData("Table_Driftwood", INVENTORYTYPE::TABLE, false, 0);
    progression.ApplyDecorData("Stripe", INVENTORYTYPE::CURTAINS, false, 0);
    progression.ApplyDecorData("Regatta", INVENTORYTYPE::POSTER, false, 2);
    progression.ApplyDecorData("Shell", INVENTORYTYPE::POSTER, false, 0);
    progression.ApplyDecorData("Wall_Lagoon", INVENTORYTYPE::WALL, false, 0);
    EXPECT_EQ(tables->GetDecorAtIndex(0), "Table_Driftwood");
    // The 2 is the table's tip alone; Stripe's 4 and Shell's 5 are not added, though both are in
    // use.
    EXPECT_EQ(handler->GetLevelTipModifier(), 2);

    // The selection has to be saved before Start loads the game again, or the new restaurant would
    // come up without it.
    facade->SaveAllGame();
    Start();
    Build();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Shell", "-", "Regatta", "-"}));
    EXPECT_EQ(curtains->GetDecorAtIndex(0), "Stripe");
    EXPECT_EQ(layout->wallMat->sprite, "wall_lagoon");
    auto anchor = posters->decorPositionList[2]->GetComponent<DecorPosterHelper>();
    auto covered = posters->decorPositionList[3]->GetComponent<DecorPosterHelper>();
    // Regatta at 2 reaches over 3: both slots are marked as horizontally placed, but just the
    // anchor is main.
    EXPECT_TRUE(anchor->IsMain && anchor->IsHorizontallyPlaced);
    EXPECT_TRUE(!covered->IsMain && covered->IsHorizontallyPlaced);
    ASSERT_EQ(handler->orientationData.Count(), 4);
    // Slot 0 holds the one-slot Shell and still reports HORIZONTAL, so the orientation tells what
    // a slot can take, not what hangs there.
    EXPECT_EQ(handler->orientationData[0].orientation, POSTER_ORIENTATION::HORIZONTAL);
    EXPECT_EQ(handler->orientationData[1].orientation, POSTER_ORIENTATION::SINGLE);

    // A place beyond the slots goes to the last one; an unknown id shows the default.
    posters->SetDecor(7, "Wave");
    // There are 4 slots, so place 7 ends at index 3.
    EXPECT_EQ(posters->GetDecorAtIndex(3), "Wave");
    tables->SetDecor(0, "Nothing_Like_It");
    EXPECT_EQ(tables->decorPositionList[1]->GetSpriteName(), "table");
}

TEST_F(RestaurantDecorTest, WallsAndFloorsShowTheFirstEntryForAnIdTheListLacks) {
    Start();
    Build();
    for (const char* id : {"NULL", "Wall_Gone"}) {
        // The lagoon wall goes up before each id, so the plain wall afterwards is a real fallback
        // and not what was there already.
        layout->ChangeWall("Wall_Lagoon", false);
        layout->ChangeWall(id, false);
        EXPECT_EQ(layout->wallMat->sprite, "wall_plain") << id;
    }
    // The same rule is checked on the way through the selection: the id is stored first, and the
    // layout then reads it.
    facade->selectionData->ChangeSelectionData(0, 0, INVENTORYTYPE::FLOOR, 0, "Floor_Gone");
    layout->InitRestaurantLayout();
    EXPECT_EQ(layout->floorMat->sprite, "floor_plain");
    // Two entries with one id: the later one.
    layout->cuisineAvailableFloorsList.prefabList.Add({"Floor_Deck", "floor_deck_2"});
    layout->ChangeFloor("Floor_Deck", false);
    EXPECT_EQ(layout->floorMat->sprite, "floor_deck_2");
}

TEST_F(RestaurantDecorTest, APosterGoesToTheFirstEmptySlotAndStepsAlongTheWall) {
    Start();
    Build();
    Hang("Wave", 0);
    DecorPreview preview;
    preview.Preview(Decor("Sunset", INVENTORYTYPE::POSTER));
    // Wave fills slot 0, so the first empty one is 1.
    EXPECT_EQ(preview.Slot(), 1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Wave", "Sunset", "-", "-"}));
    EXPECT_TRUE(preview.CanMoveLeft());
    // Sunset goes from 1 to 2 to 3, and the third call has no slot left to go to and changes
    // nothing.
    preview.MoveRight();
    preview.MoveRight();
    preview.MoveRight();
    EXPECT_EQ(preview.Slot(), 3);
    EXPECT_FALSE(preview.CanMoveRight());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Wave", "-", "-", "Sunset"}));
    preview.MoveLeft();
    preview.MoveLeft();
    preview.MoveLeft();
    // Going left ends on slot 0, over Wave. Slots passed on the way get their earlier content
    // back, and Wave itself returns with the Reset below.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Sunset", "-", "-", "-"}));
    EXPECT_FALSE(preview.CanMoveLeft());
    preview.Reset();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Wave", "-", "-", "-"}));

    // The no-poster item marks the last filled slot and steps between filled slots only.
    Hang("Sunset", 2);
    preview.Preview(Decor("W01_C01_Poster_Default", INVENTORYTYPE::POSTER));
    EXPECT_TRUE(preview.RemovesPoster());
    // Slots 0 and 2 are filled, so the marker starts at 2 and jumps over the empty 1 to 0. The
    // posters stay up while it moves; nothing is removed by marking.
    EXPECT_EQ(preview.Slot(), 2);
    preview.MoveLeft();
    EXPECT_EQ(preview.Slot(), 0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Wave", "-", "Sunset", "-"}));
    preview.Reset();
    // With every slot showing the poster already, it goes to slot 0.
    for (int i = 0; i < 4; ++i)
        Hang("Wave", i);
    preview.Preview(Decor("Wave", INVENTORYTYPE::POSTER));
    EXPECT_EQ(preview.Slot(), 0);
    // The flag tells that previewing here changes nothing, since Wave already hangs in slot 0.
    EXPECT_TRUE(preview.SlotAlreadyHolds());
}

TEST_F(RestaurantDecorTest, AWidePosterCoversTwoSlotsAndUndoingPutsBackEverySlotItCleared) {
    Start();
    Build();
    // Regatta takes 0 and 1, and Wave and Sunset fill the other pair, so the wall has no free slot
    // and the preview falls back to 0.
    Hang("Regatta", 0);
    Hang("Wave", 2);
    Hang("Sunset", 3);
    DecorPreview preview;
    // The slot a wide poster covers is not free; moved there, a one-slot poster takes the wide one down.
    preview.Preview(Decor("Shell", INVENTORYTYPE::POSTER));
    EXPECT_EQ(preview.Slot(), 0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Shell", "-", "Wave", "Sunset"}));
    preview.MoveRight();
    // Shell now stands where Regatta's right half was. Regatta cannot hang on one slot, so slot 0
    // is empty instead of getting it back.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"-", "Shell", "Wave", "Sunset"}));
    preview.Reset();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Regatta", "-", "Wave", "Sunset"}));

    // A second wide poster: it can start at 0 or 2; at 2 it clears both posters there.
    Hang("Shell", 1);
    // The default id empties slot 0, which leaves a pair with a free anchor and a poster on its
    // right, a case where a wide poster has to clear the slot it covers.
    Hang("W01_C01_Poster_Default", 0);
    preview.Preview(Decor("Regatta", INVENTORYTYPE::POSTER));
    EXPECT_TRUE(preview.IsLarge());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Regatta", "-", "Wave", "Sunset"}));
    // A wide poster moves by a whole pair, from 0 to 2. Shell comes back at 1 as soon as the pair
    // is left, while Wave and Sunset make room.
    preview.MoveRight();
    EXPECT_EQ(preview.Slot(), 2);
    EXPECT_FALSE(preview.CanMoveRight());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"-", "Shell", "Regatta", "-"}));
    preview.Reset();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"-", "Shell", "Wave", "Sunset"}));
    auto wide = posters->decorPositionList[2]->GetComponent<DecorPosterHelper>();
    // Putting Wave back has to clear the anchor's mark as well, or slot 2 would still count as the
    // start of a wide poster.
    EXPECT_FALSE(wide->IsMain);
}

TEST_F(RestaurantDecorTest, ASaveDuringAPreviewStoresTheRestaurantAsItWas) {
    Start();
    Build();
    Hang("Wave", 0);
    facade->SaveAllGame();
    DecorPreview preview;
    preview.Preview(Decor("Regatta", INVENTORYTYPE::POSTER));
    preview.MoveRight();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Wave", "-", "Regatta", "-"}));
    // The same preview object passes from posters to curtains to the wall, so the save below has
    // to keep out traces of three kinds.
    preview.Preview(Decor("Stripe", INVENTORYTYPE::CURTAINS));
    preview.Preview(Decor("Wall_Lagoon", INVENTORYTYPE::WALL));
    EXPECT_EQ(layout->wallMat->sprite, "wall_lagoon");
    // A delivery saves meanwhile; then the game is killed.
    facade->SaveAllGame();
    // The lagoon wall is on screen, yet the selection has no entry for it, nor for the poster at
    // 2; Wave, hung before the preview, is still there.
    EXPECT_EQ(Saved(INVENTORYTYPE::WALL, 0), "NULL");
    EXPECT_EQ(Saved(INVENTORYTYPE::POSTER, 2), "NULL");
    EXPECT_EQ(Saved(INVENTORYTYPE::POSTER, 0), "Wave");
    Start();
    Build();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Wave", "-", "-", "-"}));
    EXPECT_EQ(layout->wallMat->sprite, "wall_plain");
    EXPECT_FALSE(facade->selectionData->IsItemSelected(INVENTORYTYPE::WALL, 0));

    // Kept, the preview is the restaurant's own.
    preview = {};
    // Wave hangs at 0 after the restart, so Sunset goes to slot 1, the place read back below.
    preview.Preview(Decor("Sunset", INVENTORYTYPE::POSTER));
    // Keep has to come before the save; it turns what is shown into the selection.
    preview.Keep();
    facade->SaveAllGame();
    EXPECT_EQ(Saved(INVENTORYTYPE::POSTER, 1), "Sunset");
}

TEST(DecorTabLock, ALockStartedWhileOneRunsGivesTheTabsBackTheirOwnState) {
    auto screen = Object::Create("Screen");
    auto tab = screen->AddComponent<DecorTabController>();
    tab->KitchenTabButton = Object::Create("Kitchen", screen)->AddComponent<Button>();
    tab->InteriorTabButton = Object::Create("Interior", screen)->AddComponent<Button>();
    tab->DecorTabButton = Object::Create("Decor", screen)->AddComponent<Button>();
    // One tab is disabled beforehand, so the end of the lock has to give back each tab's own state
    // and not simply enable all three.
    tab->DecorTabButton->SetInteractable(false);
    tab->DecorButtonAnimCheck(0.5f);
    // The second lock starts while the first has the tabs disabled. Taking that as the state to
    // return to would leave the kitchen and interior tabs dead for good.
    tab->DecorButtonAnimCheck(0.7f);
    EXPECT_FALSE(tab->KitchenTabButton->interactable);
    // 30 frames of 0.05 make 1.5 seconds, longer than 0.5 and 0.7 together.
    for (int frame = 0; frame < 30; ++frame)
        Engine::RunFrame(0.05f);
    EXPECT_FALSE(tab->TabsLocked());
    EXPECT_TRUE(tab->KitchenTabButton->interactable);
    EXPECT_TRUE(tab->InteriorTabButton->interactable);
    EXPECT_FALSE(tab->DecorTabButton->interactable);
    // Leaving the tab during a lock ends it at once.
    tab->DecorButtonAnimCheck(5);
    // The tabs come back without a single frame run, although the lock was asked for 5 seconds.
    tab->ResetDecorAnimCoroutine();
    EXPECT_TRUE(tab->KitchenTabButton->interactable);
    DestroyImmediate(screen);
}

// The arrows' rectangle takes the pivot and size of the poster's shape, and the buttons stand at its lower corners.
TEST(PlacementArrows, FrameTheShapeOfThePosterPlaced) {
    auto posters = Object::Create("Posters");
    auto arrows = Object::Create("Arrows", posters);
    // The half scale separates local from world sizes: a width of 8.93 spans 4.465 in the world,
    // which is where the 0.5 in the expected corners comes from.
    arrows->transform().localScale = {0.5f, 0.5f, 1};
    auto frame = arrows->AddComponent<RectTransform>();
    auto placement = arrows->AddComponent<WorldSpaceArrowPlacement>();
    auto corner = [&](const char* name, float x) {
        auto button = Object::Create(name, arrows);
        auto rect = button->AddComponent<RectTransform>();
        // Both anchors sit on one point of the lower edge, x = 0 for the left corner and 1 for the
        // right, so the buttons follow the frame when its size or pivot changes.
        rect->anchorMin = rect->anchorMax = {x, 0};
        return button;
    };
    placement->leftButton = corner("Left", 0);
    placement->rightButton = corner("Right", 1);
    struct Case {
        POSTER_ORIENTATION shape;
        Vec2 pivot, size;
    };
    // The wide shape has its pivot at a quarter of the width, the middle of its left slot; the
    // other two shapes share one centred frame.
    for (auto [shape, pivot, size] : {Case{POSTER_ORIENTATION::HORIZONTAL, {0.25f, 0.5f}, {8.93f, 6.1f}},
                                      Case{POSTER_ORIENTATION::SINGLE, {0.5f, 0.5f}, {5.8f, 6.1f}},
                                      Case{POSTER_ORIENTATION::VERTICAL, {0.5f, 0.5f}, {5.8f, 6.1f}}}) {
        SCOPED_TRACE(EnumName(shape));
        placement->ChangePositionTo({2, 1, 0}, static_cast<int>(shape));
        EXPECT_EQ(frame->pivot, pivot);
        EXPECT_EQ(frame->sizeDelta, size);
        EXPECT_EQ(arrows->transform().Position(), (Vec3{2, 1, 0}));
        auto left = placement->leftButton->transform().Position();
        auto right = placement->rightButton->transform().Position();
        // For HORIZONTAL the left button stands at 2 - 0.5 * 8.93 * 0.25 = 0.884, the right one at
        // 2 + 0.5 * 8.93 * 0.75 = 5.349, and both at a height of 1 - 0.5 * 6.1 / 2 = -0.525.
        EXPECT_NEAR(left.x, 2 - 0.5f * size.x * pivot.x, 1e-4f);
        EXPECT_NEAR(right.x, 2 + 0.5f * size.x * (1 - pivot.x), 1e-4f);
        EXPECT_NEAR(left.y, 1 - 0.5f * size.y / 2, 1e-4f);
        EXPECT_NEAR(right.y, left.y, 1e-4f);
    }
    DestroyImmediate(posters);
}

TEST_F(RestaurantDecorTest, UsingAnItemTakesDownTheOneBeforeAndAWallChangesFromItsOldLook) {
    Start();
    Build();
    // The calls below address items by group and index: 0 curtains, 1 walls, 2 posters, with the
    // default at index 0 in each group. The posters give no inventoryType and rely on the field's
    // default.
    auto data = MakeShared<UpgradeData>(FromJson<UpgradeData>(R"({"decorUpgradeGroups": [
        {"itemID": "Curtains", "decorUpgrades": [{"itemID": "W01_C01_Curtain_Default", "inventoryType": 1},
                                                {"itemID": "Stripe", "inventoryType": 1}]},
        {"itemID": "Walls", "decorUpgrades": [{"itemID": "Wall_Default", "inventoryType": 5},
                                             {"itemID": "Wall_Lagoon", "inventoryType": 5}]},
        {"itemID": "Posters", "decorUpgrades": [{"itemID": "W01_C01_Poster_Default"}, {"itemID": "Wave"}]}]})"));
    DecorShop shop(data);
    // Statuses are worked out from what is owned and selected, so this comes before the first look
    // at them.
    shop.FillStatuses();
    auto status = [&](int group, int index) { return shop.ItemAt(group, index)->decorStatus; };
    // The defaults are owned; a whole kind with nothing chosen stands in its default.
    EXPECT_EQ(status(0, 0), DecorStatus::Installed);
    // The default poster is owned but not installed, because posters are chosen slot by slot and
    // no single item stands for the whole kind.
    EXPECT_EQ(status(2, 0), DecorStatus::Bought);
    EXPECT_EQ(status(0, 1), DecorStatus::NotBought);
    EXPECT_EQ(shop.Buy(0, 1), DecorShop::BuyResult::Bought);
    ASSERT_TRUE(shop.Install(0, 1));
    EXPECT_EQ(status(0, 1), DecorStatus::Installed);
    // Installing Stripe moves the default curtain from Installed back to Bought: it stays owned
    // but is no longer in use.
    EXPECT_EQ(status(0, 0), DecorStatus::Bought);
    EXPECT_EQ(curtains->GetDecorAtIndex(1), "Stripe");

    // The lagoon wall is tried, bought and used: the wall shown before the preview comes back, then the wipe runs.
    DecorPreview preview;
    preview.Preview(*shop.ItemAt(1, 1));
    EXPECT_EQ(layout->wallMat->sprite, "wall_lagoon");
    shop.Buy(1, 1);
    ASSERT_TRUE(shop.Install(1, 1, &preview));
    EXPECT_FALSE(preview.InPreview());
    // The wipe may still be running or may already be over, so either its object exists or the new
    // wall is up. The selection below holds the new wall in both cases.
    EXPECT_TRUE(layout->wallAnimationObject || layout->wallMat->sprite == "wall_lagoon");
    EXPECT_EQ(Saved(INVENTORYTYPE::WALL, 0), "Wall_Lagoon");

    // A poster hangs where its preview put it; the no-poster item empties that slot again.
    preview.Preview(*shop.ItemAt(2, 1));
    // The slot is noted before the poster is applied, to compare the selection and the later
    // removal with it.
    int slot = preview.Slot();
    shop.Buy(2, 1);
    ASSERT_TRUE(shop.ApplyPoster(2, 1, preview));
    EXPECT_EQ(Saved(INVENTORYTYPE::POSTER, slot), "Wave");
    EXPECT_EQ(status(2, 1), DecorStatus::Installed);
    preview.Preview(*shop.ItemAt(2, 0));
    // Wave is the one poster on the wall, so the last filled slot, where the no-poster item
    // starts, is the slot Wave was hung in.
    EXPECT_EQ(preview.Slot(), slot);
    ASSERT_TRUE(shop.ApplyPoster(2, 0, preview));
    EXPECT_EQ(posters->GetDecorAtIndex(slot), "");
    // With its last slot emptied, Wave is still owned and goes back to Bought.
    EXPECT_EQ(status(2, 1), DecorStatus::Bought);
}
