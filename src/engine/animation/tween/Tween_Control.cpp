/*
 * Implements the fluent setters and playback controls of a tween handle. Each setter writes one or
 * more settings into the shared node behind the handle and returns the same handle, so calls can
 * be chained after a factory. The controls change the node's flags or forward to it, and time
 * itself advances elsewhere, in the runner's step.
 */
#include "engine/animation/tween/Tween.h"

#include <algorithm>

// ---- Settings ----

Tween& Tween::SetEase(Ease ease, float overshoot) {
    Node().ease = ease;
    Node().overshoot = overshoot;
    // Clears a curve left by the other overload, so that none stays beside the named ease.
    Node().curve.reset();
    return *this;
}
Tween& Tween::SetEase(AnimationCurve curve) {
    Node().curve = std::move(curve);
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    Node().delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count is stored as -1, and 0 is raised to one run: -5 becomes -1, 0 becomes 1,
    // 3 stays 3.
    Node().loops = loops < 0 ? -1 : std::max(1, loops);
    Node().loopType = type;
    return *this;
}
Tween& Tween::SetId(std::string id) {
    Node().id = std::move(id);
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
    Node().clock = unscaled ? TweenTime::Unscaled : TweenTime::Game;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    Node().relative = relative;
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    Node().autoKill = autoKill;
    return *this;
}
Tween& Tween::SetTimeScale(float scale) {
    // The runner multiplies each frame's time by this, so 0 holds the tween still and a negative
    // scale can't run it backwards.
    Node().timeScale = std::max(0.0f, scale);
    return *this;
}
Tween& Tween::OnStart(std::function<void()> f) {
    Node().onStart = std::move(f);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> f) {
    Node().onUpdate = std::move(f);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> f) {
    Node().onStepComplete = std::move(f);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> f) {
    Node().onComplete = std::move(f);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> f) {
    Node().onKill = std::move(f);
    return *this;
}

// ---- Control ----

void Tween::Play() {
    Node().playing = true;
}
void Tween::Pause() {
    Node().playing = false;
}
void Tween::TogglePause() {
    Node().playing = !Node().playing;
}
void Tween::Restart() {
    Node().Restart();
}
void Tween::Complete() {
    Node().Complete();
}
void Tween::Kill(bool complete) {
    Node().Kill(complete);
}
void Tween::Goto(float time, bool andPlay) {
    Node().Goto(time);
    // Without andPlay the flag stays as it was: a running tween runs on and a paused one stays
    // paused.
    if (andPlay) Node().playing = true;
}
bool Tween::IsActive() const {
    // Tests the pointer first, so that a handle without a node answers false.
    return node && !node->killed && !node->OwnerGone();
}
bool Tween::IsPlaying() const {
    return IsActive() && node->playing && !node->complete;
}
bool Tween::IsComplete() const {
    return Node().complete;
}
float Tween::Elapsed() const {
    return Node().elapsed;
}
float Tween::Duration() const {
    return Node().FullDuration();
}
int Tween::CompletedLoops() const {
    return Node().CompletedLoops();
}
const std::string& Tween::Id() const {
    return Node().id;
}
