/*
 * Drives kitchen stations through the chef's visits, the clock, pauses and unlocking, and checks
 * what becomes of the food, the hands and the station's status. Most tests build a station with
 * AddStation, put a food in a hand with GiveHand, call OnThisStationReached as the chef's arrival
 * and let time pass with RunSeconds before they look. A cooking station goes from Empty through
 * Busy to Full, and a further arrival then takes the food out or swaps it. The event state is
 * static, so the test that sets it has to clear it again.
 */
#include "KitchenFixture.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "game/events/EventManager.h"
#include "game/events/event_system/PlayerProgression.h"
#include "game/kitchen/level/DataReferenceProvider.h"
#include "game/kitchen/stations/food/ContainerControl.h"

namespace {

TEST_F(KitchenTest, RawStationHandsANewFoodToTheFirstEmptyHand) {
    auto raw = AddStation(StationType::RawStation, Stations::Station01, 0, 0);
    int created = 0;
    raw->RegisterOnFoodCreated([&](StationFoodData) { ++created; });
    raw->OnThisStationReached();
    // The new food is looked for only after a few short steps, not straight after the arrival.
    RunSeconds(0.05f, 0.01f);

    EXPECT_EQ(created, 1);
    ASSERT_EQ(hands[0]->containerStatus, ContainerStatus::Full);
    auto food = hands[0]->food;
    EXPECT_EQ(food->processes, Stations::Station01);
    EXPECT_EQ(food->foodID, "Station010Station010"); // made at food level 0, then finished there
    EXPECT_EQ(food->initialStep, "Station01");
    EXPECT_EQ(food->foodName, "Fish");
    EXPECT_EQ(food->foodStatus, FoodState::Raw);
    EXPECT_EQ(raw->stationStatus, StationStatus::Empty);
    EXPECT_EQ(hands[1]->containerStatus, ContainerStatus::Empty);
}

TEST_F(KitchenTest, RawStationCreatesNothingWithBothHandsFull) {
    auto raw = AddStation(StationType::RawStation, Stations::Station01, 0, 0);
    GiveHand(0, Stations::Station01);
    GiveHand(1, Stations::Station01);
    // Read once both hands are filled, so that only a food made by the station itself could change
    // the count.
    int before = manager->foodCount;
    raw->OnThisStationReached();
    EXPECT_EQ(manager->foodCount, before);
    EXPECT_FALSE(raw->food);
}

TEST_F(KitchenTest, GrillCooksTheAcceptedFoodThenBurnsIt) {
    // The numbers give 2 seconds of cooking, 3 seconds until the food burns and 4 coins added by
    // this station.
    auto grill = AddStation(StationType::ProcessStation, Stations::Station02, 2, 3, {Accepts(Stations::Station01)}, 4);
    int completions = 0, burns = 0;
    grill->RegisterProcessCompleteCallback([&](Ref<StationControl>) { ++completions; });
    grill->RegisterBurnCompleteCallback([&](Ref<StationControl>) { ++burns; });
    auto fish = GiveHand(0, Stations::Station01, 1);

    grill->OnThisStationReached();
    EXPECT_EQ(grill->stationStatus, StationStatus::Busy);
    EXPECT_EQ(hands[0]->containerStatus, ContainerStatus::Empty);
    // 1.9 seconds stop just short of the 2 second cooking time; the next 0.2 bring the clock to
    // 2.1, past it.
    RunSeconds(1.9f);
    EXPECT_EQ(grill->stationStatus, StationStatus::Busy);
    RunSeconds(0.2f);
    EXPECT_EQ(grill->stationStatus, StationStatus::Full);
    // Cooking adds the station's flag to those the food already carries, so the fish holds both.
    EXPECT_EQ(fish->processes, Stations::Station01 | Stations::Station02);
    EXPECT_EQ(fish->foodStatus, FoodState::ReadyToServe);
    // The fish came with 1 coin and the grill adds its 4, which makes 5.
    EXPECT_EQ(fish->earnCoin, 5);
    EXPECT_EQ(fish->foodName, "GrilledFish");
    EXPECT_EQ(fish->foodID, "Station02" + std::to_string(0));
    EXPECT_EQ(fish->foodProcessStateEnd, "Station02");
    EXPECT_EQ(completions, 1);

    // The burn clock starts when cooking ends: 2.1 + 3.1 = 5.2 seconds in all, past the 2 + 3 = 5
    // at which the food is burnt.
    RunSeconds(3.1f);
    EXPECT_EQ(burns, 1);
    // Burning replaces the flags gathered so far instead of adding one, so the food no longer
    // counts as fish or as grilled.
    EXPECT_EQ(fish->processes, burntProcess);
    EXPECT_EQ(fish->foodStatus, FoodState::Burn);
    EXPECT_EQ(fish->lastProcessType, StationType::None);
    EXPECT_EQ(rules->levelData.itemsBurned, 1);
}

TEST_F(KitchenTest, StationPauseHoldsCookAndBurnClocks) {
    auto grill = AddStation(StationType::ProcessStation, Stations::Station02, 1, 1, {Accepts(Stations::Station01)});
    GiveHand(0, Stations::Station01);
    grill->OnThisStationReached();
    manager->PauseStationTimer();
    // Three seconds would outlast both the 1 second of cooking and the 1 second of burning, so a
    // station that is still Busy shows that its clock stood still.
    RunSeconds(3);
    EXPECT_EQ(grill->stationStatus, StationStatus::Busy);
    manager->ResumeStationTimer();
    // 1.2 seconds finish the cooking but not the burning, which would take 2 seconds from the
    // resume. The time spent in the pause is not made up afterwards.
    RunSeconds(1.2f);
    EXPECT_EQ(grill->stationStatus, StationStatus::Full);
}

TEST_F(KitchenTest, AGamePauseFreezesTheSkeletonsOfTheStationAndItsFood) {
    auto grill = AddStation(StationType::ProcessStation, Stations::Station02, 1, 1, {Accepts(Stations::Station01)});
    auto body = Object::Create("Body", grill->ObjectRef())->AddComponent<SkeletonAnimation>();
    GiveHand(0, Stations::Station01)->object().AddComponent<SkeletonAnimation>();
    // The food has to be on the station before the pause is fired, because the freeze is checked
    // on the skeletons found below the station's object.
    grill->OnThisStationReached();
    grill->RegisterGamePauseCallbacks(); // as when the game manager has fetched its references
    manager->FireGamePausedDelegate();
    for (auto& skeleton : grill->object().GetComponentsInChildren<SkeletonAnimation>(true))
        EXPECT_TRUE(skeleton->freeze);
    // Without this count the loop above would also pass with the food's skeleton missing: one
    // skeleton is the body, the other belongs to the food.
    EXPECT_EQ(grill->object().GetComponentsInChildren<SkeletonAnimation>(true).Count(), 2) << "the food is there";
    manager->FireGameResumedDelegate();
    EXPECT_FALSE(body->freeze);
}

// A full station either swaps its food with the one in hand or hands it out to a free hand. A
// process station swaps unless disableSwap is set; a topping station hands out while a hand is
// free and swaps only when both are full.
TEST_F(KitchenTest, AFullStationSwapsOrHandsOutByItsKind) {
    struct Case {
        StationType type;
        bool disableSwap;
        bool bothHandsFull;
        bool swaps;
    };
    const Case cases[] = {
        {StationType::ProcessStation, false, false, true},
        {StationType::ProcessStation, true, false, false},
        {StationType::ToppingStation, false, false, false},
        {StationType::ToppingStation, false, true, true},
    };
    for (const auto& c : cases) {
        // A burn time of 0 leaves the food on the station, which is still Full at 0.7 seconds,
        // after the 0.5 seconds of cooking.
        auto station = AddStation(c.type, Stations::Station03, 0.5f, 0, {Accepts(Stations::Station01)});
        station->disableSwap = c.disableSwap;
        auto first = GiveHand(0, Stations::Station01);
        station->OnThisStationReached();
        RunSeconds(0.7f);
        ASSERT_EQ(station->stationStatus, StationStatus::Full);
        auto second = GiveHand(0, Stations::Station01);
        // The second hand gets a food the station does not accept, so that the one in hand 0 is
        // the only candidate for the swap.
        if (c.bothHandsFull) GiveHand(1, Stations::Station04);
        station->OnThisStationReached();
        if (c.swaps) {
            EXPECT_EQ(station->food, second) << EnumName(c.type);
            // The swapped-in food starts cooking at once, so the station is Busy again and not
            // Full.
            EXPECT_EQ(station->stationStatus, StationStatus::Busy);
            EXPECT_EQ(hands[0]->food, first);
        } else {
            EXPECT_FALSE(station->food) << EnumName(c.type);
            // The finished food goes to the free hand 1, and the food in hand 0 stays where it is.
            EXPECT_EQ(hands[1]->food, first);
            EXPECT_EQ(hands[0]->food, second);
        }
        // The cases share one fixture, so the hands are emptied and the station is taken out of
        // the registry before it is destroyed. Otherwise the next case would start with full hands
        // and the registry would keep an entry for a destroyed station.
        for (auto& hand : hands)
            hand->ClearContainer();
        registry->stationControls.clear();
        DestroyImmediate(station->ObjectRef());
    }
}

// The chef (order 18) stands in front of the back counter: a food lying on a station draws below him, one in his
// hand above him, whichever way it moved there.
TEST_F(KitchenTest, AFoodDrawsBelowTheChefOnAStationAndAboveHimInHand) {
    const int chef = 18;
    // The template is changed before the first GiveHand, so that the foods made from it start at
    // 20, above the chef's 18.
    foodTemplate->GetComponentInChildren<SpriteRenderer>(true)->sortingOrder = 20;
    auto order = [](const Ref<Food>& food) { return food->spriteRenderers[0]->sortingOrder; };
    auto grill = AddStation(StationType::ProcessStation, Stations::Station02, 0.5f, 0, {Accepts(Stations::Station01)});
    grill->disableSwap = false;
    auto first = GiveHand(0, Stations::Station01);
    EXPECT_GT(order(first), chef);

    grill->OnThisStationReached();
    EXPECT_LT(order(first), chef) << "put on the station";
    RunSeconds(0.7f);
    ASSERT_EQ(grill->stationStatus, StationStatus::Full);
    EXPECT_LT(order(first), chef) << "cooked on the station";
    // The food must still draw above the station it lies on; a station without a sprite is taken
    // to be at 10.
    EXPECT_GT(order(first), grill->stationSprite ? grill->stationSprite->sortingOrder : 10);

    auto second = GiveHand(0, Stations::Station01);
    grill->OnThisStationReached();
    ASSERT_EQ(grill->food, second);
    EXPECT_LT(order(second), chef) << "swapped onto the station";
    EXPECT_EQ(order(first), 20) << "swapped into the hand";

    RunSeconds(0.7f);
    grill->OnThisStationReached();
    // Hand 0 still holds the first food from the swap, so the second one is handed to hand 1.
    ASSERT_EQ(hands[1]->food, second);
    EXPECT_EQ(order(second), 20) << "picked up";

    // A food a lesson has lifted to its own layer keeps the order it was lifted to.
    second->spriteRenderers[0]->sortingLayerName = "Tutorial";
    second->spriteRenderers[0]->sortingOrder = 3;
    // A redraw off the station would otherwise bring the order back to 20, as it did after the
    // pick-up; on the other layer the 3 stays.
    second->Redraw(false);
    EXPECT_EQ(order(second), 3);
}

TEST_F(KitchenTest, AFrontFaceOvenShowsTheDoorsOfItsLevelWhileItCooksAndWhenDone) {
    auto oven = AddStation(StationType::ProcessStation, Stations::Station02, 2, 0, {Accepts(Stations::Station01)});
    auto& doors = oven->behaviourData.frontFaceOvenData;
    // Each list holds one door per station level, with the level as its index; both must be filled
    // before SetUpBehaviour runs.
    for (int level = 0; level < 2; ++level) {
        doors.processingList.Add(Object::Create("Processing" + std::to_string(level), oven->ObjectRef()));
        doors.completedList.Add(Object::Create("Completed" + std::to_string(level), oven->ObjectRef()));
    }
    oven->behaviourData.behaviourType = STATIONBEHAVIOURTYPE::FRONTFACEOVEN;
    // The level is 1, not 0, so that showing the first door by default would fail the test.
    oven->stationLevel = 1;
    oven->SetUpBehaviour();
    // Names the doors that are active, P for processing and C for completed, each with its level.
    // A door of the wrong level, or two shown together, therefore changes the string: cooking at
    // level 1 gives P1 and nothing else.
    auto shown = [&] {
        std::string out;
        for (int level = 0; level < 2; ++level) {
            if (doors.processingList[level]->ActiveSelf()) out += "P" + std::to_string(level);
            if (doors.completedList[level]->ActiveSelf()) out += "C" + std::to_string(level);
        }
        return out;
    };
    EXPECT_EQ(shown(), "");
    GiveHand(0, Stations::Station01);
    oven->OnThisStationReached();
    EXPECT_EQ(shown(), "P1");
    RunSeconds(2.1f);
    ASSERT_EQ(oven->stationStatus, StationStatus::Full);
    EXPECT_EQ(shown(), "C1");
    // No hand is full by now, so this arrival takes the food out and the completed door has to
    // close with it.
    oven->OnThisStationReached();
    EXPECT_FALSE(oven->food);
    EXPECT_EQ(shown(), "");
}

TEST_F(KitchenTest, ABurntFoodIsNeverAccepted) {
    // The accept list names burntProcess on purpose: the food would match by its flags, so the
    // refusal can only come from its being burnt.
    auto grill = AddStation(StationType::ProcessStation, Stations::Station02, 1, 0, {Accepts(burntProcess)});
    auto burnt = GiveHand(0, burntProcess);
    burnt->foodStatus = FoodState::Burn;
    grill->OnThisStationReached();
    EXPECT_EQ(grill->stationStatus, StationStatus::Empty);
    EXPECT_EQ(hands[0]->food, burnt);
}

TEST_F(KitchenTest, ABusyStationIgnoresTheChef) {
    auto grill = AddStation(StationType::ProcessStation, Stations::Station02, 5, 0, {Accepts(Stations::Station01)});
    auto first = GiveHand(0, Stations::Station01);
    grill->OnThisStationReached();
    // The first food has left hand 0, so the hand can take another. No time passes between the two
    // arrivals, so the 5 seconds of cooking are still running at the second.
    GiveHand(0, Stations::Station01);
    grill->OnThisStationReached();
    EXPECT_EQ(grill->food, first);
    EXPECT_EQ(hands[0]->containerStatus, ContainerStatus::Full);
}

TEST_F(KitchenTest, TrashThrowsTheBurntItemFirstAndChargesItsShare) {
    Play(GOALTYPE::COINS, 100);
    rules->levelData.coins.value = 20;
    auto bin = AddStation(StationType::TrashStation, Stations::Station15, 0, 0);
    List<FoodState> trashed;
    bin->RegisterOnItemTrashed([&](StationFoodData d) { trashed.Add(d._food->foodStatus); });
    GiveHand(0, Stations::Station01, 3);
    // The burnt food is the dearer one and lies in hand 1, so neither the price nor the order of
    // the hands would pick it first.
    auto burnt = GiveHand(1, burntProcess, 7);
    burnt->foodStatus = FoodState::Burn;

    bin->OnThisStationReached();
    EXPECT_EQ(trashed, List<FoodState>{FoodState::Burn});
    EXPECT_EQ(hands[1]->containerStatus, ContainerStatus::Empty);
    EXPECT_EQ(hands[0]->containerStatus, ContainerStatus::Full);
    EXPECT_EQ(rules->levelData.coins.value, 16); // ceiling of 0.5 × 7
    EXPECT_EQ(facade->GetPlayerPref("First_Time_Food_Trash"), 1);

    bin->OnThisStationReached(); // then the cheapest
    EXPECT_EQ(hands[0]->containerStatus, ContainerStatus::Empty);
    // The food left is worth 3: half is 1.5, rounded up to 2, and 16 - 2 = 14.
    EXPECT_EQ(rules->levelData.coins.value, 14);
}

TEST_F(KitchenTest, TrashDoesNothingAfterTheSubGoalFailed) {
    auto bin = AddStation(StationType::TrashStation, Stations::Station15, 0, 0);
    GiveHand(0, Stations::Station01, 3);
    // The same arrival would empty the hand if the sub-goal had not failed, as the test before
    // shows.
    rules->isSubGoalFailed = true;
    bin->OnThisStationReached();
    EXPECT_EQ(hands[0]->containerStatus, ContainerStatus::Full);
}

TEST_F(KitchenTest, TapsAreRefusedWithoutInputOrALevel) {
    auto grill = AddStation(StationType::ProcessStation, Stations::Station02, 1, 0);
    int accepted = 0;
    grill->RegisterInputAcceptedCallback([&](Ref<ABaseStation>) { ++accepted; });
    // Each refusal is tried alone: first the input is off while the game runs, then the input is
    // on while no game has started. Only the last tap, with both in place, is counted.
    grill->DisableInput();
    grill->OnInputAccepted();
    grill->EnableInput();
    manager->isGameStart = false;
    grill->OnInputAccepted();
    EXPECT_EQ(accepted, 0);
    manager->isGameStart = true;
    grill->OnInputAccepted();
    EXPECT_EQ(accepted, 1);
}

TEST_F(KitchenTest, ALevelGatedStationUnlocksFromItsLevel) {
    auto grill = AddStation(StationType::ProcessStation, Stations::Station02, 1, 0);
    // The lock is worked out again at each StationUnlock call, so a changed unlock level has no
    // effect on isLocked until then.
    grill->stationData.stationLevels[0].unlockAtLevel = 5;
    grill->StationUnlock();
    EXPECT_TRUE(grill->isLocked);
    grill->stationData.stationLevels[0].unlockAtLevel = 0;
    grill->StationUnlock();
    EXPECT_FALSE(grill->isLocked);
}

TEST_F(KitchenTest, APurchasableStationIsMarkedProcessedOnceItsLockIsApplied) {
    auto grill = AddStation(StationType::ProcessStation, Stations::Station02, 1, 0);
    grill->stationData.isPurchasableStation = true;
    for (bool locked : {true, false}) {
        // Cleared in each round, so that a flag left from the round before cannot pass for one set
        // by this call. For a purchasable station isStationLock decides the result and not the
        // unlock level.
        grill->isStationProcessed = false;
        grill->isStationLock = locked;
        grill->StationUnlock();
        EXPECT_EQ(grill->isLocked, locked);
        EXPECT_TRUE(grill->isStationProcessed);
    }
}

} // namespace

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "game/kitchen/stations/StationAnimation.h"

namespace {

TEST_F(KitchenTest, ABinWithAnAnimationPlaysNothingForTheTrashedItem) {
    auto bin = AddStation(StationType::TrashStation, Stations::Station15, 0, 0);
    auto animation = bin->ObjectRef()->AddComponent<StationAnimation>();
    animation->stationSkeletonAnim = bin->ObjectRef()->AddComponent<SkeletonAnimation>();
    animation->processingAnimationData.animations.animationList = {"lid_open", "lid_close"};
    // Init ties the animation to the bin, so it comes after the skeleton and the list are set and
    // before the chef arrives.
    animation->Init(*bin);
    GiveHand(0, Stations::Station01, 3);
    EXPECT_NO_THROW(bin->OnThisStationReached());
    EXPECT_EQ(hands[0]->containerStatus, ContainerStatus::Empty);
}

// The shared list serves as long as animations do not depend on the food. Once they do, the food's
// name picks the entry and the level picks the list within it, so level 1 of Fish gives sizzle1,
// and a food without an entry gives no list at all.
TEST(StationAnimationLists, FoodDependentListsNeedTheirFood) {
    StationAnimation::StationAnimationData data;
    data.animations.animationList = {"idle"};
    EXPECT_EQ(data.GetStationAnimationList(0, "Fish"), std::optional(List<std::string>{"idle"}));
    data.isFoodDependentAnimation = true;
    data.foodDependentAnimationData.Add({"Fish", {{{"sizzle0"}}, {{"sizzle1"}}}});
    EXPECT_EQ(data.GetStationAnimationList(1, "Fish"), std::optional(List<std::string>{"sizzle1"}));
    EXPECT_FALSE(data.GetStationAnimationList(0, "Cake"));
    EXPECT_EQ(data.GetStationAnimationList(0, ""), std::optional(List<std::string>{"idle"}));
}

} // namespace

namespace {
TEST_F(KitchenTest, AFoodLevelPastTheAuthoredPicturesShowsTheLastPicture) {
    auto raw = AddStation(StationType::RawStation, Stations::Station01, 0, 0);
    raw->foodLevel = 3; // the catalogue draws one level only
    raw->OnThisStationReached();
    RunSeconds(0.05f, 0.01f);
    ASSERT_EQ(hands[0]->containerStatus, ContainerStatus::Full);
    // The level past the end falls back to the last picture there is, instead of reading beyond
    // the list or leaving the food without a sprite.
    EXPECT_EQ(hands[0]->food->spriteRenderers[0]->sprite, "fish_raw");
}
} // namespace

// Inside a live event a station and a storage slot open by the event kitchen's own table and the event's level,
// whatever the station's authored unlock level and the player's market say.
TEST_F(KitchenTest, InsideAnEventStationsAndTraysOpenByTheEventsTable) {
    auto grill = AddStation(StationType::ProcessStation, Stations::Station02, 1, 0);
    // Level 0 would open the station straight away outside an event, so the locks seen at event
    // levels 0 and 1 can only come from the event's table.
    grill->stationData.stationLevels[0].unlockAtLevel = 0;
    auto references = kitchen->AddComponent<DataReferenceProvider>();
    // The station's row opens it at event level 2. The tray's row pairs event levels with tray
    // levels, which go 0, 0, 1, 1.
    references->eventItemUpgradeData.eventLevelUpgradeData = {
        {grill->stationData.stationName, 2, {}},
        {"Ev_Tray", 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
    };
    manager->referenceProvider = references;
    auto slotObject = Object::Create("Slot", kitchen);
    auto slot = slotObject->AddComponent<ContainerControl>();
    slot->isStorage = true;
    slot->trayName = "Ev_Tray";
    // Slot 1 opens once the tray reaches level 1, which the table gives from event level 2 on.
    slot->storageID = 1;
    auto record = MakeShared<Pantrova::EventSystem::DideziviPlayerProgression>();
    EventManager::EnteredPlayerProgression = record;
    EventManager::CurrentEvent = "TestEvent";
    struct Case {
        int eventLevel;
        bool stationLocked, slotLocked;
    };
    for (const auto& c : {Case{0, true, true}, Case{1, true, true}, Case{2, false, false}, Case{3, false, false}}) {
        record->CurrentLevel = c.eventLevel;
        // StationUnlock sets this flag, so it is cleared to show that each call does so.
        grill->isStationProcessed = false;
        grill->StationUnlock();
        slot->SetContainerData();
        EXPECT_EQ(grill->isLocked, c.stationLocked) << "event level " << c.eventLevel;
        EXPECT_TRUE(grill->isStationProcessed) << "event level " << c.eventLevel;
        EXPECT_EQ(slot->isLocked, c.slotLocked) << "event level " << c.eventLevel;
        EXPECT_EQ(grill->stationData.GetUnlockAtLevel(), 2);
    }
    // Both statics are cleared, or later tests would still run inside the event. With the event
    // gone the authored unlock level 0 applies again.
    EventManager::CurrentEvent.clear();
    EventManager::EnteredPlayerProgression.Reset();
    EXPECT_EQ(grill->stationData.GetUnlockAtLevel(), 0);
}
