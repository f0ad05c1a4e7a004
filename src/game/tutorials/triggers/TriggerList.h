#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "game/kitchen/customers/CustomerTypeData.h"
#include "game/ui/screens/Screens.h"

#include <cstddef>
#include <cstdint>
#include <string>

class TriggerData;
class TriggerManager;

namespace Trigger {

enum class ConditionType : std::int32_t {
    None = 0,
    ScreenIn = 1,
    ScreenOut = 2,
    VariableComparison = 3,
    SpecialTriggerEvent = 4,
    DirectTrigger = 5,
    PopupIn = 6,
    LevelIDComparison = 7,
    FameLevelIDComparison = 8,
    InsideEvent = 9,
    NotInsideEvent = 10,
    CustomerArrival = 11,
    CustomerExit = 12,
    CustomerPatience = 13,
    CustomerType = 14,
    LeaderboardTier = 15,
};
ENUM_NAMES(ConditionType, None, ScreenIn, ScreenOut, VariableComparison, SpecialTriggerEvent, DirectTrigger, PopupIn,
           LevelIDComparison, FameLevelIDComparison, InsideEvent, NotInsideEvent, CustomerArrival, CustomerExit,
           CustomerPatience, CustomerType, LeaderboardTier)

enum class ComparisonCondition : std::int32_t {
    None = 0,
    Any = 1,
    All = 2,
    Equal = 3,
    NotEqual = 4,
    LessThan = 5,
    LessThanOrEquals = 6,
    GreaterThan = 7,
    GreaterThanOrEquals = 8,
    Frequency = 9,
};
ENUM_NAMES(ComparisonCondition, None, Any, All, Equal, NotEqual, LessThan, LessThanOrEquals, GreaterThan,
           GreaterThanOrEquals, Frequency)

enum class TriggerVariable : std::int32_t {
    None = 0,
    WorldNumber = 1,
    CuisineNumber = 2,
    LevelNumber = 3,
    EpisodeNumber = 4,
    StoryNumber = 5,
    IfStreakEventStarted = 6,
    IfStreakEventPrestarted = 7,
    FameLevel = 8,
    IsOnboardCustomisationDone = 9,
};
ENUM_NAMES(TriggerVariable, None, WorldNumber, CuisineNumber, LevelNumber, EpisodeNumber, StoryNumber,
           IfStreakEventStarted, IfStreakEventPrestarted, FameLevel, IsOnboardCustomisationDone)

enum class SpecialTriggerEvent : std::int32_t { None = 0, UpgradeVFXComplete = 1 };
ENUM_NAMES(SpecialTriggerEvent, None, UpgradeVFXComplete)

/// One test of a trigger rule against the current context. A field left out of the data keeps the default
/// below, so an omitted screen reads as `Any` and an omitted customer number as -1.
struct Condition {
    ConditionType conditionType = ConditionType::None;
    Screens screenOut = Screens::Any;
    Screens screenIn = Screens::Any;
    TriggerVariable triggerVariable = TriggerVariable::None;
    ComparisonCondition comparisonCondition = ComparisonCondition::None;
    float targetValue = 0;
    std::string targetStringValue;
    SpecialTriggerEvent specialTriggerEvent = SpecialTriggerEvent::None;
    Popups popupIn = Popups::Any;
    int customerNumber = -1;
    int customerExitNumber = -1;
    int customerPatienceLevel = -1;
    CustomerType customerType = CustomerType::ANY;
    int leaderboardTier = -1;

    /// Whether this condition holds in the context.
    bool Evaluate(const TriggerData& context) const;
    /// The variable comparison of a `VariableComparison` condition.
    bool CompareVariable(const TriggerData& context) const;

    RECORD(Condition, conditionType, screenOut, screenIn, triggerVariable, comparisonCondition, targetValue,
           targetStringValue, specialTriggerEvent, popupIn, customerNumber, customerExitNumber, customerPatienceLevel,
           customerType, leaderboardTier)
};

/// A remote rule: it fires when every condition holds, once unless it may fire again.
struct Trigger {
    std::string triggerID;
    std::string groupID;
    bool ifTriggered = false;
    bool ifCanTriggerAgain = false;
    float delayInSeconds = 0;
    List<Condition> conditions;
    /// Where the manager last found this rule's fired state among its states; not part of the stored rule.
    mutable std::size_t statePlace = static_cast<std::size_t>(-1);

    /// Only evaluates: marking and announcing are the trigger manager's.
    bool Check(const TriggerManager* manager, const TriggerData& context) const;
    /// The guards of `Check`, then only the conditions of that kind, which must read no context.
    bool CheckForCondition(ConditionType type) const;
    /// The first condition of that kind, or null.
    const Condition* FindCondition(ConditionType type) const;

    RECORD(Trigger, triggerID, groupID, ifTriggered, ifCanTriggerAgain, delayInSeconds, conditions)
};

/// The trigger rules of the game; also read as the table of feature unlock points.
struct TriggerList {
    List<Trigger> triggers;

    RECORD(TriggerList, triggers)
};

} // namespace Trigger
