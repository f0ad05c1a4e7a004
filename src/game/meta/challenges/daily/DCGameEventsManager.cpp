#include "game/meta/challenges/daily/DCGameEventsManager.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/meta/challenges/daily/DailyChallengeSystemManager.h"
#include "game/tutorials/ui/UITutorialManager.h"

namespace DailyChallengeSystem {

REGISTER(DCGameEventsManager)

namespace {

using GEM = GameEventsManager;

/// The number a condition or event value reads as: a 32-bit decimal integer, 0 for anything else.
int AsNumber(const std::string& text) {
    int value = 0;
    return TryParseInt(text, value) ? value : 0;
}

} // namespace

void DCGameEventsManager::Awake() {
    Ref<DCGameEventsManager> self(this);
    GameEventsManager::SetDailyChallengeMatcher([self](GameEventParams& params) {
        if (self) self->FireEvent(params);
    });
}

void DCGameEventsManager::OnDestroy() {
    GameEventsManager::SetDailyChallengeMatcher({});
}

void DCGameEventsManager::FireEvent(const GameEventParams& params) {
    // The feature starts counting once its button has been shown on the hub.
    auto tours = UITutorialManager::instance.TryGet();
    if (!tours || !tours->CheckUIAppearDic("RES_DC_BUTTON")) return;
    auto* system = manager.TryGet();
    if (!system) return;
    const auto& active = system->ActiveChallenges();
    // A challenge of another type cannot match: it is passed over on the type found once. An event that names no
    // type goes through each challenge's check, which reports it.
    const std::string* type = params.Find(GEM::eventType);
    for (int i = 0; i < active.Count(); ++i) {
        if (type && active[i].completionType.Type != *type) continue;
        if (system->GetStatus(i) != DailyChallengeStatus::Active) continue;
        if (!CheckChallenge(params, active[i])) continue;
        int delta = 1;
        if (params.Contains(GEM::eventCount)) delta = AsNumber(params[GEM::eventCount]);
        system->UpdateChallenge(i, delta);
    }
}

bool DCGameEventsManager::CheckChallenge(const GameEventParams& params, const DailyChallengeDataRaw& challenge) const {
    try {
        const auto& type = challenge.completionType.Type;
        const auto& param = challenge.completionType.Param;
        if (type != params[GEM::eventType]) return false;
        // The first key whose value equals the challenge's parameter is enough; later keys are not read.
        auto anyEquals = [&](std::initializer_list<const char*> keys) {
            for (const char* key : keys)
                if (params[key] == param) return true;
            return false;
        };
        if (type == GEM::serve)
            return anyEquals({GEM::foodName, GEM::foodType, GEM::foodGroup}) && CheckConditions(params, challenge);
        if (type == GEM::serviceComplete)
            return anyEquals({GEM::custType, GEM::custPatienceStatus}) && CheckConditions(params, challenge);
        if (type == GEM::useCombobar || type == GEM::fillCombobar)
            return anyEquals({GEM::combobarTier}) && CheckConditions(params, challenge);
        if (type == GEM::collectPatience || type == GEM::completeLevel) return CheckConditions(params, challenge);
        return false;
    } catch (const std::exception& e) {
        QelDebug::Log(std::string("Exception ") + e.what());
        return false;
    }
}

bool DCGameEventsManager::CheckConditions(const GameEventParams& params, const DailyChallengeDataRaw& challenge) const {
    for (const auto& condition : challenge.conditions)
        if (!CheckCondition(params, condition)) return false;
    return true;
}

bool DCGameEventsManager::CheckCondition(const GameEventParams& params,
                                         const DailyChallengeConditionRaw& condition) const {
    if (!params.Contains(condition.varName)) {
        QelDebug::Log("Var not found in dictionary: " + condition.varName);
        return false;
    }
    const auto& text = params[condition.varName];
    const auto& op = condition.comparison;
    if (op == GEM::equal) return text == condition.value;
    if (op == GEM::notEqual) return text != condition.value;
    int left = AsNumber(text), right = AsNumber(condition.value);
    if (op == GEM::lessThan) return left < right;
    if (op == GEM::lessThanOrEquals) return left <= right;
    if (op == GEM::greaterThan) return left > right;
    if (op == GEM::greaterThanOrEquals) return left >= right;
    return false;
}

} // namespace DailyChallengeSystem
