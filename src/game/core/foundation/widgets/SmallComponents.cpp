/*
 * Gives single objects small behaviours, such as a toast that times out, a spin, a fade or a
 * counting reward line. The components share no state; each works on its own object or on the
 * references set on it.
 */
#include "game/core/foundation/widgets/SmallComponents.h"

#include "base/Text.h"
#include "engine/animation/tween/Tween.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/core/Time.h"

REGISTER(PopUpToast)
REGISTER(HideButton)
REGISTER(ActivateOtherIfActive)
REGISTER(MiscProgressionItem)
REGISTER(LocalizeDataHolder)
REGISTER(AlphaFadeEffectScript)

void AlphaFadeEffectScript::OnEnable() {
    fadeImage = GetComponent<Image>();
}

void AlphaFadeEffectScript::Fade() {
    if (!fadeImage) return;
    Tweens::Complete(fadeImage);
    Tween::Fade(Ref<Component>(fadeImage), 1, timeToFade).SetLoops(-1, LoopType::Yoyo);
}

void PopUpToast::ShowUpWithtext(const std::string& text) {
    if (auto label = GetComponentInChildren<Label>(true)) label->SetText(text);
}

void PopUpToast::Update() {
    timer += Time::DeltaTime();
    if (timer <= deactivateTime) return;
    object().SetActive(false);
    // The limit goes back to 2 and drops the seconds that IncrementTimer added, and the timer to
    // 0, so the next showing runs its full time.
    deactivateTime = 2;
    timer = 0;
}

void HideButton::Start() {
    if (auto image = GetComponent<Image>()) {
        auto color = image->color;
        color.a = 0;
        image->SetColor(color);
    }
    // Only this component is destroyed; the object and its image stay.
    Destroy(Ref<Component>(this));
}

void ActivateOtherIfActive::OnEnable() {
    if (thingToActivate_) thingToActivate_->SetEnabled(true);
}

namespace Tarvo {
REGISTER(Rotate)

void Rotate::Update() {
    transform().localRotation += rotateSpeed * Time::DeltaTime();
}
} // namespace Tarvo

Routine MiscProgressionItem::RunCounter() {
    co_await WaitRealSeconds(1);
    // A count of 3 shows +1, +2 and +3; at 0 or below the label keeps its text.
    for (int i = 1; i <= count; ++i) {
        countText->SetText(Format("+{0}", i));
        co_await WaitRealSeconds(0.08f);
    }
}
