#pragma once
#include "engine/ui/ControlEvent.h"
#include "engine/ui/Selectable.h"

#include "engine/ui/RectTransform.h"

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
ENUM_NAMES(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

/// A value between min and max, set by pressing or dragging along it. The fill stretches to the value
/// and the handle stands at it, both inside their parents' rectangles.
class Slider : public Selectable, public DragHandler {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    ControlEvent<float> onValueChanged;

    Slider() { pressAnimation = false; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

    AUTHORED(Slider, fillRect, handleRect, direction, minValue, maxValue, wholeNumbers, value, onValueChanged)

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void FollowPointer(Vec2 screen);
    float Clamped(float v) const;
};
