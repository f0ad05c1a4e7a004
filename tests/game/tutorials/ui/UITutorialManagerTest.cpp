/*
 * Runs guided tours end to end on a launched player state. A test adds a rule to the remote
 * trigger data and a tour with the same trigger id, then changes to the restaurant screen, which
 * fires the rule and starts an undelayed tour within that call. NormalBGClicked stands for the
 * player's tap, and Engine::RunFrame moves delays and waits forward by hand. The outcome is read
 * from the manager's step index, its active flag and the saved fired state, so the order of rules,
 * taps and frames matters. The lifting and registration tests skip the rules and call the manager
 * directly.
 */
#include "game/tutorials/ui/UITutorialManager.h"
#include "engine/core/Engine.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "game/core/persistence/PlayerStateFixture.h"
#include "game/core/persistence/SaveHandlers.h"
#include "game/kitchen/customers/ChefController.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/meta/story/StoryManager.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/data/Tutorial.h"
#include "game/tutorials/triggers/TriggerManager.h"
#include "game/tutorials/ui/TutorialReference.h"

#include <gtest/gtest.h>

namespace {

using Trigger::ConditionType;

// Parameters keep their defaults, so a test that needs them sets them on the returned step before
// handing it to a tour.
TutorialStep Step(TutStepType type) {
    TutorialStep step;
    step.stepType = type;
    return step;
}

// Keeps both managers on one root object, under which the tests also hang their own objects, so
// destroying the root clears a whole test.
class UITutorialManagerTest : public player_state_testing::PlayerStateTest {
protected:
    UITutorialManagerTest() {
        Launch();
        root = Object::Create("Tours");
        triggers = root->AddComponent<TriggerManager>();
        // Rules are written straight into the remote data by Rule(), so the fetch is marked as
        // done here.
        triggers->isRemoteFetched = true;
        tours = root->AddComponent<UITutorialManager>();
        tours->tutorialCollection = MakeShared<TutorialCollection>();
        tours->normalBG = Object::Create("NormalBG", root);
        tours->normalBlackBG = Object::Create("NormalBlackBG", root);
        // Both backgrounds start hidden, so a later check that normalBG is active proves the tour
        // switched it on.
        tours->normalBG->SetActive(false);
        tours->normalBlackBG->SetActive(false);
        tours->Init();
    }
    ~UITutorialManagerTest() override { DestroyImmediate(root); }

    // The rule has a single condition, entering the restaurant screen. The id has to equal the
    // trigger given to Tour() for the two to meet. Rules are appended, so the order of the calls
    // decides which of two rules matching one screen change comes first.
    void Rule(const std::string& id, float delay = 0) {
        Trigger::Trigger t;
        t.triggerID = id;
        t.delayInSeconds = delay;
        Trigger::Condition on;
        on.conditionType = ConditionType::ScreenIn;
        on.screenIn = Screens::Resturant;
        t.conditions.Add(on);
        remote->globalGameData->FTUETriggerJson.triggers.Add(t);
    }
    // Returns the same shared sequence that the collection holds. A test can therefore still add
    // steps or end effects after this call, as long as it does so before the trigger fires.
    Shared<TutorialSequence> Tour(const std::string& id, const std::string& trigger, List<TutorialStep> steps) {
        auto seq = MakeShared<TutorialSequence>();
        seq->tutorialID = id;
        seq->triggerID = trigger;
        seq->tutorialSteps = std::move(steps);
        tours->tutorialCollection->tutorialSequences.Add(seq);
        return seq;
    }
    // An id with no entry and an id stored as false both read as not fired.
    bool SavedFired(const std::string& id) {
        auto states = facade->uiSaveDataHandler->GetUiSaveData()->tutStatusDictionary.Get();
        auto found = states.Find(id);
        return found && *found;
    }
    // Creates the reference without registering it; a test passes it to AddTutRef itself. Starting
    // inactive lets a test see whether the manager reveals the object.
    Ref<TutorialReference> Reference(const std::string& id, bool active = true) {
        auto object = Object::Create(id, root);
        object->SetActive(active);
        auto ref = object->AddComponent<TutorialReference>();
        ref->ID = id;
        return ref;
    }

    Ref<Object> root;
    Ref<TriggerManager> triggers;
    Ref<UITutorialManager> tours;
};

TEST_F(UITutorialManagerTest, ATourWaitsForItsTapAndIsSavedFiredOnlyAtItsEnd) {
    Rule("hubTour");
    Tour("HubTour", "hubTour", {Step(TutStepType::WaitAnyClick)});
    triggers->ChangeScreen(Screens::Resturant);
    EXPECT_TRUE(tours->ifUITutActive);
    // The tour is still waiting for its tap here. Saving at the start instead would lose the tour
    // for a player who leaves halfway.
    EXPECT_FALSE(SavedFired("hubTour"));
    EXPECT_TRUE(tours->normalBG->ActiveSelf());
    tours->NormalBGClicked();
    EXPECT_FALSE(tours->ifUITutActive);
    EXPECT_TRUE(SavedFired("hubTour"));
    // The screen change meets the rule's condition again, so only the saved state keeps the tour
    // from running twice.
    triggers->ChangeScreen(Screens::Resturant);
    EXPECT_FALSE(tours->ifUITutActive);
}

TEST_F(UITutorialManagerTest, ARuleWithoutATourStaysFireableAndPausesNothing) {
    Rule("offer");
    triggers->ChangeScreen(Screens::Resturant);
    // Marking the rule as fired with no tour to show would use it up for nothing.
    EXPECT_FALSE(SavedFired("offer"));
    EXPECT_FALSE(tours->isGamePausedOnTutorial);
    EXPECT_FALSE(tours->ifUITutActive);
}

TEST_F(UITutorialManagerTest, RevealsHoldEvenWhenEveryStepEndsAtOnce) {
    Rule("dc");
    // A None step ends at once, so the tour starts, finishes, applies its end effect and is saved
    // inside the ChangeScreen call.
    auto seq = Tour("Dc", "dc", {Step(TutStepType::None)});
    seq->tutorialEndEffect.unlockTutRefs.Add("RES_DC_BUTTON");
    seq->tutorialEndEffect.lockTutRefs.Add("RES_AC_BUTTON");
    triggers->ChangeScreen(Screens::Resturant);
    EXPECT_FALSE(tours->ifUITutActive);
    EXPECT_TRUE(tours->CheckUIAppearDic("RES_DC_BUTTON"));
    EXPECT_FALSE(tours->CheckUIAppearDic("RES_AC_BUTTON"));
    EXPECT_TRUE(SavedFired("dc"));
    // The first value an id gets stays.
    tours->AddToAppearDic({"RES_AC_BUTTON"}, {"RES_DC_BUTTON"});
    // The call above names the two ids the other way round from the end effect. Had it overwritten
    // the stored values, both answers would be flipped.
    EXPECT_TRUE(tours->CheckUIAppearDic("RES_DC_BUTTON"));
    EXPECT_FALSE(tours->CheckUIAppearDic("RES_AC_BUTTON"));
    // Registering an inactive reference whose id is already unlocked activates its object, so a
    // button that appears after the tour is revealed too.
    auto hidden = Reference("RES_DC_BUTTON", false);
    tours->AddTutRef(hidden, false);
    EXPECT_TRUE(hidden->ObjectRef()->ActiveSelf());
}

TEST_F(UITutorialManagerTest, AnEndingTourMarksOnlyItsOwnTrigger) {
    Rule("first");
    Tour("First", "first", {Step(TutStepType::WaitAnyClick)});
    // With an empty trigger no rule leads to this tour; StartDailyChallengePhase2Tutorial starts
    // it directly further down.
    Tour("DailyChallengeTutorialV2Phase2", "", {Step(TutStepType::WaitAnyClick)});
    // Matches the same screen change as the first rule, so it fires while the first tour is
    // already on screen.
    Rule("ResturantEnterTrigger");
    triggers->ChangeScreen(Screens::Resturant);
    // The offer rule came after the running tour and was ignored; it stays fired as written.
    tours->NormalBGClicked();
    EXPECT_TRUE(SavedFired("first"));
    // Both states go back to false, so a true seen later can only come from the tour that ends
    // next.
    triggers->ChangeTriggerState("ResturantEnterTrigger", "", false);
    triggers->ChangeTriggerState("first", "", false);
    // Plants a leftover trigger id. Starting the phase 2 tour has to replace it, or the end of
    // that tour would mark a rule it does not belong to.
    tours->currentSeqTriggerId = "ResturantEnterTrigger";
    tours->StartDailyChallengePhase2Tutorial();
    EXPECT_TRUE(tours->ifUITutActive);
    tours->NormalBGClicked();
    EXPECT_FALSE(SavedFired("ResturantEnterTrigger"));
    EXPECT_FALSE(SavedFired("first"));
    // A completion with no tour current marks nothing either.
    tours->CloseNarrativeRewardScreen();
    EXPECT_FALSE(SavedFired("ResturantEnterTrigger"));
}

TEST_F(UITutorialManagerTest, ADelayedStartKeepsItsTriggerAndWaitsForTheRunningTour) {
    Rule("late", 1);
    Rule("now");
    Tour("Late", "late", {Step(TutStepType::WaitAnyClick)});
    auto now = Tour("Now", "now", {Step(TutStepType::WaitAnyClick), Step(TutStepType::WaitAnyClick)});
    triggers->ChangeScreen(Screens::Resturant);
    ASSERT_EQ(tours->CurrentSequence(), now);
    // 30 frames of 0.05 s make 1.5 s, well past the 1 s delay of the late rule, while the running
    // tour still waits for its first tap.
    for (int i = 0; i < 30; ++i)
        Engine::RunFrame(0.05f);
    EXPECT_EQ(tours->CurrentSequence(), now);
    // The late start must not replace the running tour, and it must not move its step on either.
    EXPECT_EQ(tours->_index, 0);
    // Two taps end the two-step tour, and the next frame lets the waiting one begin.
    tours->NormalBGClicked();
    tours->NormalBGClicked();
    Engine::RunFrame(0.05f);
    ASSERT_TRUE(tours->CurrentSequence());
    EXPECT_EQ(tours->CurrentSequence()->tutorialID, "Late");
    tours->NormalBGClicked();
    // The late tour is saved under its own trigger although another tour ran and ended between its
    // rule firing and its start.
    EXPECT_TRUE(SavedFired("late"));
    EXPECT_TRUE(SavedFired("now"));
}

TEST_F(UITutorialManagerTest, TerminatedStepsContinueOnlyFromTheirOwnSequence) {
    Rule("hud");
    auto hud = Tour("Hud", "hud", {Step(TutStepType::None), Step(TutStepType::TerminateNextSteps)});
    auto shown = Reference("Later", false);
    tours->AddTutRef(shown, false);
    TutorialStep toggle = Step(TutStepType::ToggleUIElement);
    toggle.strParam1 = "Later";
    toggle.boolParam1 = true;
    // The toggle becomes step 2, right behind the terminating step 1. The tour ends there, so the
    // object stays hidden until the sequence is continued.
    hud->tutorialSteps.Add(toggle);
    triggers->ChangeScreen(Screens::Resturant);
    EXPECT_FALSE(tours->ifUITutActive);
    EXPECT_FALSE(shown->ObjectRef()->ActiveSelf());
    auto shorter = MakeShared<TutorialSequence>();
    shorter->tutorialSteps.Add(Step(TutStepType::None));
    // This sequence has one step, so nothing follows index 0. The call must neither run past the
    // list nor reach into the steps of the other tour.
    tours->ContinueTernimatedTutorialSteps(shorter, 0);
    // Index 1 is the step that terminated the tour, so the toggle at index 2 is what runs now.
    tours->ContinueTernimatedTutorialSteps(hud, 1);
    EXPECT_TRUE(shown->ObjectRef()->ActiveSelf());
}

TEST_F(UITutorialManagerTest, AnObjectLiftedTwiceGetsItsOwnLayerBack) {
    auto object = Object::Create("Lifted", root);
    auto sprite = object->AddComponent<SpriteRenderer>();
    sprite->sortingLayerName = "UI";
    sprite->sortingOrder = 7;
    tours->HighlightForObject(object, 4);
    // By now the sprite already sits in the tutorial layer. Remembering its place again would
    // overwrite UI and 7, and DisableHighlight would then restore the lifted values.
    tours->HighlightForObject(object, 3);
    EXPECT_EQ(sprite->sortingLayerName, "UITutorial");
    tours->DisableHighlight();
    EXPECT_EQ(sprite->sortingLayerName, "UI");
    EXPECT_EQ(sprite->sortingOrder, 7);
}

TEST_F(UITutorialManagerTest, ALiftedCanvasInsideAnotherSortsOnItsOwnUntilItIsGivenBack) {
    auto screen = Object::Create("Screen", root);
    auto outer = screen->AddComponent<Canvas>();
    outer->sortingLayerName = "UI";
    outer->sortingOrder = 10;
    auto inner = Object::Create("Button", screen)->AddComponent<Canvas>();
    inner->sortingLayerName = "UI";
    inner->sortingOrder = 10;
    tours->HighlightForObject(inner->ObjectRef(), 3);
    EXPECT_TRUE(inner->overrideSorting) << "without a place of its own the lift would draw in the screen's";
    EXPECT_EQ(inner->sortingLayerName, "UITutorial");
    tours->HighlightForObject(screen, 4);
    EXPECT_FALSE(outer->overrideSorting) << "a root canvas sorts on its own anyway";
    tours->DisableHighlight();
    // The override flag has to be given back along with layer and order. Left on, the inner canvas
    // would keep sorting apart from its screen after the tour.
    EXPECT_FALSE(inner->overrideSorting);
    EXPECT_EQ(inner->sortingLayerName, "UI");
    EXPECT_EQ(inner->sortingOrder, 10);
    EXPECT_EQ(outer->sortingLayerName, "UI");
}

TEST_F(UITutorialManagerTest, TheCustomerStepRingsOnlyTheSeatOfTheGuestTheRuleIsAbout) {
    auto area = Reference("KIT_SEATS");
    tours->AddTutRef(area, false);
    List<Ref<Object>> rings;
    for (int i = 0; i < 3; ++i) {
        auto seatObject = Object::Create("Seat" + std::to_string(i), area->ObjectRef());
        auto seat = seatObject->AddComponent<CustomerControl>();
        seat->isEmpty = false;
        // The index is what tells the seats apart, because the chairs share one reference id. With
        // the arrival index set to 1 below, the rings must read off, on, off.
        seat->currentCustomerIndex = i;
        Object::Create("Chair", seatObject)->AddComponent<TutorialReference>()->ID = "KIT_SEAT_GUEST";
        auto holder = Object::Create("Circle", seatObject);
        seat->highligtedCircleObjectRef = holder->AddComponent<HighligtedCircleObjectRef>();
        // The ring is a child of the circle holder. The step switches the ring on but places and
        // scales the holder, which is why the position checks go through the ring's parent.
        auto ring = Object::Create("Ring", holder);
        ring->SetActive(false);
        rings.Add(ring);
    }
    tours->CustomerIndexForArrival = 1;
    auto circle = Step(TutStepType::HighlightCustomerElements);
    circle.strParam1 = "KIT_SEATS";
    circle.strParam2 = "KIT_SEAT_GUEST";
    circle.boolParam1 = true;
    Rule("arrival");
    Tour("Arrival", "arrival",
         {circle, Step(TutStepType::WaitAnyClick), Step(TutStepType::StopHighlightCustomerElements)});
    triggers->ChangeScreen(Screens::Resturant);
    ASSERT_TRUE(tours->ifUITutActive);
    EXPECT_FALSE(rings[0]->ActiveSelf());
    EXPECT_TRUE(rings[1]->ActiveSelf());
    EXPECT_FALSE(rings[2]->ActiveSelf());
    auto& holder = rings[1]->Parent()->transform();
    EXPECT_FLOAT_EQ(holder.localPosition.x, -2.68f);
    EXPECT_FLOAT_EQ(holder.localPosition.y, 2.12f);
    EXPECT_FLOAT_EQ(holder.localScale.x, 0.3f);
    // One tap ends the wait; the stop step behind it finishes at once, so the ring is gone and the
    // tour over when this call returns.
    tours->NormalBGClicked();
    EXPECT_FALSE(tours->ifUITutActive);
    EXPECT_FALSE(rings[1]->ActiveSelf()) << "the step's stop takes the ring away";
}

TEST_F(UITutorialManagerTest, OnlyTheHolderOfARegistrationRemovesIt) {
    auto real = Reference("RES_PLAY");
    auto copy = Reference("RES_PLAY");
    tours->AddTutRef(real, true);
    tours->AddTutRef(copy, true);
    // Both references carry the same id, so removal has to compare the reference itself. Going by
    // id alone, a copy being destroyed would take the real button out of the lookup.
    tours->RemoveTutRef(copy);
    EXPECT_EQ(tours->GetTutRef("RES_PLAY"), real);
    tours->RemoveTutRef(real);
    EXPECT_FALSE(tours->GetTutRef("RES_PLAY"));
}

TEST_F(UITutorialManagerTest, StepsThatHaveNothingToWaitForEndAtOnce) {
    Rule("flow");
    Tour("Flow", "flow",
         {Step(TutStepType::BarkTutorial_CharacterOut), Step(TutStepType::BarkTutorial_AlexIn),
          Step(TutStepType::BarkTutorial_AlexOut), Step(TutStepType::ResumeCustomerInGameplay),
          Step(TutStepType::WaitAnyClick)});
    triggers->ChangeScreen(Screens::Resturant);
    ASSERT_TRUE(tours->ifUITutActive);
    // Steps 0 to 3 pass within the ChangeScreen call, and the tour comes to rest on the tap step
    // at index 4.
    EXPECT_EQ(tours->_index, 4);
}

TEST_F(UITutorialManagerTest, AStepDelayHoldsEveryTouchForItsLength) {
    auto systemObject = Object::Create("EventSystem", root);
    // The event system has to exist before the screen change, because the delay step disables it
    // as the tour starts.
    auto system = systemObject->AddComponent<EventSystem>();
    Rule("delayed");
    TutorialStep delay = Step(TutStepType::Delay);
    delay.floatParam1 = 1.5f;
    Tour("Delayed", "delayed", {delay, Step(TutStepType::WaitAnyClick)});
    triggers->ChangeScreen(Screens::Resturant);
    EXPECT_FALSE(system->IsEnabled());
    // 14 frames of 0.1 s make 1.4 s, just short of the 1.5 s delay. The three frames after that
    // bring it to 1.7 s, which leaves room for rounding in the summed frame times.
    for (int i = 0; i < 14; ++i)
        Engine::RunFrame(0.1f);
    EXPECT_FALSE(system->IsEnabled());
    EXPECT_EQ(tours->_index, 0);
    for (int i = 0; i < 3; ++i)
        Engine::RunFrame(0.1f);
    EXPECT_TRUE(system->IsEnabled());
    EXPECT_EQ(tours->_index, 1);
}

TEST_F(UITutorialManagerTest, AConversationStepLastsUntilItsConversationIsOver) {
    auto story = Object::Create("Story", root)->AddComponent<StoryModule::StoryManager>();
    story->miscConversations = {{"Known_Misc", "MiscOne"}};
    Rule("talk");
    auto known = Step(TutStepType::MiscConversation);
    known.strParam1 = "Known_Misc";
    known.boolParam1 = true;
    auto unknown = Step(TutStepType::MiscConversation);
    // This id has no entry in miscConversations, so no conversation will ever end to release the
    // step; the tour has to move on by itself.
    unknown.strParam1 = "Nobody_Misc";
    Tour("Talk", "talk", {known, unknown, Step(TutStepType::WaitAnyClick)});
    triggers->ChangeScreen(Screens::Resturant);
    ASSERT_TRUE(story->ifPlayingMiscConv);
    EXPECT_TRUE(story->ifMiscConvInWorld);
    EXPECT_EQ(story->_miscConv.ResourceID, "MiscOne");
    Engine::RunFrame(0.1f);
    EXPECT_EQ(tours->_index, 0) << "the step waits while the conversation plays";
    // The narrative screen ends the conversation after its last line.
    story->EndMiscConversation();
    EXPECT_FALSE(story->ifPlayingMiscConv);
    EXPECT_EQ(tours->_index, 1);
    // A conversation the story does not know moves the tour on a frame later.
    Engine::RunFrame(0.1f);
    Engine::RunFrame(0.1f);
    EXPECT_EQ(tours->_index, 2);
    EXPECT_TRUE(tours->ifUITutActive);
}

TEST_F(UITutorialManagerTest, TheKitchenChefIsStagedForItsLineAndPutBackAfter) {
    Rule("chef");
    auto show = Step(TutStepType::HighlightChefInTheKitchen);
    show.strParam1 = "Tut_Chef_Line";
    Tour("Chef", "chef",
         {show, Step(TutStepType::WaitAnyClick), Step(TutStepType::StopHighlightChefInTheKitchen),
          Step(TutStepType::WaitAnyClick)});
    // Without a kitchen chef the tour stops at its first step.
    triggers->ChangeScreen(Screens::Resturant);
    EXPECT_FALSE(tours->ifUITutActive);

    auto kitchen = Object::Create("Tutorials", root)->AddComponent<TutorialController>();
    kitchen->chefController = Object::Create("ChefHolder", kitchen->ObjectRef());
    auto chefObject = Object::Create("Chef", kitchen->chefController);
    auto chef = chefObject->AddComponent<ChefController>();
    chef->zMask = Object::Create("ZMask", chefObject);
    chef->zMask->SetActive(false);
    // Same steps under a new trigger id, so this part does not depend on whether the first rule
    // can still fire.
    Rule("chef again");
    Tour("Chef again", "chef again",
         {show, Step(TutStepType::WaitAnyClick), Step(TutStepType::StopHighlightChefInTheKitchen),
          Step(TutStepType::WaitAnyClick)});
    triggers->ChangeScreen(Screens::Resturant);
    ASSERT_TRUE(tours->ifUITutActive);
    EXPECT_EQ(tours->_index, 1);
    EXPECT_TRUE(chef->isTutPlay);
    EXPECT_TRUE(chef->zMask->ActiveSelf());
    tours->NormalBGClicked();
    // The tap leaves step 1, the stop step at index 2 ends at once, and the tour rests at index 3.
    // It is still running, so the chef was put back by the stop step and not by the end of the
    // tour.
    EXPECT_EQ(tours->_index, 3);
    EXPECT_FALSE(chef->isTutPlay);
    EXPECT_FALSE(chef->zMask->ActiveSelf());
}

} // namespace
