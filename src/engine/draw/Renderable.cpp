#include "engine/draw/Renderable.h"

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
