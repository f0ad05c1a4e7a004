#pragma once
#include "engine/animation/tween/AnimationCurve.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

namespace Tarvo::ScrollView {

/// Keeps the handles of its scroll view's bars between minSize and maxSize while the view scrolls.
class ScrollbarHandleSize : public Component {
public:
    float maxSize = 1;
    float minSize = 0.1f;
    Ref<ScrollRect> scrollRect;

    /// Clamps the handle of each bar that exists.
    void ClampHandles();

    AUTHORED(ScrollbarHandleSize, maxSize, minSize)

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ListenerId listener = 0;
};

} // namespace Tarvo::ScrollView

/// A scroll view whose bars keep the handle sizes given in the editor: the sizes are remembered before the view's
/// own update and put back after it.
class ScrollRectViewExtension : public ScrollRect {
public:
    float verticalScrollbarHandlerSize = 0;
    float horizontalScrollbarHandlerSize = 0;

    AUTHORED(ScrollRectViewExtension, verticalScrollbarHandlerSize, horizontalScrollbarHandlerSize)

protected:
    void LateUpdate() override;
};

/// Pages a horizontal list by one item per button press, easing the content onto a whole item.
class ScrollbarIncrementer : public Component {
public:
    float speed = 1;
    Ref<RectTransform> content;
    Ref<RectTransform> item;
    Ref<HorizontalLayoutGroup> layout;
    Ref<Button> button;
    /// The easing of a seek over 0..1.
    AnimationCurve curve = AnimationCurve::EaseInOut();
    float WidthSpace = 320;

    /// Towards the next items.
    void Increment();
    /// Towards the earlier items.
    void Decrement();
    /// The button stays interactable while the horizontal scroll value is below 0.95.
    void IncrementValueCheck(Vec2 value);
    /// ... and, for the other button, while it is above 0.05.
    void DecrementValueCheck(Vec2 value);

    AUTHORED(ScrollbarIncrementer, speed, content, item, layout, button, WidthSpace)
    OPERATIONS(ScrollbarIncrementer, Increment, Decrement)

protected:
    void OnEnable() override;

private:
    Routine Seek(float offset);
};

/// Steps a scroll bar up and down by buttons, and shows only the buttons that can still move it.
class ScrollbarIncrementer_UI : public Component {
public:
    Ref<Scrollbar> Target;
    float Step = 0.1f;
    Ref<Object> buttonUp;
    Ref<Object> buttonDown;
    Ref<ScrollRect> scrollRect;
    Ref<RectTransform> scrollContent;

    void Increment();
    void Decrement();
    void OnScrollCallback();

    AUTHORED(ScrollbarIncrementer_UI, Target, Step, buttonUp, buttonDown, scrollRect, scrollContent)
    OPERATIONS(ScrollbarIncrementer_UI, Increment, Decrement, OnScrollCallback)

private:
    void StepBy(float direction);
};
