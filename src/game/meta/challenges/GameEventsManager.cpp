#include "game/meta/challenges/GameEventsManager.h"

#include "game/core/KeptInstance.h"

#include "base/Errors.h"
#include "game/analytics/AnalyticsGameState.h"

REGISTER(GameEventsManager)

namespace {
KeptInstance<GameEventsManager>& Current() {
    static KeptInstance<GameEventsManager> kept;
    return kept;
}

GameEventsManager::Matcher& DailyChallenges() {
    static GameEventsManager::Matcher matcher;
    return matcher;
}

GameEventsManager::Matcher& Achievements() {
    static GameEventsManager::Matcher matcher;
    return matcher;
}
} // namespace

Ref<GameEventsManager> GameEventsManager::instance() {
    return Current().Get();
}

void GameEventsManager::SetMatchers(Matcher dailyChallenges, Matcher achievements) {
    DailyChallenges() = std::move(dailyChallenges);
    Achievements() = std::move(achievements);
}

void GameEventsManager::Awake() {
    if (!Current().Claim(this)) return;
}

void GameEventsManager::OnDestroy() {
    Current().Release(this);
}

void GameEventsManager::FireEvent(GameEventParams& params) {
    if (AnalyticsGameState::Current().IsInsideLiveEvent()) return;
    // TODO(daily-challenges): DCGameEventsManager registers as the first matcher when it starts.
    if (DailyChallenges()) DailyChallenges()(params);
    // TODO(achievements): ACGameEventManager registers as the second matcher when it starts.
    if (Achievements()) Achievements()(params);
}

void GameEventsManager::FireAllDelayedEvents() {
    auto queued = std::move(delayedEvents);
    delayedEvents.clear();
    for (auto& params : queued)
        FireEvent(params);
}
