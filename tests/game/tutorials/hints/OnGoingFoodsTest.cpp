/*
 * Checks how foods in progress are tracked from creation until they are served or trashed.
 * Stations visited are kept as comma-separated names, which the DS helpers compare. The
 * OnGoingFoods functions work on a list passed in by the caller, so the fixture owns that list and
 * reads the entry back after a call. Food must be registered with Created before later events can
 * find its entry.
 */
#include "game/tutorials/hints/OnGoingFoods.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/food/Food.h"
#include "game/kitchen/stations/food/FoodData.h"
#include "game/tutorials/hints/DS.h"

#include <gtest/gtest.h>

namespace {

TEST(DSTest, StationListsCompareAsSetsOfNames) {
    // The result is a position counted in names, not characters. An absent name, a list longer
    // than the base and an empty string give -1.
    EXPECT_EQ(DS::StringContainsIndex("Station01,Station03", "Station03"), 1);
    EXPECT_EQ(DS::StringContainsIndex("Station01,Station03", "Station02"), -1);
    EXPECT_EQ(DS::StringContainsIndex("Station01,Station03", "Station01,Station03,Station05"), -1);
    EXPECT_EQ(DS::StringContainsIndex("Station01,Station03", ""), -1);
    // Candidates 1 and 2 both cover two of the three stations, and the earlier one wins the tie.
    // An empty candidate is not a match, as the next check shows.
    EXPECT_EQ(DS::GetBestMatchStringIndex("Station01,Station03,Station05",
                                          {"Station01", "Station01,Station03", "Station03,Station01"}),
              1);
    EXPECT_EQ(DS::GetBestMatchStringIndex("Station01", {"Station02", ""}), -1);
    EXPECT_TRUE(DS::IsBaseAndCompareStringMatch("Station01,Station03", "Station03,Station01"));
    EXPECT_FALSE(DS::IsBaseAndCompareStringMatch("Station01,Station03", "Station03"));
    auto remaining = DS::GetRemainingList("Station01,Station03,Station05", "Station03");
    ASSERT_TRUE(remaining);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): asserted above
    EXPECT_EQ(DS::StringListToCommaString(*remaining), "Station01,Station05");
    // Taking away a station that is not in the list gives no result at all, rather than the list
    // unchanged.
    EXPECT_FALSE(DS::GetRemainingList("Station01", "Station02"));
    EXPECT_EQ(DS::StringListToCommaString({}), "");
}

/// A grilled fish: made at the crate (instant) and cooked on the grill (timed).
class OnGoingFoodsTest : public testing::Test {
protected:
    OnGoingFoodsTest() {
        FoodInfo fish;
        fish.foodID = "grilled_fish";
        fish.foodRecipeSequence = "Station01,Station02";
        catalogue.foodInfos.Add(fish);
        food = Object::Create("food_1")->AddComponent<Food>();
        OnGoingFoods::Created(list, food);
    }
    ~OnGoingFoodsTest() override { DestroyImmediate(food->ObjectRef()); }

    // The progress strings are set on the food first, because Interacted takes the entry's
    // progress from them.
    void Step(const std::string& started, const std::string& finished, Process process, float processTime) {
        food->foodProcessStateStart = started;
        food->foodProcessStateEnd = finished;
        OnGoingFoods::Interacted(list, catalogue, food, process, processTime);
    }

    FoodData catalogue;
    Ref<Food> food;
    List<OnGoingFoodList> list;
};

// The sub-step runs 1 while cooking, 2 when done but still on the station, and 3 once the food is
// free to move. The crate takes no time, so its END goes straight to 3, while the grill's END
// stops at 2 until PickedUp. The step counter rises at END: 1 after the crate, 2 after the grill.
TEST_F(OnGoingFoodsTest, AFoodCountsItsStepsAndTakesTheDishItBecomes) {
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]._ogfStepCounter, 0);
    Step("Station01", "Station01", Process::END, 0);
    EXPECT_EQ(list[0]._ogfStepCounter, 1);
    EXPECT_EQ(list[0]._ogfSubStepCounter, 3);
    // The dish id stays empty until the finished stations cover the whole recipe; Station01 alone
    // is half of the fish.
    EXPECT_EQ(list[0]._ogfOrderID, "");
    Step("Station01,Station02", "Station01", Process::START, 3);
    EXPECT_EQ(list[0]._ogfSubStepCounter, 1);
    EXPECT_EQ(list[0]._ogfRecipeProgressStart, "Station01,Station02");
    food->foodStatus = FoodState::ReadyToServe;
    Step("Station01,Station02", "Station01,Station02", Process::END, 3);
    EXPECT_EQ(list[0]._ogfStepCounter, 2);
    EXPECT_EQ(list[0]._ogfSubStepCounter, 2);
    EXPECT_EQ(list[0]._ogfOrderID, "grilled_fish");
    EXPECT_TRUE(list[0]._ogfIsReadyToServe);
    OnGoingFoods::PickedUp(list, food);
    EXPECT_EQ(list[0]._ogfSubStepCounter, 3);
    OnGoingFoods::Served(list, food);
    EXPECT_TRUE(list.empty());
}

TEST_F(OnGoingFoodsTest, ABurntFoodIsMarkedUntilItIsTrashed) {
    Step("Station01,Station02", "Station01,Station02", Process::END, 3);
    auto grill = Object::Create("Grill")->AddComponent<StationControl>();
    // Burned is given the station, so the food has to be on it for the entry to be found.
    grill->food = food;
    OnGoingFoods::Burned(list, grill);
    EXPECT_TRUE(OnGoingFoods::AnyBurned(list));
    // Burning throws the progress away: two finished stations go back to step 0 and an empty list,
    // but the entry itself stays.
    EXPECT_EQ(list[0]._ogfStepCounter, 0);
    EXPECT_EQ(list[0]._ogfRecipeProgressEnd, "");
    EXPECT_FALSE(list[0]._ogfIsReadyToServe);
    auto other = Object::Create("food_2")->AddComponent<Food>();
    // This food was never registered, so the call reports false and leaves the burnt entry for the
    // next line to remove.
    EXPECT_FALSE(OnGoingFoods::Trashed(list, other));
    EXPECT_TRUE(OnGoingFoods::Trashed(list, food));
    EXPECT_TRUE(list.empty());
    DestroyImmediate(grill->ObjectRef());
    DestroyImmediate(other->ObjectRef());
}

} // namespace
