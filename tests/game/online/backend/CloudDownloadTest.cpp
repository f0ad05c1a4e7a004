/*
 * Runs the cloud-save controller against scripted HTTP answers and checks when it counts as logged
 * in, when it gives up and when it may upload. Script fixes the answers, StartAuthentication
 * begins the login, and the frames that follow let the login and the download take their turns.
 * The results are read from the requests sent and from the static login state. The last test needs
 * no controller and puts pairs of local and cloud figures straight through the silent decision.
 */
#include "engine/core/Engine.h"
#include "game/core/persistence/PlayerStateFixture.h"
#include "game/online/backend/CloudDataCompare.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/backend/GlobalConfigData.h"
#include "game/online/backend/ServiceConfig.h"

#include <gtest/gtest.h>

using com::tarvo::qel::server::common::ServiceConfig;
using com::tarvo::qel::server::core::AsyncLoginController;
using com::tarvo::qel::server::core::CloudDataCompare;
using com::tarvo::qel::server::core::CloudSaveController;
using com::tarvo::qel::server::login::LoginType;
using SyncState = AsyncLoginController::DataSyncState;

namespace {

/// The controller over a scripted backend: the login answers with a record, the download as each case says.
class CloudDownload : public player_state_testing::PlayerStateTest {
protected:
    CloudDownload() {
        // The address is set before the launch and before the controller exists. Requests go to
        // the scripted client, so the host need not exist.
        com::tarvo::qel::init::GlobalConfigData::Instance().liveServerUrl = "http://backend.test/";
        Launch();
        holder2 = Object::Create("CloudSave");
        controller = holder2->AddComponent<CloudSaveController>();
    }
    ~CloudDownload() override { DestroyImmediate(holder2); }

    // Sets the status and the body by the kind of request. Requests that are neither a login nor
    // the download succeed with an empty list, so an upload made by mistake would go through and
    // show up in the count.
    void Script(int loginStatus, int dataStatus, std::string dataBody) {
        services.http.answer = [=](const platform::HttpRequest& r) {
            if (r.url.find("login/") != std::string::npos) return loginStatus;
            // The match is on the end of the address, because the upload's address goes on after
            // api/player/data and must not get the download's status.
            if (r.url.ends_with("api/player/data")) return dataStatus;
            return 200;
        };
        services.http.body = [dataBody](const platform::HttpRequest& r) {
            if (r.url.find("login/") != std::string::npos)
                return std::string(R"({"data":{"ConnectAccessToken":"t0k3n","_id":"u1","lastLoginType":""}})");
            if (r.url.ends_with("api/player/data")) return dataBody;
            return std::string(R"({"data":[]})");
        };
    }
    // Counts by part of the address, so "api/player/data" includes uploads made below that path as
    // well as the download.
    int Sent(std::string_view part) const {
        return static_cast<int>(
            std::count_if(services.http.sent.begin(), services.http.sent.end(),
                          [&](const platform::HttpRequest& r) { return r.url.find(part) != std::string::npos; }));
    }
    void Frames(int count) { services.RunFrames(count); }

    Ref<Object> holder2;
    Ref<CloudSaveController> controller;
};

} // namespace

TEST_F(CloudDownload, AFailedGarbledOrUnansweredDownloadNeverUploads) {
    struct Case {
        int status;
        std::string body;
    };
    // The cases are a server error, no answer at all, an empty body, text that is not JSON, and
    // data that is null or an object where a list is expected.
    const Case cases[] = {
        {500, R"({"message":"down"})"}, {0, ""}, {200, ""}, {200, "not json"}, {200, R"({"data":null})"},
        {200, R"({"data":{}})"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        services.http.sent.clear();
        Script(200, c.status, c.body);
        // The same controller serves all the cases, so each one also shows that the failure before
        // it did not block a new login.
        controller->StartAuthentication(LoginType::Auto, true);
        Frames(4);
        // A count of one is the download alone: it is not repeated, and no upload below the same
        // path follows it.
        EXPECT_EQ(Sent("api/player/data"), 1);
        EXPECT_EQ(Sent("multiple-data"), 0);
        EXPECT_TRUE(ServiceConfig::ConnectAccessToken.empty()) << "the token is dropped";
        EXPECT_FALSE(CloudSaveController::IsLoggedIn());
        EXPECT_EQ(AsyncLoginController::GetDataSyncState(), SyncState::SyncFailed);
        // Without the token a later save is refused too, so the local game cannot replace a cloud
        // copy that was never read.
        EXPECT_FALSE(CloudSaveController::SendGameDataToCloud(false));
    }
}

TEST_F(CloudDownload, AListWithoutTheSaveCreatesTheCloudCopy) {
    // The list is valid but has no entry for the save itself. This is a real answer, unlike the
    // failures above, so creating the copy cannot overwrite a save that went unseen.
    Script(200, 200, R"({"data":[{"key":"GEM","value":"5"}]})");
    controller->StartAuthentication(LoginType::Auto, true);
    Frames(4);
    EXPECT_EQ(Sent("create-multiple-data"), 1);
    EXPECT_TRUE(CloudSaveController::IsLoggedIn());
}

TEST_F(CloudDownload, ASilentLoginTriesThreeTimesThenAcceptsANewAttempt) {
    Script(500, 200, R"({"data":[]})");
    controller->StartAuthentication(LoginType::Auto, true);
    Frames(6);
    // One call makes all three attempts by itself while the frames run.
    EXPECT_EQ(Sent("login/device"), 3);
    EXPECT_EQ(AsyncLoginController::GetDataSyncState(), SyncState::SyncFailed);
    EXPECT_FALSE(CloudSaveController::IsReadyToUse) << "a silent failure only sets the state";
    controller->StartAuthentication(LoginType::Auto, true);
    // The fourth request is sent within the call, before any frame, so the used-up attempts do not
    // count against the new login.
    EXPECT_EQ(Sent("login/device"), 4);
}

TEST_F(CloudDownload, AnAccountOfTheDeviceAsksForTheGuestConfirmation) {
    Script(200, 200, R"({"data":[]})");
    // Replaces only the bodies and keeps the scripted statuses. The login now names an earlier
    // account type, where the usual script leaves it empty.
    services.http.body = [](const platform::HttpRequest&) {
        return std::string(R"({"data":{"ConnectAccessToken":"t","_id":"u","lastLoginType":"facebook"}})");
    };
    controller->StartAuthentication(LoginType::Auto, true);
    Frames(3);
    auto& logins = controller->LoginController();
    ASSERT_TRUE(logins.IsGuestConfirmationShown());
    EXPECT_FALSE(CloudSaveController::IsLoggedIn());
    // Nothing is downloaded while the question is open.
    EXPECT_EQ(Sent("api/player/data"), 0);

    logins.ConfirmGuestConfirmation();
    EXPECT_TRUE(ServiceConfig::ConnectAccessToken.empty()) << "no account login followed, so the next one is free";
    EXPECT_EQ(AsyncLoginController::GetDataSyncState(), SyncState::SyncFailed);
}

TEST_F(CloudDownload, TheBalancesOfTheStoreOverrideTheSave) {
    GameData save;
    save.economyData->commonSetNewValueMethod("Overall_Gem", 10);
    save.economyData->commonSetNewValueMethod("Overall_BankNotes", 4);
    // Keys must match exactly, so "gem" does not replace the 85. A value that is not a number
    // leaves the 4 bank notes alone, and WORLD1_CURRENCY goes to the world with index 0.
    CloudSaveController::OverrideGameData(
        save, {{"GEM", "85"}, {"gem", "1"}, {"BANK_NOTE", "many"}, {"WORLD1_CURRENCY", "7"}});
    EXPECT_EQ(save.economyData->GetOverallGems(), 85);
    EXPECT_EQ(save.economyData->GetWorldBankNotes(), 4);
    EXPECT_EQ(save.economyData->GetWorldCoins(0), 7);
}

TEST(CloudDecision, TheSilentRule) {
    using Outcome = CloudDataCompare::Outcome;
    // Default thresholds: 50 gems, 3 levels, 10 bank notes.
    struct Case {
        CloudDataCompare::Figures local, cloud;
        bool forceUpdate;
        Outcome outcome;
    };
    // Reaching a limit is enough to ask: 150 against 100 gems is a difference of 50 and asks, 149
    // stays local. An all-zero local save takes a cloud copy that holds anything, and keeps itself
    // if both are zero. A forced update asks even when the figures are equal.
    const Case cases[] = {
        {{100, 0, 2, 0}, {150, 0, 2, 0}, false, Outcome::Ask},
        {{100, 0, 2, 0}, {149, 0, 2, 0}, false, Outcome::Local},
        {{100, 0, 2, 0}, {100, 0, 5, 0}, false, Outcome::Ask},
        {{100, 0, 2, 0}, {100, 10, 2, 0}, false, Outcome::Ask},
        {{100, 0, 2, 0}, {100, 0, 2, 1}, false, Outcome::Ask},
        {{0, 0, 0, 0}, {0, 0, 0, 1}, false, Outcome::Cloud},
        {{0, 0, 0, 0}, {0, 0, 4, 0}, false, Outcome::Cloud},
        {{0, 0, 0, 0}, {0, 0, 0, 0}, false, Outcome::Local},
        {{100, 0, 2, 0}, {100, 0, 2, 0}, true, Outcome::Ask},
        // A fresh save with its starting gems beside a copy of one played level: the player chooses.
        {{50, 0, 0, 0}, {50, 0, 1, 0}, false, Outcome::Ask},
        {{50, 0, 0, 0}, {60, 0, 0, 0}, false, Outcome::Local},
    };
    foundation_test::Services services;
    for (const auto& c : cases)
        EXPECT_EQ(CloudDataCompare::SilentOutcome(c.local, c.cloud, c.forceUpdate), c.outcome)
            << c.local.gems << "/" << c.cloud.gems << " levels " << c.local.levels << "/" << c.cloud.levels;
}
