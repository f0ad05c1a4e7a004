/*
 * Covers how a food's process set is turned into an order, a name, a picture, a size and a
 * processing time. The first tests call the catalogue and its helper types directly; the later
 * ones put foods in the chef's hands or through stations of the kitchen fixture. Many cases use a
 * process set that no entry has, because a food must then keep its look, get a neutral size and
 * still be able to burn.
 */
#include "KitchenFixture.h"

#include "game/core/persistence/ProgressionHandler.h"
#include "game/kitchen/stations/BitwiseOperation.h"

namespace {

TEST(FoodCatalogue, OrdersComeFromTheLastMatchingEntry) {
    FoodData data;
    FoodInfo first;
    first.foodName = "Cake";
    first.foodID = "first";
    first.foodProcess = Stations::Station05;
    first.foodGroup = FoodGroup::RoundTart;
    first.foodRecipeSequence = "Station05";
    // The copy keeps Station05 as its process although its recipe names other stations. Both
    // entries thus match by name and by process, and the ID tells which one was used.
    FoodInfo second = first;
    second.foodID = "second";
    second.foodRecipeSequence = "Station01, Station03";
    data.foodInfos = {first, second};

    auto byName = data.GetOrderByName("Cake");
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName->orderID, "second");
    // The spaces of the authored recipe are gone in the order, and the text must still parse to
    // the same set of stations.
    EXPECT_EQ(byName->recipe, "Station01,Station03");
    // Both entries carry RoundTart, yet an order found by name leaves the group at None; only the
    // lookup by process fills it in.
    EXPECT_EQ(byName->foodGroup, FoodGroup::None);
    EXPECT_EQ(ParseEnum<Stations>(byName->recipe), Stations::Station01 | Stations::Station03);

    auto byProcess = data.GetOrderByProcess(Stations::Station05);
    ASSERT_TRUE(byProcess);
    EXPECT_EQ(byProcess->orderID, "second");
    EXPECT_EQ(byProcess->foodGroup, FoodGroup::RoundTart);
    // The index lookup returns the first match, unlike the order lookups above, so with duplicate
    // entries the two can answer from different ones.
    EXPECT_EQ(data.FirstIndexByProcess(Stations::Station05), 0);
    EXPECT_FALSE(data.GetOrderByName("cake"));
    EXPECT_FALSE(data.GetOrderByProcess(Stations::Station02));
}

TEST(FoodCatalogue, PositionOffsetsConvertHundredthsButNotTheStation) {
    EXPECT_FLOAT_EQ(PositionOverrides::ChangePosition(250), 2.5f);
    EXPECT_FLOAT_EQ(PositionOverrides::ChangePosition(0), 0);
    PositionOverrides p{100, 200, 300, 400, 0};
    p.ConvertPosOffset();
    EXPECT_FLOAT_EQ(p.order, 1);
    EXPECT_FLOAT_EQ(p.table, 2);
    // The other offsets are divided by 100, but the station's stays at 300.
    EXPECT_FLOAT_EQ(p.station, 300);
    EXPECT_FLOAT_EQ(p.tray, 4);
}

TEST(FoodCatalogue, ProcessSetsAddAndShareBits) {
    BitwiseOperation bits;
    // The bits are joined, not summed: 5 already contains 4, so the result is 5 and not 9.
    EXPECT_EQ(bits.AddProcess(5, 4), 5);
    EXPECT_EQ(bits.AddProcess(0, 16384), 16384);
    // 5 consists of the bits 4 and 1, which overlap with Station03 but not with Station02.
    EXPECT_FALSE(bits.IsStationAlreadyUsed(static_cast<Stations>(5), Stations::Station02));
    EXPECT_TRUE(bits.IsStationAlreadyUsed(static_cast<Stations>(5), Stations::Station03));
    EXPECT_EQ(FlagsText(Stations::Station01 | Stations::Station03), "Station01, Station03");
}

TEST_F(KitchenTest, SizeAndOffsetFollowTheFirstEntryOfTheProcessSet) {
    // Index 1 is the fixture's GrilledFish, the entry for Station01 with Station02 that the food
    // below is given.
    catalogue->foodInfos[1].scaleOverrides.hand = 0.5f;
    catalogue->foodInfos[1].positionOffsets.hand = 0.25f;
    auto fish = GiveHand(0, Stations::Station01 | Stations::Station02);
    EXPECT_FLOAT_EQ(fish->transform().localScale.x, 0.5f);
    // Read after the hand has taken the food, so the check measures just the 0.25 that the next
    // call adds.
    float y = fish->transform().Position().y;
    fish->SetYOffset(FoodLocation::Hand);
    EXPECT_FLOAT_EQ(fish->transform().Position().y, y + 0.25f);

    fish->processes = Stations::Station09;
    fish->SetScale(FoodLocation::Hand, 2);
    // Without an entry the size falls back to 1, whatever the previous scale of 0.5 or the 2
    // passed in.
    EXPECT_FLOAT_EQ(fish->transform().localScale.x, 1);
}

TEST_F(KitchenTest, AFoodWithoutACatalogueEntryKeepsItsLookAndName) {
    auto fish = GiveHand(0, Stations::Station01);
    fish->Redraw(false);
    ASSERT_EQ(fish->foodName, "Fish");
    fish->processes = Stations::Station09;
    fish->Redraw(false);
    EXPECT_EQ(fish->foodName, "Fish");
    EXPECT_EQ(fish->spriteRenderers[0]->sprite, "fish_raw");
}

TEST_F(KitchenTest, BurntFoodShowsItsOwnPictureOrTheGenericOne) {
    auto fish = GiveHand(0, Stations::Station01);
    // Burnt pictures are matched by food name, so the food takes its name from the catalogue
    // before it burns.
    fish->Redraw(false);
    fish->BurnFood();
    EXPECT_EQ(fish->spriteRenderers[0]->sprite, "food_burnt");

    // A list that names other foods only still leaves the burnt food visible.
    catalogue->listfoodBurenSpriteData.Add(FoodBurnSpriteData{"Cake", "cake_burnt"});
    fish->BurnFood();
    EXPECT_EQ(fish->spriteRenderers[0]->sprite, "food_burnt");
    EXPECT_TRUE(fish->spriteRenderers[0]->IsEnabled());

    catalogue->listfoodBurenSpriteData.Add(FoodBurnSpriteData{"Fish", "fish_burnt"});
    fish->BurnFood();
    EXPECT_EQ(fish->spriteRenderers[0]->sprite, "fish_burnt");
}

TEST_F(KitchenTest, ProcessTimeClampsASavedLevelAboveTheTable) {
    auto grill = AddStation(StationType::ProcessStation, Stations::Station02, 4, 0);
    // The station now has two levels, 4 seconds at index 0 and 3 seconds at index 1.
    grill->stationData.stationLevels.Add(StationLevel{3, 0, "", 0});
    auto fish = GiveHand(0, Stations::Station01);
    EXPECT_FLOAT_EQ(fish->GetStationProcessTime(Stations::Station02), 4);
    // A saved level of 7 is beyond the table, so the last level applies and the time is 3. Before
    // the save it was 4, and a station that is not registered gives 0.
    facade->GetProgressionHandler()->AddUpgrade(grill->stationData.stationName, Stations::Station02, 7, 0);
    EXPECT_FLOAT_EQ(fish->GetStationProcessTime(Stations::Station02), 3);
    EXPECT_FLOAT_EQ(fish->GetStationProcessTime(Stations::Station09), 0);
}

TEST_F(KitchenTest, TheIdentityRecordsEveryStationWithItsFoodLevel) {
    auto raw = AddStation(StationType::RawStation, Stations::Station01, 0, 0);
    auto lemon = AddStation(StationType::ToppingStation, Stations::Station03, 0.2f, 0,
                            {Accepts(Stations::Station01 | Stations::Station02)});
    lemon->foodLevel = 2;
    auto fish = GiveHand(0, Stations::Station01 | Stations::Station02);
    // The identity is a chain of station names, each followed by its food level: "Station01" and 0
    // here. The topping then appends "Station03" and 2.
    fish->foodID = "Station010";
    lemon->OnThisStationReached();
    RunSeconds(0.3f);
    EXPECT_EQ(fish->foodID, "Station010Station032");
    EXPECT_EQ(fish->foodName, "LemonFish");
    (void)raw;
}

TEST_F(KitchenTest, AnInstantRunWithoutACatalogueOrderHandsOutAndStartsNoBurn) {
    auto cutter = AddStation(StationType::ProcessStation, Stations::Station06, 0, 5, {Accepts(Stations::Station01)});
    // The second hand is filled with a food the cutter does not accept, so the fish has just one
    // free hand to come back to.
    GiveHand(1, Stations::Station04);
    auto fish = GiveHand(0, Stations::Station01);
    cutter->OnThisStationReached();
    RunSeconds(0.05f, 0.01f);
    EXPECT_EQ(hands[0]->food, fish);
    EXPECT_EQ(cutter->stationStatus, StationStatus::Empty);
    // The station has a burn time of 5, but the food left it at once, so the burn clock must not
    // be running.
    EXPECT_FALSE(cutter->GetComponent<BurnProcess>()->IsEnabled());
    EXPECT_EQ(fish->processes, Stations::Station01 | Stations::Station06);
}

TEST_F(KitchenTest, AFoodOfUnknownProcessesStillBurns) {
    // No entry joins Station04 and Station07. Cooking takes 0.1 seconds and burning 0.2, so the
    // run of 0.5 covers both.
    auto grill =
        AddStation(StationType::ProcessStation, Stations::Station07, 0.1f, 0.2f, {Accepts(Stations::Station04)});
    auto odd = GiveHand(0, Stations::Station04);
    grill->OnThisStationReached();
    RunSeconds(0.5f, 0.05f);
    EXPECT_EQ(odd->foodStatus, FoodState::Burn);
    // Burning replaces the whole set of processes instead of adding a bit to it.
    EXPECT_EQ(odd->processes, burntProcess);
}

} // namespace
