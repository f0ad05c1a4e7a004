// The renderer speaks in its own small value types; these convert the scene's.
#pragma once
#include "base/Maths.h"
#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

inline render::Vec2 ToRender(Vec2 v) {
    return {v.x, v.y};
}
inline render::Rect ToRender(const Rect& r) {
    return {r.x, r.y, r.width, r.height};
}
inline render::Color ToRender(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}
inline render::Affine ToRender(const Affine2& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}
inline Vec2 FromRender(render::Vec2 v) {
    return {v.x, v.y};
}
