/*
 * Runs the analytics dependency check and keeps its outcome in a state that other code can poll or
 * wait on. InitAnalyticsService starts the check, OnDependencyStatus records the result, and the
 * state and in-process flag are atomics that together prevent overlapping or needless checks.
 */
#include "game/online/services/device/AnalyticsServiceManager.h"

#include "game/core/foundation/logging/QelDebug.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/core/Time.h"
#include "platform/services/Analytics.h"
#include "platform/services/SupportChat.h"

std::atomic<AnalyticsServiceManager::State> AnalyticsServiceManager::state{State::NotStarted};
std::atomic<bool> AnalyticsServiceManager::_isDependenciesCheckInProcess{false};

void AnalyticsServiceManager::InitAnalyticsService(platform::AnalyticsService& service) {
    // Unavailable is let through, so a failed check can be tried again.
    if (state.load() == State::Ready || _isDependenciesCheckInProcess) return;
    _isDependenciesCheckInProcess = true;
    state = State::Checking;
    // The callbacks do nothing; the id stops a retry from registering a second listener.
    if (pushMessaging && !pushListener)
        pushListener = pushMessaging->Listen([](const std::string&) {}, [](const platform::PushMessaging::Message&) {});
    try {
        service.CheckDependencies(
            [](bool available, const std::string& status) { OnDependencyStatus(available, status); });
    } catch (const std::exception& error) {
        _isDependenciesCheckInProcess = false;
        state = State::Unavailable;
        LogError(Format("AnalyticsServiceManager : InitAnalyticsService : Fails : {0}", error.what()));
    }
}

void AnalyticsServiceManager::OnDependencyStatus(bool available, const std::string& status) {
    // The result is stored before the flag drops, so a caller that sees no check in process also
    // sees its outcome.
    state = available ? State::Ready : State::Unavailable;
    _isDependenciesCheckInProcess = false;
    QelDebug::Log(Format("AnalyticsServiceManager : CheckAndFixDependencies : {0}", status));
    if (!available)
        QelDebug::LogBlocker(Format("AnalyticsServiceManager : InitAnalyticsService : Fails : {0}", status));
}

bool AnalyticsServiceManager::IsServiceInitSuccess() {
    return state.load() == State::Ready;
}

void AnalyticsServiceManager::Reset() {
    state = State::NotStarted;
    _isDependenciesCheckInProcess = false;
}

void AnalyticsServiceManager::UsePushMessaging(platform::PushMessaging* push) {
    // The id belongs to the old service, so it is released there before the pointer changes.
    if (pushMessaging && pushListener) pushMessaging->StopListening(pushListener);
    pushMessaging = push;
    pushListener = 0;
}

AnalyticsServiceManager::State AnalyticsServiceManager::CurrentState() {
    return state.load();
}

AnalyticsServiceManager::ServiceWait AnalyticsServiceManager::WaitForService(float maxSeconds) {
    // Keeps an absolute deadline: 5 seconds asked at 12 ends at 17.
    return ServiceWait{Time::RealtimeSinceStartup() + maxSeconds};
}

bool AnalyticsServiceManager::ServiceWait::IsDone() const {
    auto current = state.load();
    // Done does not mean ready: failure and timeout end the wait too, so ask IsServiceInitSuccess
    // afterwards.
    return current == State::Ready || current == State::Unavailable || Time::RealtimeSinceStartup() >= deadline;
}
