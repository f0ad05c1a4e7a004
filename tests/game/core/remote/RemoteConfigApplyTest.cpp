/*
 * Checks when remote documents reach the shared config records, using scripted services instead of
 * a network. The Apply tests call SetFetchedData directly on a small set. The Launch tests go
 * through StartRemoteDataSetup, where the analytics answer or a wait limit releases the first
 * apply, and a restaurant screen opened after the fetch triggers the second. Documents in
 * `remote.active` can be read at once, while those in `remote.served` arrive with a fetch. The
 * controller works on the records that `set` points to, so the tests read results straight from
 * it. Active values count once the running app version has been recorded, which is why many tests
 * begin with ActivatedByThisVersion.
 */
#include "RemoteFixture.h"
#include "base/Json.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/remote/config/RemoteConfigController.h"
#include "game/core/remote/files/RemoteFilesDownloadController.h"
#include "game/online/services/device/AnalyticsServiceManager.h"
#include "platform/services/Analytics.h"

#include <gtest/gtest.h>

using namespace GameRemoteData;
using Kelvane::RemoteConfig::RemoteConfigHandler;

namespace {

// Creates just two records and leaves the other record pointers empty, which the test for absent
// records relies on. The built-in 5 lives differ from the 6, 7, 8 and 9 used in the documents, so
// an overwrite is visible.
Shared<RemoteData> SmallSet() {
    auto set = MakeShared<RemoteData>();
    set->lifeData = MakeShared<RLifeData>();
    set->lifeData->dataKey = "lifeData";
    set->lifeData->maximumLives.lifeValue = 5;
    set->lifeData->lifeRespawnTimer.time = 1800;
    set->lifeData->sinkAmount = {"Gems", 60};
    set->cuisineData = MakeShared<RCuisineData>();
    set->cuisineData->dataKey = "cuisineData";
    // Two entries here let a test tell replacement from merging: a document with one entry must
    // leave a count of 1, where appending would give 3 and updating by index would give 2.
    set->cuisineData->cuisineUnlockData = {{30, "W01_C01"}, {30, "W01_C02"}};
    set->cuisineData->endlessPatter.pattern = {1, 2, 3};
    return set;
}

// Members are built in this order, so the services exist before the controller component is
// created and are destroyed after the handles below them.
struct Apply : ::testing::Test {
    remote_test::RemoteServices services;
    Ref<RemoteConfigController> controller = Object::Create("RC")->AddComponent<RemoteConfigController>();
    Shared<RemoteData> set = SmallSet();

    void Overwrite() { controller->SetFetchedData(*set); }
};

} // namespace

TEST_F(Apply, ADocumentOverwritesOnlyTheFieldsItNamesInTheSharedRecord) {
    services.ActivatedByThisVersion();
    // Names one nested member. The respawn timer and the sink amount are not mentioned, so they
    // must keep 1800 and Gems.
    services.remote.active["lifeData"] = R"({"maximumLives":{"lifeValue":7}})";
    services.remote.active["cuisineData"] = R"({"cuisineUnlockData":[{"numberOfLevels":12,"cuisineID":"W02_C01"}]})";
    // A second pointer to the same record, taken before the apply. It would still show 5 if the
    // apply swapped in a new record instead of editing this one in place, and holders of a record
    // depend on seeing the change.
    Shared<RLifeData> heldEarlier = set->lifeData;
    Overwrite();
    EXPECT_EQ(heldEarlier->maximumLives.lifeValue, 7);
    EXPECT_EQ(heldEarlier->lifeRespawnTimer.time, 1800);
    EXPECT_EQ(heldEarlier->sinkAmount.currencyType, "Gems");
    EXPECT_EQ(heldEarlier->dataKey, "lifeData");
    ASSERT_EQ(set->cuisineData->cuisineUnlockData.Count(), 1) << "a named list is replaced whole";
    EXPECT_EQ(set->cuisineData->GetNumberOfLevels("W02_C01"), 12);
    // The document names another member of cuisineData, so the pattern keeps its three values.
    EXPECT_EQ(set->cuisineData->endlessPatter.pattern.Count(), 3);
}

TEST_F(Apply, ADocumentThatFailsPartWayLeavesItsRecordAsItWas) {
    services.ActivatedByThisVersion();
    // The valid lifeValue 9 comes before the text that stands where a number belongs. Reading
    // straight into the live record would leave 9 behind, so the apply has to be all or nothing
    // for each record.
    const std::string broken = R"({"maximumLives":{"lifeValue":9},"lifeRespawnTimer":{"time":"soon"}})";
    services.remote.active["lifeData"] = broken;
    services.remote.active["cuisineData"] = R"({"endlessPatter":{"pattern":[4]}})";
    // Comparing the whole record as JSON catches a partial change in any field it writes, not just
    // in the two named by the document.
    std::string before = ToJson(*set->lifeData);
    Overwrite();
    EXPECT_EQ(ToJson(*set->lifeData), before);
    EXPECT_TRUE(services.Logged("Set Remote Data Fails : lifeData = " + broken));
    EXPECT_EQ(set->cuisineData->endlessPatter.pattern, List<int>{4}) << "the other records are still overwritten";
}

TEST_F(Apply, EmptyTextMalformedTextAndAbsentRecordsAreLoggedAndSkipped) {
    services.ActivatedByThisVersion();
    services.remote.active["lifeData"] = "";
    services.remote.active["cuisineData"] = "{not json";
    Overwrite();
    EXPECT_EQ(set->lifeData->maximumLives.lifeValue, 5);
    EXPECT_EQ(set->cuisineData->cuisineUnlockData.Count(), 2);
    // Empty text has a message of its own. Malformed text and an absent record share the other
    // message, which repeats the document after the equals sign.
    EXPECT_TRUE(services.Logged("Fetch Data Is Null Or Empty : lifeData "));
    EXPECT_TRUE(services.Logged("Set Remote Data Fails : cuisineData = {not json"));
    EXPECT_TRUE(services.Logged("Set Remote Data Fails : levelData =  ")) << "an absent record cannot be read";
}

TEST_F(Apply, ValuesActivatedByAnotherAppVersionAreNeverApplied) {
    services.remote.active["lifeData"] = R"({"maximumLives":{"lifeValue":7}})";
    Overwrite();
    EXPECT_EQ(set->lifeData->maximumLives.lifeValue, 5) << "no version recorded";
    // The preference holds a version string rather than a flag, so an app update invalidates
    // earlier values without anything having to clear them.
    services.preferences.SetString("IsLastFetchValueOfCurrentAppVersion", "1.2.2");
    Overwrite();
    EXPECT_EQ(set->lifeData->maximumLives.lifeValue, 5) << "an older version's values";
    // Passing false writes nothing, so the stored string stays 1.2.2. Passing true records the
    // running version, and the same active document that was ignored twice then raises lives from
    // 5 to 7.
    RemoteConfigHandler::SetIsLastFetchValueOfCurrentAppVersion(false);
    EXPECT_EQ(services.preferences.GetString("IsLastFetchValueOfCurrentAppVersion"), "1.2.2");
    RemoteConfigHandler::SetIsLastFetchValueOfCurrentAppVersion(true);
    Overwrite();
    EXPECT_EQ(set->lifeData->maximumLives.lifeValue, 7);
}

namespace {

/// An analytics back end whose dependency check answers as told, or never.
class ScriptedAnalytics : public platform::AnalyticsService {
public:
    // Keeps the completion so that a test picks the moment and the result. It is empty until
    // CheckDependencies has run, and calling an empty std::function throws, so Start has to come
    // first.
    std::function<void(bool, const std::string&)> answer;
    void CheckDependencies(std::function<void(bool, const std::string&)> onDone) override {
        answer = std::move(onDone);
    }
    void LogEvent(std::string_view, platform::EventParameters) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
    void Poll() override {}
};

struct Launch : Apply {
    ScriptedAnalytics analytics;
    // One entry for each callback, holding its argument: false comes from the start-up apply and
    // true from the one at the restaurant screen, so {false, true} is a complete launch.
    std::vector<bool> raised;
    Lifetime alive; // the callback and the analytics service end with the test
    // A destructor body runs before the members are destroyed, so the manager is reset while
    // `analytics` still exists.
    ~Launch() override { AnalyticsServiceManager::Reset(); }

    // Installs the records and the callback before the set-up starts, so that the first raise is
    // not missed. When it returns, `analytics.answer` is filled and a test may call it straight
    // away.
    void Start() {
        com::tarvo::qel::backend::data::RemoteConfigControllerData data;
        data.remoteData = set;
        controller->SetBuiltInData(data);
        RemoteConfigController::RegisterRemoteDataFetchedCallback(
            Delegate<bool>(alive, [this](bool done) { raised.push_back(done); }));
        AnalyticsServiceManager::InitAnalyticsService(analytics);
        controller->StartRemoteDataSetup();
    }
};

} // namespace

TEST_F(Launch, EarlierValuesApplyAtStartUpAndThisLaunchsAtTheFirstRestaurantScreenAfterTheFetch) {
    services.ActivatedByThisVersion();
    // Built-in 5, active 6 and served 8 all differ, so the number of lives tells which source was
    // applied last.
    services.remote.active["lifeData"] = R"({"maximumLives":{"lifeValue":6}})";
    services.remote.served["lifeData"] = R"({"maximumLives":{"lifeValue":8}})";
    Start();
    services.Frames(3);
    EXPECT_TRUE(raised.empty()) << "waits for the back end";
    analytics.answer(true, "Available");
    services.Frames(2);
    ASSERT_EQ(raised, std::vector<bool>{false});
    EXPECT_TRUE(RemoteConfigController::pIsReadyToUse);
    EXPECT_EQ(set->lifeData->maximumLives.lifeValue, 6);

    // A screen change before the fetch ends is dropped, not remembered: when the fetch finishes a
    // few frames later, lives stay at 6 until the restaurant screen is opened again.
    controller->OnPreScreenChanged(Screens::Resturant);
    EXPECT_EQ(raised.size(), 1u) << "the fetch has not finished";
    services.Frames(3);
    ASSERT_TRUE(RemoteConfigHandler::SharedInstance()->isDone);
    EXPECT_EQ(set->lifeData->maximumLives.lifeValue, 6) << "fetched values wait for the restaurant screen";
    controller->OnPreScreenChanged(Screens::World);
    EXPECT_EQ(raised.size(), 1u);
    controller->OnPreScreenChanged(Screens::Resturant);
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
    EXPECT_EQ(set->lifeData->maximumLives.lifeValue, 8);
    controller->OnPreScreenChanged(Screens::Resturant);
    EXPECT_EQ(raised.size(), 2u) << "once a launch";
    EXPECT_EQ(services.remote.fetches, 1);
}

TEST_F(Launch, ABackEndThatFailsOrNeverAnswersDoesNotHoldStartUp) {
    Start();
    // A negative answer releases start-up just as a positive one does, and the fetch is still made
    // once.
    analytics.answer(false, "UnavailableOther");
    services.Frames(2);
    EXPECT_EQ(raised, std::vector<bool>{false});
    EXPECT_EQ(services.remote.fetches, 1);
}

TEST_F(Launch, StartUpGoesOnAfterTheWaitLimitWhenTheBackEndIsSilent) {
    Start();
    // 36 steps of 0.25 add up to 9 and eight more make 11, so the wait limit has to fall between
    // the two. A limit moved out of that range breaks one of the checks.
    services.Frames(9 * 4, 0.25f);
    EXPECT_TRUE(raised.empty());
    services.Frames(2 * 4, 0.25f);
    EXPECT_EQ(raised, std::vector<bool>{false});
}

TEST_F(Launch, AFailedFetchEndsTheLaunchOnEarlierValuesAndIsReportedToTheLogServer) {
    services.remote.failFetch = true;
    services.remote.served["lifeData"] = R"({"maximumLives":{"lifeValue":8}})";
    Start();
    analytics.answer(true, "Available");
    services.Frames(5);
    // A failed fetch also sets isDone. The restaurant screen therefore still raises true, although
    // no new values arrived and lives stay at the built-in 5.
    ASSERT_TRUE(RemoteConfigHandler::SharedInstance()->isDone);
    controller->OnPreScreenChanged(Screens::Resturant);
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
    EXPECT_EQ(set->lifeData->maximumLives.lifeValue, 5);
    // The version is not recorded after a failure, so whatever is active is not taken for values
    // fetched by this version.
    EXPECT_FALSE(services.preferences.HasKey("IsLastFetchValueOfCurrentAppVersion"));
    // Looks through all request bodies, since the report need not be the first or last request
    // sent.
    bool posted = false;
    for (const auto& request : services.http.sent)
        posted =
            posted || request.body.find("Fetch Fails : status Failure : reason no connection") != std::string::npos;
    EXPECT_TRUE(posted);
}

TEST_F(Launch, TheLazyApplyStartsTheRemoteFileDownloadsOfTheAppliedLists) {
    set->remoteStorageData = MakeShared<RRemoteStorageData>();
    set->remoteStorageData->dataKey = "remoteStorageData";
    // The stored name is put together from these members: type 2 appears as DailyChallenge, then
    // come the cuisine, version 4 and the json extension, giving DailyChallenge_W01_C01_4.json.
    services.remote.served["remoteStorageData"] =
        R"({"dcStorageData":{"data":[{"remoteDataType":2,"cuisineID":"W01_C01","versionID":"4","url":"http://cdn.test/dc.json","fileExtension":4}]}})";
    auto holder = Object::Create("ThirdParty")->AddComponent<ThirdPartyController>();
    auto files = Object::Create("Files")->AddComponent<RemoteFilesDownloadController>();
    auto host = std::make_shared<remote_test::MemoryHost>();
    files->SetHost(host);
    holder->_remoteFilesDownloadManager = files;
    // `files` is attached to this holder alone, so the test stops here if Instance() returns
    // another one.
    ASSERT_TRUE(ThirdPartyController::Instance() == holder);
    Start();
    analytics.answer(true, "Available");
    services.Frames(6);
    // Set-up and fetch are over by now, yet nothing is stored: the fetched list has no effect
    // until the restaurant screen applies it.
    EXPECT_TRUE(host->stored.empty());
    controller->OnPreScreenChanged(Screens::Resturant);
    services.Frames(4);
    EXPECT_TRUE(host->stored.contains("DailyChallenge_W01_C01_4.json"));
}

TEST_F(Launch, ABuildOnItsBaseDataFetchesNothingAndStartsOnEarlierValues) {
    auto settings = Object::Create("DevSettings");
    // Must be set before Start so that the set-up sees it. The flag suppresses the fetch and the
    // later apply, but values that are already active still replace the built-in ones, hence 6 and
    // not 5.
    settings->AddComponent<DevSettings>()->data.useBaseData = true;
    services.ActivatedByThisVersion();
    services.remote.active["lifeData"] = R"({"maximumLives":{"lifeValue":6}})";
    Start();
    analytics.answer(true, "Available");
    services.Frames(4);
    EXPECT_EQ(raised, std::vector<bool>{false});
    EXPECT_EQ(set->lifeData->maximumLives.lifeValue, 6);
    EXPECT_EQ(services.remote.fetches, 0);
    controller->OnPreScreenChanged(Screens::Resturant);
    services.Frames(4);
    EXPECT_EQ(raised.size(), 1u) << "no lazy apply";
    DestroyImmediate(settings);
}

TEST_F(Launch, BuiltInRecordsGivenAsAReaderAreReadOnceWhenTheSetUpStarts) {
    int reads = 0;
    // Passes a function instead of the data and skips Start, which would install the set outright.
    // The counter is captured by reference, so each call of the reader shows in `reads`.
    controller->SetBuiltInData([this, &reads] {
        ++reads;
        com::tarvo::qel::backend::data::RemoteConfigControllerData data;
        data.remoteData = set;
        return data;
    });
    services.Frames(2);
    EXPECT_EQ(reads, 0) << "nothing reads them as the game launches";
    AnalyticsServiceManager::InitAnalyticsService(analytics);
    controller->StartRemoteDataSetup();
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(controller->InstalledData() == set) << "installed as if handed in outright";
    // Asking for the data afterwards returns the same set without calling the reader again, so the
    // count stays at 1.
    EXPECT_TRUE(controller->remoteConfigControllerData().remoteData == set);
    EXPECT_EQ(reads, 1);
}
