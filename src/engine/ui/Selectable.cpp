#include "engine/ui/Selectable.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

#include <cmath>

REGISTER(Selectable)

namespace {
constexpr float PressScale = 0.94f;
constexpr float PressSeconds = 0.08f;
constexpr float SpringSeconds = 0.22f;

/// Overshoots a little past 1 before settling, for the spring back.
float EaseOutBack(float t) {
    constexpr float c1 = 1.70158f, c3 = c1 + 1;
    float u = t - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}

Color Scaled(Color c, float m) {
    return {Clamp01(c.r * m), Clamp01(c.g * m), Clamp01(c.b * m), Clamp01(c.a * m)};
}
} // namespace

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    // Asked every frame: the groups up the hierarchy are found again only when it has changed (a group that comes,
    // goes or is enabled changes it too), and only their settings are read each time.
    if (groupsStructure != object_detail::Structure()) {
        groupsStructure = object_detail::Structure();
        CollectCanvasGroups(object(), groups);
    }
    return GroupsAllowInteraction(groups);
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown && pointerInside) return State::Pressed;
    if (pointerInside) return State::Highlighted;
    return State::Normal;
}

void Selectable::ShowState(State state, bool instant) {
    shown = state;
    shownOnce = true;
    auto graphic = targetGraphic;
    if (!graphic) return;
    if (transition == Transition::ColorTint) {
        Color target = state == State::Disabled      ? colors.disabledColor
                       : state == State::Pressed     ? colors.pressedColor
                       : state == State::Highlighted ? colors.highlightedColor
                                                     : colors.normalColor;
        tintFrom = graphic->tint;
        tintTo = Scaled(target, colors.colorMultiplier);
        tintTime = 0;
        tintDuration = instant ? 0 : colors.fadeDuration;
        if (tintDuration <= 0) graphic->tint = tintTo;
    }
    auto image = graphic.As<Image>();
    if (!image) return;
    std::string wanted;
    if (state == State::Disabled) wanted = spriteState.disabledSprite;
    if (transition == Transition::SpriteSwap) {
        if (state == State::Pressed) wanted = spriteState.pressedSprite;
        if (state == State::Highlighted) wanted = spriteState.highlightedSprite;
    }
    if (!wanted.empty()) {
        if (!swapped) normalSprite = image->sprite;
        swapped = true;
        image->SetSprite(wanted);
    } else if (swapped) {
        swapped = false;
        image->SetSprite(normalSprite);
    }
}

void Selectable::Update() {
    State state = CurrentState();
    if (!shownOnce || state != shown) ShowState(state, !shownOnce);
    float dt = Time::UnscaledDeltaTime();
    if (tintDuration > 0 && tintTime < tintDuration && targetGraphic) {
        tintTime += dt;
        targetGraphic->tint = Lerp(tintFrom, tintTo, tintTime / tintDuration);
    }
    if (pressing || springing) {
        pressClock += dt;
        auto& scale = transform().localScale;
        if (pressing) {
            float t = Clamp01(pressClock / PressSeconds);
            float s = LerpUnclamped(1, PressScale, 1 - (1 - t) * (1 - t));
            scale = {restScale.x * s, restScale.y * s, restScale.z};
        } else {
            float t = Clamp01(pressClock / SpringSeconds);
            float s = LerpUnclamped(springFrom, 1, EaseOutBack(t));
            scale = {restScale.x * s, restScale.y * s, restScale.z};
            if (t >= 1) {
                springing = false;
                scale = restScale;
            }
        }
    }
}

void Selectable::AnimatePress() {
    if (!pressAnimation) return;
    if (!pressing && !springing) restScale = transform().localScale;
    pressing = true;
    springing = false;
    pressClock = 0;
}

void Selectable::OnPointerDown(PointerEvent&) {
    pointerDown = true;
    if (IsInteractable()) AnimatePress();
}

void Selectable::OnPointerUp(PointerEvent&) {
    pointerDown = false;
    if (pressing) {
        // A release before the press is complete springs back from where it got to.
        float t = Clamp01(pressClock / PressSeconds);
        springFrom = LerpUnclamped(1, PressScale, 1 - (1 - t) * (1 - t));
        pressing = false;
        springing = true;
        pressClock = 0;
    }
}

void Selectable::OnPointerEnter(PointerEvent&) {
    pointerInside = true;
}

void Selectable::OnPointerExit(PointerEvent&) {
    pointerInside = false;
}

void Selectable::OnEnable() {
    // Shown at once, as the next Update would show it: an object enabled after this frame's updates (by a routine,
    // a tween or a scene coming in) is drawn in its state from its first frame, not once untinted.
    ShowState(CurrentState(), true);
}

void Selectable::OnDisable() {
    pointerDown = pointerInside = false;
    if (pressing || springing) transform().localScale = restScale;
    pressing = springing = false;
    if (targetGraphic) targetGraphic->tint = Color::White();
    shownOnce = false;
}
