/*
 * Finds the main camera and converts between screen pixels, world units and clip space. Every
 * conversion rests on UnitsPerPixel, one scale for both axes, so each throws while the size is not
 * positive. Results hold only for the current Screen size, which Display::DrawToImage changes
 * while it draws.
 */
#include "engine/draw/Camera.h"

#include "base/Errors.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

REGISTER(Camera)

Ref<Camera> Camera::Main() {
    // Asked many times a frame; the search walks every object, and answers the same while nothing it can see
    // has changed.
    static std::uint64_t searched = ~std::uint64_t{0};
    static Ref<Camera> found;
    if (searched == object_detail::Structure()) return found;
    searched = object_detail::Structure();
    found = Search();
    return found;
}

Ref<Camera> Camera::Search() {
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    object_detail::ForEachObject(false, [&](Object& o) {
        for (auto& c : object_detail::ComponentsOf(o)) {
            auto* camera = ComponentCast<Camera>(c.get());
            if (!camera || !camera->IsActiveAndEnabled()) continue;
            // A tagged camera ends the walk; an untagged one is only remembered, as a tagged one
            // may follow.
            if (o.CompareTag("MainCamera")) {
                tagged = camera;
                return false;
            }
            if (!first) first = camera;
        }
        return true;
    });
    return Ref<Camera>(tagged ? tagged : first);
}

float Camera::UnitsPerPixel() const {
    // Negated so that NaN is refused too. Size 5.4 at height 1080 gives 10.8 / 1080 = 0.01.
    if (!(orthographicSize > 0)) throw ArgumentError("A camera needs a positive size", "orthographicSize");
    return 2 * orthographicSize / Screen::Height();
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    Vec2 centre = transform().Position().XY();
    return centre + (screen - Screen::Size() * 0.5f) * UnitsPerPixel();
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    Vec2 centre = transform().Position().XY();
    return (world - centre) / UnitsPerPixel() + Screen::Size() * 0.5f;
}

Rect Camera::ViewRect() const {
    Vec2 half = Screen::Size() * (0.5f * UnitsPerPixel());
    Vec2 centre = transform().Position().XY();
    return {centre.x - half.x, centre.y - half.y, half.x * 2, half.y * 2};
}

Affine2 Camera::View() const {
    Rect r = ViewRect();
    float sx = 2 / r.width, sy = 2 / r.height;
    Vec2 c = r.Center();
    // The offset moves the centre to 0: for x from -6.6 to 12.6, the left edge gives -0.6875 -
    // 0.3125 = -1.
    return {sx, 0, 0, sy, -c.x * sx, -c.y * sy};
}
