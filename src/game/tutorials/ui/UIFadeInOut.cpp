/*
 * Drives a fade animator by two opposite flags and keeps the callbacks waiting for each direction
 * until the matching completion runs them.
 */
#include "game/tutorials/ui/UIFadeInOut.h"

#include "engine/animation/animator/Animator.h"

REGISTER(UIFadeInOut)

namespace {

void Run(std::vector<std::function<void()>>& callbacks) {
    // The list is emptied before the first call, so a callback may start another fade; what it
    // registers waits for the next completion and does not disturb this loop.
    auto now = std::move(callbacks);
    callbacks.clear();
    for (auto& callback : now)
        if (callback) callback();
}

} // namespace

void UIFadeInOut::FadeIn(float fadeDuration, std::function<void()> onFadeCallback) {
    if (onFadeCallback) onFadeInCompleted.push_back(std::move(onFadeCallback));
    if (!FadeInOutPanel) return;
    // A duration of 0.5 gives speed 2; zero or less gives speed 1 and avoids the division.
    FadeInOutPanel->speed = fadeDuration > 0 ? 1 / fadeDuration : 1;
    FadeInOutPanel->SetBool("FadeIn", true);
    FadeInOutPanel->SetBool("FadeOut", false);
}

void UIFadeInOut::FadeOut(float fadeDuration, std::function<void()> onFadeCallback) {
    if (onFadeCallback) onFadeOutCompleted.push_back(std::move(onFadeCallback));
    if (!FadeInOutPanel) return;
    FadeInOutPanel->speed = fadeDuration > 0 ? 1 / fadeDuration : 1;
    FadeInOutPanel->SetBool("FadeIn", false);
    FadeInOutPanel->SetBool("FadeOut", true);
}

void UIFadeInOut::FadeInCompleted() {
    Run(onFadeInCompleted);
}

void UIFadeInOut::FadeOutCompleted() {
    Run(onFadeOutCompleted);
}
