// Views: how world or screen coordinates map to the drawing surface.
#pragma once
#include "engine/render/Geometry.h"

namespace render {

/// An orthographic camera, y up. `size` is half the visible height in world units; zoom > 1 magnifies.
struct OrthoCamera {
    Vec2 position;
    float size = 5.4f;
    float zoom = 1;

    /// World to clip space for a surface of the given width / height.
    Affine View(float aspect) const;
    /// A point on the surface, in pixels from the top-left corner, to the world.
    Vec2 ScreenToWorld(Vec2 pixel, float surfaceWidth, float surfaceHeight) const;
    Vec2 WorldToScreen(Vec2 world, float surfaceWidth, float surfaceHeight) const;
};

/// Clip space for coordinates in pixels with the origin at the lower-left corner and y up.
Affine PixelView(float width, float height);

} // namespace render
