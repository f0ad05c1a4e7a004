/*
 * Checks how bought upgrades are presented in the kitchen and the restaurant. Each presentation
 * takes a completion callback, which must come exactly once, also when there is nothing to show,
 * since a missing or doubled call would stall or repeat whatever waits for it. The tests start one
 * through the registry, run the clock past its end and then count the calls. Event stations go
 * another way: unlocking them puts their upgrade in the event stack's queue, which is read
 * directly.
 */
#include "KitchenFixture.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "game/kitchen/stations/StationAnimation.h"

#include "game/events/EventManager.h"
#include "game/kitchen/level/DataReferenceProvider.h"
#include "game/upgrades/decor/DecorController.h"
#include "game/upgrades/decor/DecorHandler.h"
#include "game/upgrades/decor/DecorSlot.h"
#include "game/upgrades/delivery/EventStackManager.h"

namespace {

TEST_F(KitchenTest, EveryKitchenUpgradePresentationCompletesExactlyOnce) {
    auto grill = AddStation(StationType::ProcessStation, Stations::Station02, 4, 0);
    auto second = AddStation(StationType::ProcessStation, Stations::Station02, 4, 0);
    // Both stations are built alike, so the second gets its own name and an id list can tell them
    // apart.
    second->stationData.stationName = "W01_C01_Station02b";
    struct Case {
        std::string ids;
        bool subStation;
        bool insideEvent;
    };
    // The ids may be one station, several joined by a comma, or one that no station has. Two
    // stations still give one completion for the whole list, and an unknown id completes as well.
    const Case cases[] = {
        {"W01_C01_Station02", false, false},
        {"W01_C01_Station02,W01_C01_Station02b", false, false},
        {"W01_C01_Nothing", false, false},
        {"W01_C01_Station02", true, true},
    };
    for (const auto& c : cases) {
        EventManager::CurrentEvent = c.insideEvent ? "TestEvent" : "";
        int completed = 0;
        registry->OnKitchenItemUpgraded(c.ids, c.subStation, [&] { ++completed; });
        // The count is read after a full second and not at the first call, so that a second
        // completion arriving late is seen too.
        RunSeconds(1);
        EXPECT_EQ(completed, 1) << c.ids;
    }
    EventManager::CurrentEvent.clear();
    (void)grill;
}

// A station's data is set again at every upgrade it shows; its own listeners stay as many as it started with.
TEST_F(KitchenTest, UpgradesShownInTheKitchenAddNoListenersToTheStation) {
    auto grill = AddStation(StationType::ProcessStation, Stations::Station02, 4, 0);
    // Taken once the station is set up, so these are the listeners it owns from the start.
    const int processed = grill->processCallback.Count(), picked = grill->itemPickedUpNewCallback.Count();
    // With no listener at the start, the comparison below would say little about whether the
    // station still has its own.
    ASSERT_GT(processed, 0);
    // Three rounds, so that a listener added at each upgrade would leave the count at least three
    // higher.
    for (int i = 0; i < 3; ++i) {
        registry->OnKitchenItemUpgraded("W01_C01_Station02", false, [] {});
        RunSeconds(1);
    }
    EXPECT_EQ(grill->processCallback.Count(), processed);
    EXPECT_EQ(grill->itemPickedUpNewCallback.Count(), picked);
}

// Inside an event the station that grew since the event level before shows its upgrade before the level starts;
// one that kept its level, or has none yet, shows nothing.
TEST_F(KitchenTest, AnEventStationThatGrewSinceTheLastEventLevelQueuesItsUpgradeShow) {
    using namespace GameEventData;
    auto grill = AddStation(StationType::ProcessStation, Stations::Station02, 4, 0);
    auto references = kitchen->AddComponent<DataReferenceProvider>();
    manager->referenceProvider = references;
    // The station opens at event level 0 and its own levels run 0, 1, 2, 2. It therefore grows at
    // event levels 1 and 2, keeps its level at 3, and has no earlier level to compare with at 0.
    references->eventItemUpgradeData.eventLevelUpgradeData.Add(
        EventLevelUpgradeData{grill->stationData.stationName, 0, {{0, 0}, {1, 1}, {2, 2}, {3, 2}}});
    auto stack = facade->eventStackManager;
    ASSERT_TRUE(stack);
    auto record = MakeShared<Pantrova::EventSystem::DideziviPlayerProgression>();
    EventManager::EnteredPlayerProgression = record;
    EventManager::CurrentEvent = "FoodTruck";
    struct Case {
        int eventLevel;
        bool shown;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{3, false}}) {
        record->CurrentLevel = c.eventLevel;
        // The queue is emptied for each case, so that the count below covers this event level
        // alone.
        stack->newAdded.clear();
        grill->StartEventStationUnlock();
        EXPECT_FALSE(grill->isLocked) << c.eventLevel;
        ASSERT_EQ(stack->newAdded.Count(), c.shown ? 1 : 0) << c.eventLevel;
        if (!c.shown) continue;
        // The queue holds its data by a base type; the cast gives null when another kind of show
        // was queued, and the assertion then stops the test before the pointer is used.
        auto data = std::dynamic_pointer_cast<KitchenUpgradeData>(stack->newAdded[0]->data);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->identifier, EventIdentifier::KITCHEN_UPGRADE_EVENT);
        EXPECT_EQ(data->item.itemID, grill->stationData.stationName);
    }
    // The queued show and the static event state are both dropped, so that neither reaches the
    // next test.
    stack->newAdded.clear();
    EventManager::ResetAll();
}

TEST_F(KitchenTest, ASubStationUpgradeJumpsItsAnimationPlaysTheKnivesEffectAndCompletesOnce) {
    auto grill = AddStation(StationType::ProcessStation, Stations::Station02, 4, 0);
    grill->stationAnimationScr = Object::Create("Animation", grill->ObjectRef())->AddComponent<StationAnimation>();
    grill->knivesUpgradeVFX = Object::Create("Knives", grill->ObjectRef())->AddComponent<ParticleSystem>();
    // The effect starts switched off, so finding it active at the end shows that the presentation
    // turned it on.
    grill->knivesUpgradeVFX->object().SetActive(false);
    int completed = 0;
    registry->OnKitchenItemUpgraded("W01_C01_Station02", true, [&] { ++completed; });
    RunSeconds(2);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(grill->knivesUpgradeVFX->object().ActiveSelf());
}

TEST_F(KitchenTest, AnUpgradedStationHopsThreeTimesInItsOneFlashingJump) {
    auto grill = AddStation(StationType::ProcessStation, Stations::Station02, 4, 0);
    // A known duration lets the loop below sample the whole jump: 120 steps of 0.01 are 1.2
    // seconds, twice its length, so a late extra hop would be counted too.
    registry->jumpDuration = 0.6f;
    registry->OnKitchenItemUpgraded("W01_C01_Station02", false, [] {});
    // The jump follows its ease: it rises and lands three times within its one duration, ending where it began.
    int hops = 0;
    bool up = false;
    for (int i = 0; i < 120; ++i) {
        RunSeconds(0.01f, 0.01f);
        const float height = grill->ObjectRef()->transform().Position().y;
        if (!up && height > 1) ++hops;
        // Two thresholds keep one hop from counting twice: it counts on rising above 1 and the
        // next one only after falling below 0.1. A height of 0.5 on the way down changes nothing.
        up = height > 1 ? true : height < 0.1f ? false : up;
    }
    EXPECT_EQ(hops, 3);
    EXPECT_NEAR(grill->ObjectRef()->transform().Position().y, 0, 1e-4);
}

TEST_F(KitchenTest, AStorageUpgradeOpensTheNextSlotAndCompletesOnce) {
    auto slot = Object::Create("Slot", kitchen)->AddComponent<ContainerControl>();
    slot->isStorage = true;
    slot->isLocked = true;
    slot->storageID = 0;
    // The slot was made by hand, so it has to be added to the registry that looks for the next
    // slot to open.
    registry->containerControls.Add(slot);
    int completed = 0;
    registry->OnKitchenItemUpgraded("W01_C01_Storage_Tray", false, [&] { ++completed; });
    RunSeconds(1);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(slot->isUpgraded);
    EXPECT_FALSE(slot->isLocked);
}

/// A restaurant with five chairs and a plant, each kind listing its default and one bought item.
class RestaurantPresentationTest : public KitchenTest {
protected:
    // The kinds and their places are built first and InitDecor comes last, so that it finds them
    // all.
    RestaurantPresentationTest() {
        restaurant = Object::Create("Restaurant", kitchen);
        decor = restaurant->AddComponent<DecorHandler>();
        chairs = Kind(INVENTORYTYPE::CHAIR, "Chair_Rattan", 5);
        plant = Kind(INVENTORYTYPE::PLANT, "Plant_Palm", 1);
        decor->InitDecor();
    }
    Ref<DecorController> Kind(INVENTORYTYPE kind, const std::string& id, int places) {
        auto object = Object::Create(EnumName(kind), restaurant);
        auto controller = object->AddComponent<DecorController>();
        controller->inventoryType = kind;
        // Default comes first and the bought item second, so each kind has one look besides its
        // default.
        controller->decorList.decorData = {DecorData{"Default"}, DecorData{id}};
        for (int i = 0; i < places; ++i) {
            auto slot = Object::Create("Place" + std::to_string(i), object)->AddComponent<DecorSlot>();
            // The places stand one unit apart, at x = 0 to 4 for the chairs, which puts the middle
            // one at x = 2.
            slot->transform().SetPosition({float(i), 0, 0});
            controller->decorPositionList.Add(slot);
        }
        return controller;
    }
    Ref<Object> restaurant;
    Ref<DecorHandler> decor;
    Ref<DecorController> chairs, plant;
};

// Interior items and decor kinds each complete once, also when the restaurant has nothing to show for them; a
// seating kind presents its middle place, with the camera's shift for the cuisine.
TEST_F(RestaurantPresentationTest, EveryRestaurantPresentationCompletesExactlyOnce) {
    struct Case {
        const char* what;
        std::function<void(std::function<void()>)> show;
    };
    // Only chairs and plants have a controller here, so the floor, lamp and poster cases check
    // that a kind without places still calls back.
    const Case cases[] = {
        {"five chairs", [&](auto done) { registry->OnInteriorItemUpgraded("Chair_Rattan", done); }},
        {"one plant", [&](auto done) { registry->OnInteriorItemUpgraded("Plant_Palm", done); }},
        {"an item no place lists", [&](auto done) { registry->OnInteriorItemUpgraded("Nothing", done); }},
        {"the floor", [&](auto done) { registry->OnDecorItemUpgraded(INVENTORYTYPE::FLOOR, done); }},
        {"every chair", [&](auto done) { registry->OnDecorItemUpgraded(INVENTORYTYPE::CHAIR, done); }},
        {"a kind with no places", [&](auto done) { registry->OnDecorItemUpgraded(INVENTORYTYPE::LAMP, done); }},
        {"only default posters", [&](auto done) { registry->OnDecorItemUpgraded(INVENTORYTYPE::POSTER, done); }},
    };
    for (const auto& c : cases) {
        int completed = 0;
        c.show([&] { ++completed; });
        RunSeconds(2);
        EXPECT_EQ(completed, 1) << c.what;
    }
    // The shift depends on the cuisine: x = 2 becomes -0.5 in the first, a move of -2.5, and -11.5
    // in the third, a move of -13.5. The height stays as it was.
    EXPECT_EQ(StationsHandler::GetCameraMovePositionForChairUpgrade({2, 1, 0}, "W01_C01"), (Vec3{-0.5f, 1, 0}));
    EXPECT_EQ(StationsHandler::GetCameraMovePositionForChairUpgrade({2, 1, 0}, "W01_C03"), (Vec3{-11.5f, 1, 0}));
    EXPECT_EQ(StationsHandler::DecorPositionShift(INVENTORYTYPE::FLOOR, {0, 0, 0}, "W01_C01"), (Vec3{11, 1.7f, 0}));
    // In this cuisine a poster gets no shift, while the floor above moves by 11 and 1.7.
    EXPECT_EQ(StationsHandler::DecorPositionShift(INVENTORYTYPE::POSTER, {1, 0, 0}, "W01_C01"), (Vec3{1, 0, 0}));
}

} // namespace
