#pragma once
#include "engine/scene/Object.h"
#include "engine/ui/ControlEvent.h"
#include "game/ui/tooltips/TooltipTypes.h"

#include <string>

/// A tooltip described on a scene object: what it says, where it points and how it closes. Screens and
/// tutorial steps set its fields and call a show; the tooltip service does the rest.
class Tooltip : public Component {
public:
    TooltipType type = TooltipType::None;
    Ref<Object> trans;
    Vec3 offset;
    Direction direction;
    bool ifTimed = false;
    /// Not shown by a tap while back presses are ignored for a tutorial.
    bool skipForTutorial = false;
    float lifeTime = 2;
    bool ifCloseOnClick = false;
    bool ifCloseOnOtherOpen = false;
    bool ifFollowTrans = false;
    std::string _message;
    std::string localizationKey;
    /// A second key that screens swap into `localizationKey`.
    std::string alternateLocalizationKey;
    std::string param1;
    std::string param2;
    bool IsUnderUI = false;
    bool isTutorialTooltip = false;
    float width = 0;
    float height = 0;
    bool tapToContinue = false;
    bool okayButton = false;

    virtual void ShowTooltip();
    /// Shows with that scale and offset; the service keeps the scale for every later tooltip until set again.
    virtual void ShowTooltip(float w, float h, Vec3 customOffset);
    virtual void ShowTooltipTranslated(const std::string& message);

    AUTHORED(Tooltip, type, trans, offset, direction, ifTimed, skipForTutorial, lifeTime, ifCloseOnClick,
             ifCloseOnOtherOpen, ifFollowTrans, _message, localizationKey, alternateLocalizationKey, param1, param2,
             IsUnderUI, isTutorialTooltip, width, height, tapToContinue, okayButton)
    FIELD_MARKS(Tooltip, TextKey(localizationKey), TextKey(alternateLocalizationKey))

protected:
    /// The show arguments of this component's fields with `key`, no callbacks.
    TooltipArgs Args(const std::string& key) const;
};

/// Raised by the click relays with the tapped tooltip.
using TooltipEvent = ControlEvent<Ref<Tooltip>>;
