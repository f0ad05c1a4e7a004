/*
 * Shows one decor item at its place, as a sprite or a looping skeleton animation, and passes taps
 * on to whoever set the callback. Awake keeps the frame's colour and hooks the tap catcher, then
 * Start hides the frame. The poster highlight builds its tint from that kept colour, so a red mark
 * or repeated highlighting leaves no trace in it.
 */
#include "game/upgrades/decor/DecorSlot.h"

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/core/foundation/diagnostics/GameSceneClickHandle.h"
#include "game/core/foundation/logging/QelDebug.h"

REGISTER(DecorSlot)
REGISTER(DecorPosterHelper)

void DecorSlot::Awake() {
    if (bgSpRenderer) colorAtStart = bgSpRenderer->color;
    if (stationButtonRef)
        stationButtonRef->RegisterCallback(Delegate<>(*this, [this] { DecorSlotSelectedCallback(); }));
}

void DecorSlot::Start() {
    ToggleBGSprite(false);
}

// Searches the children only while no renderer is set, and keeps the one it finds for later calls.
void DecorSlot::TakeRenderer() {
    if (!spRenderer) spRenderer = GetComponentInChildren<SpriteRenderer>(true);
}

void DecorSlot::InitDecorSlot(bool useSkeletalAnimation) {
    if (useSkeletalAnimation) {
        if (!skeletalAnimationObject) skeletalAnimationObject = GetComponentInChildren<SkeletonAnimation>(true);
    } else {
        TakeRenderer();
    }
}

void DecorSlot::SetAnimation(const std::string& name) {
    if (!skeletalAnimationObject) skeletalAnimationObject = GetComponentInChildren<SkeletonAnimation>(true);
    if (skeletalAnimationObject && !name.empty()) skeletalAnimationObject->SetAnimation(0, name, true);
}

void DecorSlot::SetSprite(const std::string& sprite) {
    TakeRenderer();
    if (spRenderer) spRenderer->sprite = sprite;
}

void DecorSlot::RemoveSprite() {
    SetSprite("");
}

std::string DecorSlot::GetSpriteName() const {
    // The method is const, so a renderer found here is used once and not kept.
    Ref<SpriteRenderer> renderer = spRenderer ? spRenderer : GetComponentInChildren<SpriteRenderer>(true);
    return renderer ? renderer->sprite : std::string();
}

void DecorSlot::ToggleBGSprite(bool state) {
    if (bgSpRenderer) bgSpRenderer->object().SetActive(state);
}

void DecorSlot::PlayUpgradeVFX() {
    QelDebug::Log("Imagine the animation was played. :)");
    if (upgradeVFX) {
        // Switched off first, because activating an object that is already active would not start
        // the effect again.
        upgradeVFX->SetActive(false);
        upgradeVFX->SetActive(true);
    }
}

void DecorSlot::DecorSlotSelectedCallback() {
    if (_decorSlotSelectFromSprite) _decorSlotSelectFromSprite(*this);
}

void DecorSlot::HighlightColorForPoster(bool isHighlight) {
    if (!bgSpRenderer || !spRenderer) return;
    // Only the alpha differs from the starting colour: 75/255 is about 0.29 when highlighted,
    // 25/255 about 0.10 otherwise.
    bgSpRenderer->color = {colorAtStart.r, colorAtStart.g, colorAtStart.b, (isHighlight ? 75.0f : 25.0f) / 255.0f};
    spRenderer->color = isHighlight ? Color::White() : Color{0.5f, 0.5f, 0.5f, 1};
}

void DecorSlot::SetRedColorForPoster() {
    if (!bgSpRenderer || !spRenderer) return;
    bgSpRenderer->color = {1, 0, 0, 100.0f / 255.0f};
    spRenderer->color = Color::White();
}
