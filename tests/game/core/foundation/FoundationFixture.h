#pragma once
#include "base/time/WallClock.h"
#include "engine/core/Engine.h"
#include "game/core/foundation/GameServices.h"
#include "platform/device/Device.h"
#include "platform/files/DiskFileStore.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/FilePreferences.h"
#include "support/TempFolder.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace foundation_test {

/// Records every request and answers each, at the next Poll, with the status `answer` gives it.
class RecordingHttp : public platform::HttpClient {
public:
    std::vector<platform::HttpRequest> sent;
    // The three functions below are called for each request when it is answered, not when it is
    // sent. A test can thus change them while a request is outstanding.
    std::function<int(const platform::HttpRequest&)> answer = [](const platform::HttpRequest&) { return 200; };
    std::function<std::string(const platform::HttpRequest&)> body = [](const platform::HttpRequest&) {
        return std::string("{}");
    };
    // Empty by default. `Poll` tests it first, because calling an empty std::function throws.
    std::function<std::vector<std::pair<std::string, std::string>>(const platform::HttpRequest&)> headers;

    platform::HttpRequestId Send(platform::HttpRequest request, platform::HttpCallback onDone) override {
        // Copied before the request is moved into `pending`. The record stays after the request is
        // answered or cancelled, so tests can count everything sent.
        sent.push_back(request);
        // Ids start at 1, so 0 is never given out.
        pending.push_back({++lastId, std::move(request), std::move(onDone)});
        return lastId;
    }
    void Cancel(platform::HttpRequestId id) override {
        std::erase_if(pending, [id](const Pending& p) { return p.id == id; });
    }
    void Poll() override {
        // The queue is emptied before any callback runs. A callback that sends a new request then
        // adds to `pending`, not to the list being walked, and gets its answer at the next Poll.
        auto due = std::move(pending);
        pending.clear();
        for (auto& p : due) {
            platform::HttpResponse response;
            response.status = answer(p.request);
            // Status 0 stands for no connection, 1 to 399 for success and 400 upwards for a
            // protocol error: 200 succeeds and 500 does not.
            response.result = response.status == 0    ? platform::HttpResult::ConnectionError
                              : response.status < 400 ? platform::HttpResult::Success
                                                      : platform::HttpResult::ProtocolError;
            response.body = body(p.request);
            if (headers) response.headers = headers(p.request);
            p.onDone(response);
        }
    }
    size_t PendingCount() const override { return pending.size(); }
    // Returns at once and answers nothing; only `Poll` delivers.
    bool WaitForAnswers(std::chrono::milliseconds) override { return true; }
    float Progress(platform::HttpRequestId) const override { return 0; }
    void SetNetworkEnabled(bool) override {}
    bool IsNetworkEnabled() const override { return true; }

private:
    struct Pending {
        platform::HttpRequestId id;
        platform::HttpRequest request;
        platform::HttpCallback onDone;
    };
    std::vector<Pending> pending;
    platform::HttpRequestId lastId = 0;
};

// Reports whatever `status` a test sets, with the local network as the default.
class FixedReachability : public platform::Reachability {
public:
    platform::NetworkReach status = platform::NetworkReach::LocalNetwork;
    platform::NetworkReach Status() const override { return status; }
    std::shared_ptr<platform::PingProbe> Ping(std::string_view) override { return nullptr; }
    void Poll() override {}
};

class TestDevice : public platform::Device {
public:
    std::string id = "device-1234";
    std::string language = "English";
    const std::string& DeviceId() const override { return id; }
    // The same text as the device id, so a test cannot tell from the value which of the two was
    // used.
    const std::string& InstallationToken() const override { return id; }
    std::string SystemLanguage() const override { return language; }
    int64_t MemoryKb() const override { return -1; }
    std::string DeviceModel() const override { return "test"; }
    std::string DeviceName() const override { return "test"; }
    bool twentyFourHour = true;
    bool Uses24HourClock() const override { return twentyFourHour; }
    /// Records the addresses asked for and opens nothing.
    bool OpenUrl(std::string_view url) override {
        opened.emplace_back(url);
        return false;
    }
    std::vector<std::string> opened;
};

class TestClipboard : public platform::Clipboard {
public:
    std::string text;
    std::string GetText() const override { return text; }
    void SetText(std::string_view value) override { text = value; }
};

/// A data folder of its own with every service the foundation uses installed, and a frozen clock.
struct Services {
    // Members are built in this order and destroyed in reverse. The files need the folder's path,
    // and the preferences need the files.
    testing_support::TempFolder folder;
    platform::DiskFileStore files{folder.Path(), platform::DiskFileStore::Access::Writable};
    platform::FilePreferences preferences{files, ".preferences"};
    RecordingHttp http;
    FixedReachability reachability;
    TestDevice device;
    TestClipboard clipboard;
    AdjustableClock clock;

    Services() {
        // A fixed moment with a millisecond part, so times can be compared for equality.
        clock.Freeze(DateTime(2026, 12, 18, 14, 5, 9, 42, DateTimeKind::Utc));
        GameServiceSet set;
        set.files = &files;
        // Content and data share one store, so a test can write a configuration file through
        // `files` and have the game read it as content.
        set.content = &files;
        set.http = &http;
        set.reachability = &reachability;
        set.device = &device;
        set.clipboard = &clipboard;
        set.preferences = &preferences;
        set.clock = &clock;
        set.appVersion = "1.2.3";
        set.backendUrl = "http://backend.test/";
        set.defaultLogServerUrl = "http://logs.test/api/logs";
        GameServices::Install(set);
    }
    // Runs before the members are destroyed, so the installed set never points to services that
    // are gone.
    ~Services() { GameServices::Uninstall(); }

    /// Frames of 1/60 s, answering requests between them.
    void RunFrames(int count, float seconds = 1.0f / 60) {
        for (int i = 0; i < count; ++i) {
            http.Poll();
            Engine::RunFrame(seconds);
        }
    }
};

} // namespace foundation_test
