/*
 * Drives the food and coin hints with hand-made state and checks which order, bubble or table they
 * pick. The food tests fill the hint's order list and its list of foods in progress, then call its
 * refresh or selection methods directly, so no kitchen has to run. The coin tests begin with
 * OnCustomerExitStarted, which leaves a check pending. One test cancels that check, the other lets
 * simulated time pass until the hand shows and glides. The hints write their results back into the
 * shared orders and scene objects, and the assertions read them there.
 */
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/kitchen/customers/CustomerFixture.h"
#include "game/kitchen/customers/OrderHolder.h"
#include "game/kitchen/stations/StationHandReference.h"
#include "game/tutorials/hints/TutorialDTCoin.h"
#include "game/tutorials/hints/TutorialDTFood.h"

#include <gtest/gtest.h>

namespace {

/// A food hint with its tracked orders and foods in progress set by hand, as its kitchen events would leave them.
class FoodHintOrdersTest : public testing::Test {
protected:
    // The stations are created in the order of the default recipe's names, so position i in an
    // order's _goList goes with the i-th station of the recipe.
    FoodHintOrdersTest() {
        holder = Object::Create("Hints");
        hint = holder->AddComponent<TutorialDTFood>();
        for (auto name : {"Crate", "Grill", "Board"})
            stations.Add(Object::Create(name));
    }
    ~FoodHintOrdersTest() override {
        DestroyImmediate(holder);
        for (auto& station : stations)
            DestroyImmediate(station);
    }

    // Adds an order on which no work has been done: the remaining recipe starts equal to the full
    // one. The hint's list and the caller share the order, so a test sees what the hint writes
    // into it. The order of calls is the order in the list, which decides ties.
    Shared<OrderData> Order(const Ref<CustomerControl>& customer, int cost,
                            const std::string& recipe = "Station01,Station02,Station03") {
        auto order = MakeShared<OrderData>();
        order->_customer = customer;
        order->_foodBaseCost = cost;
        order->_orderRecipe = order->_orderRemainingRecipe = recipe;
        order->_goList = stations;
        hint->_orderDataList.Add(order);
        return order;
    }
    // Replaces the foods in progress with a single entry, then lets RefreshODList match the orders
    // against it. The refresh has to come last, since it works from the list as it stands.
    void Food(const std::string& started, const std::string& finished, int steps, int subStep) {
        hint->onGoingFoodList = {};
        OnGoingFoodList entry;
        entry._ogfRecipeProgressStart = started;
        entry._ogfRecipeProgressEnd = finished;
        entry._ogfStepCounter = steps;
        entry._ogfSubStepCounter = subStep;
        hint->onGoingFoodList.Add(entry);
        hint->RefreshODList();
    }

    Ref<Object> holder;
    Ref<TutorialDTFood> hint;
    List<Ref<Object>> stations;
    Ref<CustomerControl> first = Object::Create("GuestA")->AddComponent<CustomerControl>();
    Ref<CustomerControl> second = Object::Create("GuestB")->AddComponent<CustomerControl>();
};

// The first guest's 60 beats that guest's own 40, while the second guest's 90 loses although it is
// the highest: the guest is chosen before the price.
TEST_F(FoodHintOrdersTest, ThePriorityIsTheDearestOrderOfTheFirstWaitingGuest) {
    Order(first, 40);
    auto dearest = Order(first, 60);
    Order(second, 90);
    hint->SetPriorityFood();
    EXPECT_TRUE(hint->isPriorityItemTaken);
    EXPECT_EQ(hint->_pfTemp, dearest);
    EXPECT_TRUE(dearest->_priorityItem);
    // The mark goes on the tracked order and not on the record the hint holds by value.
    EXPECT_FALSE(hint->_priorityOrderData._priorityItem);

    // isPriorityItemTaken is still true from the first pick, yet the next call chooses afresh.
    // With two orders at 50 the one added first must win, so an equal price may not replace the
    // current best.
    hint->_orderDataList = {};
    auto earlier = Order(first, 50);
    Order(first, 50);
    hint->SetPriorityFood();
    EXPECT_EQ(hint->_pfTemp, earlier);
}

TEST_F(FoodHintOrdersTest, AnOrderFollowsItsFoodStepByStep) {
    auto order = Order(first, 40);
    struct Case {
        std::string started, finished;
        int steps, subStep, expectedStep;
    };
    // The order's step trails the food's counter until the food leaves the station. With two steps
    // done, sub-step 2 (cooked, still on the station) gives step 1, and sub-step 3 (picked up)
    // gives step 2. In the first row Station02 has merely started, and the step is 1.
    for (const auto& c : {Case{"Station01,Station02", "Station01", 1, 1, 1},
                          Case{"Station01,Station02", "Station01,Station02", 2, 2, 1},
                          Case{"Station01,Station02", "Station01,Station02", 2, 3, 2}}) {
        Food(c.started, c.finished, c.steps, c.subStep);
        EXPECT_TRUE(order->_isAssigned);
        EXPECT_EQ(order->_stepCounter, c.expectedStep) << c.finished << " " << c.subStep;
        // The remaining recipe loses the stations that were started, not just the finished ones:
        // in the first row Station02 is unfinished and already gone from it.
        EXPECT_EQ(order->_orderRemainingRecipe, "Station03");
    }
    // A food that has started nowhere matches no order, so the earlier assignment must be
    // withdrawn.
    Food("", "", 0, 0);
    EXPECT_FALSE(order->_isAssigned);
}

// Assigning a food does not use it up: a single entry marks both matching orders.
TEST_F(FoodHintOrdersTest, OneFoodInProgressServesTwoGuestsWaitingForTheSameDish) {
    auto a = Order(first, 40, "Station01,Station02");
    auto b = Order(second, 40, "Station01,Station02");
    Food("Station01,Station02", "Station01,Station02", 2, 3);
    EXPECT_TRUE(a->_isAssigned);
    EXPECT_TRUE(b->_isAssigned);
}

TEST_F(FoodHintOrdersTest, TheBubbleRipplesAtTheSlotOfThePriorityOrderUntilTheHintLetsGo) {
    first->holder = first->ObjectRef()->AddComponent<OrderHolder>();
    for (auto name : {"Ripple1", "Ripple2"}) {
        auto ripple = Object::Create(name, first->ObjectRef());
        // The ripples start switched off, so an active one was switched on by the hint.
        ripple->SetActive(false);
        first->holder->dtHighlightRippleVFX.Add(ripple->AddComponent<ParticleSystem>());
    }
    Order(first, 40);
    auto dearest = Order(first, 60);
    // The slot comes from the order's own local index, not from its price or its place in the
    // hint's list. Index 1 must light Ripple2 and leave Ripple1 dark.
    dearest->_orderLocalIndex = 1;
    hint->SetPriorityFood();
    // The idle flag is set by hand, so no time has to pass before the highlight.
    hint->isPlayerIdle = true;
    hint->HighlightObjects();
    auto& ripples = first->holder->dtHighlightRippleVFX;
    EXPECT_FALSE(ripples[0]->object().ActiveSelf());
    EXPECT_TRUE(ripples[1]->object().ActiveSelf());
    hint->CancelPlayerIdle(true);
    EXPECT_FALSE(ripples[1]->object().ActiveSelf()) << "the ripple goes with the hint";
    EXPECT_FALSE(hint->isPriorityItemTaken);
}

TEST(CoinHintTest, SwitchingOffDropsThePendingCheck) {
    auto holder = Object::Create("Hints");
    auto hint = holder->AddComponent<TutorialDTCoin>();
    // The check is armed even though the argument is empty.
    hint->OnCustomerExitStarted({});
    EXPECT_TRUE(hint->IsCheckPending());
    hint->LevelResult(true);
    EXPECT_FALSE(hint->IsCheckPending());
    hint->OnCustomerExitStarted({});
    hint->InGameFTUEStatus(true);
    EXPECT_FALSE(hint->IsCheckPending());
    DestroyImmediate(holder);
}

// Two tables hold coins, the second higher up: the hand shows over the first and glides straight up to the
// second's height. A seat's hand reference point is moved onto that line; a seat without one is never moved.
TEST_F(CustomerTest, TheCoinHintGlidesUpFromTheFirstTableAndMovesNoSeat) {
    for (bool withReference : {true, false}) {
        SCOPED_TRACE(withReference ? "hand reference points" : "bare seats");
        manager->customerHandler = seats;
        auto first = AddSeat("SeatA"), last = AddSeat("SeatB");
        first->ObjectRef()->transform().SetPosition({-4, 0, 0});
        last->ObjectRef()->transform().SetPosition({4, 2, 0});
        // For bare seats this stays the seat itself. With reference points, the loop below leaves
        // it at the point of the last seat.
        Ref<Object> lastPoint = last->ObjectRef();
        if (withReference)
            for (auto& seat : {first, last}) {
                auto point = Object::Create("HandPoint", seat->ObjectRef());
                point->AddComponent<StationHandReference>();
                // The offset puts the points at (-3.5, 0.5) and (4.5, 2.5) in the world, which is
                // where startX, startY and endY come from.
                point->transform().localPosition = {0.5f, 0.5f, 0};
                lastPoint = point;
            }
        // A coin that is not collected counts as lying on the table, so both tables qualify.
        for (auto& seat : {first, last})
            seat->isCoinCollected = false;
        auto hand = Object::Create("CoinHintHand");
        hand->AddComponent<SpriteRenderer>();
        hand->SetActive(false);
        auto holder = Object::Create("Hints");
        auto hint = holder->AddComponent<TutorialDTCoin>();
        hint->tutHandStatic = hand;
        float startX = withReference ? -3.5f : -4, startY = withReference ? 0.5f : 0, endY = withReference ? 2.5f : 2;

        hint->OnCustomerExitStarted({});
        RunSeconds(0.2f);
        ASSERT_TRUE(hand->ActiveSelf()) << "two tables with coins bring the hand";
        // The hand is looked at 0.7 seconds after the exit, when it must be strictly between the
        // two heights, and again at 1.8 seconds, when it must have arrived.
        RunSeconds(0.5f);
        auto mid = hand->transform().Position();
        EXPECT_FLOAT_EQ(mid.x, startX);
        EXPECT_GT(mid.y, startY + 0.1f) << "the hand is on its way up";
        EXPECT_LT(mid.y, endY);
        RunSeconds(1.1f);
        EXPECT_NEAR(hand->transform().Position().y, endY, 1e-3f);
        EXPECT_EQ(last->ObjectRef()->transform().Position(), (Vec3{4, 2, 0})) << "the last seat stays where it is";
        // The last point keeps its height of 2.5 but takes the first table's x, moving from 4.5 to
        // -3.5, so the glide is vertical.
        if (withReference) EXPECT_EQ(lastPoint->transform().Position(), (Vec3{startX, endY, 0}));

        hint->LevelResult(false);
        // The fixture lives through both passes, so each pass destroys its own hint, hand and
        // seats before the next builds new ones.
        DestroyImmediate(holder);
        DestroyImmediate(hand);
        DestroyImmediate(first->ObjectRef());
        DestroyImmediate(last->ObjectRef());
    }
}

} // namespace
