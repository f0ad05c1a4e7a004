/*
 * Decides whether a trigger rule holds at this moment. `Trigger::Check` first applies the guards
 * on the rule itself, then requires each condition to hold; `Condition::Evaluate` picks the test
 * by the condition's type and reads from `TriggerData`, `GameLink` or `EventManager`. Evaluation
 * changes neither the rule nor the context, so a passing rule keeps passing until the caller sets
 * `ifTriggered` or the inputs change.
 */
#include "game/tutorials/triggers/TriggerList.h"

#include "game/events/EventManager.h"
#include "game/tutorials/triggers/TriggerData.h"
#include "game/ui/framework/links/GameLink.h"

#include <cmath>

namespace Trigger {

namespace {

// Returns float so that the value compares directly with `targetValue`; whole numbers stay exact
// up to 16,777,216. A variable without a case here reads as 0.
float ReadVariable(TriggerVariable variable, const TriggerData& context) {
    switch (variable) {
    case TriggerVariable::WorldNumber: return static_cast<float>(context.WorldNumber());
    case TriggerVariable::CuisineNumber: return static_cast<float>(context.CuisineNumber());
    case TriggerVariable::LevelNumber: return static_cast<float>(context.LevelNumber());
    case TriggerVariable::EpisodeNumber: return static_cast<float>(context.EpisodeNumber());
    case TriggerVariable::StoryNumber: return static_cast<float>(context.StoryNumber());
    case TriggerVariable::IfStreakEventStarted: return static_cast<float>(context.IfStreakEventStarted());
    case TriggerVariable::IfStreakEventPrestarted: return static_cast<float>(context.IfStreakEventPrestarted());
    case TriggerVariable::FameLevel: return static_cast<float>(context.FameLevel());
    case TriggerVariable::IsOnboardCustomisationDone: return static_cast<float>(context.CustomisationOnboarding());
    default: return 0;
    }
}

// A missing link counts as a failed condition. Numeric comparisons differ: there the variable
// reads as 0, so level number less than 5 holds without a link.
bool LinkAnswers(bool (GameLink::*check)(const std::string&), const std::string& id) {
    auto link = GameLink::instance.TryGet();
    return link && (link->*check)(id);
}

/// Whether a condition of that kind asks the game's progress or live event rather than reading the context.
bool AsksTheGame(ConditionType type) {
    // A new condition type that queries the game belongs in this list. Left out, it still gives
    // the same result in `Check`, but is asked in the first pass, ahead of cheaper tests.
    switch (type) {
    case ConditionType::LevelIDComparison:
    case ConditionType::FameLevelIDComparison:
    case ConditionType::InsideEvent:
    case ConditionType::NotInsideEvent: return true;
    default: return false;
    }
}

} // namespace

bool Condition::CompareVariable(const TriggerData& context) const {
    // With no variable chosen there is nothing to compare, so the condition holds whatever the
    // comparison and target are.
    if (triggerVariable == TriggerVariable::None) return true;
    float x = ReadVariable(triggerVariable, context);
    float t = targetValue;
    switch (comparisonCondition) {
    case ComparisonCondition::Equal: return x == t;
    case ComparisonCondition::NotEqual: return x != t;
    case ComparisonCondition::LessThan: return x < t;
    case ComparisonCondition::LessThanOrEquals: return x <= t;
    case ComparisonCondition::GreaterThan: return x > t;
    case ComparisonCondition::GreaterThanOrEquals: return x >= t;
    // Holds at multiples of the target: with target 5, level 10 leaves remainder 0 and passes,
    // level 12 leaves 2 and fails. A value of 0 passes for any nonzero target; a target of 0 never
    // passes.
    case ComparisonCondition::Frequency: return t != 0 && std::fmod(x, t) == 0;
    // `None`, `Any` and `All` have no numeric meaning here and end up false.
    default: return false;
    }
}

bool Condition::Evaluate(const TriggerData& context) const {
    switch (conditionType) {
    case ConditionType::None: return true;
    // `Any` in the rule accepts whatever screen the context holds, including `None`.
    case ConditionType::ScreenIn: return screenIn == Screens::Any || screenIn == context.ScreenIn();
    case ConditionType::ScreenOut: return screenOut == Screens::Any || screenOut == context.ScreenOut();
    case ConditionType::VariableComparison: return CompareVariable(context);
    case ConditionType::SpecialTriggerEvent: return specialTriggerEvent == context.CurrentSpecialTriggerEvent();
    // Holds so that it doesn't block a rule which lists it beside other conditions; standing alone
    // it is handled by the guard in `Trigger::Check`.
    case ConditionType::DirectTrigger: return true;
    case ConditionType::PopupIn: return popupIn == context.PopupIn();
    case ConditionType::LevelIDComparison: return LinkAnswers(&GameLink::CheckUnlockWithLevelID, targetStringValue);
    case ConditionType::FameLevelIDComparison: return LinkAnswers(&GameLink::CheckFameLevelID, targetStringValue);
    case ConditionType::InsideEvent: return EventManager::IsInsideEvent();
    case ConditionType::NotInsideEvent: return !EventManager::IsInsideEvent();
    case ConditionType::CustomerArrival: return context.CustomerStartNumber() == customerNumber;
    case ConditionType::CustomerExit: return context.CustomerExitNumber() == customerExitNumber;
    case ConditionType::CustomerPatience:
        // Looks at one customer only, the current one, which `SetCustomerPatienceLevel` updates
        // with each level it stores.
        return context.GetCustomerPatienceLevel(context.CurrentCustomerNumber()) == customerPatienceLevel;
    case ConditionType::CustomerType: return context.CustomerTypeVal() == customerType;
    case ConditionType::LeaderboardTier: return context.LeaderboardTier() == leaderboardTier;
    default: return false;
    }
}

bool Trigger::Check(const TriggerManager*, const TriggerData& context) const {
    // A rule whose sole condition is `DirectTrigger` is never fired by evaluation. Without this
    // guard it would pass at every check, because that condition evaluates to true.
    if (conditions.Count() == 1 && conditions[0].conditionType == ConditionType::DirectTrigger) return false;
    if (ifTriggered && !ifCanTriggerAgain) return false;
    // The conditions only answer, so their order does not change the result: those that read the context come
    // first, and the progress and the live event are asked only of a rule that the context lets through (most
    // rules are checked at every guest's arrival, patience step and exit, and fail on the level's numbers).
    for (const auto& condition : conditions)
        if (!AsksTheGame(condition.conditionType) && !condition.Evaluate(context)) return false;
    for (const auto& condition : conditions)
        if (AsksTheGame(condition.conditionType) && !condition.Evaluate(context)) return false;
    // Reached also by a rule with no conditions, which therefore passes once the guards let it
    // through.
    return true;
}

// True means that no condition of this kind fails, so a rule without one passes too; use
// `FindCondition` to tell the two apart.
bool Trigger::CheckForCondition(ConditionType type) const {
    if (conditions.Count() == 1 && conditions[0].conditionType == ConditionType::DirectTrigger) return false;
    if (ifTriggered && !ifCanTriggerAgain) return false;
    // A blank context is enough for kinds that ask the game directly. Kinds that read screens or
    // customers would be tested against its defaults, such as customer number -1.
    TriggerData none;
    for (const auto& condition : conditions)
        if (condition.conditionType == type && !condition.Evaluate(none)) return false;
    return true;
}

// The pointer leads into this rule's own list, so it must not be kept after the list changes or
// the rule is gone.
const Condition* Trigger::FindCondition(ConditionType type) const {
    for (const auto& condition : conditions)
        if (condition.conditionType == type) return &condition;
    return nullptr;
}

} // namespace Trigger
