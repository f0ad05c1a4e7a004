#pragma once
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Object.h"

#include "base/Maths.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

class CanvasGroup;

enum class Transition { None, ColorTint, SpriteSwap };
ENUM_NAMES(Transition, None, ColorTint, SpriteSwap)

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    RECORD(ColorBlock, normalColor, highlightedColor, pressedColor, disabledColor, colorMultiplier, fadeDuration)
};

/// Sprites by asset name; empty keeps the normal sprite.
struct SpriteState {
    std::string highlightedSprite;
    std::string pressedSprite;
    std::string disabledSprite;
    RECORD(SpriteState, highlightedSprite, pressedSprite, disabledSprite)
};

/// The base of controls: shows normal, highlighted, pressed and disabled states on its target graphic
/// (a colour tint or a sprite swap; a disabled sprite shows whenever it is not interactable), and plays
/// the press: 94% for 80 ms, then a spring back. Canvas groups that are not interactable disable it.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    Ref<Graphic> targetGraphic;
    bool pressAnimation = true;

    /// Interactable, enabled, and allowed by the canvas groups above.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    bool IsPressed() const { return pointerDown && pointerInside; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

    AUTHORED(Selectable, interactable, transition, colors, spriteState, targetGraphic, pressAnimation)
    FIELD_MARKS(Selectable, Sprite(spriteState))

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Normal, Highlighted, Pressed, Disabled };
    State CurrentState() const;
    void ShowState(State state, bool instant);
    void AnimatePress();

    bool pointerDown = false;
    bool pointerInside = false;
    bool shownOnce = false;
    State shown = State::Normal;
    Color tintFrom = Color::White(), tintTo = Color::White();
    float tintTime = 0, tintDuration = 0;
    std::string normalSprite;
    bool swapped = false;
    // The press animation: time since it began, and the scale it returns to.
    bool pressing = false, springing = false;
    float pressClock = 0;
    float springFrom = 0.94f;
    Vec3 restScale = Vec3::One();
    /// The canvas groups from this object up to the root, enabled or not, in the order the test of interaction meets
    /// them, as the hierarchy stood at `groupsStructure`: each frame reads only their settings.
    mutable std::vector<const CanvasGroup*> groups;
    mutable std::uint64_t groupsStructure = ~std::uint64_t{0};
};
