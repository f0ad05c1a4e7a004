/*
 * Runs the entry icon of a live event, with its countdown, its teaser bar and the tap that enters
 * the event. Initialize must come before Start: the countdown routine checks bound once and ends
 * for good if no schedule is there. That routine first sets up the teaser, and the outcome decides
 * what OnEnterEvent does. PlayAnticipationAnim is separate and works without a schedule.
 */
#include "game/events/ui/UIAccessibility.h"

#include "base/time/TimerUtility.h"
#include "engine/animation/tween/Tween.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/events/EventManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/worldmap/AnticipationPopupController.h"

#include <any>

REGISTER(Pantrova::EventSystem::UIAccessibility)

namespace Pantrova::EventSystem {

using GameRemoteData::FeatureName;

void UIAccessibility::Initialize(const EventSchedule& schedule) {
    model = schedule;
    bound = true;
}

void UIAccessibility::Start() {
    StartRoutine(Countdown());
}

Routine UIAccessibility::Countdown() {
    if (!bound) co_return;
    isAnticipationEnable = InitAnticipationbar();
    // The remaining time is asked from the schedule on each pass instead of being counted down, so
    // late wake-ups do not add up. At zero the loop ends and the label keeps its last text.
    for (float left = model.pRemainingTime(); left > 0; left = model.pRemainingTime()) {
        if (Timer) Timer->SetText(TimerUtility::GetFormattedTime(left, false));
        co_await WaitSeconds(1);
    }
}

void UIAccessibility::OnEnterEvent() {
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
    // The click is heard even on an icon without a schedule, but nothing opens.
    if (!bound) return;
    if (!isAnticipationEnable) {
        EventManager::EnterEvent(model.EventName);
        return;
    }
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet()) {
        auto params = MakeShared<List<std::any>>();
        params->Add(FeatureName::DideziviEvent);
        popups->ShowPopup(popups->eventAnticipationPopup, nullptr, params);
    }
}

bool UIAccessibility::InitAnticipationbar() {
    // Starts from the plain state, bar hidden and label shown, so returning false leaves a usable
    // icon without a teaser.
    if (anticipationSlider) anticipationSlider->ObjectRef()->SetActive(false);
    if (label) label->SetActive(true);
    std::string unlockLevel;
    if (!GameManager::CheckAnticipation(FeatureName::DideziviEvent, unlockLevel)) return false;
    int levels = 0, cuisines = 0, worlds = 0, completed = 0, target = 0;
    float p = GameManager::GetFeatureAnticipationProgress(FeatureName::DideziviEvent, levels, cuisines, worlds,
                                                          completed, target);
    // Unless an update is due, start equals p and the fill below leaves the bar still. The target
    // check also keeps the divisor target - 1 above zero.
    float start = p;
    // With a target of one level the step before is the bar as it stands.
    if (FeatureAnticipation::shouldUpdateAnticipation && target > 1) {
        if (anticipationVfx) anticipationVfx->SetActive(true);
        start = static_cast<float>(completed - 1) / static_cast<float>(target - 1);
    }
    if (anticipationSlider) {
        anticipationSlider->ObjectRef()->SetActive(true);
        anticipationSlider->SetValue(start);
    }
    if (label) label->SetActive(false);
    StartRoutine(FillBar(start, p));
    return true;
}

Routine UIAccessibility::FillBar(float from, float to) {
    for (float t = 0; t < 1;) {
        co_await WaitFrame();
        t += Time::DeltaTime();
        // Progress is capped at 1 because the last frame can overshoot, so the bar ends exactly on
        // its goal. From 0.5 to 0.6, a t of 0.4 gives 0.54.
        if (anticipationSlider) anticipationSlider->SetValue(from + (to - from) * std::min(1.f, t));
    }
    if (anticipationVfx) anticipationVfx->SetActive(false);
}

// The bar fills its last tenth and fades out while the icon waits to jump. The tweens are
// unscaled, so they also run while game time is paused. onComplete follows 0.1 seconds after the
// jump and may be empty.
void UIAccessibility::PlayAnticipationAnim(Vec3 initialPos, Vec3 finalPos, std::function<void()> onComplete) {
    if (label) label->SetActive(false);
    if (anticipationSlider) {
        // The tween's lambdas hold their own copy of the reference, so they do not go through this
        // component.
        auto slider = anticipationSlider;
        slider->ObjectRef()->SetActive(true);
        slider->SetValue(0.9f);
        Tween::To<float>(
            *slider, [slider] { return slider->value; }, [slider](float v) { slider->SetValue(v); }, 1.f, 0.2f)
            .SetUnscaled();
        auto group = slider->GetComponent<CanvasGroup>();
        // Fading needs a CanvasGroup, so one is added when the slider has none.
        if (!group) group = slider->ObjectRef()->AddComponent<CanvasGroup>();
        Tween::Fade(group, 0, 0.3f).SetUnscaled();
    }
    transform().SetPosition(initialPos);
    if (object().ChildCount() > 0)
        GameManager::AniamtionBounceSequence(object().Child(0)->GetComponent<RectTransform>());
    Tween::Jump(ObjectRef(), finalPos, 5, 1, 1).SetDelay(1).SetUnscaled().OnComplete([onComplete] {
        Tween::Delay(0.1f, [onComplete] {
            if (onComplete) onComplete();
        }).SetUnscaled();
    });
}

} // namespace Pantrova::EventSystem
