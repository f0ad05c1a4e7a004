#pragma once
#include "engine/core/Engine.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/PlayerStateFixture.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/backend/GlobalConfigData.h"
#include "game/online/backend/ServiceConfig.h"
#include "local/server/LocalServer.h"
#include "local/services/SignInTokens.h"
#include "platform/files/AtomicFile.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/Reachability.h"
#include "platform/services/ServiceControl.h"

#include "support/WaitLimit.h"
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace backend_test {

using com::tarvo::qel::server::common::ServiceConfig;
using com::tarvo::qel::server::core::AsyncLoginController;
using com::tarvo::qel::server::core::CloudSaveController;
using SyncState = AsyncLoginController::DataSyncState;

/// The game's save and cloud-save controller against a local server in this process, over real HTTP, with the
/// errors logged.
class BackendTest : public player_state_testing::PlayerStateTest {
protected:
    BackendTest() {
        // A new game: nothing of an earlier one's login is held.
        ServiceConfig::ConnectAccessToken.clear();
        ServiceConfig::ServerUserId.clear();
        ServiceConfig::isCloudDataCompareDone = false;
        ServiceConfig::LastLoginTypeForDevice.clear();
        AsyncLoginController::dataSyncState = SyncState::None;
        AsyncLoginController::awaitingAccountLogin = false;
        CloudSaveController::IsReadyToUse = false;
        platform::MakeFolders(serverFolder / "served");
        local::LocalServerOptions options;
        options.dataFolder = serverFolder.Path();
        options.servedFolder = serverFolder / "served";
        options.signInKey = signIn.Key();
        // The server writes its lines from its worker threads.
        options.log = [this](const std::string& line) {
            std::lock_guard lock(serverLinesMutex);
            serverLines.push_back(line);
        };
        server = std::make_unique<local::LocalServer>(options);
        server->Start();
        GameServiceSet set;
        set.files = &services.files;
        set.content = &services.files;
        set.http = &curl;
        set.reachability = &reachability;
        set.device = &services.device;
        set.preferences = &services.preferences;
        set.clock = &services.clock;
        set.appVersion = "1.2.3";
        set.backendUrl = server->BaseUrl();
        GameServices::Install(set);
        com::tarvo::qel::init::GlobalConfigData::Instance().liveServerUrl = server->BaseUrl();
        SetLogHook([this](std::string_view message, std::string_view) { logged.emplace_back(message); });
    }
    ~BackendTest() override {
        SetLogHook({});
        if (cloudHolder) DestroyImmediate(cloudHolder);
        server.reset();
    }

    /// The save and the controller, as start-up makes them.
    CloudSaveController& StartGame() {
        Launch();
        cloudHolder = Object::Create("CloudSave");
        cloud = cloudHolder->AddComponent<CloudSaveController>();
        Engine::RunFrame(0.01f);
        return *cloud;
    }

    /// Frames, answering requests between them, until the condition holds (or the wait's limit passes).
    bool Until(const std::function<bool()>& condition, std::chrono::seconds seconds = std::chrono::seconds(60)) {
        for (testing_support::WaitLimit limit(seconds); !limit.Over();) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            curl.Poll();
            reachability.Poll();
            Engine::RunFrame(1.0f / 60);
        }
        return condition();
    }
    /// Frames until no request is in flight.
    void Settle() {
        Until([this] { return curl.PendingCount() == 0; });
        Engine::RunFrame(1.0f / 60);
        Until([this] { return curl.PendingCount() == 0; });
    }

    /// A raw request to the server, waited for.
    platform::HttpResponse Call(platform::HttpMethod method, const std::string& path, const std::string& body,
                                const std::string& token = {}) {
        platform::HttpRequest request{method, server->BaseUrl() + path, {{"Content-Type", "application/json"}}, body};
        if (!token.empty()) request.headers.emplace_back("Connect-Access-Token", token);
        std::optional<platform::HttpResponse> answer;
        curl.Send(std::move(request), [&](const platform::HttpResponse& response) { answer = response; });
        Until([&] { return answer.has_value(); });
        return answer.value_or(platform::HttpResponse{});
    }
    /// Logs a device in and answers its access token.
    std::string LoginDevice(const std::string& deviceId) {
        auto answer =
            Call(platform::HttpMethod::Post, "api/player/login/device", R"({"deviceId":")" + deviceId + "\"}");
        return ParseJson(answer.body)["data"]["ConnectAccessToken"].AsString();
    }
    /// The device's stored pairs, by key.
    std::map<std::string, std::string> CloudPairs(const std::string& token) {
        auto answer = Call(platform::HttpMethod::Get, "api/player/data", "", token);
        std::map<std::string, std::string> pairs;
        const auto json = ParseJson(answer.body);
        for (const auto& pair : json["data"].Items())
            pairs[pair["key"].AsString()] = pair["value"].AsString();
        return pairs;
    }
    /// Stores a cloud copy for the device, as an earlier launch would have.
    void SeedCloud(const std::string& deviceId, const GameData& save, int gems) {
        auto token = LoginDevice(deviceId);
        auto pairs = JsonValue::Array();
        auto add = [&](const char* key, std::string value) {
            auto pair = JsonValue::Object();
            pair.Set("key", key);
            pair.Set("value", std::move(value));
            pairs.Add(std::move(pair));
        };
        add("CustomData", save.ToJsonText());
        add("GEM", R"({"balance":)" + std::to_string(gems) + R"(,"itemVersion":"1"})");
        auto body = JsonValue::Object();
        body.Set("data", pairs);
        auto answer = Call(platform::HttpMethod::Post, "api/player/data/create-multiple-data", WriteJson(body), token);
        ASSERT_EQ(answer.status, 200) << answer.body;
    }
    bool Logged(std::string_view part) const {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    int Gems() { return facade->economy->GetGems(); }
    /// The request lines the server has logged so far.
    std::vector<std::string> ServerLines() {
        std::lock_guard lock(serverLinesMutex);
        return serverLines;
    }

    testing_support::TempFolder serverFolder;
    platform::ServiceControl control;
    platform::CurlHttpClient curl{control};
    /// Reachable while the client's network is on.
    platform::DesktopReachability reachability{curl, control};
    // The server's log writes into these from its own threads, so they must outlive it.
    std::mutex serverLinesMutex;
    std::vector<std::string> serverLines;
    std::vector<std::string> logged;
    /// The sign-ins' tokens under the server's key: the proof an account login carries.
    local::SignInTokens signIn{"backend-test-key"};
    std::unique_ptr<local::LocalServer> server;
    Ref<Object> cloudHolder;
    Ref<CloudSaveController> cloud;
};

} // namespace backend_test
