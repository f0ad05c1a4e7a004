#pragma once
#include "base/Containers.h"
#include "base/Maths.h"
#include "base/Reflect.h"
#include "engine/animation/tween/Tween.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

class SpriteRenderer;

/// A decorative car on an event map that drives forever round a loop of waypoints at a steady speed, showing the
/// look of the leg it is on. It drives from its start until it is disabled, and does not start again.
class CarTransform : public Component {
public:
    enum class Direction : std::int32_t { UP = 0, DOWN = 1, RIGHT = 2, LEFT = 3 };

    struct WaypointData {
        Ref<Object> wayPoint_;
        /// The car's look on the leg that starts at this point.
        Direction carDirection = Direction::UP;
        int layerIndex = 0;

        RECORD(WaypointData, wayPoint_, carDirection, layerIndex)
    };

    Ref<SpriteRenderer> carSprite;
    std::string up, right, down, left;
    List<WaypointData> wayPointList;
    float speed = 4;
    float moveTime = 0;
    int waypointIndex = 0;

    void StartMove();
    /// The duration of the leg from the car's position to `target`.
    void Speed(Vec3 target);
    /// A waypoint is reached: take its look and head for the next.
    void Moving();
    void SetData(Direction dir, int layerIndex);

    AUTHORED(CarTransform, carSprite, up, right, down, left, wayPointList, speed, waypointIndex)
    FIELD_MARKS(CarTransform, Sprite(up), Sprite(right), Sprite(down), Sprite(left))

protected:
    void Start() override;
    void OnDisable() override;

private:
    Tween leg;
};
ENUM_NAMES(CarTransform::Direction, UP, DOWN, RIGHT, LEFT)
