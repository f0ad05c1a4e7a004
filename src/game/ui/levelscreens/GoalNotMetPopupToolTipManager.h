#pragma once
#include "base/Containers.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

/// Shows one goal explanation or tooltip at a time and hides it again after a while; a second request for the
/// one shown hides it at once.
class GoalNotMetPopupToolTipManager : public Component {
public:
    void SetToolTip(const Ref<Object>& toolTip);
    void SetToolTip(const Ref<Object>& toolTip, float delay);
    /// Bound to a control: the explanation box named by `path` below this manager's object.
    void ToggleToolTip(const std::string& path);

    float ToolTipDelay = 3;
    List<Ref<Object>> ToolTipRefs;

private:
    Routine HideLater(Ref<Object> toolTip, float delay);

public:
    AUTHORED(GoalNotMetPopupToolTipManager, ToolTipDelay, ToolTipRefs)
    OPERATIONS(GoalNotMetPopupToolTipManager, ToggleToolTip)
};
