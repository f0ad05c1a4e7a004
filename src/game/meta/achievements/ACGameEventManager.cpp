#include "game/meta/achievements/ACGameEventManager.h"

#include "base/Text.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/meta/achievements/AchievementSystemManager.h"

REGISTER(AchievementSystem::ACGameEventManager)

namespace AchievementSystem {

using M = GameEventsManager;

namespace {

/// A decimal integer, else 0.
int NumberOr0(const std::string& text) {
    int value = 0;
    return TryParseInt(text, value) ? value : 0;
}

bool Compare(const std::string& eventValue, const std::string& comparison, const std::string& value) {
    if (comparison == M::equal) return eventValue == value;
    if (comparison == M::notEqual) return eventValue != value;
    int left = NumberOr0(eventValue), right = NumberOr0(value);
    if (comparison == M::lessThan) return left < right;
    if (comparison == M::lessThanOrEquals) return left <= right;
    if (comparison == M::greaterThan) return left > right;
    if (comparison == M::greaterThanOrEquals) return left >= right;
    return false;
}

/// The player preference that holds a streak condition's streak, or none.
const char* StreakPreference(const std::string& varName) {
    if (varName == M::winStreak) return "WINSTREAK";
    if (varName == M::loseStreak) return "LOSESTREAK";
    if (varName == M::powerupStreak) return "POWERUPSTREAK";
    return nullptr;
}

struct MissingKey {};

const std::string& Value(const GameEventParams& params, const char* key) {
    const auto* value = params.Find(key);
    if (!value) throw MissingKey{};
    return *value;
}

/// The rule of the entry's type for this event.
bool TypeRuleHolds(const GameEventParams& params, const std::string& type, const std::string& param) {
    if (type == M::levelFinished || type == M::failLevel || type == M::collectPatience || type == M::completeLevel)
        return true;
    if (type == M::reach) {
        if (const auto* fame = params.Find(M::fame)) return param == *fame;
        if (const auto* board = params.Find(M::leaderboard)) return param == *board;
        return false;
    }
    if (type == M::usePowerUp) return param == Value(params, M::powerupType) || param == M::anyPowerupUsed;
    if (type == M::earn) return param == Value(params, M::coinsType) || param == M::coinsAny;
    if (type == M::spend) {
        if (param == Value(params, M::minutes) || param == Value(params, M::coinsType)) return true;
        // Minutes played come as coins of no kind; they count only for achievements that are not about coins.
        bool coins = param == M::coinsAny || param == M::coinsThroughTips || param == M::coinsWithoutTips;
        return !coins && Value(params, M::coinsType) == M::powerupNA;
    }
    if (type == M::trash || type == M::burn || type == M::serve)
        return param == Value(params, M::foodName) || param == Value(params, M::foodType) ||
               param == Value(params, M::foodGroup);
    if (type == M::serviceIncomplete || type == M::serviceComplete)
        return param == Value(params, M::custType) || param == Value(params, M::custPatienceStatus) ||
               param == M::customerAny;
    if (type == M::upgrade)
        return param == Value(params, M::upgradeType) || param == Value(params, M::upgradeID) || param == M::any;
    if (type == M::useCombobar || type == M::fillCombobar) return param == Value(params, M::combobarTier);
    return false;
}

} // namespace

void ACGameEventManager::Start() {
    GameEventsManager::SetAchievementMatcher([self = Ref<ACGameEventManager>(this)](GameEventParams& params) {
        if (auto matcher = self.TryGet()) matcher->FireEvent(params);
    });
}

void ACGameEventManager::OnDestroy() {
    GameEventsManager::SetAchievementMatcher({});
}

void ACGameEventManager::ClearCount(int index) {
    if (!manager) return;
    if (auto* var = manager->Var(index)) var->count = 0;
}

void ACGameEventManager::FireEvent(GameEventParams& params) {
    if (!manager) return;
    // The event's type is looked up once for all the entries; the list's entries are many, its keys few. An entry
    // of another type is passed over before its status is read: it cannot match, and the one thing another type
    // does, a completed level clearing the count of a run of failed levels, is left to `Matches`.
    const std::string* type = params.Find(M::eventType);
    const bool completed = type && *type == M::completeLevel;
    for (int i = 0; i < manager->rawData->Count(); ++i) {
        const auto& entry = (*manager->rawData)[i];
        if (type && entry.type != *type && !(completed && entry.type == M::failLevel)) continue;
        if (manager->GetStatus(i) != AchievementStatus::Active) continue;
        if (!Matches(params, type, entry, i)) continue;
        int delta = 1;
        if (const auto* count = params.Find(M::eventCount)) delta = ParseInt(*count);
        manager->UpdateAchievement(i, delta);
    }
}

bool ACGameEventManager::CheckAchievement(const GameEventParams& params, const AchievementDataRaw& entry, int index) {
    return Matches(params, params.Find(M::eventType), entry, index);
}

bool ACGameEventManager::Matches(const GameEventParams& params, const std::string* type,
                                 const AchievementDataRaw& entry, int index) {
    try {
        if (!type) throw MissingKey{};
        if (*type == M::completeLevel && entry.type == M::failLevel) ClearCount(index);
        if (entry.type != *type) return false;
        if (!TypeRuleHolds(params, entry.type, entry.param)) return false;
    } catch (const MissingKey&) {
        QelDebug::Log("Key not found");
        return false;
    }
    for (const auto& condition : entry.conditions)
        if (!CheckCondition(params, condition, index)) return false;
    return true;
}

bool ACGameEventManager::CheckCondition(const GameEventParams& params, const AchievementConditionRaw& condition,
                                        int index) {
    const auto* eventValue = params.Find(condition.varName);
    if (!eventValue) {
        QelDebug::Log("Var not found in dictionary: " + condition.varName);
        return false;
    }
    bool holds = Compare(*eventValue, condition.comparison, condition.value);
    if (const char* key = StreakPreference(condition.varName)) {
        int streak = DataProvider::instance ? DataProvider::instance->GetPlayerPref(key) : -1;
        // A broken streak starts the achievement over; the player's streak belongs to level play.
        if (!holds || streak == 0) ClearCount(index);
    }
    return holds;
}

} // namespace AchievementSystem
