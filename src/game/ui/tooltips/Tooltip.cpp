/*
 * Turns the component's fields into show arguments and hands them to the tooltip service; without
 * a service, nothing is displayed.
 */
#include "game/ui/tooltips/Tooltip.h"

#include "game/core/foundation/logging/QelDebug.h"
#include "game/ui/tooltips/TooltipManager.h"

REGISTER(Tooltip)

TooltipArgs Tooltip::Args(const std::string& key) const {
    auto args = TooltipArgs::From(*this, key);
    args.ifFollowTrans = ifFollowTrans;
    args.isUnderUI = IsUnderUI;
    args.tapToContinue = tapToContinue;
    args.okayButton = okayButton;
    return args;
}

void Tooltip::ShowTooltip() {
    if (auto manager = TooltipManager::instance) manager->ShowTooltip(Args(localizationKey));
}

void Tooltip::ShowTooltip(float w, float h, Vec3 customOffset) {
    QelDebug::Log(trans ? trans->Name() : std::string());
    offset = customOffset;
    // The service gets the scale before the show, while the offset stays on the component for
    // later shows.
    if (auto manager = TooltipManager::instance) manager->SetWidthHeightTootlTip(w, h);
    ShowTooltip();
}

void Tooltip::ShowTooltipTranslated(const std::string& message) {
    auto args = Args(message);
    // Off in the arguments only: the component's own flags stay.
    args.isUnderUI = args.tapToContinue = args.okayButton = false;
    if (auto manager = TooltipManager::instance) manager->ShowTooltip(args);
}
