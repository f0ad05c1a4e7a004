/*
 * Keeps the manager reference and the two matcher slots in function-local statics, each built on
 * first use, so a matcher can be set without regard to static construction order. FireEvent reads
 * the slots at the moment of sending, so a matcher that has been replaced or cleared no longer
 * receives events.
 */
#include "game/meta/challenges/GameEventsManager.h"

#include "game/core/foundation/singletons/SingleInstance.h"

#include "base/Errors.h"
#include "game/analytics/AnalyticsGameState.h"

REGISTER(GameEventsManager)

namespace {
Ref<GameEventsManager>& Current() {
    static Ref<GameEventsManager> instance;
    return instance;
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
    return Current();
}

void GameEventsManager::SetMatchers(Matcher dailyChallenges, Matcher achievements) {
    DailyChallenges() = std::move(dailyChallenges);
    Achievements() = std::move(achievements);
}

void GameEventsManager::SetDailyChallengeMatcher(Matcher dailyChallenges) {
    DailyChallenges() = std::move(dailyChallenges);
}

void GameEventsManager::SetAchievementMatcher(Matcher achievements) {
    Achievements() = std::move(achievements);
}

void GameEventsManager::Awake() {
    if (!ClaimSingleInstance(Current(), *this)) return;
}

void GameEventsManager::OnDestroy() {
    ReleaseSingleInstance(Current(), *this);
}

void GameEventsManager::FireEvent(GameEventParams& params) {
    if (AnalyticsGameState::Current().IsInsideLiveEvent()) return;
    if (DailyChallenges()) DailyChallenges()(params);
    if (Achievements()) Achievements()(params);
}

void GameEventsManager::FireAllDelayedEvents() {
    // The queue is moved out before anything is sent, so a matcher that queues another event
    // during the loop cannot disturb the iteration. Such an event waits for the next call.
    auto queued = std::move(_delayedEvents);
    _delayedEvents.clear();
    for (auto& params : queued)
        FireEvent(params);
}
