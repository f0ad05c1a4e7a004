#pragma once
#include "base/Containers.h"
#include "game/kitchen/level/GoalType.h"
#include "game/ui/tooltips/Tooltip.h"

#include <optional>
#include <string>

struct GoalTypeData {
    GOALTYPE type = GOALTYPE::NA;
    std::string key;
    RECORD(GoalTypeData, type, key)
};

/// The tooltip of a goal in the level's HUD: its text key follows the goal type it was given.
class HUDGoalToolTip : public Tooltip {
public:
    List<GoalTypeData> locKeys;
    GOALTYPE goalType = GOALTYPE::NA;

    void SetGoalType(GOALTYPE type) { goalType = type; }
    /// The key of the first entry of that type, or none.
    std::optional<std::string> GetKey(GOALTYPE type) const;
    /// Shows nothing and warns while the goal type is not set; a type without a key shows an empty bubble.
    void ShowTooltip() override;
    using Tooltip::ShowTooltip;

    AUTHORED(HUDGoalToolTip, locKeys, goalType)
};
