#pragma once
#include "base/Maths.h"
#include "engine/scene/Object.h"

#include <optional>

/// Moves a piece of the developer overlay while a kitchen level runs, where its place on the hub would cover the
/// kitchen's stations, guests or bar, and puts it back afterwards. The anchor is also the pivot; a screen narrower
/// than 1.7:1 uses the tablet anchor and position.
class CheatKitchenPlacement : public Component {
public:
    Vec2 kitchenAnchor{1, 0};
    Vec2 kitchenAt;
    Vec2 tabletAnchor{0.5f, 0};
    Vec2 tabletAt;
    float kitchenScale = 1;

    /// Whether a kitchen level is under way, from its start to its end.
    static bool KitchenLevelRuns();

protected:
    void Update() override;

    AUTHORED(CheatKitchenPlacement, kitchenAnchor, kitchenAt, tabletAnchor, tabletAt, kitchenScale)

private:
    struct Placement {
        Vec2 anchorMin, anchorMax, pivot, at;
        Vec3 scale;
    };
    std::optional<Placement> hub;
    bool inKitchen = false;
};
