/*
 * Runs the looping hint on a booster button: the root pulses, a waiting image drains during the
 * rest, then a delayed call starts the cycle again. Switching on and off both go through
 * SetPowerupDtAnimation, which first clears whatever runs. The pulse, the restart and the fill
 * share one tween id, so one kill stops them together.
 */
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/tween/Tween.h"
#include "engine/animation/tween/TweenSequence.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/kitchen/level/ui/PowerupUIController.h"

namespace UI {

namespace {

GameRemoteData::DynamicBoosterTutData HintTiming() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider || !provider->remoteDataHandler || !provider->remoteDataHandler->GetRemoteData() ||
        !provider->remoteDataHandler->GetRemoteData()->dynamicTutData)
        return {};
    return provider->remoteDataHandler->GetDynamicTutData()->dynamicBoosterTuts;
}

} // namespace

// The id comes from the entry, so the entry must stay the same from starting a hint to stopping
// it.
std::string PowerupUIController::HintTweenId() const {
    return powerup.AnalyticsName + "_powerupPopUpTween";
}

Ref<Object> PowerupUIController::HintRoot() {
    return powerupRootObject ? powerupRootObject : Ref(&object());
}

void PowerupUIController::SetPowerupDtAnimation(bool on) {
    SetShinning(on);
    auto root = HintRoot();
    Tweens::Kill(root);
    root->transform().localScale = {1, 1, 1};
    // Must come before PlayHintPop, whose new pulse carries this same id.
    Tweens::Kill(HintTweenId());
    if (on) PlayHintPop();
    if (handAnimate) {
        handAnimate->object().SetActive(on);
        if (on && handAnimate->Valid()) handAnimate->SetAnimation(0, "HandTap", true);
    }
    SetCheatDTTimer(0, 1);
}

void PowerupUIController::SetCheatDTTimer(float duration, float value) {
    if (!dTIndicationImage) return;
    Tweens::Kill(dTIndicationImage);
    // Starts at the opposite end: (0, 1) goes from empty to full, (5, 0) drains from full over 5
    // s.
    dTIndicationImage->fillAmount = value != 0 ? 0.0f : 1.0f;
    Ref<Image> image = dTIndicationImage;
    Tween::To<float>(
        *dTIndicationImage, [image] { return image->fillAmount; }, [image](float v) { image->fillAmount = v; }, value,
        duration)
        .SetId(HintTweenId());
}

void PowerupUIController::PlayHintPop() {
    auto timing = HintTiming();
    auto root = HintRoot();
    Tweens::Kill(root);
    root->transform().localScale = {1, 1, 1};
    auto pulse = TweenSequence::Create(*root);
    pulse.Append(Tween::Scale(root, 1.1f, 0.2f)).Append(Tween::Scale(root, 1.0f, 0.2f));
    // One pass takes 0.4 s, so a count of 3 pulses for 1.2 s; zero or less still gives one pass.
    pulse.SetLoops(std::max(timing.animationLoopCount, 1), LoopType::Restart).SetId(HintTweenId());
    float rest = timing.animationDelayToRestart;
    // Pulses, rests and pulses again until the tutorial switches the hint off, which kills the pending restart.
    pulse.OnComplete([self = Ref(this), rest] {
        if (!self) return;
        self->SetPowerupDtAnimation(false);
        // Scheduled after the switch-off above, which would otherwise kill it by its id.
        Tween::Delay(rest,
                     [self] {
                         if (self) self->SetPowerupDtAnimation(true);
                     })
            .SetUnscaled()
            .SetId(self->HintTweenId());
        self->SetCheatDTTimer(rest, 0);
        if (self->dTIndicationImage) self->dTIndicationImage->fillAmount = 1;
    });
}

} // namespace UI
