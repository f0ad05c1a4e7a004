#include "base/Errors.h"
#include "engine/core/Engine.h"
#include "game/kitchen/customers/PlayerMovementController.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/food/ContainerControl.h"
#include "game/kitchen/stations/food/Food.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/hints/TutorialBurn.h"

#include <gtest/gtest.h>

namespace {

/// The burn lesson armed in a kitchen of one grill and no bin, with the chef's two hands full.
class BurnTutorialTest : public testing::Test {
protected:
    BurnTutorialTest() {
        SetLogHook([this](std::string_view message, std::string_view) { logged.emplace_back(message); });
        kitchen = Object::Create("Tutorials");
        controller = kitchen->AddComponent<TutorialController>();
        burn = kitchen->AddComponent<TutorialBurn>();
        chef = Object::Create("Chef");
        auto player = chef->AddComponent<PlayerMovementController>();
        for (auto name : {"LeftHand", "RightHand"}) {
            auto hand = Object::Create(name, chef)->AddComponent<ContainerControl>();
            hand->containerStatus = ContainerStatus::Full;
            player->containers.Add(hand);
        }
        controller->_player = player;
        grill = Object::Create("Grill")->AddComponent<StationControl>();
        grill->stationType = StationType::ProcessStation;
        other = Object::Create("Grill2")->AddComponent<StationControl>();
        controller->stationControls = {grill, other};
    }
    ~BurnTutorialTest() override {
        SetLogHook({});
        for (auto object : {kitchen, chef, grill->ObjectRef(), other->ObjectRef()})
            DestroyImmediate(object);
    }
    bool Logged(std::string_view part) const {
        for (const auto& line : logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> logged;
    Ref<Object> kitchen, chef;
    Ref<TutorialController> controller;
    Ref<TutorialBurn> burn;
    Ref<StationControl> grill, other;
};

TEST_F(BurnTutorialTest, ASecondBurnWhileWaitingForAHandIsIgnoredAndNoBinMeansNoStart) {
    grill->food = Object::Create("fish", grill->ObjectRef())->AddComponent<Food>();
    grill->food->foodStatus = FoodState::Burn;
    burn->FoodItemBurned(grill);
    EXPECT_TRUE(burn->isBurnTriggerred);
    burn->FoodItemBurned(other);
    EXPECT_TRUE(burn->foodBurnedAtStation.SameAs(grill));
    burn->PlayerAnyHandGotEmpty();
    EXPECT_FALSE(burn->isBurnTriggerred);
    EXPECT_FALSE(burn->isBurnTutorialStarted);
    EXPECT_FALSE(controller->isTutorialOn);
    EXPECT_TRUE(Logged("Unable to find TRASH STATION"));
    burn->PlayerAnyHandGotEmpty();
    EXPECT_FALSE(burn->isBurnTutorialStarted);
}

TEST_F(BurnTutorialTest, TheLevelResultDropsTheWaitForAHand) {
    burn->FoodItemBurned(grill);
    burn->LevelResult(false);
    EXPECT_FALSE(burn->isBurnTriggerred);
    burn->PlayerAnyHandGotEmpty();
    EXPECT_FALSE(burn->isBurnTutorialStarted);
    EXPECT_FALSE(Logged("Unable to find TRASH STATION"));
}

// The lesson starts only when the chef can take the burnt item at its station; otherwise its step could never be
// done and the paused level would never end. A start is seen here as the missing bin's error line, a wait as
// the armed wait for a free hand.
TEST_F(BurnTutorialTest, StartsOnlyWhenTheChefCanTakeTheBurntItem) {
    struct Case {
        const char* name;
        StationType type;
        bool disableSwap;
        bool heldBurnt;
        bool heldAccepted;
        bool freeHand;
        bool starts;
    };
    const Case cases[] = {
        {"a free hand takes it", StationType::ProcessStation, false, false, false, true, true},
        {"an accepted food is swapped", StationType::ProcessStation, false, false, true, false, true},
        {"a topping station swaps full hands too", StationType::ToppingStation, false, false, true, false, true},
        {"a held burnt food is never put down", StationType::ProcessStation, false, true, true, false, false},
        {"a station that does not swap", StationType::ProcessStation, true, false, true, false, false},
        {"a drink station gives nothing to full hands", StationType::DrinkStation, false, false, true, false, false},
        {"nothing held fits", StationType::ProcessStation, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logged.clear();
        grill->stationType = c.type;
        grill->disableSwap = c.disableSwap;
        grill->stationStatus = StationStatus::Full;
        grill->playerMovementController = controller->_player;
        grill->stationData.validFoods = {ValidFood{Stations::Station01, StationType::RawStation}};
        List<Ref<Object>> foods;
        for (auto& hand : controller->_player->containers) {
            auto food = Object::Create("food", hand->ObjectRef())->AddComponent<Food>();
            food->processes = c.heldAccepted ? Stations::Station01 : Stations::Station08;
            food->lastProcessType = StationType::DrinkStation;
            food->foodStatus = c.heldBurnt ? FoodState::Burn : FoodState::ReadyToServe;
            hand->food = food;
            hand->containerStatus = ContainerStatus::Full;
            foods.Add(food->ObjectRef());
        }
        if (c.freeHand) {
            controller->_player->containers[0]->food = {};
            controller->_player->containers[0]->containerStatus = ContainerStatus::Empty;
        }
        burn->FoodItemBurned(grill);
        EXPECT_EQ(Logged("Unable to find TRASH STATION"), c.starts);
        EXPECT_EQ(burn->isBurnTriggerred, !c.starts);
        burn->LevelResult(false);
        for (auto& food : foods)
            DestroyImmediate(food);
    }
}

// A walk the chef queued before the lesson may fill the hand meant for the burnt food, or carry that food away.
// The step could then never be done and the paused level would stand still for good: the lesson gives the level
// back and comes again when the chef can take the food, or with the next burn once the food has gone.
TEST_F(BurnTutorialTest, AStepTheChefCanNoLongerDoGivesTheLevelBack) {
    auto frame = [] { Engine::RunFrame(0.01f); };
    // The controller's first frame looks for a kitchen this fixture does not have; the lists are set after it.
    auto player = controller->_player;
    frame();
    controller->stationControls = {grill, other};
    controller->_player = player;
    burn->isBurnTutorialInited = true;
    other->stationType = StationType::TrashStation;
    grill->stationStatus = StationStatus::Full;
    grill->disableSwap = true;
    auto& hands = controller->_player->containers;
    auto put = [](const Ref<ContainerControl>& hand, bool full) {
        if (full && !hand->food) hand->food = Object::Create("held", hand->ObjectRef())->AddComponent<Food>();
        if (!full && hand->food) DestroyImmediate(hand->food->ObjectRef());
        hand->food = full ? hand->food : Ref<Food>{};
        hand->containerStatus = full ? ContainerStatus::Full : ContainerStatus::Empty;
    };
    auto burnt = [&] {
        grill->food = Object::Create("fish", grill->ObjectRef())->AddComponent<Food>();
        grill->food->foodStatus = FoodState::Burn;
    };
    auto running = [&] { return burn->isBurnTutorialStarted && controller->isGamePausedOnTut(); };
    put(hands[0], false);
    put(hands[1], true);
    burnt();

    burn->FoodItemBurned(grill);
    ASSERT_TRUE(running());
    frame();
    EXPECT_TRUE(running()) << "a free hand can still take the burnt fish";
    put(hands[0], true);
    frame();
    EXPECT_FALSE(running());
    EXPECT_FALSE(controller->isTutorialOn);
    EXPECT_TRUE(burn->isBurnTriggerred) << "the fish is still on the grill: waits for a free hand";
    put(hands[0], false);
    burn->PlayerAnyHandGotEmpty();
    EXPECT_TRUE(running());

    // The burnt fish taken, the bin is the step; the chef losing it elsewhere ends the run until the next burn.
    std::swap(hands[0]->food, grill->food);
    put(hands[0], true);
    grill->stationStatus = StationStatus::Empty;
    burn->FoodItemPickedUp(grill, hands[0]->food);
    EXPECT_EQ(burn->_currentTutObjectCounter, 1);
    frame();
    EXPECT_TRUE(running());
    put(hands[0], false);
    put(hands[1], false);
    frame();
    EXPECT_FALSE(running());
    EXPECT_FALSE(burn->isBurnTriggerred);
    EXPECT_FALSE(burn->foodBurnedAtStation);
    burn->PlayerAnyHandGotEmpty();
    EXPECT_FALSE(running());

    // A wait whose burnt food has gone meanwhile starts nothing; the next burn starts the lesson.
    put(hands[0], true);
    put(hands[1], true);
    burnt();
    burn->FoodItemBurned(grill);
    EXPECT_TRUE(burn->isBurnTriggerred);
    DestroyImmediate(grill->food->ObjectRef());
    grill->food = {};
    put(hands[0], false);
    burn->PlayerAnyHandGotEmpty();
    EXPECT_FALSE(running());
    burnt();
    burn->FoodItemBurned(grill);
    EXPECT_TRUE(running());
    burn->LevelResult(false);
    EXPECT_FALSE(controller->isGamePausedOnTut());
}

} // namespace
