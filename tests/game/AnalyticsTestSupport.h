/*
 * Declares the doubles that let the analytics code run without a real device, network, store or
 * player save. The fixture owns the recorder, preferences, device and clock and hands them to the
 * game as its services. A test then changes those members or the TestState it installed, calls the
 * analytics code, and reads the result from the recorder's lists or the collected log. Content,
 * files and an HTTP client are optional and come from the test itself. The installed services are
 * process-wide, so one fixture at a time should be alive.
 */
#pragma once
#include "base/Errors.h"
#include "base/time/WallClock.h"
#include "game/analytics/AnalyticsGameState.h"
#include "game/analytics/AnalyticsServiceWrapper.h"
#include "game/online/services/device/AnalyticsServiceManager.h"
#include "platform/device/Device.h"
#include "platform/files/FileStore.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/Preferences.h"
#include "platform/services/Analytics.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace analytics_testing {

// Keeps preferences in a map for the life of the object. Tests may read and write values directly,
// or use DeleteAll to act as a device that has stored nothing.
class MemoryPreferences : public platform::Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    // The transparent std::less<> lets find take a string_view without building a string first.
    std::map<std::string, Value, std::less<>> values;

    int GetInt(std::string_view key, int fallback = 0) const override { return Get<int>(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const override { return Get<float>(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override {
        return Get<std::string>(key, std::string(fallback));
    }
    void SetInt(std::string_view key, int value) override { values[std::string(key)] = value; }
    void SetFloat(std::string_view key, float value) override { values[std::string(key)] = value; }
    void SetString(std::string_view key, std::string_view value) override {
        values[std::string(key)] = std::string(value);
    }
    // Looks at the key alone, whatever the type or value: a key holding 0 is present, although
    // GetInt then returns the same 0 as for a missing key.
    bool HasKey(std::string_view key) const override { return values.find(key) != values.end(); }
    void DeleteKey(std::string_view key) override {
        // Erases through the iterator because map::erase takes a string_view key only from C++23
        // on.
        if (auto it = values.find(key); it != values.end()) values.erase(it);
    }
    void DeleteAll() override { values.clear(); }
    void Save() override {}

private:
    template <class T>
    T Get(std::string_view key, T fallback) const {
        auto it = values.find(key);
        // A value is returned only under the type it was stored with and is not converted: after
        // SetInt of 4, GetFloat gives its fallback, not 4.0. The check also keeps std::get from
        // throwing.
        if (it == values.end() || !std::holds_alternative<T>(it->second)) return fallback;
        return std::get<T>(it->second);
    }
};

// One recorded event. The parameters stay in the order they were sent, and Keys returns them in
// that order, so comparing Keys checks the order as well as the names.
struct LoggedEvent {
    std::string name;
    platform::EventParameters parameters;

    /// The value of a parameter as text ("" when absent); numbers in their shortest form.
    std::string Text(const std::string& key) const;
    bool Has(const std::string& key) const;
    std::vector<std::string> Keys() const;
};

// One object plays four services but keeps separate lists: LogEvent fills events, TrackEvent fills
// attribution, and LogAppEvent and LogPurchase fill social. A test can therefore tell which
// service a call went to. The crash reporter's calls leave no record.
class RecordingReporting : public platform::AnalyticsService,
                           public platform::CrashReporter,
                           public platform::AttributionService,
                           public platform::SocialAppEvents {
public:
    std::vector<LoggedEvent> events;
    // Each setting is appended, not overwritten, so a test can check the order and number of
    // settings; Property gives the final value.
    std::vector<std::pair<std::string, std::string>> properties;
    std::vector<std::pair<std::string, platform::TextPairs>> attribution;
    std::vector<LoggedEvent> social;
    // Holds the answer to the latest dependency check until a test calls it, with true or false.
    // This lets a test act while the service is still waiting. A second check replaces the
    // callback of the first.
    std::function<void(bool, const std::string&)> pendingCheck;
    int checks = 0;
    // Makes one LogEvent throw. The flag is cleared before the throw, so the refused event is not
    // recorded and the next one goes through.
    bool failNextLog = false;

    void CheckDependencies(std::function<void(bool, const std::string&)> onDone) override {
        ++checks;
        pendingCheck = std::move(onDone);
    }
    void LogEvent(std::string_view name, platform::EventParameters parameters) override {
        if (failNextLog) {
            failNextLog = false;
            throw Error("the service refused the event");
        }
        events.push_back({std::string(name), std::move(parameters)});
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        properties.emplace_back(std::string(name), std::string(value));
    }
    void Poll() override {}
    void SetUserId(std::string_view) override {}
    void SetCustomKey(std::string_view, std::string_view) override {}
    void Log(std::string_view) override {}
    void RecordException(std::string_view) override {}
    void TrackEvent(std::string_view name, const platform::TextPairs& pairs) override {
        attribution.emplace_back(std::string(name), pairs);
    }
    void LogAppEvent(std::string_view name, const platform::EventParameters& parameters) override {
        social.push_back({std::string(name), parameters});
    }
    void LogPurchase(double amount, std::string_view currency, const platform::EventParameters& parameters) override {
        // The parameters arrive as a const reference, so a copy takes the two extra entries. They
        // go at the end, after the caller's own, and a purchase can then be read with Text like
        // other events.
        auto logged = parameters;
        logged.emplace_back("amount", amount);
        logged.emplace_back("currency", std::string(currency));
        social.push_back({"purchase", std::move(logged)});
    }

    std::vector<std::string> Names() const;
    /// The last value set for a user property, "" when never set.
    std::string Property(const std::string& name) const;
};

// A device with fixed answers. The device id and the installation token are the same string, so
// changing id changes both.
class TestDevice : public platform::Device {
public:
    std::string id = "device-1";
    const std::string& DeviceId() const override { return id; }
    const std::string& InstallationToken() const override { return id; }
    std::string SystemLanguage() const override { return "English"; }
    int64_t MemoryKb() const override { return 1024; }
    std::string DeviceModel() const override { return "Test model"; }
    std::string DeviceName() const override { return "Test device"; }
    bool OpenUrl(std::string_view) override { return false; }
};

/// Records each request and answers all of them in the next Poll with status (0: no connection).
class ScriptedHttp : public platform::HttpClient {
public:
    // Used for answers when Poll runs, not when Send is called: a test can send first and choose
    // the outcome afterwards.
    int status = 200;
    // Stays filled after the answers are given, so a test can still inspect the requests;
    // PendingCount counts only those not yet answered.
    std::vector<platform::HttpRequest> sent;

    platform::HttpRequestId Send(platform::HttpRequest request, platform::HttpCallback onDone) override;
    // Does nothing, so the callback of a cancelled request still runs in the next Poll.
    void Cancel(platform::HttpRequestId) override {}
    void Poll() override;
    size_t PendingCount() const override { return waiting.size(); }
    // Returns at once without giving answers; only Poll runs the callbacks.
    bool WaitForAnswers(std::chrono::milliseconds) override { return true; }
    float Progress(platform::HttpRequestId) const override { return 0; }
    // The switch is kept in status itself. Turning the network on sets 200, so a test that wants
    // 404 has to set it after this call.
    void SetNetworkEnabled(bool enabled) override { status = enabled ? 200 : 0; }
    bool IsNetworkEnabled() const override { return status != 0; }

private:
    // Callbacks in the order of sending, which is also the order Poll answers them in.
    std::vector<platform::HttpCallback> waiting;
};

/// A network that is always reachable.
class ReachableNetwork : public platform::Reachability {
public:
    platform::NetworkReach Status() const override { return platform::NetworkReach::LocalNetwork; }
    std::shared_ptr<platform::PingProbe> Ping(std::string_view) override { return nullptr; }
    void Poll() override {}
};

/// A player in world 0, cuisine 0, level 0 with set balances; fields are changed by the tests.
class TestState : public AnalyticsGameState {
public:
    // World, cuisine and level count from 0. lastEntered is separate and does not follow level, so
    // a test that needs both has to set both.
    int level = 0, cuisine = 0, world = 0, lastEntered = 0, session = 1;
    std::int64_t coins = 0, gems = 0, notes = 0;
    std::map<POWERUP, int> powerUps;
    std::map<BOOSTER, int> boosters;
    // Values kept with the player's save, apart from the device-wide MemoryPreferences.
    std::map<std::string, int> inSave;
    std::vector<POWERUP> equipped;
    bool insideLiveEvent = false;
    // An empty optional means the game cannot give the value yet, which is different from a count
    // of 0.
    std::optional<int> streakNextCount = 0;
    std::optional<int> availableAchievements = 7; // empty: the achievement system is not there

    int LevelNumber() const override { return level; }
    int CuisineNumber() const override { return cuisine; }
    int WorldNumber() const override { return world; }
    int LastEnteredLevelNumber() const override { return lastEntered; }
    void LastPlayed(int& w, int& c, int& l) const override { w = world, c = cuisine, l = level; }
    std::string CurrentLevelId() const override;
    std::string CurrentCuisineId() const override;
    int SessionNumber() const override { return session; }
    std::string CurrentScreenName() const override { return "Restaurant"; }
    std::int64_t Coins() const override { return coins; }
    // The argument is ignored: the same balance is given for each number asked about.
    std::int64_t Coins(int) const override { return coins; }
    std::int64_t Gems() const override { return gems; }
    std::int64_t BankNotes() const override { return notes; }
    // Fixed totals, which do not follow changes to coins.
    std::int64_t TotalEarnedCoins(int) const override { return 500; }
    std::int64_t TotalSpentCoins(int) const override { return 200; }
    int IapCount() const override { return 0; }
    int AdCount() const override { return 0; }
    int PowerUpCount(POWERUP p) const override { return Count(powerUps, p); }
    int BoosterCount(BOOSTER b) const override { return Count(boosters, b); }
    // The position in this list is the index PowerUpEntryType takes. An index outside it, negative
    // ones included, makes at() throw std::out_of_range.
    std::vector<POWERUP> powerUpList{POWERUP::SUPERSHOES, POWERUP::TIPBOOST, POWERUP::NOBURN};
    std::vector<BOOSTER> boosterList{BOOSTER::PAUSEPATIENCE, BOOSTER::REFILLPATIENCE};
    POWERUP PowerUpEntryType(int index) const override { return powerUpList.at(static_cast<size_t>(index)); }
    BOOSTER BoosterEntryType(int index) const override { return boosterList.at(static_cast<size_t>(index)); }
    // The prefixes differ between analytics names, display names and boosters, so a test can see
    // which of them was used.
    std::string PowerUpAnalyticsName(POWERUP p) const override { return "pu_" + EnumName(p); }
    std::string PowerUpDisplayName(POWERUP p) const override { return "Shown " + EnumName(p); }
    std::string BoosterAnalyticsName(BOOSTER b) const override { return "bo_" + EnumName(b); }
    int FameLevel(int, int) const override { return 2; }
    int Fame() const override { return 40; }
    // Both arguments show in the result: world 1, cuisine 2 gives 12, while swapped arguments
    // would give 21.
    int HappyCustomers(int w, int c) const override { return w * 10 + c; }
    // A key that was never set gives -1, so it can be told from a stored 0.
    int InSavePrefInt(const std::string& key) const override {
        auto it = inSave.find(key);
        return it == inSave.end() ? -1 : it->second;
    }
    void SetInSavePrefInt(const std::string& key, int value) override { inSave[key] = value; }
    // The three level times agree with each other: 30 used and 60 left make 90.
    int LevelTime() const override { return 90; }
    int LevelTimeUsed() const override { return 30; }
    std::string LevelGoalsText() const override { return "SERVECUSTOMERS:10"; }
    std::vector<POWERUP> EquippedPowerUps() const override { return equipped; }
    bool StreakUnlocked() const override { return false; }
    std::optional<int> StreakNextCount() const override { return streakNextCount; }
    std::optional<std::string> StreakCurrentAbility() const override { return "NONE"; }
    std::optional<std::string> StreakNextAbility() const override { return "Selfie Ability"; }
    int CompletedAchievements() const override { return 3; }
    std::optional<int> AvailableAchievements() const override { return availableAchievements; }
    int CompletedDailyChallenges() const override { return 1; }
    int FailedDailyChallenges() const override { return 2; }
    bool IsCheatEnabled() const override { return false; }
    int LevelTimeLeft() const override { return 60; }
    int MainGoalAttempts() const override { return 0; }
    bool IsInsideLiveEvent() const override { return insideLiveEvent; }
    std::vector<bool> UpgradeFlags() const override { return {true, false, false, false, false, false}; }

private:
    // Uses find rather than operator[], which would insert and cannot work on a const map. A kind
    // the test did not set counts as 0.
    template <class K>
    static int Count(const std::map<K, int>& m, K key) {
        auto it = m.find(key);
        return it == m.end() ? 0 : it->second;
    }
};

/// Connects the recording sinks and installs memory preferences, a device and an adjustable clock as the game's
/// services; collects the error log. The service is ready unless the test says otherwise.
class AnalyticsFixture {
public:
    // With ready false the service is not initialised until the test calls MakeReady, so events
    // fired before that can be tested.
    explicit AnalyticsFixture(bool ready = true);
    ~AnalyticsFixture();

    void MakeReady();
    /// Adds the shipped content or the writable files to the installed game services.
    void InstallContent(platform::FileStore& content);
    void InstallFiles(platform::FileStore& files);
    /// The client and an always reachable network.
    void InstallHttp(platform::HttpClient& client);
    // The game and the test share the returned object, so a field changed later is seen without
    // installing again. Without this call the fixture installs no player state.
    std::shared_ptr<TestState> InstallState();
    /// Error log lines that contain text.
    int LogCount(const std::string& text) const;
    /// Lines of the game's own log queue that contain text.
    static int QueuedCount(const std::string& text);

    RecordingReporting reporting;
    MemoryPreferences preferences;
    TestDevice device;
    AdjustableClock clock;
    // Message texts from the log hook, in order; the hook's second argument is dropped.
    std::vector<std::string> log;

private:
    void Install();
    // These three belong to the test and are not deleted here. They start as null, so the
    // constructor's Install offers none of them.
    platform::FileStore* content = nullptr;
    platform::FileStore* files = nullptr;
    platform::HttpClient* http = nullptr;
    // Offered to the game only together with an HTTP client.
    ReachableNetwork reachability;
};

} // namespace analytics_testing
