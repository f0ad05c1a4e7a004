#pragma once
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Object.h"
#include "game/ui/tooltips/Tooltip.h"

/// An interface element that reacts to a tap.
class UIClickListener : public Component, public PointerClickHandler {
public:
    void OnPointerClick(PointerEvent& event) override;
    AUTHORED(UIClickListener)

protected:
    virtual void Clicked() {}
};

/// A sprite with a collider that reacts to a press released over it.
class SpriteClickListener : public Component, public PointerClickHandler {
public:
    void OnPointerClick(PointerEvent& event) override;
    AUTHORED(SpriteClickListener)

protected:
    virtual void Clicked() {}
};

/// Hands its tooltip to the listeners that the scene binds.
class UIClickRelay : public UIClickListener {
public:
    Ref<Tooltip> tooltip;
    TooltipEvent listenerFunction;
    AUTHORED(UIClickRelay, tooltip, listenerFunction)

protected:
    void Clicked() override;
};

class SpriteClickRelay : public SpriteClickListener {
public:
    Ref<Tooltip> tooltip;
    TooltipEvent listenerFunction;
    AUTHORED(SpriteClickRelay, tooltip, listenerFunction)

protected:
    void Clicked() override;
};

/// Shows its tooltip on a tap, except a tooltip marked to skip while a tutorial ignores back presses.
class UIClickShowTooltip : public UIClickListener {
public:
    Ref<Tooltip> tooltip;
    AUTHORED(UIClickShowTooltip, tooltip)
    FIELD_MARKS(UIClickShowTooltip, Required(tooltip))

protected:
    void Clicked() override;
};

/// Shows its tooltip on a tap, tutorial or not.
class SpriteClickShowTooltip : public SpriteClickListener {
public:
    Ref<Tooltip> tooltip;
    AUTHORED(SpriteClickShowTooltip, tooltip)
    FIELD_MARKS(SpriteClickShowTooltip, Required(tooltip))

protected:
    void Clicked() override;
};

/// A clickable interface graphic that only logs its taps.
class OverlayClick : public UIClickListener {
public:
    AUTHORED(OverlayClick)

protected:
    void Clicked() override;
};
