#pragma once
#include "base/Handle.h"
#include "base/Maths.h"

#include <optional>
#include <vector>

class Collider2D;

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

/// Queries over the enabled colliders of active objects. Layer masks select object layers by bit;
/// the default takes every layer. Triggers count.
class Physics2D {
public:
    static constexpr int AllLayers = -1;

    /// The first collider (in the stable search order) containing the point, or empty.
    static Ref<Collider2D> OverlapPoint(Vec2 point, int layerMask = AllLayers);
    static std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 point, int layerMask = AllLayers);
    /// The nearest hit along the ray; a ray starting inside a collider hits it at distance 0.
    /// `direction` need not be of unit length; a zero direction hits only what contains the origin.
    static std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance = 1e9f,
                                               int layerMask = AllLayers);
    /// Every hit along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = 1e9f,
                                                int layerMask = AllLayers);
};
