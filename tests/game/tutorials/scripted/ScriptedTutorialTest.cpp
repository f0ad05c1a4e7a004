/*
 * Plays the scripted tutorials in a small kitchen and checks when they pause the level, where the
 * hand points and what they restore when they end. A test writes its tutorial data, starts a
 * lesson and lets simulated time pass. Taps, pick-ups and served orders are imitated by calling
 * the callbacks on the stations and the combo bar. The lessons share one controller, whose pause
 * events are collected in order in a list, so a test can tell a pause that is still open from one
 * that was given back.
 */
#include "game/kitchen/customers/ComboBarHandler.h"
#include "game/kitchen/customers/CustomerFixture.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/data/TutorialData.h"
#include "game/tutorials/scripted/TutorialComboBar.h"
#include "game/tutorials/scripted/TutorialCustom.h"
#include "game/tutorials/scripted/TutorialFoodItem.h"
#include "game/tutorials/scripted/TutorialFoodItemUnlocked.h"

/// A kitchen with a crate, a grill, one seat and the tutorial controller with its lessons, set up as a level
/// start leaves it.
class ScriptedTutorialTest : public CustomerTest {
protected:
    // The kitchen comes first because the controller's lists are filled from the registry and the
    // seats; a seat added later has to be handed to the controller by the test.
    ScriptedTutorialTest() {
        crate = AddStation(StationType::RawStation, Stations::Station01, 0, 0);
        grill = AddStation(StationType::ProcessStation, Stations::Station02, 5, 6, {Accepts(Stations::Station01)});
        seat = AddSeat("Seat1");
        manager->customerHandler = seats;
        holder = Object::Create("Tutorials");
        controller = holder->AddComponent<TutorialController>();
        food = holder->AddComponent<TutorialFoodItem>();
        unlocked = holder->AddComponent<TutorialFoodItemUnlocked>();
        custom = holder->AddComponent<TutorialCustom>();
        combo = holder->AddComponent<TutorialComboBar>();
        controller->foodTutorial = food;
        controller->foodItemUnlocked = unlocked;
        controller->customTutorial = custom;
        controller->comboBarTutorial = combo;
        auto stepList = Object::Create("StepList", holder);
        stepList->SetActive(false);
        // The controller and the food lesson must point at the same step list. It starts inactive,
        // as does the tap blocker below, so either one being active is a lesson's doing.
        controller->tutorialObject = stepList->AddComponent<Tutorial>();
        food->foodTutorialObject = controller->tutorialObject;
        blocker = Object::Create("Blocker", holder);
        blocker->SetActive(false);
        controller->clickDisablePatch = blocker;
        controller->tutorialData = MakeShared<TutorialData>();
        controller->stationControls = registry->stationControls;
        controller->customerControls = seats->customersList;
        for (auto& s : registry->stationControls)
            controller->inputAcceptorList.Add(Ref<ABaseStation>(s));
        controller->inputAcceptorList.Add(Ref<ABaseStation>(seat));
        // The listener is in place before the first frame, so an early pause would be recorded
        // too. It writes to a member of the fixture, and the destructor destroys the controller's
        // object while that member still exists.
        controller->OnTutorialStateChanged.Add([this](bool paused) { pauses.Add(paused); });
        Engine::RunFrame(0.01f);
    }
    ~ScriptedTutorialTest() override { DestroyImmediate(holder); }

    /// A level row whose first customer is a tutorial customer with one order.
    void TutorialCustomer(const std::string& order) {
        auto row = MakeShared<LevelData>();
        auto customer = MakeShared<CustomerLevelData>();
        customer->orderList = {order};
        customer->isTutorialCustomer = true;
        row->customerGroup.Add(customer);
        controller->_currentLevelData = row;
        // The total has to agree with the single tutorial customer in the row, since the food
        // lesson switches itself off when the last one is done.
        controller->totalTutorialCustomers = 1;
    }

    Ref<StationControl> crate, grill;
    Ref<CustomerControl> seat;
    Ref<Object> holder, blocker;
    Ref<TutorialController> controller;
    Ref<TutorialFoodItem> food;
    Ref<TutorialFoodItemUnlocked> unlocked;
    Ref<TutorialCustom> custom;
    Ref<TutorialComboBar> combo;
    List<bool> pauses;
};

TEST_F(ScriptedTutorialTest, ATutorialCustomerWithNothingToTeachLeavesTheLevelRunningAndTheTapsFree) {
    // No entry for the order, or an entry none of whose stations this kitchen has unlocked: no guide to show.
    TutorialInfo lockedOnly;
    lockedOnly.tutorialName = "GrilledFish";
    // The kitchen has just Station01 and Station02, so this entry leaves no station to guide to.
    lockedOnly.tutorialID = "Station07, Station08";
    Ref<CustomerControl> guest = seat;
    // The first pass has an empty list, the second an entry that cannot be used; both must end the
    // same way.
    for (const auto& entries : {List<TutorialInfo>{}, List<TutorialInfo>{lockedOnly}}) {
        SCOPED_TRACE(entries.Count());
        controller->tutorialData->tutorialInfo = entries;
        TutorialCustomer("GrilledFish");
        controller->EnableFoodTutorial();
        ASSERT_TRUE(food->IsEnabled());
        Seat(guest, {"GrilledFish"});
        RunSeconds(1);
        EXPECT_TRUE(pauses.empty()) << "no guide, so no tutorial pause";
        EXPECT_FALSE(blocker->ActiveSelf());
        EXPECT_FALSE(controller->isTutorialOn);
        EXPECT_FALSE(manager->ignoreBackForTutorial);
        EXPECT_FALSE(food->IsEnabled()) << "its only tutorial customer is done";
        // The first seat is taken by the guest of the first pass, so the second pass gets a fresh
        // one and the controller is told to look at that seat.
        guest = AddSeat("Seat2");
        controller->customerControls = {guest};
    }
}

TEST_F(ScriptedTutorialTest, AGuideWalksFromStationToStationAndAWrongTapOnlyMarksTheTapWrong) {
    TutorialInfo info;
    info.tutorialName = "GrilledFish";
    info.tutorialID = "Station01, Station02";
    // There is one step for each of the two stations named in the id.
    info.stepsInfo = {StepsInfo{}, StepsInfo{}};
    controller->tutorialData->tutorialInfo = {info};
    TutorialCustomer("GrilledFish");
    controller->EnableFoodTutorial();
    Seat(seat, {"GrilledFish"});
    RunSeconds(1);
    // A single true with no false after it means the guide is still open and the level still held.
    EXPECT_EQ(pauses, (List<bool>{true}));
    EXPECT_TRUE(rules->isTimerPaused);
    EXPECT_FLOAT_EQ(manager->processTimeMultiplierForTutorial, 0.1f);
    EXPECT_EQ(controller->GetCurrentFoodTutorialId(), "GrilledFish");
    ASSERT_TRUE(controller->handTarget.SameAs(crate->ObjectRef()));

    // TutorialCondition answers for the latest tap: false after the grill, true after the crate. A
    // wrong tap therefore does not block the right one that follows, and the guide does not skip
    // ahead.
    grill->inputAcceptedCallback(Ref<ABaseStation>(grill));
    EXPECT_FALSE(controller->TutorialCondition()) << "a tap on the grill is swallowed while the crate is due";
    crate->inputAcceptedCallback(Ref<ABaseStation>(crate));
    EXPECT_TRUE(controller->TutorialCondition());
    // The pick-up completes the crate's step, and the hand target moves on to the grill.
    crate->itemPickedUpCallback(crate);
    EXPECT_TRUE(controller->handTarget.SameAs(grill->ObjectRef()));
}

TEST_F(ScriptedTutorialTest, StationsUnlockingWithoutAnEntryShowNothingAndDoNotPause) {
    // The unlock level equals the current level set below, which makes the grill count as newly
    // unlocked. Both station records are given the change so that they agree.
    grill->stationData.stationLevels[0].unlockAtLevel = 2;
    grill->baseStationData = grill->stationData;
    controller->_currentLevelNum = 2;
    // With no entry for the grill the lesson must not pause even briefly, so the list of pauses
    // stays empty.
    unlocked->Init();
    EXPECT_TRUE(pauses.empty());
    EXPECT_FALSE(blocker->ActiveSelf());

    UnlockedStationInfo entry;
    entry.stationID = "Station02";
    entry.stationUnlockMessage = "Tut_Unlock_Station02";
    controller->tutorialData->unlockStationData.stationInfo = {entry};
    unlocked->Init();
    EXPECT_EQ(pauses.front(), true) << "an entry is presented under the tutorial pause";
    RunSeconds(0.2f);
    EXPECT_EQ(pauses, (List<bool>{true, false})) << "closing its tooltip gives the level back";
    // The station must be back on the default sorting layer. A station without a sprite has
    // nothing to restore and passes as well.
    EXPECT_EQ(grill->stationSprite ? grill->stationSprite->sortingLayerName : std::string("Default"), "Default");
}

TEST_F(ScriptedTutorialTest, ACustomTutorialWithBadDataOrAnEndedLevelEndsAndCallsItsEndCallback) {
    int ended = 0;
    // The list is empty here, so index 3 fails inside Init and the callback has run before it
    // returns.
    custom->Init(3, [&] { ++ended; });
    EXPECT_EQ(ended, 1) << "an index past the list";

    CustomTutorialInfo info;
    // Station05 is not in this kitchen. Unlike the bad index, this case is checked after time has
    // passed, and the slowed process time must be back at 1.
    info.stepsInfo = {CustomStepsInfo{Stations::Station05, {CustomStepTextAndPosition{}}}};
    controller->tutorialData->customTutorialInfo = {info};
    custom->Init(0, [&] { ++ended; });
    RunSeconds(1.2f);
    EXPECT_EQ(ended, 2) << "a step station the kitchen lacks";
    EXPECT_FALSE(custom->IsRunning());
    EXPECT_FLOAT_EQ(manager->processTimeMultiplierForTutorial, 1);

    // The same entry with a station that exists does start, which shows that the missing station
    // was what ended the previous run.
    controller->tutorialData->customTutorialInfo[0].stepsInfo[0].station = Stations::Station02;
    custom->Init(0, [&] { ++ended; });
    RunSeconds(1.2f);
    ASSERT_TRUE(custom->IsRunning());
    EXPECT_FLOAT_EQ(manager->processTimeMultiplierForTutorial, 0.1f);
    controller->levelResultForTutorials(false);
    EXPECT_FALSE(custom->IsRunning()) << "the level result ends it";
    EXPECT_FLOAT_EQ(manager->processTimeMultiplierForTutorial, 1);
    // The sorting group is what lifts the station above the rest, so it has to be gone once the
    // lesson is over.
    EXPECT_FALSE(grill->object().GetComponent<SortingGroup>()) << "the lifted station is back in its place";
}

TEST_F(ScriptedTutorialTest, TheComboLessonHearsOfTheTierThatUnlockedAtThisLevelStart) {
    auto bar = kitchen->AddComponent<ComboBarHandler>();
    manager->comboHandler = bar;
    ComboTier tier;
    tier.nameData = TUTORIALID::COMBO_BAR1;
    tier.UnlockedAtLevel = 2;
    bar->comboTierListDefault = {tier};
    // The reset builds the working tiers from the default list, so the tier can be unlocked only
    // after it; the line below writes to that working copy.
    bar->ResetComboBar();
    bar->comboTierList[0].tier.isLocked = false;
    TutComboTypeData lesson;
    // One served order is enough to bring the second text, so the single callback further down
    // reaches the full-bar step.
    lesson.fulfillAfterOrderServed = 1;
    lesson.barInfoTextSteps = {"Tut_Combo1_Open", "Tut_Combo1_Full"};
    controller->tutorialData->_comboBarTutorialInfo = {lesson};
    controller->_currentLevelNum = 2;
    combo->Init();
    EXPECT_EQ(pauses.front(), true) << "the first text shows at once";
    RunSeconds(0.2f);
    // The served guest was the last one waiting: a booster would not fire, and the frozen kitchen brings nobody, so
    // the full bar waits for the next order.
    seat->isEmpty = true;
    seat->isOrderSet = false;
    bar->orderServedCallback();
    RunSeconds(0.2f);
    EXPECT_FALSE(controller->isTutorialOn) << "nobody waits with an order";
    EXPECT_FALSE(controller->isGamePausedOnTut());
    seat->isEmpty = false;
    seat->isOrderSet = true;
    RunSeconds(0.1f);
    EXPECT_TRUE(controller->isTutorialOn) << "the full bar waits for the booster";
    EXPECT_TRUE(controller->isGamePausedOnTut());
    // Firing the booster is what ends the wait: it lifts the pause and marks the lesson as
    // completed.
    bar->comboBarTriggerredCallback();
    EXPECT_FALSE(controller->isTutorialOn);
    EXPECT_FALSE(controller->isGamePausedOnTut());
    EXPECT_TRUE(TutorialController::IsTutorialCompleted(TUTORIALID::COMBO_BAR1));
}
