/*
 * Runs the real chef component through engine frames and checks its tap queue, hand rules, order
 * list and reset. ArrivalLog takes the place of a station and writes its object's name into a list
 * owned by the fixture, so the order of names is the order of visits. Tap turns a place into a
 * move request, and Run advances frames of 0.02 s in which requests are taken and walked. The hand
 * and order tests call the chef directly, with Fill putting food straight into a hand.
 */
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "game/core/foundation/diagnostics/GameSceneClickHandle.h"
#include "game/kitchen/customers/PlayerMovementController.h"
#include "game/kitchen/stations/ABaseStation.h"
#include "game/kitchen/stations/food/ContainerControl.h"
#include "game/kitchen/stations/food/Food.h"

#include <gtest/gtest.h>

/// A place the chef walks to that writes down the arrivals.
class ArrivalLog : public ABaseStation {
public:
    void OnThisStationReached() override { arrivals->Add(object().Name()); }
    // Borrowed from the fixture, not owned. It has to be set before the chef can arrive, since the
    // arrival writes through it; Place does so for each log.
    List<std::string>* arrivals = nullptr;
    AUTHORED(ArrivalLog)
};
REGISTER(ArrivalLog)

namespace {

class PlayerChefTest : public ::testing::Test {
protected:
    PlayerChefTest() {
        root = Object::Create("Kitchen");
        auto object = Object::Create("Chef", root);
        // The chef stays switched off until speed, areas and both hands are in place, so whatever
        // runs on activation finds it complete. The single frame at the end of the constructor
        // lets start-up finish before a test begins.
        object->SetActive(false);
        chef = object->AddComponent<PlayerMovementController>();
        object->AddComponent<PlayerAnimControl>();
        chef->speed = 20;
        // With its centre at x = 10 the ring of corners begins at x = 9.2. The spots used in the
        // tests reach no further than x = 8, so the walks are straight lines from the origin side
        // of the floor.
        chef->obstacleArea = Square("Counter", 0.5f, 10);
        chef->walkableArea = Square("Corners", 0.8f, 10);
        chef->boundaryArea = Square("Floor", 20, 0);
        for (int i = 0; i < 2; ++i) {
            auto hand = Object::Create("Hand" + std::to_string(i), object)->AddComponent<ContainerControl>();
            hand->direction = i == 0 ? Directions::Left : Directions::Right;
            chef->containers.Add(hand);
        }
        object->SetActive(true);
        Engine::RunFrame(0.02f);
    }
    ~PlayerChefTest() override { DestroyImmediate(root); }

    /// A square polygon centred at (cx, 0) with half side `half`, out of the chef's way.
    Ref<PolygonCollider2D> Square(const char* name, float half, float cx) {
        auto polygon = Object::Create(name, root)->AddComponent<PolygonCollider2D>();
        polygon->points = List<Vec2>{{cx - half, -half}, {cx + half, -half}, {cx + half, half}, {cx - half, half}};
        return polygon;
    }

    Ref<ArrivalLog> Place(const std::string& name, float x, float y) {
        auto object = Object::Create(name, root);
        auto spot = Object::Create(name + "Spot", object);
        // The coordinates go to the spot and not to the place, because Tap hands the way points to
        // the chef. The place itself is left where it was created.
        spot->transform().SetPosition({x, y, 0});
        auto place = object->AddComponent<ArrivalLog>();
        place->arrivals = &arrivals;
        place->wayPoints.Add(spot);
        return place;
    }
    void Tap(const Ref<ArrivalLog>& place) { chef->AddDestination(MoveData{place->wayPoints, place}); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            Engine::RunFrame(0.02f);
    }
    void Fill(int hand, int coins, FoodState state = FoodState::ReadyToServe) {
        auto food = Object::Create("Food", chef->containers[hand]->ObjectRef())->AddComponent<Food>();
        food->earnCoin = coins;
        food->foodStatus = state;
        // Food and status are separate fields and are set together, so that a hand with food also
        // counts as full.
        chef->containers[hand]->food = food;
        chef->containers[hand]->containerStatus = ContainerStatus::Full;
    }

    Ref<Object> root;
    Ref<PlayerMovementController> chef;
    List<std::string> arrivals;
};

TEST_F(PlayerChefTest, TapsAreWalkedOneAfterAnotherInTapOrder) {
    auto grill = Place("Grill", 3, 0), board = Place("Board", -3, 2), seat = Place("Seat", 0, 4);
    Tap(grill);
    Tap(board);
    // At speed 20 a frame covers 0.4 units, so the grill, 3 units away, needs about eight frames.
    // After three frames the chef is still on the way and the third tap joins a queue in use.
    Run(3);
    Tap(seat); // while the chef walks to the grill
    Run(300);
    EXPECT_EQ(arrivals, (List<std::string>{"Grill", "Board", "Seat"}));
    EXPECT_TRUE(chef->isMovingCompleted);
}

TEST_F(PlayerChefTest, APlaceTheChefStandsAtActsInTheFrameItsRequestIsTaken) {
    auto here = Place("Here", 0, 0);
    Tap(here);
    Run(1); // the tap joins the queue at this frame's end
    EXPECT_TRUE(arrivals.empty());
    // The second frame takes the request. The chef already stands at the spot, so the arrival
    // follows in that same frame without any walk.
    Run(1);
    EXPECT_EQ(arrivals, (List<std::string>{"Here"}));
}

TEST_F(PlayerChefTest, HandRulesForTrashStorageAndServing) {
    EXPECT_TRUE(chef->IsBothHandEmpty());
    EXPECT_FALSE(chef->GetFullContainerForStorage()) << "both hands empty: nothing for storage";
    Fill(0, 5);
    Fill(1, 5);
    EXPECT_EQ(chef->GetLowCostFood(), chef->containers[1]) << "equal values: the last hand";
    EXPECT_FALSE(chef->GetBurnFood());
    // Burning the food in the second hand alone tells the two hands apart for GetBurnFood. The
    // hand still counts as full for storage below.
    chef->containers[1]->food->foodStatus = FoodState::Burn;
    EXPECT_EQ(chef->GetBurnFood(), chef->containers[1]);
    // Each call hands out the next full hand and moves an index kept in the chef, so the same
    // question gives hand 0, then 1, then 0 again.
    EXPECT_EQ(chef->GetFullContainerForStorage(), chef->containers[0]);
    EXPECT_EQ(chef->GetFullContainerForStorage(), chef->containers[1]);
    EXPECT_EQ(chef->GetFullContainerForStorage(), chef->containers[0]) << "the index wraps";
    EXPECT_TRUE(chef->IsAllHandFull());
    EXPECT_EQ(chef->GetHandDirection(), Directions::Both);
}

TEST_F(PlayerChefTest, OnlyMultiStepOrdersOfOrdinaryCustomersAreKept) {
    chef->AddOrder("Station01, Station02", CustomerType::NORMAL);
    chef->AddOrder("Station01, Station02", CustomerType::NORMAL);
    chef->AddOrder("Station01,Station03", CustomerType::LOYAL);
    chef->AddOrder("Station04", CustomerType::NORMAL);
    // The loyal customer's order and the one with a single step are dropped. What remains is the
    // same recipe twice: equal orders are not merged, and RemoveOrder below takes away one of
    // them.
    ASSERT_EQ(chef->orders.Count(), 2);
    // The space after the comma is gone from the stored recipe, which lets RemoveOrder find it by
    // the text without spaces.
    EXPECT_EQ(chef->orders[0].recipe, "Station01,Station02");
    EXPECT_EQ(chef->orders[0].steps, (List<std::string>{"Station01", "Station02"}));
    chef->RemoveOrder("Station01,Station02", CustomerType::NORMAL);
    EXPECT_EQ(chef->orders.Count(), 1);
}

TEST_F(PlayerChefTest, ResetEmptiesHandsQueueAndSpeed) {
    chef->characterTransform.speedMultipler = 1.5f;
    Fill(0, 3);
    // The spot is about 11.3 units away, some 28 frames of walking, so two frames leave the walk
    // unfinished when the reset comes. The 200 frames afterwards would be ample to arrive, which
    // makes the empty list proof that the walk was dropped.
    Tap(Place("Far", 8, 8));
    Run(2);
    chef->ResetPlayer();
    EXPECT_TRUE(chef->IsBothHandEmpty());
    EXPECT_FLOAT_EQ(chef->characterTransform.speedMultipler, 1);
    EXPECT_TRUE(chef->moveQue.empty());
    Run(200);
    EXPECT_TRUE(arrivals.empty()) << "an interrupted walk drops its arrival";
}

} // namespace
