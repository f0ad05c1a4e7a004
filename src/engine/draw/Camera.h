#pragma once
#include "engine/scene/Object.h"

#include "base/Maths.h"

/// An orthographic camera looking at the world, y up. `orthographicSize` is half the visible height
/// in world units; the width follows the screen's aspect. The camera's object gives its position.
class Camera : public Component {
public:
    /// The enabled camera tagged "MainCamera", else the first enabled camera; empty when none.
    static Ref<Camera> Main();

    float orthographicSize = 5.4f;
    Color backgroundColor{0.56f, 0.85f, 0.94f, 1};
    /// Clears the screen with the background colour before drawing; false keeps what is there.
    bool clearBackground = true;

    /// World units per screen pixel.
    float UnitsPerPixel() const;
    /// Screen points (pixels from the lower left) to the world and back.
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    /// The visible part of the world.
    Rect ViewRect() const;
    /// World to clip space, for the renderer.
    Affine2 View() const;

    AUTHORED(Camera, orthographicSize, backgroundColor, clearBackground)

private:
    static Ref<Camera> Search();
};
