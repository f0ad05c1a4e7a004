#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "game/kitchen/customers/CustomerTypeData.h"
#include "game/ui/screens/Screens.h"

#include <cstdint>
#include <string>

namespace Trigger {

// The trigger system names the members of these.
enum class ConditionType : std::int32_t;
enum class TriggerVariable : std::int32_t;
enum class ComparisonCondition : std::int32_t;
enum class SpecialTriggerEvent : std::int32_t;

struct Condition {
    ConditionType conditionType{};
    Screens screenOut{};
    Screens screenIn{};
    TriggerVariable triggerVariable{};
    ComparisonCondition comparisonCondition{};
    float targetValue = 0;
    std::string targetStringValue;
    SpecialTriggerEvent specialTriggerEvent{};
    Popups popupIn{};
    int customerNumber = 0;
    int customerExitNumber = 0;
    int customerPatienceLevel = 0;
    CustomerType customerType = CustomerType::NORMAL;
    int leaderboardTier = 0;

    RECORD(Condition, conditionType, screenOut, screenIn, triggerVariable, comparisonCondition, targetValue,
           targetStringValue, specialTriggerEvent, popupIn, customerNumber, customerExitNumber, customerPatienceLevel,
           customerType, leaderboardTier)
};

struct Trigger {
    std::string triggerID;
    std::string groupID;
    bool ifTriggered = false;
    bool ifCanTriggerAgain = false;
    float delayInSeconds = 0;
    List<Condition> conditions;

    RECORD(Trigger, triggerID, groupID, ifTriggered, ifCanTriggerAgain, delayInSeconds, conditions)
};

/// The triggers of the first-time experience.
struct TriggerList {
    List<Trigger> triggers;

    RECORD(TriggerList, triggers)
};

} // namespace Trigger
