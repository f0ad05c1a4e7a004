/*
 * Checks the lookup rules of the remote data records: thresholds, clamping, fallbacks, duplicate
 * entries, level ranges and the defaults that JSON overlays leave alone. Most tests fill a record
 * by hand or overlay a short document, then query it directly. Where a query depends on unlocked
 * levels, a SetProgress is passed in, and RemoteServices is created only where a logged message
 * has to be seen.
 */
#include "RemoteFixture.h"
#include "base/Text.h"
#include "game/core/remote/RemoteData.h"
#include "game/core/remote/files/AllCuisineInfoData.h"

#include <gtest/gtest.h>

using namespace GameRemoteData;

TEST(RemoteRecords, FameLevelsAndNextThresholds) {
    CuisineFame fame{"W01_C01", {10, 20, 30, 40, 50}};
    struct Case {
        int value, level, next;
    };
    // The level is the number of thresholds reached, with the threshold itself counting: 45 has
    // passed 10, 20, 30 and 40, so it is level 4 and 50 comes next. From 50 upwards nothing is
    // left to reach, and the next value is -1.
    for (auto c :
         {Case{9, 0, 10}, Case{10, 1, 20}, Case{45, 4, 50}, Case{49, 4, 50}, Case{50, 5, -1}, Case{500, 5, -1}}) {
        EXPECT_EQ(fame.GetThresholdFor(c.value), c.level) << c.value;
        EXPECT_EQ(fame.GetNextRequiredValue(c.value), c.next) << c.value;
    }
    // A record without thresholds answers 0 to both questions, so its next value differs from the
    // -1 that marks a finished list.
    CuisineFame undefined;
    EXPECT_EQ(undefined.GetThresholdFor(100), 0);
    EXPECT_EQ(undefined.GetNextRequiredValue(100), 0);
}

TEST(RemoteRecords, TrashValueIsTheCuisinesOrTheDefaultClamped) {
    RCuisineData::TrashData trash;
    // The first two values lie outside 0 to 1 and come back as 1 and 0. W01_C03 is listed twice
    // and its first entry, 0.3, wins. W02_C01 is not listed and gets the default of 0.5.
    trash.trashDataList = {{1.7f, "W01_C01"}, {-0.2f, "W01_C02"}, {0.3f, "W01_C03"}, {0.9f, "W01_C03"}};
    EXPECT_FLOAT_EQ(trash.GetCuisineTrashItemValue("W01_C01"), 1);
    EXPECT_FLOAT_EQ(trash.GetCuisineTrashItemValue("W01_C02"), 0);
    EXPECT_FLOAT_EQ(trash.GetCuisineTrashItemValue("W01_C03"), 0.3f);
    EXPECT_FLOAT_EQ(trash.GetCuisineTrashItemValue("W02_C01"), 0.5f);
    // The default is clamped like the listed values, so 3 comes back as 1.
    trash.defaultTrashValue = 3;
    EXPECT_FLOAT_EQ(trash.GetCuisineTrashItemValue("W02_C01"), 1);
}

TEST(RemoteRecords, CutoffFallbackIsNotPartOfTheDocument) {
    RCuisineData cuisine;
    // The document offers a defaultCutoffValue of 5, but the overlay ignores it: a cuisine without
    // an entry still gets 900. Writing the record leaves the name out as well, so the fallback can
    // be changed only in code.
    FromJsonOverlay(cuisine, R"({"deliveryAdCutoffValueData":{"defaultCutoffValue":5,
        "cutoffTimesList":[{"upgradeMarketAdCutoffTime":1200,"cuisineID":"W01_C01"}]}})");
    EXPECT_FLOAT_EQ(cuisine.deliveryAdCutoffValueData.GetUpgradeMarketAdCutoffTime("W01_C01"), 1200);
    EXPECT_FLOAT_EQ(cuisine.deliveryAdCutoffValueData.GetUpgradeMarketAdCutoffTime("W01_C02"), 900);
    EXPECT_EQ(ToJson(cuisine.deliveryAdCutoffValueData).find("defaultCutoffValue"), std::string::npos);
}

TEST(RemoteRecords, LevelCountsVersionNumbersAndLinks) {
    RCuisineData cuisine;
    // With two entries for one cuisine the first counts, giving 30 and not 12. An unknown cuisine
    // gives -1, which callers must tell apart from a real number of levels.
    cuisine.cuisineUnlockData = {{30, "W01_C01"}, {12, "W01_C01"}};
    EXPECT_EQ(cuisine.GetNumberOfLevels("W01_C01"), 30);
    EXPECT_EQ(cuisine.GetNumberOfLevels("W02_C01"), -1);

    struct Case {
        const char* key;
        int number;
    };
    auto version = [](const char* key) {
        RVersionKeyData data;
        data.versionKey = key;
        return data;
    };
    // The number is the part after the last underscore, so "cfg_1_7" gives 7, and a key without an
    // underscore is read whole. An empty key is 0, but a last part that is no number throws
    // instead of falling back to 0.
    for (auto c : {Case{"", 0}, Case{"cfg_1_7", 7}, Case{"config_12", 12}, Case{"42", 42}})
        EXPECT_EQ(version(c.key).GetNumberFromVersionKey(), c.number) << c.key;
    EXPECT_THROW(version("cfg_x").GetNumberFromVersionKey(), FormatError);

    RAssetBundlesLinkData links;
    // An entry with an empty link is treated like a missing group: both return the fallback passed
    // by the caller.
    links.assetBundleGroups = {{"common", ""}, {"W01_C02", "https://cdn.test/w01c02/"}};
    EXPECT_EQ(links.GetLinkFor("W01_C02", "bundles/"), "https://cdn.test/w01c02/");
    EXPECT_EQ(links.GetLinkFor("common", "bundles/"), "bundles/");
    EXPECT_EQ(links.GetLinkFor("W02_C01", "bundles/"), "bundles/");

    RLifeData life;
    life.maximumLives.lifeValue = 5;
    life.sinkAmount.currencyType = "Gems";
    EXPECT_EQ(life.Debug(), "MaxLives5/ sinkamount Gems");
}

TEST(RemoteRecords, CustomerOverridesReplaceBaseKindsInTheFirstRangeThatHolds) {
    remote_test::SetProgress progress;
    progress.unlocked = {"W01_C01_L001", "W01_C01_L002"};
    auto kind = [](CustomerType type, float patience) {
        CustomerTypeData c;
        c.customerTypeName = type;
        c.basePatience = patience;
        return c;
    };
    RCustomerTypeData data;
    data.customerList = {kind(CustomerType::NORMAL, 100), kind(CustomerType::VIP, 80)};
    // With L001 and L002 unlocked, the first range has equal ends and fails, while the second and
    // third both hold, so the second is used. Its LOYAL entry matches no base kind and is dropped,
    // and of its two VIP entries the first, with patience 3, replaces the base VIP. NORMAL has no
    // override there and keeps 100.
    data.customerOverrideDataForLevelRange = {
        {{"W01_C01_L002", "W01_C01_L002"}, {kind(CustomerType::NORMAL, 1)}},
        {{"W01_C01_L001", "W01_C01_L005"},
         {kind(CustomerType::LOYAL, 2), kind(CustomerType::VIP, 3), kind(CustomerType::VIP, 4)}},
        {{"W01_C01_L002", "W01_C01_L005"}, {kind(CustomerType::NORMAL, 5)}}};
    auto result = data.CheckForOverrideData(progress);
    ASSERT_EQ(result.Count(), 2);
    EXPECT_EQ(result[0].basePatience, 100) << "equal ends hold nothing; the first holding range wins";
    EXPECT_EQ(result[1].basePatience, 3);

    // Unlocking L005 ends both ranges that held before. With no range left, the base list comes
    // back unchanged.
    progress.unlocked.push_back("W01_C01_L005");
    EXPECT_EQ(ToJson(data.CheckForOverrideData(progress)), ToJson(data.customerList));
}

TEST(RemoteRecords, UnlockQueriesFollowTheSwitchesAndTheProgress) {
    remote_test::RemoteServices services;
    remote_test::SetProgress progress;
    progress.unlocked = {"W01_C01_L003"};

    RForceEnableButtonData buttons;
    buttons.enableFeature = true;
    // Inbox is enabled through its L003 entry although its other level is still locked. Spin is
    // listed but locked, and Store is not listed; both give false.
    buttons.forceEnableButtonList = {{"Inbox", "W01_C01_L003"}, {"Inbox", "W01_C01_L009"}, {"Spin", "W01_C01_L009"}};
    EXPECT_TRUE(buttons.ShouldEnableButtonForcefully("Inbox", progress));
    EXPECT_FALSE(buttons.ShouldEnableButtonForcefully("Spin", progress));
    EXPECT_FALSE(buttons.ShouldEnableButtonForcefully("Store", progress));
    buttons.enableFeature = false;
    EXPECT_FALSE(buttons.ShouldEnableButtonForcefully("Inbox", progress));

    RCTAUnlockControl cta;
    EXPECT_FALSE(cta.CheckCTAUnlockID("W01_C01_L003", progress)) << "switched off";
    cta.isFeatureEanble = true;
    EXPECT_TRUE(cta.CheckCTAUnlockID("W01_C01_L003", progress));
    EXPECT_FALSE(cta.CheckCTAUnlockID("W01_C01_L004", progress));
    EXPECT_FALSE(cta.CheckCTAUnlockID("", progress));
    // "L3" makes SetProgress throw, and the query catches that, logs it and answers true. The
    // empty id would make it throw too, yet the answer above is false, so an empty id is turned
    // away before the progress is asked.
    EXPECT_TRUE(cta.CheckCTAUnlockID("L3", progress)) << "a malformed id counts as unlocked";
    EXPECT_TRUE(services.Logged("The level ID is invalid => malformed level id"));

    RAnticipationData anticipation;
    // An entry needs both its switch and its unlocked level: Achievement shares the level with
    // ChefStreak but is switched off, and DailyChallenge has no entry.
    anticipation.featureAnticipationInfo = {{FeatureName::ChefStreak, true, "W01_C01_L003"},
                                            {FeatureName::Achievement, false, "W01_C01_L003"}};
    EXPECT_TRUE(anticipation.GetFeatureAnticipationStatus(FeatureName::ChefStreak, progress));
    EXPECT_FALSE(anticipation.GetFeatureAnticipationStatus(FeatureName::Achievement, progress));
    EXPECT_FALSE(anticipation.GetFeatureAnticipationStatus(FeatureName::DailyChallenge, progress));

    // Both ends of InRange belong to the range. With None the bounds are ignored, so 99 passes
    // between 2 and 4.
    RangeCondition range{2, CompareCondition::InRange, 4};
    EXPECT_TRUE(range.CheckRange(2));
    EXPECT_TRUE(range.CheckRange(4));
    EXPECT_FALSE(range.CheckRange(5));
    EXPECT_TRUE((RangeCondition{2, CompareCondition::None, 4}).CheckRange(99));
    // The booster is active from its start level until its end level is unlocked; here L003 is
    // unlocked and L006 is not.
    DTBoosterCuisineConfig booster{"W01_C01", true, "W01_C01_L003", "W01_C01_L006"};
    EXPECT_TRUE(booster.CheckBoosterActiveForCuisine(progress));
}

TEST(RemoteRecords, ConstructorDefaultsSurviveDocumentsThatLeaveThemOut) {
    Pantrova::EventSystem::RDideziviEventProgression carnival;
    // An overlay writes just the members the document names, so EventName and KeyName keep the
    // values set by the constructor.
    FromJsonOverlay(carnival, R"({"Checkpoint":3,"KeyPricing":[{"KeyProductID":"key"}]})");
    EXPECT_EQ(carnival.Checkpoint, 3);
    EXPECT_EQ(carnival.EventName, "FoodTruck");
    EXPECT_EQ(carnival.KeyName, "Event key");
    // Finding the text at position 0 pins the order of the output: dataKey has to be written
    // before the record's own members.
    EXPECT_EQ(ToJson(carnival).find(R"({"dataKey":"","Checkpoint":3)"), 0u) << "base fields come first";

    ROffersData offers;
    // The document below has no offerBundleData, so the entry put in here has to survive the
    // overlay.
    offers.offerBundleData = {{"offers/starter"}};
    FromJsonOverlay(offers, R"({"offersData":[{"offerID":"a"}]})");
    EXPECT_EQ(offers.offerBundleData.Count(), 1);
    EXPECT_EQ(offers.offersData[0].ProductId(), "");

    EXPECT_TRUE(RStreakAdRewards{}.streakRewards.empty());
    EXPECT_EQ(StreakAdReward{}.rewards.Count(), 4);
    EXPECT_EQ(RServerLogData::New().isFeatureEnable, true);
    EXPECT_EQ(RServerLogData{}.LogServerUrl(), "") << "no default endpoint without the services";
}

TEST(RemoteRecords, TheWorldListGroupsCuisinesByWorldOnce) {
    RCuisineData cuisines;
    cuisines.cuisineUnlockData = {{30, "W01_C01"}, {25, "W01_C02"}, {25, "W01_C02"}, {40, "W02_C01"}};
    // Turns an id into zero-based indices: "W01_C02" gives world 0 and cuisine 1.
    auto parse = [](const std::string& id, int& world, int& cuisine) {
        world = ParseInt(id.substr(1, 2)) - 1;
        cuisine = ParseInt(id.substr(5, 2)) - 1;
        return true;
    };
    AllCuisineInfoData::AllCuisineInfo info;
    info.ConstructAllWorldCuisineList(cuisines, parse);
    ASSERT_EQ(info._allCuisineList.Count(), 2);
    EXPECT_EQ(info._allCuisineList[0].worldID, "W01");
    EXPECT_EQ(info._allCuisineList[0].cuisineList.Count(), 2);
    EXPECT_EQ(info._allCuisineList[1].cuisineList[0].cuisineID, "W02_C01");
    EXPECT_EQ(info._allCuisineList[1].cuisineList[0].totalLevels, 40);

    RCuisineData gap;
    // The only cuisine belongs to the second world, so its world index is 1 while the list has no
    // first world yet. Worlds must therefore appear in order without gaps, or building the list
    // throws.
    gap.cuisineUnlockData = {{30, "W02_C01"}};
    AllCuisineInfoData::AllCuisineInfo broken;
    EXPECT_THROW(broken.ConstructAllWorldCuisineList(gap, parse), IndexError);
}
