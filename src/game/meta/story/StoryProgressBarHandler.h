#pragma once
#include "base/Handle.h"
#include "base/Maths.h"
#include "engine/scene/Object.h"

#include <functional>
#include <string>

class CanvasGroup;
class Image;
class Label;
class RectTransform;
class Slider;

namespace com::tarvo::qel::ui {

/// A short overlay of how far the player is through the current episode: the fill with its percentage, the stars
/// collected toward the next conversation and a marker where it opens. A won star may fly into it first. It stands in
/// for its caller's panel for a moment, then hands its object back; the caller destroys it.
class StoryProgressBarHandler : public Component {
public:
    static constexpr const char* starTweenID = "starAnimation";

    Ref<Slider> storyProgressSlider;
    Ref<Image> fillAreaImage;
    Ref<RectTransform> milestoneImage;
    Ref<Label> starProgressText;
    Ref<Label> fillPercentageText;
    Ref<CanvasGroup> _canvasgroup;
    Ref<Object> VFX;
    Vec2 starEndScale{96, 96};
    float starToProgressBar_time = 0.6f;
    Ref<Object> animationDestination;
    Ref<Object> cloneAnimationObject;
    float milestoneMin = 0, milestoneMax = 600, milestoneHeight = 0;
    int progressBarDelta = 0;
    std::string reachVideoIconSound;

    /// Made from its prefab under `parent`; none when the prefab does not load (the failure logged) or holds no
    /// handler (what it made destroyed).
    static Ref<StoryProgressBarHandler> Spawn(const std::string& prefab, const Ref<Object>& parent);

    using Done = std::function<void(Ref<Object>)>;
    void Initialize(Ref<Object> animationObject, Ref<Object> parentScreen, float delayInScreenSwitch,
                    float delayBeforeClose, bool isnewEp, Done onComplete);
    float SetTheStoryData(int& stars, int& nextStars, bool isNewEp);
    void ShowProgressBarScreen(float delay, Ref<Object> prevScreen, std::function<void()> closeCallback);
    void CloseStoryProgressBarScreen(float delay, Done onComplete);
    void ToggleStarAnimation();
    void PauseAnimation();
    void PlayAnimation();

    AUTHORED(StoryProgressBarHandler, storyProgressSlider, fillAreaImage, milestoneImage, starProgressText,
             fillPercentageText, _canvasgroup, VFX, starEndScale, starToProgressBar_time, animationDestination,
             milestoneMin, milestoneMax, milestoneHeight, progressBarDelta, reachVideoIconSound)
    FIELD_MARKS(StoryProgressBarHandler, Required(storyProgressSlider), Required(milestoneImage),
                Required(starProgressText), Required(fillPercentageText), Required(_canvasgroup),
                Sound(reachVideoIconSound))

protected:
    void OnEnable() override;

private:
    void ShowPercentage(float value);
    void Milestone(float next, float delayBeforeClose, Done onComplete);
};

} // namespace com::tarvo::qel::ui
