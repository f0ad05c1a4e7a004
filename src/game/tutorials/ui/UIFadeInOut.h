#pragma once
#include "engine/scene/Object.h"

#include <functional>
#include <vector>

class Animator;

/// The full-screen fade of the tours. Its animator's two clips end in events that call the completions; each
/// registered callback runs once.
class UIFadeInOut : public Component {
public:
    Ref<Animator> FadeInOutPanel;

    void FadeIn(float fadeDuration, std::function<void()> onFadeCallback);
    void FadeOut(float fadeDuration, std::function<void()> onFadeCallback);
    void FadeInCompleted();
    void FadeOutCompleted();

    AUTHORED(UIFadeInOut, FadeInOutPanel)
    OPERATIONS(UIFadeInOut, FadeInCompleted, FadeOutCompleted)

private:
    std::vector<std::function<void()>> onFadeInCompleted;
    std::vector<std::function<void()>> onFadeOutCompleted;
};
