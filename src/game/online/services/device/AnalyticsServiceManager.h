#pragma once
#include <atomic>
#include <string>

namespace platform {
class AnalyticsService;
class PushMessaging;
} // namespace platform

/// Starts the analytics service once per run and publishes whether it is ready. The send path keeps events in
/// memory until IsServiceInitSuccess is true; start-up steps that need the service wait with WaitForService.
class AnalyticsServiceManager {
public:
    enum class State { NotStarted, Checking, Ready, Unavailable };

    /// Starts the dependency check of service, which must outlive the run. A call while the check runs or after
    /// it succeeded does nothing. A check that fails to start counts as unavailable and is logged.
    static void InitAnalyticsService(platform::AnalyticsService& service);
    /// True once the check reported the service available; never cleared.
    static bool IsServiceInitSuccess();
    static State CurrentState();
    /// Back to NotStarted, as at the start of a run: for a game that is started again in the same process with
    /// another service.
    static void Reset();
    /// The push messages that come with the service; the manager listens to them once per run and ignores what
    /// they say: the support chat keeps the token and counts the messages.
    static void UsePushMessaging(platform::PushMessaging* push);

    /// A wait for routines: done once the service is ready or unavailable, or when maxSeconds of real time have
    /// passed since it was made. The waiter goes on with what it has either way.
    struct ServiceWait {
        float deadline;
        bool IsDone() const;
    };
    static ServiceWait WaitForService(float maxSeconds = DefaultWaitSeconds);
    static constexpr float DefaultWaitSeconds = 10.0f;

    /// The check's answer; public for the service's callback.
    static void OnDependencyStatus(bool available, const std::string& status);

private:
    static std::atomic<State> state;
    /// True from the start of the dependency check until its answer arrived.
    static std::atomic<bool> _isDependenciesCheckInProcess;
    static inline platform::PushMessaging* pushMessaging = nullptr;
    static inline int pushListener = 0;
};

/// Marks where a performance-monitoring service would start (the splash screen) and where start-up ends (the
/// start-up timing report); nothing more here.
struct PerformanceMonitorHooks {
    static void StartSdk() {}
    static void EndAppStartup() {}
};

/// The place of the other phone platform's secure storage of the player's secrets; it holds nothing here, where the
/// credential store does that.
class KeyChain {};

/// The place of the other phone platform's own services; this platform needs none of them.
class NativeIOSService {};
