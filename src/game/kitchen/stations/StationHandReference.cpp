/*
 * Works out where and how a pointing hand is drawn for this object. The offset depends on the
 * exact screen ratio, while the mirroring starts from a fresh scale and then corrects for the
 * right edge of narrow screens.
 */
#include "game/kitchen/stations/StationHandReference.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"

#include <numeric>

REGISTER(StationHandReference)

Vec2 StationHandReference::ScreenAspectRatio() {
    int w = static_cast<int>(Screen::Width());
    int h = static_cast<int>(Screen::Height());
    int d = std::gcd(w, h);
    // The divisor is 0 only when both sizes are 0; returning early avoids a division by zero.
    if (d == 0) return {};
    return {static_cast<float>(w / d), static_cast<float>(h / d)}; // NOLINT(bugprone-integer-division): d divides both
}

// Whole numbers held in floats compare exactly. Entries must be in lowest terms: 1920 × 1200 gives
// (8, 5), so an entry of (16, 10) never matches.
bool StationHandReference::AspectRatioSpecific::CompareAspectRatio() const {
    Vec2 screen = ScreenAspectRatio();
    return aspectRatio.x == screen.x && aspectRatio.y == screen.y;
}

// The first match wins and overwrites `offset`, which stays changed afterwards.
Vec2 StationHandReference::GetHandOffset() {
    for (const auto& entry : aspectRatioSpecific)
        if (entry.CompareAspectRatio()) {
            offset = entry.offset;
            break;
        }
    return offset;
}

// The scale is reset first, so repeated calls do not build on an earlier flip.
void StationHandReference::FlipHandXY(const Ref<Object>& hand) {
    hand->transform().localScale = Vec3::One();
    x = flipHorizontally ? -1 : 1;
    y = flipVertically ? -1 : 1;
    if (x < 0 || y < 0) hand->transform().localScale = Vec3{x, y, hand->transform().localScale.z};
    HandFlipForSpecificScreenSize(hand);
}

// Tests this object's position, not the hand's. On a 1000 × 800 screen (ratio 1.25) an object at
// 850 is mirrored, as 850 + 200 passes 1000; one at 780 is not. The x scale is set to -1, not
// negated, so a hand already flipped stays flipped.
void StationHandReference::HandFlipForSpecificScreenSize(const Ref<Object>& hand) {
    if (Screen::Height() <= 0 || Screen::Width() / Screen::Height() >= 1.35f) return;
    auto camera = Camera::Main();
    if (!camera) return;
    float screenX = camera->WorldToScreenPoint(Vec2{transform().Position().x, transform().Position().y}).x;
    int half = static_cast<int>(Screen::Width()) / 2;
    if (screenX >= static_cast<float>(half) && screenX + 200 > Screen::Width()) {
        Vec3 scale = hand->transform().localScale;
        hand->transform().localScale = Vec3{-1, scale.y, scale.z};
    }
}

// Adds to the current rotation, so a second call turns the hand again.
void StationHandReference::RotateAroundYAxis(const Ref<Object>& hand) {
    if (angleOfRotationYAxis != 0) hand->transform().localRotation += angleOfRotationYAxis;
}

void StationHandReference::ScaleChange(const Ref<Object>& target, float sx, float sy, float sz) {
    target->transform().localScale = Vec3{sx, sy, sz};
}
