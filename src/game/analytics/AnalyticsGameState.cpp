/*
 * Holds the one player state of the process in a function-local static, built on first use, so
 * Install works at any point of startup; Current throws while it is empty.
 */
#include "game/analytics/AnalyticsGameState.h"

#include "base/Errors.h"

namespace {
std::shared_ptr<AnalyticsGameState>& Installed() {
    static std::shared_ptr<AnalyticsGameState> state;
    return state;
}
} // namespace

AnalyticsGameState& AnalyticsGameState::Current() {
    if (!Installed()) throw NullReferenceError("The player state is not available yet");
    return *Installed();
}

bool AnalyticsGameState::IsInstalled() {
    return Installed() != nullptr;
}

void AnalyticsGameState::Install(std::shared_ptr<AnalyticsGameState> state) {
    Installed() = std::move(state);
}
