/*
 * Covers the tutorial controller's part in a running kitchen: pausing the level, gating taps,
 * recording finished tutorials, lifting objects above the blockers and feeding kitchen events to
 * listeners. The fixture puts the controller on its own object beside one grill and records each
 * announced pause change. Tests then call the controller directly and compare its state with the
 * level rules, the save data or the sprites. The listener test adds its own component to the same
 * object and needs a frame before it is registered.
 */
#include "game/tutorials/controller/TutorialController.h"
#include "game/kitchen/stations/KitchenFixture.h"
#include "game/tutorials/controller/TutorialBase.h"

/// A kitchen with the tutorial controller on its own object and one grill.
class TutorialControllerTest : public KitchenTest {
protected:
    TutorialControllerTest() {
        holder = Object::Create("Tutorials");
        controller = holder->AddComponent<TutorialController>();
        // The station bit given here is what the lookup by member name relies on later.
        grill = AddStation(StationType::ProcessStation, Stations::Station02, 5, 6);
        // Keeps the announcements in order, so a test can tell a repeated one from a missing one.
        controller->OnTutorialStateChanged.Add([this](bool paused) { changes.Add(paused); });
        Engine::RunFrame(0.01f);
    }
    ~TutorialControllerTest() override { DestroyImmediate(holder); }

    Ref<Object> holder;
    Ref<TutorialController> controller;
    Ref<StationControl> grill;
    List<bool> changes;
};

TEST_F(TutorialControllerTest, ThePauseIsAnnouncedOnceButAppliedEveryTime) {
    controller->PauseGameOnTutorial();
    // Undoes the pause behind the controller's back. Only a second call that really applies the
    // pause can set it again, while the list of changes must still hold a single entry.
    rules->isTimerPaused = false;
    controller->PauseGameOnTutorial();
    EXPECT_EQ(changes, (List<bool>{true}));
    EXPECT_TRUE(rules->isTimerPaused) << "the second pause still pauses the level";
    EXPECT_FALSE(manager->pauseProcessStation) << "stations keep cooking under the tutorial pause";

    controller->ResumeGameAfterTutorial();
    // A second resume announces nothing, so the list ends at one true and one false.
    controller->ResumeGameAfterTutorial();
    EXPECT_EQ(changes, (List<bool>{true, false}));
    EXPECT_FALSE(rules->isTimerPaused);
    EXPECT_FALSE(controller->isGamePausedOnTut());
}

TEST_F(TutorialControllerTest, TheTapGateClosesOnlyForAWrongTapDuringAScriptedTutorial) {
    struct Case {
        bool on, wrong, open;
    };
    // Covers the four combinations; only a wrong tap while a tutorial is on closes the gate.
    for (auto [on, wrong, open] :
         {Case{false, false, true}, Case{false, true, true}, Case{true, false, true}, Case{true, true, false}}) {
        controller->isTutorialOn = on;
        controller->isLastObjectWrong = wrong;
        EXPECT_EQ(controller->TutorialCondition(), open) << on << wrong;
    }
    // The last case left both flags set and the gate closed, so an open gate here comes from the
    // reset.
    controller->ResetTutorial();
    EXPECT_TRUE(controller->TutorialCondition());
}

TEST_F(TutorialControllerTest, ACompletedIdIsListedOnce) {
    // The enum value and the string name the same tutorial, so the second save must not add an
    // entry. A different name is appended after it.
    controller->SaveDataForTutorial(TUTORIALID::COIN_TUTORIAL);
    controller->SaveDataForTutorial("COIN_TUTORIAL");
    controller->SaveDataForTutorial("PAUSEPATIENCE");
    auto& list = facade->tutorialhandler->GetTutorialSaveData()->completedTutorials;
    EXPECT_EQ(list, (List<std::string>{"COIN_TUTORIAL", "PAUSEPATIENCE"}));
    EXPECT_TRUE(TutorialController::IsTutorialCompleted(TUTORIALID::COIN_TUTORIAL));
    EXPECT_FALSE(TutorialController::IsTutorialCompleted(TUTORIALID::VIP));
}

TEST_F(TutorialControllerTest, ALiftedStationTakesTapsAboveTheBlockersAndDropsBackToItsOwnPlace) {
    auto picture = Object::Create("Picture", grill->ObjectRef());
    auto sprite = picture->AddComponent<SpriteRenderer>();
    // A chair drawn behind the counter: dropped at the default order it would stand in front of it.
    sprite->sortingOrder = -6;
    controller->LiftObject(grill->ObjectRef());
    EXPECT_EQ(sprite->sortingLayerName, "Tutorial");
    EXPECT_EQ(sprite->sortingOrder, 3);
    // The second lift starts from an already lifted sprite. If it remembered 3 as the original
    // order, the drop below would restore 3 and not -6.
    controller->GetSpecificObjectUp(grill->ObjectRef(), 4);
    EXPECT_EQ(sprite->sortingOrder, 4) << "a second lift moves it again";
    auto group = grill->object().GetComponent<SortingGroup>();
    ASSERT_TRUE(group) << "the tap area rises with the pictures";
    EXPECT_EQ(group->sortingLayerName, "Tutorial");
    controller->DropObject(grill->ObjectRef());
    EXPECT_EQ(sprite->sortingLayerName, "Default");
    EXPECT_EQ(sprite->sortingOrder, -6) << "it goes back where it drew before the first lift";
    // The sorting group was added by the lift, since the drop takes it away again.
    EXPECT_FALSE(grill->object().GetComponent<SortingGroup>());
    // Nothing is lifted any more, so this drop has no stored place to apply and must leave layer
    // and order alone.
    controller->DropObject(grill->ObjectRef());
    EXPECT_EQ(sprite->sortingLayerName, "Default");
    EXPECT_EQ(sprite->sortingOrder, -6) << "a second drop leaves it behind the counter";
}

TEST_F(TutorialControllerTest, StationsAreFoundByTheirMemberName) {
    // The lookup searches the controller's own list, so the kitchen's stations are handed over
    // first. The grill is Station02; no station carries Station03, which gives an empty list, not
    // an error.
    controller->stationControls = registry->stationControls;
    EXPECT_EQ(controller->GetStationList("Station02").Count(), 1);
    EXPECT_EQ(controller->GetStationList("Station03").Count(), 0);
}

/// Counts what reaches a kitchen listener.
class CountingTutorial : public TutorialBase {
public:
    int burns = 0, pauses = 0;
    void FoodItemBurned(Ref<StationControl>) override { ++burns; }
    void OnGamePaused() override { ++pauses; }
    AUTHORED(CountingTutorial)
};
REGISTER(CountingTutorial)

TEST_F(TutorialControllerTest, AKitchenListenerHearsTheKitchenUntilTheLevelResult) {
    auto listener = holder->AddComponent<CountingTutorial>();
    // Registration happens at the component's start, which needs a frame to run.
    Engine::RunFrame(0.01f);
    ASSERT_TRUE(listener->IsRegistered()) << "it registers when it starts";
    // The component is already registered here. A second registration would make the single burn
    // below count as 2.
    listener->Init();
    grill->burnCallback(grill);
    manager->FireGamePausedDelegate();
    EXPECT_EQ(listener->burns, 1) << "a second Init does not register twice";
    EXPECT_EQ(listener->pauses, 1);
    // The level result ends the listening: the listener is unregistered and its station list
    // emptied, so the burn and the pause fired afterwards leave both counters at 1.
    controller->levelResultForTutorials(false);
    EXPECT_FALSE(listener->IsRegistered());
    EXPECT_TRUE(listener->stationControls.empty());
    grill->burnCallback(grill);
    manager->FireGamePausedDelegate();
    EXPECT_EQ(listener->burns, 1);
    EXPECT_EQ(listener->pauses, 1);
}
