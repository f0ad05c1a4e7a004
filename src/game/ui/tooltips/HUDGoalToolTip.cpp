/*
 * Picks a goal's text key by its type, then shows the tooltip through the service with flags that
 * suit the HUD.
 */
#include "game/ui/tooltips/HUDGoalToolTip.h"

#include "game/core/foundation/logging/QelDebug.h"
#include "game/ui/tooltips/TooltipManager.h"

REGISTER(HUDGoalToolTip)

std::optional<std::string> HUDGoalToolTip::GetKey(GOALTYPE type) const {
    for (const auto& entry : locKeys)
        if (entry.type == type) return entry.key;
    return std::nullopt;
}

void HUDGoalToolTip::ShowTooltip() {
    if (goalType == GOALTYPE::NA) {
        QelDebug::LogWarning("HUDGoalToolTip : Goaltype is NA");
        return;
    }
    // Overwrites the inherited key, so a key set on the component does not outlast a show.
    localizationKey = GetKey(goalType).value_or("");
    QelDebug::Log("Showing custom tool type with localization key " + localizationKey);
    auto args = Args(localizationKey);
    args.isUnderUI = args.tapToContinue = args.okayButton = false;
    if (auto manager = TooltipManager::instance) manager->ShowTooltip(args);
}
