#pragma once
#include "engine/scene/Object.h"

/// A second place for a HUD group on tablet-shaped screens (narrower than 1.7 : 1), where the top row has no room
/// for it. The group keeps its authored place on every other screen; `Apply` switches between the two.
class TabletPlacement : public Component {
public:
    Vec2 anchor{0, 0};
    Vec2 pivot{0, 0};
    Vec2 at{0, 0};

    /// Puts the group in its tablet place when `tablet` is set, else back in its authored place.
    void Apply(bool tablet);

private:
    bool remembered = false;
    Vec2 wideAnchorMin, wideAnchorMax, widePivot, wideAt;

public:
    AUTHORED(TabletPlacement, anchor, pivot, at)
};
