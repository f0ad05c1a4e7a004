/*
 * Keeps the clocks that the rest of the engine reads. BeginFrame advances them once a frame, and
 * SetInFixedStep switches what DeltaTime reports while fixed steps run.
 */
#include "engine/core/Time.h"

#include "base/Errors.h"
#include "engine/core/TimeDriver.h"

#include <algorithm>
#include <cmath>

namespace {
struct TimeState {
    // Totals are doubles, so that small frame times still add up accurately after hours.
    double gameTime = 0;
    double unscaledTime = 0;
    double realtime = 0;
    float deltaTime = 0;
    float unscaledDelta = 0;
    float timeScale = 1;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};
TimeState& State() {
    static TimeState state;
    return state;
}
} // namespace

float Time::DeltaTime() {
    // Code shared by Update and FixedUpdate can thus use DeltaTime in both.
    return State().inFixedStep ? FixedDeltaTime() : State().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDelta;
}
float Time::GameTime() {
    return static_cast<float>(State().gameTime);
}
double Time::GameTimeExact() {
    return State().gameTime;
}
float Time::UnscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
double Time::UnscaledTimeExact() {
    return State().unscaledTime;
}
float Time::RealtimeSinceStartup() {
    return static_cast<float>(State().realtime);
}
std::int64_t Time::FrameCount() {
    return State().frameCount;
}
float Time::TimeScale() {
    return State().timeScale;
}

void Time::SetTimeScale(float scale) {
    // Zero is allowed and stops game time; unscaled time runs on.
    if (!std::isfinite(scale) || scale < 0)
        throw ArgumentError("Time scale must be a finite number of 0 or more", "scale");
    State().timeScale = scale;
}

double time_driver::BeginFrame(float realSeconds) {
    auto& s = State();
    // A negative, infinite or NaN duration counts as 0, so the clocks never run backwards.
    float real = std::isfinite(realSeconds) && realSeconds > 0 ? realSeconds : 0.0f;
    ++s.frameCount;
    s.unscaledDelta = real;
    s.unscaledTime += real;
    s.realtime += real;
    // The cap applies before the scale and to game time only: at scale 0.5, an uncapped 0.02 s
    // frame adds 0.01 s.
    s.deltaTime = std::min(real, Time::MaximumDeltaTime()) * s.timeScale;
    s.gameTime += s.deltaTime;
    return s.deltaTime;
}

void time_driver::SetInFixedStep(bool inside) {
    State().inFixedStep = inside;
}
