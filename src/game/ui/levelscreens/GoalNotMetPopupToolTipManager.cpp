/*
 * Each request first cancels the pending hide, then either hides the tooltip already showing or
 * shows the new one and starts a routine that hides it later.
 */
#include "game/ui/levelscreens/GoalNotMetPopupToolTipManager.h"
#include "game/ui/tooltips/TooltipManager.h"

REGISTER(GoalNotMetPopupToolTipManager)

void GoalNotMetPopupToolTipManager::SetToolTip(const Ref<Object>& toolTip) {
    SetToolTip(toolTip, ToolTipDelay);
}

void GoalNotMetPopupToolTipManager::SetToolTip(const Ref<Object>& toolTip, float delay) {
    // Without this, a hide still waiting from an earlier request could close the same tooltip too
    // soon after it is shown again.
    StopAllRoutines();
    if (!toolTip) return;
    if (toolTip->ActiveSelf()) {
        toolTip->SetActive(false);
        return;
    }
    for (const auto& other : ToolTipRefs)
        if (other) other->SetActive(false);
    if (auto tooltips = TooltipManager::instance) tooltips->HideTooltipImplicitly();
    toolTip->SetActive(true);
    StartRoutine(HideLater(toolTip, delay));
}

void GoalNotMetPopupToolTipManager::ToggleToolTip(const std::string& path) {
    SetToolTip(object().FindChild(path));
}

Routine GoalNotMetPopupToolTipManager::HideLater(Ref<Object> toolTip, float delay) {
    co_await WaitRealSeconds(delay);
    if (toolTip) toolTip->SetActive(false);
}
