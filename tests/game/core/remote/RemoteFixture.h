/*
 * Holds the in-memory doubles that remote-configuration tests run against. RemoteServices installs
 * a MemoryRemoteConfig as the handler's service and collects logged messages. Its Frames call
 * delivers waiting service answers and then advances the game, one frame at a time. SetProgress
 * answers unlock questions from a plain list, and MemoryHost records what a download stores and
 * reports, so a test can check both afterwards.
 */
#pragma once
#include "base/Text.h"
#include "game/core/foundation/FoundationFixture.h"
#include "game/core/remote/LevelProgress.h"
#include "game/core/remote/config/RemoteConfigHandler.h"
#include "game/core/remote/files/RemoteFilesHost.h"
#include "platform/services/RemoteConfig.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace remote_test {

/// A remote-configuration service in memory: fetched values wait until activated, and every answer comes at
/// the next Poll.
class MemoryRemoteConfig : public platform::RemoteConfigService {
public:
    std::map<std::string, std::string, std::less<>> served;
    std::map<std::string, std::string, std::less<>> active;
    bool failFetch = false;
    int fetches = 0;

    void Fetch(double, std::function<void(bool)> onDone) override {
        ++fetches;
        // The answer is worked out when Poll runs this, not when Fetch is called, so a test may
        // still change failFetch or served in between.
        pending.push_back([this, onDone] {
            info.lastStatus = failFetch ? FetchStatus::Failure : FetchStatus::Success;
            info.failureReason = failFetch ? "no connection" : "";
            // A failed fetch leaves the previously fetched values in place, so a later Activate
            // makes those older values active.
            if (!failFetch) fetched = served;
            onDone(!failFetch);
        });
    }
    void Activate(std::function<void(bool)> onDone) override {
        pending.push_back([this, onDone] {
            active = fetched;
            onDone(true);
        });
    }
    std::string Value(std::string_view key) const override {
        auto it = active.find(key);
        // An unknown key reads as an empty JSON object, which still parses, rather than as empty
        // text.
        return it == active.end() ? "{}" : it->second;
    }
    FetchInfo Info() const override { return info; }
    void SetDefaults(std::map<std::string, std::string>) override {}
    void Poll() {
        // The queue is moved out before it runs, because a callback may call Fetch or Activate and
        // push onto pending, which would invalidate this loop. Such a request waits for the next
        // Poll, so a fetch that activates from its callback needs two polls.
        auto due = std::move(pending);
        pending.clear();
        for (auto& f : due)
            f();
    }

private:
    std::map<std::string, std::string, std::less<>> fetched;
    FetchInfo info;
    std::vector<std::function<void()>> pending;
};

/// Progress as a set of unlocked level ids; a range holds when its start is unlocked and its end is not.
class SetProgress : public LevelProgress {
public:
    std::vector<std::string> unlocked;
    bool CheckUnlockWithLevelID(std::string_view id) const override {
        // Just the length is checked: "W01_C01_L004" has 12 characters and passes, while "L3"
        // throws, which lets a test see how callers treat a malformed id.
        if (id.size() != 12) throw FormatError("malformed level id");
        for (const auto& u : unlocked)
            if (u == id) return true;
        return false;
    }
    bool CheckIfCurrentLevelIDExistsInRange(std::string_view start, std::string_view end) const override {
        // Equal ends can never hold, since an unlocked start is then an unlocked end too. The end
        // is looked at only when the start is unlocked, so a malformed end goes unnoticed behind a
        // locked start.
        return CheckUnlockWithLevelID(start) && !CheckUnlockWithLevelID(end);
    }
};

/// The foundation's services with a remote-configuration service in memory, and the errors logged.
struct RemoteServices : foundation_test::Services {
    MemoryRemoteConfig remote;
    std::vector<std::string> errors;

    // The handler receives the address of a member and the hook captures this, so the object must
    // stay where it is until the destructor takes both back.
    RemoteServices() {
        Kelvane::RemoteConfig::RemoteConfigHandler::UseService(&remote);
        SetLogHook([this](std::string_view message, std::string_view) { errors.emplace_back(message); });
    }
    ~RemoteServices() {
        SetLogHook({});
        Kelvane::RemoteConfig::RemoteConfigHandler::UseService(nullptr);
    }
    /// Marks the active values as this app version's.
    void ActivatedByThisVersion() { preferences.SetString("IsLastFetchValueOfCurrentAppVersion", "1.2.3"); }
    void Frames(int count, float seconds = 1.0f / 60) {
        for (int i = 0; i < count; ++i) {
            // Polling comes before the frame, so game code sees an answer in the same frame it
            // arrives. A request made during that frame is answered at the start of the next one.
            remote.Poll();
            RunFrames(1, seconds);
        }
    }
    bool Logged(std::string_view part) const {
        for (const auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }
};

/// Content files in memory, and every event and completion the download reports.
class MemoryHost : public RemoteFilesHost {
public:
    std::map<std::string, std::string, std::less<>> stored;
    bool storeFails = false;
    std::vector<std::string> events;
    std::vector<std::string> calls;

    std::string GetCurrentCuisineID() const override { return "W01_C01"; }
    std::string GetCurrentLevelID() const override { return "W01_C01_L004"; }
    bool IsFileExist(std::string_view name) const override { return stored.contains(name); }
    bool SaveFileByName(std::string_view content, std::string_view name) override {
        // A refused save returns before touching stored, so earlier content under that name
        // survives.
        if (storeFails) return false;
        stored[std::string(name)] = std::string(content);
        return true;
    }
    void FireTechEvent(std::string_view name, std::string_view info) override {
        // Name and info are joined by a space, so Fired can match on the name alone or on the name
        // with the beginning of its info.
        events.push_back(std::string(name) + " " + std::string(info));
    }
    void FireAnalyticsEvent(std::string_view name) override { calls.emplace_back(name); }
    void SetRemoteUpgradeData() override { calls.emplace_back("SetRemoteUpgradeData"); }
    void DCFilesLoaded(bool success, bool newly) override {
        // The flags are written as 0 or 1: success without new files reads "DCFilesLoaded 1 0".
        calls.push_back(Format("DCFilesLoaded {0} {1}", int(success), int(newly)));
    }
    void AchFilesLoaded(bool success, bool newly) override {
        calls.push_back(Format("AchFilesLoaded {0} {1}", int(success), int(newly)));
    }
    void RewardFilesLoaded() override { calls.emplace_back("RewardFilesLoaded"); }

    bool Fired(std::string_view prefix) const {
        for (const auto& e : events)
            if (e.starts_with(prefix)) return true;
        return false;
    }
};

} // namespace remote_test
