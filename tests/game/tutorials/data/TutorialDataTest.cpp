/*
 * Checks how tutorial data is derived from the foods, stations and customers of a level. The
 * helpers build small records, and Asset combines them into data whose recipes and unlock levels
 * cover the ordinary and the odd cases. Each test runs one of the mapping methods, often twice,
 * because the mapping can be repeated over data that already holds written texts. Those texts must
 * survive, while entries that no longer fit their source must go.
 */
#include "game/tutorials/data/TutorialData.h"

#include <gtest/gtest.h>

namespace {

FoodInfo Food(const std::string& name, const std::string& recipe) {
    FoodInfo info;
    info.foodName = name;
    info.foodRecipeSequence = recipe;
    return info;
}

// The station name gets a prefix that the enum name lacks, so an id of "Station02" in the results
// can only come from the station bit and not from this name.
StationData Station(Stations bit, int steps, int unlockAt, bool purchasable = false) {
    StationData data;
    data.stationName = "Station_" + EnumName(bit);
    data.station = bit;
    data.totalSteps = steps;
    data.isPurchasableStation = purchasable;
    data.stationLevels.Add(StationLevel{1, 0, "", unlockAt});
    return data;
}

/// A grill with two sub-steps, a crate, a drink machine that unlocks later and a bought oven.
TutorialData Asset() {
    TutorialData data;
    // The blank after the comma tests trimming, and Station12 has no entry in the station list
    // below.
    data._foodData.foodInfos = {Food("Fish", "Station01, Station02"), Food("Juice", "Station07"),
                                Food("Mystery", "Station01, Station12")};
    data.stationData = {Station(Stations::Station01, 1, 0), Station(Stations::Station02, 2, 0),
                        Station(Stations::Station07, 1, 3), Station(Stations::Station08, 1, 4, true)};
    return data;
}

} // namespace

TEST(TutorialDataTest, MappingBuildsOneGuidePerFoodWithASubStepPerStationStep) {
    auto data = Asset();
    data.MapFoodData();
    ASSERT_EQ(data.tutorialInfo.Count(), 3);
    auto& fish = data.tutorialInfo[0];
    EXPECT_EQ(fish.tutorialName, "Fish");
    EXPECT_EQ(fish.tutorialIDForCompare, "Station01,Station02");
    ASSERT_EQ(fish.stepsInfo.Count(), 2);
    EXPECT_EQ(fish.stepsInfo[1].stepID, "Station02") << "blanks around station names are not part of the id";
    // Station02 has two steps and so gets two entries. They are numbered from 0, which makes the
    // second one "subStep1".
    ASSERT_EQ(fish.stepsInfo[1].stepTextAndPositions.Count(), 2);
    EXPECT_EQ(fish.stepsInfo[1].stepTextAndPositions[1]._index, "subStep1");
    auto& mystery = data.tutorialInfo[2];
    ASSERT_EQ(mystery.stepsInfo.Count(), 2);
    // The unknown station keeps its step, so the guide still follows the recipe, but it has no
    // sub-steps to show.
    EXPECT_EQ(mystery.stepsInfo[1].stepTextAndPositions.Count(), 0) << "a station without a definition";
}

TEST(TutorialDataTest, MappingAgainKeepsAuthoredTextsAndChangesNothing) {
    auto data = Asset();
    data.MapFoodData();
    data.tutorialInfo[0].stepsInfo[1].stepTextAndPositions[0]._stepsText = "tut_grill";
    data.tutorialInfo[0].tapToContinueText = "tut_intro";
    // Taken after the texts are written, so comparing the full JSON catches a lost text as well as
    // an added, dropped or reordered guide.
    auto before = ToJson(data);
    data.MapFoodData();
    EXPECT_EQ(ToJson(data), before);
}

TEST(TutorialDataTest, MappingDropsGuidesWhoseRecipeChanged) {
    auto data = Asset();
    data.MapFoodData();
    // Juice moves from Station07 to Station08, so its first guide no longer matches a recipe and
    // must not remain beside the new one.
    data._foodData.foodInfos[1].foodRecipeSequence = "Station08";
    data.MapFoodData();
    for (auto& info : data.tutorialInfo)
        EXPECT_NE(info.tutorialID, "Station07");
}

TEST(TutorialDataTest, UnlockListHoldsStationsThatUnlockLaterAndAreNotBought) {
    auto data = Asset();
    data.CreateUnlockStationData();
    // Station01 and Station02 unlock at 0, and Station08 unlocks at 4 but is purchasable; only
    // Station07, at level 3, is left.
    ASSERT_EQ(data.unlockStationData.stationInfo.Count(), 1);
    auto& juice = data.unlockStationData.stationInfo[0];
    EXPECT_EQ(juice.stationID, "Station07");
    EXPECT_EQ(juice.unlockLevelNum, 3);
    juice.stationUnlockMessage = "tut_unlock_juice";
    data.CreateUnlockStationData();
    EXPECT_EQ(data.unlockStationData.stationInfo.Count(), 1);
    // Read through the list again because the second build may have replaced the element the
    // earlier reference points to.
    EXPECT_EQ(data.unlockStationData.stationInfo[0].stationUnlockMessage, "tut_unlock_juice");
}

TEST(TutorialDataTest, CustomerListGetsEachSpecialKindOnceAndRemoteListsReplaceOnlyWhenNotEmpty) {
    TutorialData data;
    CustomerTypeData normal, vip;
    vip.customerTypeName = CustomerType::VIP;
    data._customerCollection.customerList = {normal, vip};
    data.CreateCustomerDataFromTheCollection();
    // The second run finds VIP already listed and adds nothing; the customer with the default type
    // gets no entry in either run.
    data.CreateCustomerDataFromTheCollection();
    auto& infos = data.customerData.customerInformation.customerInfoList;
    ASSERT_EQ(infos.Count(), 1);
    EXPECT_EQ(infos[0].customerID, "VIP");

    // An empty remote list counts as no data and leaves both customers; a list with one entry
    // replaces them.
    data.ApplyRemoteCustomerTypes({});
    EXPECT_EQ(data._customerCollection.customerList.Count(), 2);
    data.ApplyRemoteCustomerTypes({vip});
    EXPECT_EQ(data._customerCollection.customerList.Count(), 1);
}

TEST(TutorialDataTest, TheShippedAssetReads) {
    // Enum members are read from their names, and a member missing from the text keeps its
    // default, here 8 for the offset. Looking up an unknown tutorial gives a null pointer, so
    // callers must check the result.
    auto data = TutorialData::FromJsonText(
        R"({"isChefDrivenTutorial": false, "tutorialInfo": [{"tutorialName": "Fish", "_characterPosition": "LEFT_TOP"}]})");
    ASSERT_EQ(data->tutorialInfo.Count(), 1);
    EXPECT_EQ(data->tutorialInfo[0]._characterPosition, TOOLTIPCHARPOSITION::LEFT_TOP);
    EXPECT_FLOAT_EQ(data->tooltipYOffset, 8) << "absent members keep their defaults";
    EXPECT_NE(data->FindTutorialInfo("Fish"), nullptr);
    EXPECT_EQ(data->FindTutorialInfo("Cake"), nullptr);
}
