/*
 * Exercises the kitchen assistant: how it takes stations from its queue, which listeners it leaves
 * behind, and the rule that unlocks it. The first tests use the customer kitchen, step frames by
 * hand and end a station's work by invoking its timer callback, so the order of events is fixed by
 * the test. The unlock test runs on the player-state fixture, where each row writes a remote
 * record and a progression position and then asks a fresh `AssistantLockParameters` for the
 * answer.
 */
#include "CustomerFixture.h"
#include "engine/animation/data/AnimationAssets.h"
#include "engine/animation/data/YamlData.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/skeleton/SkeletonState.h"
#include "game/core/persistence/PlayerStateFixture.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/kitchen/customers/AssistantControl.h"
#include "support/SourceFile.h"

namespace {

TEST_F(CustomerTest, TheAssistantWorksQueuedStationsInTurnAndRestsBetween) {
    auto topping = AddStation(StationType::ToppingStation, Stations::Station03, 4, 0);
    auto spot = Object::Create("Helper", topping->ObjectRef());
    // The helper spot is moved to x = 3 while the rest point stays where it was created, so the x
    // checked at the end tells the two places apart.
    spot->transform().SetPosition({3, 0, 0});
    topping->asistanceWaypoints.Add(spot);
    auto object = Object::Create("Assistant", kitchen);
    auto assistant = object->AddComponent<AssistantControl>();
    assistant->restPosition = Object::Create("Rest", kitchen);
    // A high speed keeps the walk back within the one second simulated below.
    assistant->characterTransform._speed = 20;
    Engine::RunFrame(0.02f);
    // The chef has started the station: it is stirring.
    ASSERT_TRUE(topping->process);
    // 10 against little more than one simulated second: the work ends through the explicit
    // callback below and not because its time ran out.
    topping->process->processTime = 10;
    topping->stationStatus = StationStatus::Busy;
    assistant->SetNearestDestination(topping);
    Engine::RunFrame(0.02f);
    EXPECT_TRUE(assistant->isBusy);
    EXPECT_EQ(assistant->currentWorkingStation, Ref<ABaseStation>(topping));
    // Stands in for the station reporting the end of its process. No frame runs before the next
    // check, so the assistant has to be released inside the callback itself.
    topping->timerCompleteCallback(Ref<ABaseStation>(topping), "foodProcess");
    EXPECT_FALSE(assistant->isBusy);
    RunSeconds(1, 0.02f);
    EXPECT_TRUE(assistant->isOnRestingStation);
    EXPECT_NEAR(object->transform().Position().x, 0, 1e-3) << "back at rest";
}

TEST_F(CustomerTest, AStationTheAssistantHasLeftNoLongerTellsItOfItsTimer) {
    // Two stations queued: the first one's end, with the next waiting, and a reset in the middle of the second leave
    // neither station a listener of the assistant's, which would end a later task at the wrong time.
    std::vector<Ref<StationControl>> toppings;
    for (int i = 0; i < 2; ++i) {
        auto topping = AddStation(StationType::ToppingStation, Stations::Station03, 4 + 3 * i, 0);
        auto spot = Object::Create("Helper", topping->ObjectRef());
        spot->transform().SetPosition({3, 0, 0});
        topping->asistanceWaypoints.Add(spot);
        toppings.push_back(topping);
    }
    auto object = Object::Create("Assistant", kitchen);
    auto assistant = object->AddComponent<AssistantControl>();
    assistant->restPosition = Object::Create("Rest", kitchen);
    assistant->characterTransform._speed = 20;
    Engine::RunFrame(0.02f);
    // Both stations are queued before a frame runs, so one is taken and the other has to wait.
    for (auto& topping : toppings) {
        ASSERT_TRUE(topping->process);
        topping->process->processTime = 10;
        topping->stationStatus = StationStatus::Busy;
        assistant->SetNearestDestination(topping);
    }
    Engine::RunFrame(0.02f);
    // The test doesn't assume which station is taken first. It asks the assistant, and the other
    // one becomes `second`.
    auto first = Ref<StationControl>(assistant->currentWorkingStation->GetAsStation());
    ASSERT_TRUE(first);
    auto second = first == toppings[0] ? toppings[1] : toppings[0];
    first->timerCompleteCallback(Ref<ABaseStation>(first), "foodProcess");
    RunSeconds(1, 0.02f);
    ASSERT_EQ(assistant->currentWorkingStation, Ref<ABaseStation>(second)) << "the queued station comes next";
    // These counts are absolute, as the test adds no listeners of its own: 0 means the assistant
    // has let go of the first station, and 1 is its listener on the second.
    EXPECT_EQ(first->timerCompleteCallback.Count(), 0);
    EXPECT_EQ(second->timerCompleteCallback.Count(), 1);
    // The second station's timer has not ended here, so its listener can't have gone by the normal
    // end of a task. The reset has to remove it.
    assistant->ResetAssistant(true, false);
    EXPECT_EQ(second->timerCompleteCallback.Count(), 0);
}

TEST_F(CustomerTest, ACharactersCallbacksSetAgainOnItsRigLeaveOneListener) {
    // The assistant sets them at every level's reset, on the rig it keeps: an animation's end runs its callback once.
    auto object = Object::Create("Helper", kitchen);
    auto character = object->AddComponent<CharacterHandler>();
    character->animation = object->AddComponent<SkeletonAnimation>();
    // The rig is stored under the same name that is given to `rig` below, and before `Initialize`,
    // which needs to find it.
    AnimationAssets::Put<SkeletonData>(
        "rigs/assistant.rig",
        MakeShared<const SkeletonData>(SkeletonData::FromJson(
            ParseYaml(testing_support::ReadSourceFile("content/rigs/assistant.rig.yaml")), "assistant")));
    character->animation->rig = "rigs/assistant.rig";
    character->animation->Initialize(true);
    ASSERT_TRUE(character->animation->Valid());
    // Taken after `Initialize`, so listeners that are already there don't matter. Three calls may
    // add one listener in all, not three.
    int before = character->animation->State().onComplete.Count();
    for (int level = 0; level < 3; ++level)
        character->SetCallbacks();
    EXPECT_EQ(character->animation->State().onComplete.Count(), before + 1);
}

} // namespace

namespace {

// Adds nothing to the player-state fixture; a type of its own gives these tests their own suite
// name.
class AssistantUnlockTest : public player_state_testing::PlayerStateTest {};

TEST_F(AssistantUnlockTest, TheUnlockFollowsTheFirstTimeUserRecord) {
    // A row holds the record's cuisine and level, the player's world, cuisine and completed levels
    // there, whether an event runs, and the expected answer. With the record W01_C02 and level 1,
    // position 0/1 is locked with 0 completed and unlocked with 1, while 0/2 and 1/0 lie past that
    // cuisine and are unlocked with 0.
    struct Case {
        std::string recordCuisine;
        int recordLevel;
        int world, cuisine, completed;
        bool inEvent;
        bool unlocked;
    };
    // An empty record means three completed levels of the first cuisine.
    const Case cases[] = {
        {"", 0, 0, 0, 2, false, false},         {"", 0, 0, 0, 3, false, true},
        {"W01_C02", 1, 0, 0, 10, false, false}, {"W01_C02", 1, 0, 1, 0, false, false},
        {"W01_C02", 1, 0, 1, 1, false, true},   {"W01_C02", 1, 0, 2, 0, false, true},
        {"W01_C02", 1, 1, 0, 0, false, true},   {"W02_C01", 5, 0, 3, 40, false, false},
        {"W02_C01", 5, 0, 3, 40, true, true},
    };
    // The record object is put in place before the launch; the rows then replace just its
    // parameters.
    remote->ftueGlobalData = MakeShared<GameRemoteData::RFTUEGlobalData>();
    auto& provider = Launch();
    for (const auto& c : cases) {
        remote->ftueGlobalData->assistantUnlockParams = {c.recordCuisine, c.recordLevel};
        auto progression = provider.GetProgressionHandler();
        progression->SetWorld(c.world);
        progression->SetCuisine(c.cuisine);
        progression->AddCompletionData(c.world, c.cuisine, c.completed);
        // The current event is static and outlives a row, so each row writes it, also when it is
        // not in an event.
        EventManager::CurrentEvent = c.inEvent ? "W01_E01" : "";
        // Created anew for each row, because the query fills in its fields and one row's values
        // must not reach the next.
        AssistantLockParameters params;
        EXPECT_EQ(params.IsAssistantUnlocked(), c.unlocked) << c.recordCuisine << " " << c.recordLevel << " at "
                                                            << c.world << "/" << c.cuisine << " with " << c.completed;
    }
    // The last row's level is still in the record, so asking did not overwrite it.
    EXPECT_EQ(remote->ftueGlobalData->assistantUnlockParams.levelID, 5);
    remote->ftueGlobalData->assistantUnlockParams = {};
    AssistantLockParameters params;
    // Called for its effect on `params`: with a cleared record it fills in the default cuisine and
    // level checked below. The answer itself is not of interest.
    params.IsAssistantUnlocked();
    EXPECT_EQ(params.CuisineId, "W01_C01");
    EXPECT_EQ(params.LevelNo, 3);
}

} // namespace
