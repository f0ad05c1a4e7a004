#pragma once
#include "engine/scene/Object.h"
#include "game/ui/tooltips/TooltipTypes.h"

#include <functional>
#include <string>

/// A tooltip described in code. The shows pass empty parameters unless said otherwise, never follow their
/// target, stay off the under-interface canvas and have no okay button.
class TooltipFromCode {
public:
    TooltipType type = TooltipType::None;
    Ref<Object> trans;
    Vec3 offset;
    Direction direction;
    bool ifTimed = false;
    float lifeTime = 5;
    bool ifCloseOnClick = true;
    bool ifCloseOnOtherOpen = false;
    std::string _message;
    std::string localizationKey;
    std::string param1;
    std::string param2;

    virtual ~TooltipFromCode() = default;

    /// Its own fields, with `localizationKey` and both parameters.
    virtual void ShowTooltip();
    /// Its type, untimed, closing on a tap and not when another opens.
    virtual void ShowTooltip(const Ref<Object>& target, Vec3 at, Direction towards, const std::string& key);
    /// A tutorial text: not closing when another opens, the tap line as asked.
    virtual void ShowTooltipForTutorial(TooltipType tooltipType, const Ref<Object>& target, Direction towards,
                                        const std::string& key, bool timed, bool isCloseOnClick,
                                        std::function<void()> toolTipCloseStartCallback, Vec3 at, float life,
                                        std::function<void()> tooltipClosedCallback, bool taptoContinue);
    /// As the tutorial show, without the tap line whatever is passed.
    virtual void ShowTooltipAdvanced(TooltipType tooltipType, const Ref<Object>& target, Direction towards,
                                     const std::string& key, bool timed, bool isCloseOnClick,
                                     std::function<void()> toolTipCloseStartCallback, Vec3 at, float life,
                                     std::function<void()> tooltipClosedCallback, bool taptoContinue);
    /// The plain text of the key, untimed, closing on a tap.
    virtual void ShowTooltipWithText(const Ref<Object>& target, Vec3 at, Direction towards, const std::string& msg);

    RECORD(TooltipFromCode, type, trans, offset, direction, ifTimed, lifeTime, ifCloseOnClick, ifCloseOnOtherOpen,
           _message, localizationKey, param1, param2)
};
