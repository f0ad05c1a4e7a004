/*
 * Holds the cautious "no" a drawable gives for tests it doesn't override, and the shared test of a
 * rectangle against clip space.
 */
#include "engine/draw/Renderable.h"

#include <algorithm>

REGISTER(Renderable)

bool Renderable::Contains(Vec2) const {
    return false;
}

bool Renderable::PushAsMask(DrawContext&, bool) {
    return false;
}

bool Renderable::Covers(const Affine2&, float) const {
    return false;
}

bool Renderable::OnSurface(const Affine2&) const {
    return false;
}

bool RectOnSurface(const Affine2& toClip, Rect r) {
    // Written as a negation so that a NaN size fails too.
    if (!(r.width > 0 && r.height > 0)) return false;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool first = true;
    // Rotation can make any corner the outermost, so all four are mapped.
    for (Vec2 corner :
         {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y + r.height}}) {
        Vec2 p = toClip.Apply(corner);
        minX = first ? p.x : std::min(minX, p.x), maxX = first ? p.x : std::max(maxX, p.x);
        minY = first ? p.y : std::min(minY, p.y), maxY = first ? p.y : std::max(maxY, p.y);
        first = false;
    }
    // Strict: a box from 1 to 2 in x only touches the edge and is off the surface.
    return minX < 1 && maxX > -1 && minY < 1 && maxY > -1;
}
