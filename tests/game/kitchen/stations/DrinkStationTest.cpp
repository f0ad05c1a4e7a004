/*
 * Drives drink and side dish stations through their cycle: a tap starts a brew, time fills the
 * station, and the next tap hands the result to the chef. The tests build on the kitchen fixture
 * and add a drink entry for Station07, so that a finished brew finds its name and picture.
 * Variants cover an event's double brew, stack slots that take the drink off the station, and the
 * skeleton animation that runs during a brew.
 */
#include "KitchenFixture.h"

#include "game/events/EventManager.h"
#include "game/kitchen/stations/food/DrinkProcess.h"

namespace {

class DrinkTest : public KitchenTest {
protected:
    DrinkTest() { AddEntry("BerryJuice", "Station07", Stations::Station07, "berry"); }

    // Every station made here brews for 2 seconds with a burn time of 0, which is why the tests
    // run 2.1 seconds to get past the end of a brew.
    Ref<StationControl> AddDrinkStation(int earnCoin) {
        auto drinks = AddStation(StationType::DrinkStation, Stations::Station07, 2, 0, {}, earnCoin);
        // Switched off like the fixture's own clock components, so a test begins with an idle
        // station and the tap is what sets the brew going.
        drinks->ObjectRef()->AddComponent<DrinkProcess>()->SetEnabled(false);
        return drinks;
    }
};

TEST_F(DrinkTest, ABrewFillsItsDrinkAndTheChefTakesIt) {
    auto drinks = AddDrinkStation(6);
    drinks->OnThisStationReached();
    EXPECT_EQ(drinks->stationStatus, StationStatus::Busy);
    RunSeconds(2.1f);
    ASSERT_EQ(drinks->stationStatus, StationStatus::Full);
    auto juice = drinks->food;
    EXPECT_EQ(juice->foodStatus, FoodState::ReadyToServe);
    EXPECT_EQ(juice->earnCoin, 6);
    EXPECT_EQ(juice->foodName, "BerryJuice");
    drinks->OnThisStationReached();
    EXPECT_EQ(hands[0]->food, juice);
    EXPECT_EQ(drinks->stationStatus, StationStatus::Empty);
}

TEST_F(DrinkTest, ASideDishStationWithoutPreProcessPicturesCooksAndHandsOutItsDish) {
    AddEntry("Fries", "Station09", Stations::Station09, "fries");
    auto fries = AddStation(StationType::SideDishStation, Stations::Station09, 2, 0, {}, 4);
    fries->ObjectRef()->AddComponent<SideDishProcess>()->SetEnabled(false);
    // The empty picture is the precondition of this case: the dish must cook and be handed out
    // even when the station has no sprite for its preparation.
    ASSERT_TRUE(fries->preProcessSprite.empty());
    fries->OnThisStationReached();
    EXPECT_EQ(fries->stationStatus, StationStatus::Busy);
    RunSeconds(2.1f);
    ASSERT_EQ(fries->stationStatus, StationStatus::Full);
    fries->OnThisStationReached();
    ASSERT_TRUE(hands[0]->food);
    EXPECT_EQ(hands[0]->food->foodName, "Fries");
    EXPECT_EQ(fries->stationStatus, StationStatus::Empty);
}

// A station must let go of a drink once the chef has it. If the second brew reused the same food,
// it would reset the processes, coins and size of the drink in the hand.
TEST_F(DrinkTest, ALaterBrewLeavesATakenDrinkAsItIs) {
    auto drinks = AddDrinkStation(6);
    drinks->OnThisStationReached();
    RunSeconds(2.1f);
    drinks->OnThisStationReached();
    auto taken = hands[0]->food;
    taken->processes = Stations::Station07 | Stations::Station03; // topped in the meantime
    // Read before the second brew starts, to compare with the size afterwards.
    float scale = taken->transform().localScale.x;

    drinks->OnThisStationReached();
    RunSeconds(2.1f);
    EXPECT_EQ(taken->processes, Stations::Station07 | Stations::Station03);
    EXPECT_EQ(taken->earnCoin, 6);
    EXPECT_FLOAT_EQ(taken->transform().localScale.x, scale);
    // The test wrote `processes` directly, so the recorded text still names just the station that
    // brewed the drink.
    EXPECT_EQ(taken->foodProcessStateEnd, "Station07");
    EXPECT_NE(drinks->food, taken);
}

TEST_F(DrinkTest, EveryDrinkOfAnEventDoubleBrewIsWorthTheStationsCoins) {
    EventManager::CurrentEvent = "TestEvent";
    auto drinks = AddDrinkStation(6);
    // Food level 2, a running event and the two containers below together give a brew of two
    // drinks. Each one is worth the full 6 coins; the amount is not split into 3 and 3.
    drinks->foodLevel = 2;
    for (int i = 0; i < 2; ++i)
        drinks->containers.Add(ContainerObject{{}, Object::Create("Place" + std::to_string(i), drinks->ObjectRef())});
    drinks->OnThisStationReached();
    ASSERT_EQ(drinks->currentBrew.Count(), 2);
    RunSeconds(2.1f);
    for (const auto& drink : drinks->currentBrew) {
        EXPECT_EQ(drink->earnCoin, 6);
        EXPECT_EQ(drink->foodStatus, FoodState::ReadyToServe);
    }
}

TEST_F(DrinkTest, AStackSlotTakesTheDrinkWhileTheStationStartsTheNext) {
    auto drinks = AddDrinkStation(0);
    for (int i = 0; i < 2; ++i) {
        auto slot = Object::Create("Stack" + std::to_string(i), drinks->ObjectRef())->AddComponent<ContainerControl>();
        slot->type = StationType::None;
        drinks->stackContainers.Add(slot);
    }
    drinks->OnThisStationReached();
    // With both slots free the one at the higher index is taken first, and it is reserved as Busy
    // from the start of the brew.
    EXPECT_EQ(drinks->stackContainers[1]->containerStatus, ContainerStatus::Busy);
    EXPECT_EQ(drinks->stackContainers[0]->containerStatus, ContainerStatus::Empty);
    RunSeconds(2.1f);
    EXPECT_EQ(drinks->stackContainers[1]->containerStatus, ContainerStatus::Full);
    // The finished drink lies in the slot, so the station itself is free for another brew instead
    // of waiting as Full.
    EXPECT_EQ(drinks->stationStatus, StationStatus::Empty);
}

} // namespace

#include "engine/animation/data/YamlData.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/skeleton/SkeletonState.h"
#include "game/kitchen/stations/food/FoodAnimationControl.h"

namespace {

TEST_F(DrinkTest, TheMachinesStreamPoursWhileItBrewsAndRestsAfter) {
    auto drinks = AddDrinkStation(6);
    // The level is used as an index into the name lists below, so 1 selects the second name,
    // "pour_fast".
    drinks->foodLevel = 1;
    auto stream = Object::Create("Pour", drinks->ObjectRef())->AddComponent<SkeletonAnimation>();
    // The rig is a single bone with three short animations, and their lengths are chosen to be
    // much shorter than the brew of 2 seconds.
    stream->SetData(MakeShared<const SkeletonData>(SkeletonData::FromJson(
        ParseYaml("bones: [{ name: root }]\n"
                  "animations:\n"
                  "  idle: { duration: 0.5, bones: { root: { rotate: [[0, 0], [0.5, 0]] } } }\n"
                  "  pour: { duration: 0.3, bones: { root: { rotate: [[0, 0], [0.3, 4]] } } }\n"
                  "  pour_fast: { duration: 0.2, bones: { root: { rotate: [[0, 0], [0.2, 4]] } } }\n",
                  "pour.rig"),
        "pour.rig")));
    auto food = drinks->ObjectRef()->AddComponent<FoodAnimationControl>();
    food->foodSkeletonAnim = stream;
    food->idleAnim = {"idle", "idle"};
    food->tapAnim = {"pour", "pour_fast"};
    drinks->foodAnimationControl = food;
    // Called after the skeleton and both name lists are set, so that initialisation has them at
    // hand.
    food->Init();

    drinks->OnThisStationReached();
    // After half a second an animation of 0.2 seconds has ended twice over, so it can still be
    // current only because it loops.
    RunSeconds(0.5f);
    auto running = stream->State().Current(0);
    ASSERT_TRUE(running);
    EXPECT_EQ(running->animation, "pour_fast") << "the tap animation of the station's food level";
    EXPECT_TRUE(running->loop);
    EXPECT_EQ(food->curAnimationName, "pour_fast");
    // Together with the first 0.5 this makes 2.3 seconds, past the end of the brew, when the idle
    // animation must be back.
    RunSeconds(1.8f);
    ASSERT_EQ(drinks->stationStatus, StationStatus::Full);
    EXPECT_EQ(stream->CurrentAnimation(0), "idle");

    // A tap on the station plays the stream once; the level past the authored names takes the last.
    drinks->foodLevel = 5;
    drinks->PlayFoodSpineAnim(0);
    ASSERT_TRUE(stream->State().Current(0));
    EXPECT_EQ(stream->State().Current(0)->animation, "pour_fast");
    EXPECT_FALSE(stream->State().Current(0)->loop);
}

} // namespace
