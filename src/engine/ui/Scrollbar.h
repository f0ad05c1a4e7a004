#pragma once
#include "engine/input/PointerHandlers.h"
#include "engine/ui/ControlEvent.h"
#include "engine/ui/Selectable.h"

#include "engine/ui/RectTransform.h"

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
ENUM_NAMES(ScrollbarDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

/// A handle that slides along a track (the handle's parent): `value` 0..1 is where it stands, `size` 0..1 the share
/// of the track it covers. Dragging the handle or pressing the track moves the value; a scroll view links one per axis
/// and keeps both in step with its content.
class Scrollbar : public Selectable, public BeginDragHandler, public DragHandler {
public:
    Ref<RectTransform> handleRect;
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    float value = 0;
    float size = 0.2f;
    ControlEvent<float> onValueChanged;

    Scrollbar() { pressAnimation = false; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// The value its scroll view reads from the content, told to the listeners: above 1 while elastic content is
    /// pulled past its start, never below 0. The handle stays on the track.
    void SetValueFromContent(float v);
    void SetSize(float s);
    /// 0 for a horizontal bar, 1 for a vertical one.
    int Axis() const;

    void OnPointerDown(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

    AUTHORED(Scrollbar, handleRect, direction, value, size, onValueChanged)

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    Ref<RectTransform> Track() const;
    /// The pointer's place along the track, 0 at its start and 1 at its end, in the bar's direction.
    float AlongTrack(Vec2 screen) const;
    /// Where on the handle the drag took hold, as a share of the track.
    float grab = 0;
};
