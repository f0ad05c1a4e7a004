#pragma once
#include "base/Maths.h"
#include "base/Reflect.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/events/EventSchedule.h"

#include <functional>

class Label;
class Slider;

namespace Pantrova::EventSystem {

/// The hub's entry icon of one live event: the time left until the schedule ends, the teaser bar while the event
/// is still locked for the player, and a tap that enters the event (or, teased, opens the teaser popup).
class UIAccessibility : public Component {
public:
    Ref<Label> Timer;
    Ref<Slider> anticipationSlider;
    Ref<Object> anticipationVfx;
    Ref<Object> label;
    /// Set once at start: a tap opens the teaser popup instead of entering.
    bool isAnticipationEnable = false;

    EventSchedule model;
    bool bound = false;

    void Initialize(const EventSchedule& schedule);
    void OnEnterEvent();
    /// Sets up the teaser bar; answers whether the teaser is on.
    bool InitAnticipationbar();
    /// The launch popup's fly-in: the icon hops from `initialPos` to `finalPos`.
    void PlayAnticipationAnim(Vec3 initialPos, Vec3 finalPos, std::function<void()> onComplete);

    AUTHORED(UIAccessibility, Timer, anticipationSlider, anticipationVfx, label)
    OPERATIONS(UIAccessibility, OnEnterEvent)

protected:
    void Start() override;

private:
    Routine Countdown();
    Routine FillBar(float from, float to);
};

} // namespace Pantrova::EventSystem
