#pragma once
#include "base/Maths.h"

#include <string_view>

/// Hermite interpolation from a to b, t clamped to 0..1: slow at both ends.
float SmoothStep(float a, float b, float t);
/// The angle in degrees that turns `from` onto `to`, counter-clockwise positive, in -180..180.
float SignedAngle(Vec2 from, Vec2 to);
/// `v` turned counter-clockwise by `degrees`.
Vec2 Rotate(Vec2 v, float degrees);

/// An HTML colour: '#' and 3, 4, 6 or 8 hexadecimal digits (rgb, rgba, rrggbb, rrggbbaa), or a colour name (red,
/// white, ..., case-insensitive). False, and `out` untouched, for anything else.
bool TryParseHtmlColor(std::string_view text, Color& out);
