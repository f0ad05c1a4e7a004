/*
 * Keeps one surface size for the whole process, 1920 by 1080 until SetSize replaces it.
 */
#include "engine/draw/Screen.h"

#include "base/Errors.h"

namespace {
Vec2 size{1920, 1080};
}

float Screen::Width() {
    return size.x;
}
float Screen::Height() {
    return size.y;
}
void Screen::SetSize(float width, float height) {
    // The negated tests refuse NaN too.
    if (!(width > 0) || !(height > 0)) throw ArgumentError("A screen needs a positive size", "size");
    size = {width, height};
}
