/*
 * Fills show arguments from the values callers pass and hands them to the tooltip service. The
 * shows with parameters start from `Untimed` and change what differs, while the one without takes
 * its values from the component. Without a service nothing is shown.
 */
#include "game/ui/tooltips/TooltipFromCode.h"

#include "game/ui/tooltips/TooltipManager.h"

namespace {

void Show(const TooltipArgs& args) {
    if (auto manager = TooltipManager::instance) manager->ShowTooltip(args);
}

// A bubble from these defaults has no timer and stays when another opens, but closes on a tap. A
// caller that turns `ifTimed` on has to set `lifeTime` too, or the bubble would start its exit
// without a wait.
TooltipArgs Untimed(TooltipType type, const Ref<Object>& target, Vec3 at, Direction towards, const std::string& key) {
    TooltipArgs args;
    args.type = type;
    args.trans = target;
    args.offset = at;
    args.direction = towards;
    args.key = key;
    args.ifTimed = false;
    args.lifeTime = 0;
    args.ifCloseOnClick = true;
    args.ifCloseOnOtherOpen = false;
    return args;
}

} // namespace

void TooltipFromCode::ShowTooltip() {
    Show(TooltipArgs::From(*this, localizationKey));
}

void TooltipFromCode::ShowTooltip(const Ref<Object>& target, Vec3 at, Direction towards, const std::string& key) {
    Show(Untimed(type, target, at, towards, key));
}

void TooltipFromCode::ShowTooltipForTutorial(TooltipType tooltipType, const Ref<Object>& target, Direction towards,
                                             const std::string& key, bool timed, bool isCloseOnClick,
                                             std::function<void()> toolTipCloseStartCallback, Vec3 at, float life,
                                             std::function<void()> tooltipClosedCallback, bool taptoContinue) {
    auto args = Untimed(tooltipType, target, at, towards, key);
    args.ifTimed = timed;
    args.lifeTime = life;
    args.ifCloseOnClick = isCloseOnClick;
    // The callbacks arrive by value and are not needed here afterwards, so they are moved into the
    // arguments.
    args.toolTipCloseStartCallback = std::move(toolTipCloseStartCallback);
    args.tooltipClosedCallback = std::move(tooltipClosedCallback);
    args.tapToContinue = taptoContinue;
    Show(args);
}

// The tutorial show with `tapToContinue` held at false, so no line asking for a tap is added.
void TooltipFromCode::ShowTooltipAdvanced(TooltipType tooltipType, const Ref<Object>& target, Direction towards,
                                          const std::string& key, bool timed, bool isCloseOnClick,
                                          std::function<void()> toolTipCloseStartCallback, Vec3 at, float life,
                                          std::function<void()> tooltipClosedCallback, bool) {
    ShowTooltipForTutorial(tooltipType, target, towards, key, timed, isCloseOnClick,
                           std::move(toolTipCloseStartCallback), at, life, std::move(tooltipClosedCallback), false);
}

void TooltipFromCode::ShowTooltipWithText(const Ref<Object>& target, Vec3 at, Direction towards,
                                          const std::string& msg) {
    // The message travels in the key field, which the controller's `ShowWithText` looks up as a
    // translation key.
    if (auto manager = TooltipManager::instance) manager->ShowTooltipWithText(Untimed(type, target, at, towards, msg));
}
