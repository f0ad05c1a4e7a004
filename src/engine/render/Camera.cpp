/*
 * Maps world or pixel coordinates to clip space, -1 to 1 with y up, and both point conversions
 * share one View.
 */
#include "engine/render/Camera.h"

#include <stdexcept>

namespace render {

Affine OrthoCamera::View(float aspect) const {
    // Negated comparisons so that NaN is rejected too.
    if (!(size > 0) || !(zoom > 0) || !(aspect > 0))
        throw std::invalid_argument("A camera needs a positive size, zoom and aspect.");
    // At size 5.4, zoom 2, aspect 2, clip edges lie 2.7 units up and 5.4 across.
    float sy = zoom / size, sx = sy / aspect;
    return {sx, 0, 0, sy, -position.x * sx, -position.y * sy};
}

Vec2 OrthoCamera::ScreenToWorld(Vec2 pixel, float w, float h) const {
    Vec2 clip{pixel.x / w * 2 - 1, 1 - pixel.y / h * 2};
    return View(w / h).Inverse().Apply(clip);
}

Vec2 OrthoCamera::WorldToScreen(Vec2 world, float w, float h) const {
    Vec2 clip = View(w / h).Apply(world);
    return {(clip.x + 1) * 0.5f * w, (1 - clip.y) * 0.5f * h};
}

Affine PixelView(float width, float height) {
    if (!(width > 0) || !(height > 0)) throw std::invalid_argument("A pixel view needs a positive size.");
    // With width 800, x 0 gives -1 and 800 gives 1.
    return {2 / width, 0, 0, 2 / height, -1, -1};
}

} // namespace render
