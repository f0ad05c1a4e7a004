/*
 * Shows how far the episode has come, with a slider, a percentage, a star count and a milestone
 * marker. Initialize draws the saved state, then starts a chain of tweens where each completion
 * starts the next step: the star flies in, the slider fills, the marker bounces, and
 * CloseStoryProgressBarScreen calls onComplete. The steps hold a Ref to the bar and stop once it
 * is gone, in which case onComplete does not run. The bar starts out transparent, and
 * ShowProgressBarScreen fades it in alongside the chain.
 */
#include "game/meta/story/StoryProgressBarHandler.h"

#include "base/Text.h"
#include "engine/animation/tween/Tween.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/assets/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/kitchen/level/GameManager.h"
#include "game/meta/story/StoryManager.h"
#include "game/ui/framework/presentation/audio/AudioController.h"

#include <algorithm>
#include <exception>

namespace com::tarvo::qel::ui {

REGISTER(StoryProgressBarHandler)

namespace {

NarrativeData* Saved() {
    auto provider = DataProvider::instance.TryGet();
    return provider && provider->newGameData.narrativeData ? &*provider->newGameData.narrativeData : nullptr;
}

// Drops the fraction and clamps: 0.456 gives 45, 1.2 gives 100 and a negative value gives 0.
int Percent(float value) {
    return std::clamp(static_cast<int>(value * 100), 0, 100);
}

} // namespace

// Returns an empty Ref when the prefab cannot be made or lacks this component, so callers must
// test the result. In the second case the object just made is destroyed, or it would stay behind
// in the scene.
Ref<StoryProgressBarHandler> StoryProgressBarHandler::Spawn(const std::string& prefab, const Ref<Object>& parent) {
    try {
        auto made = SceneLoader::Instantiate(prefab, parent);
        auto bar = made->GetComponent<StoryProgressBarHandler>();
        if (!bar) Destroy(made);
        return bar;
    } catch (const std::exception& error) {
        QelDebug::LogError("The story progress bar Fails : " + std::string(error.what()));
        return {};
    }
}

void StoryProgressBarHandler::OnEnable() {
    if (_canvasgroup) _canvasgroup->alpha = 0;
}

// Draws the state before the latest star, which leaves the animation something to fill: 3 pending
// stars are shown as 2. Both outputs are zeroed first and stay 0 without a save or a story
// manager. The result is the completion to fill up to.
float StoryProgressBarHandler::SetTheStoryData(int& stars, int& nextStars, bool isNewEp) {
    auto saved = Saved();
    auto story = StoryModule::StoryManager::instance.TryGet();
    stars = 0;
    nextStars = 0;
    if (!saved || !story) return 0;
    int c = saved->currentConversationNumber;
    auto episode = story->GetEpisode(saved->currentEpisodeNumber);
    stars = saved->previouslyGivenStar != 0 ? saved->previouslyGivenStar - 1 : 0;
    // At the first conversation of a new episode the milestone is computed for conversation 0
    // itself, otherwise for the one after c.
    int k = c == 0 && isNewEp ? 0 : 1;
    float next = episode.GetNextCompletion(c + k, 0);
    nextStars = c >= 0 && c < episode.conversations.Count() ? episode.conversations[c].starsForNextConv : 0;
    float now = episode.GetCompletion(c != 0 ? c + 1 : c, stars);
    QelDebug::Log(Format("the star completion = {0}", now));
    if (storyProgressSlider) storyProgressSlider->SetValue(now);
    // Places the marker between milestoneMin at 0 and milestoneMax at 1: with ends of -200 and
    // 200, a next of 0.25 puts it at -100.
    if (milestoneImage)
        milestoneImage->anchoredPosition = Vec2{milestoneMin + next * (milestoneMax - milestoneMin), milestoneHeight};
    if (starProgressText) starProgressText->SetText(ToText(stars) + "/" + ToText(nextStars));
    QelDebug::Log(Format("the progress - {0}", episode.GetEpisodeProgression(c, stars, 1)));
    return next;
}

void StoryProgressBarHandler::ShowPercentage(float value) {
    if (fillPercentageText) fillPercentageText->SetText(ToText(Percent(value)) + "%");
}

void StoryProgressBarHandler::Initialize(Ref<Object> animationObject, Ref<Object> parentScreen,
                                         float delayInScreenSwitch, float delayBeforeClose, bool isnewEp,
                                         Done onComplete) {
    int stars = 0, nextStars = 0;
    // Has to come first, because the slider value read below is the one this call sets.
    float next = SetTheStoryData(stars, nextStars, isnewEp);
    float value = storyProgressSlider ? storyProgressSlider->value : 0;
    int p = std::clamp(progressBarDelta + static_cast<int>(value * 100), 0, 100);
    if (isnewEp && fillAreaImage) fillAreaImage->SetEnabled(p != 0);
    // An empty bar would otherwise show the offset alone. With a progressBarDelta of 5, a value of
    // 0.5 shows 55% and a value of 0 shows 0%.
    if (p == progressBarDelta) p = 0;
    if (fillPercentageText) fillPercentageText->SetText(ToText(p) + "%");
    Ref<StoryProgressBarHandler> self(this);
    if (animationObject) {
        if (starProgressText) starProgressText->SetText(ToText(nextStars - 1) + "/" + ToText(nextStars));
        auto copy = Instantiate(animationObject, animationObject->transform().Position(), 0, ObjectRef());
        copy->SetActive(true);
        animationObject->SetActive(false);
        cloneAnimationObject = copy;
        if (auto rect = copy->GetComponent<RectTransform>())
            Tween::SizeDelta(rect, starEndScale, starToProgressBar_time).SetId(starTweenID);
        Tween::Rotate(copy, 360, 1.1f).SetEase(Ease::Linear).SetId(starTweenID);
        // Without a destination the copy moves to where it already is, so the tween still
        // completes and the chain goes on.
        Vec3 target =
            animationDestination ? animationDestination->transform().Position() : copy->transform().Position();
        Tween::Move(copy, target, starToProgressBar_time)
            .SetId(starTweenID)
            .OnComplete([self, copy, next, nextStars, isnewEp, delayBeforeClose, onComplete] {
                if (!self) return;
                if (copy) Destroy(copy);
                if (self->VFX) self->VFX->SetActive(true);
                if (auto manager = GameManager::instance.TryGet()) manager->SetCameraToRestaurant();
                float from = self->storyProgressSlider ? self->storyProgressSlider->value : 0;
                Tween::Float(from, next, 0.8f,
                             [self](float v) {
                                 if (!self) return;
                                 if (self->storyProgressSlider) self->storyProgressSlider->SetValue(v);
                                 self->ShowPercentage(v);
                             })
                    .SetDelay(0.3f)
                    .SetId(starTweenID)
                    .OnComplete([self, next, nextStars, isnewEp, delayBeforeClose, onComplete] {
                        if (!self) return;
                        if (self->starProgressText)
                            self->starProgressText->SetText(ToText(nextStars) + "/" + ToText(nextStars));
                        if (!isnewEp && !self->reachVideoIconSound.empty())
                            if (auto audio = AudioController::instance.TryGet())
                                audio->PlaySoundClip(self->reachVideoIconSound, 1);
                        self->Milestone(next, delayBeforeClose, onComplete);
                    });
            });
    } else if (milestoneImage) {
        // With no star to fly in, the marker grows from nothing and the bar then closes; with no
        // marker either, it closes directly, so onComplete is still reached.
        milestoneImage->object().transform().localScale = Vec3::Zero();
        Tween::Scale(milestoneImage->ObjectRef(), 1.0f, 0.2f)
            .SetDelay(0.3f)
            .OnComplete([self, delayBeforeClose, onComplete] {
                if (self) self->CloseStoryProgressBarScreen(delayBeforeClose, onComplete);
            });
    } else {
        CloseStoryProgressBarScreen(delayBeforeClose, onComplete);
    }
    ShowProgressBarScreen(delayInScreenSwitch, parentScreen, {});
}

// Bounces the marker, shrinks it to nothing, then closes. These tweens carry no starTweenID, so
// the pause and play methods do not affect them.
void StoryProgressBarHandler::Milestone(float, float delayBeforeClose, Done onComplete) {
    Ref<StoryProgressBarHandler> self(this);
    if (!milestoneImage) {
        CloseStoryProgressBarScreen(delayBeforeClose, onComplete);
        return;
    }
    auto marker = milestoneImage->ObjectRef();
    Tween::PunchScale(marker, Vec3{0.1f, 0.1f, 0.1f}, 0.3f, 2, 1)
        .SetDelay(0.3f)
        .OnComplete([self, marker, delayBeforeClose, onComplete] {
            Tween::Scale(marker, 0.0f, 0.08f).OnComplete([self, delayBeforeClose, onComplete] {
                if (self) self->CloseStoryProgressBarScreen(delayBeforeClose, onComplete);
            });
        });
}

// After the delay the previous screen is hidden and the bar fades in over 0.2 seconds.
// closeCallback runs as the fade starts, not when it ends.
void StoryProgressBarHandler::ShowProgressBarScreen(float delay, Ref<Object> prevScreen,
                                                    std::function<void()> closeCallback) {
    Ref<CanvasGroup> group = _canvasgroup;
    Tween::Delay(delay, [prevScreen, group, closeCallback] {
        if (prevScreen) prevScreen->SetActive(false);
        if (group) Tween::Fade(Ref<Component>(group), 1, 0.2f).SetUnscaled();
        if (closeCallback) closeCallback();
    }).SetUnscaled();
}

// Neither hides nor destroys the bar: its object is passed to onComplete, and the receiver decides
// what becomes of it.
void StoryProgressBarHandler::CloseStoryProgressBarScreen(float delay, Done onComplete) {
    Ref<StoryProgressBarHandler> self(this);
    Tween::Delay(delay, [self, onComplete] {
        if (self && onComplete) onComplete(self->ObjectRef());
    }).SetUnscaled();
}

// The count from Pause tells the state: above 0, tweens were running and are now paused; at 0 none
// were, so they are resumed. This covers the star's flight and the slider fill, which carry
// starTweenID.
void StoryProgressBarHandler::ToggleStarAnimation() {
    int paused = Tweens::Pause(starTweenID);
    int toggled = paused > 0 ? paused : Tweens::Play(starTweenID);
    QelDebug::Log(Format("Number of Tween Toggled => {0}", toggled));
}

void StoryProgressBarHandler::PauseAnimation() {
    QelDebug::Log(Format("Number of Tween Toggled => {0}", Tweens::Pause(starTweenID)));
}

void StoryProgressBarHandler::PlayAnimation() {
    QelDebug::Log(Format("Number of Tween Toggled => {0}", Tweens::Play(starTweenID)));
}

} // namespace com::tarvo::qel::ui
