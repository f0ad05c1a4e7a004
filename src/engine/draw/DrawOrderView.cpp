/*
 * Converts points between the screen and a view's world; a view in pixels, or one without a
 * camera, takes screen pixels as its world.
 */
#include "engine/draw/DrawOrder.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"

Vec2 DrawOrder::View::ToWorld(Vec2 screen) const {
    if (pixels || !camera) return screen;
    return camera->ScreenToWorldPoint(screen);
}

Vec2 DrawOrder::View::ToScreen(Vec2 world) const {
    if (pixels || !camera) return world;
    return camera->WorldToScreenPoint(world);
}

Affine2 DrawOrder::View::WorldToClip() const {
    if (pixels || !camera) {
        Vec2 s = Screen::Size();
        // On a surface 1920 wide, x 0 goes to -1 and x 1920 to 1.
        return {2 / s.x, 0, 0, 2 / s.y, -1, -1};
    }
    return camera->View();
}

float DrawOrder::View::PixelsPerUnit() const {
    if (pixels || !camera) return 1;
    return 1 / camera->UnitsPerPixel();
}
