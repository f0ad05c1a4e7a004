/*
 * Checks how RemoteDataHandler gives out the records of a RemoteData set: which results are shared
 * and which are copies, what an absent record or set leads to, how lookups match and what a
 * comparison reports. Each test uses the small set from SetWithRecords, where records that are not
 * created stay null. The comparison reports through the QelDebug queue, which the Queued helper
 * searches.
 */
#include "game/core/remote/RemoteDataHandler.h"
#include "RemoteFixture.h"
#include "base/Json.h"
#include "game/core/foundation/logging/QelDebug.h"

#include <gtest/gtest.h>

using namespace GameRemoteData;

namespace {

// Matches a part of any queued message. The queue is not emptied here, so text logged earlier
// counts as well and a check needs wording that just the expected message has.
bool Queued(std::string_view text) {
    for (const auto& entry : QelDebug::Queue())
        if (entry.logMessage.find(text) != std::string::npos) return true;
    return false;
}

Shared<RemoteData> SetWithRecords() {
    auto set = MakeShared<RemoteData>();
    set->comboBarData = MakeShared<RComboBarData>();
    set->comboBarData->comboTierListDefault = {ComboTier{}, ComboTier{}};
    set->comboBarData->comboTierListDefault[0].name = "Tier1";
    set->videoAdVisibility = MakeShared<RVideoAdVisibility>();
    // The two entries share an ID and differ in frequency, so a lookup that returns 1 must have
    // taken the first match.
    set->videoAdVisibility->videoAdProperty = {{.adID = "Lives", .frequency = 1}, {.adID = "Lives", .frequency = 2}};
    set->eventLifeListData = MakeShared<REventLifeDataList>();
    set->eventLifeListData->eventLifeDataList = {{.eventID = "FoodTruck"}};
    set->remoteStorageData = MakeShared<RRemoteStorageData>();
    set->remoteStorageData->levelCsvData.data = {
        FileInfo{RemoteDataType::Level, "W01_C01", "2", "levels/a.csv", FileExtension::csv}};
    set->leaderBoardData = MakeShared<RLeaderBoardData>();
    return set;
}

} // namespace

TEST(RemoteDataHandler, GettersShareTheInstalledRecordsSoLaterOverwritesShow) {
    auto set = SetWithRecords();
    RemoteDataHandler handler(set);
    auto held = handler.GetComboBarData();
    // Compares pointers, not contents: the handler returns the very objects that `set` holds, so a
    // change made through one is seen through the other.
    EXPECT_TRUE(handler.GetRemoteData() == set);
    EXPECT_TRUE(handler.GetLeaderBoardData() == set->leaderBoardData);
    // The name comes from type, cuisine, version and extension, here Level, W01_C01, 2 and csv.
    // The path levels/a.csv plays no part in it.
    EXPECT_EQ(handler.GetLevelCsvStorageData().data[0].FileName(), "Level_W01_C01_2.csv");
    EXPECT_FALSE(handler.GetLifeData()) << "an absent record comes back empty";
    // The getter itself does not throw for an absent record. The error comes from dereferencing
    // its empty result, so callers have to test it first.
    EXPECT_THROW((void)handler.GetLifeData()->maximumLives, NullReferenceError);
}

TEST(RemoteDataHandler, EveryComboBarCallerGetsACopyOfItsOwn) {
    auto set = SetWithRecords();
    RemoteDataHandler handler(set);
    auto first = handler.GetComboBarData();
    auto second = handler.GetComboBarData();
    EXPECT_EQ(ToJson(first), ToJson(second));
    // Changes an element inside the list, not just a member of the record. A copy that shared its
    // list would show "Changed" in `second` and in the installed set too.
    first.comboTierListDefault[0].name = "Changed";
    EXPECT_EQ(second.comboTierListDefault[0].name, "Tier1");
    EXPECT_EQ(set->comboBarData->comboTierListDefault[0].name, "Tier1");
}

TEST(RemoteDataHandler, OnlyStoreAndOffersToleratesAnAbsentSet) {
    RemoteDataHandler none(nullptr);
    EXPECT_FALSE(none.GetIAPData());
    // Without a set this getter builds an empty record, so callers can loop over the offers
    // without a null check. GetIAPData returns an empty pointer instead, and GetCuisineData
    // throws.
    auto offers = none.GetOffersData();
    ASSERT_TRUE(offers);
    EXPECT_TRUE(offers->offersData.empty());
    EXPECT_TRUE(offers->offerBundleData.empty());
    EXPECT_TRUE(RemoteDataHandler(SetWithRecords()).GetOffersData()) << "a set without an offers record";
    EXPECT_THROW(none.GetCuisineData(), NullReferenceError);

    // Setting a record on a handler without a set creates the set. GetCuisineData, which threw
    // just above, therefore now returns an empty pointer.
    none.SetLifeData(MakeShared<RLifeData>());
    EXPECT_TRUE(none.GetLifeData());
    EXPECT_FALSE(none.GetCuisineData());
}

TEST(RemoteDataHandler, LookupsTakeTheFirstMatchAndGiveNothingWithout) {
    RemoteDataHandler handler(SetWithRecords());
    ASSERT_TRUE(handler.GetAdProperty("Lives"));
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): asserted above
    EXPECT_EQ(handler.GetAdProperty("Lives")->frequency, 1);
    EXPECT_FALSE(handler.GetAdProperty("Gems"));
    EXPECT_TRUE(handler.GetEventLifeData("FoodTruck"));
    EXPECT_FALSE(handler.GetEventLifeData("foodtruck")) << "ids compare exactly";
}

TEST(RemoteDataHandler, ComparisonNamesDifferingRecordsButLeavesFiveOut) {
    remote_test::RemoteServices services;
    auto set = SetWithRecords();
    RemoteDataHandler handler(set);
    // Copies the pointers, so both sets share their records at first. To make a difference the
    // test must install a new record in `other`, because editing a shared one would change both
    // sides.
    auto other = MakeShared<RemoteData>(*set);
    other->leaderBoardData = MakeShared<RLeaderBoardData>();
    other->leaderBoardData->cuisineLeaderboard = {{.leaderboardName = "W01_C01"}};
    handler.CompareRemoteData(other);
    // The leaderboards differ by one entry at this point, yet no difference is reported: that
    // record is among those the comparison leaves out.
    EXPECT_TRUE(Queued("#RC - No Remote Config Differece found !!!"));

    // A default record has no tiers while the installed one has two, and this record does take
    // part in the comparison.
    other->comboBarData = MakeShared<RComboBarData>();
    handler.CompareRemoteData(other);
    EXPECT_TRUE(Queued("#RC - Found Difference \n "));
    EXPECT_TRUE(Queued("RComboBarData"));
    // Two null records count as equal and give an empty string. A differing pair gives the name of
    // the record type.
    EXPECT_EQ(RemoteDataHandler::CompareRemoteParameterData(set->lifeData, other->lifeData), "");
    EXPECT_EQ(RemoteDataHandler::CompareRemoteParameterData(set->comboBarData, other->comboBarData), "RComboBarData");
}
