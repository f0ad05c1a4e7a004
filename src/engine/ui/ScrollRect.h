#pragma once
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Object.h"
#include "engine/ui/ControlEvent.h"

#include "base/Maths.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

enum class MovementType { Unrestricted, Elastic, Clamped };
ENUM_NAMES(MovementType, Unrestricted, Elastic, Clamped)

/// Moves a content rectangle inside a viewport by drags and the mouse wheel. Elastic content can be
/// pulled past its ends and springs back; with inertia it glides on after a drag and slows down.
/// Normalised positions run 0..1 along each axis; vertical 1 is the top, horizontal 0 the left.
class ScrollRect : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler,
                   public PointerDownHandler {
public:
    Ref<RectTransform> content;
    /// The visible area; the scroll view's own rectangle when empty.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the spring back takes, roughly.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of the speed that remains after a second.
    float decelerationRate = 0.135f;
    /// Canvas units per wheel step.
    float scrollSensitivity = 1;
    ControlEvent<Vec2> onValueChanged;
    /// Bars kept in step with the content: their size is the visible share, their value the position. Moving one
    /// scrolls the content.
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 v) { velocity = v; }
    void StopMovement() { velocity = {}; }
    float HorizontalNormalizedPosition();
    float VerticalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    Vec2 NormalizedPosition() { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    bool Dragging() const { return dragging; }

    void OnPointerDown(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

    AUTHORED(ScrollRect, content, viewport, horizontal, vertical, movementType, elasticity, inertia, decelerationRate,
             scrollSensitivity, onValueChanged, horizontalScrollbar, verticalScrollbar)
    FIELD_MARKS(ScrollRect, Required(content))

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 Size() const { return max - min; }
    };
    RectTransform& View() const;
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    void SetNormalizedPosition(float value, int axis);
    static float RubberDelta(float overStretching, float viewSize);
    void UpdateScrollbars();
    void ListenToScrollbars(bool listen);

    Vec2 velocity;
    bool dragging = false;
    Vec2 pointerStart;
    Vec2 contentStart;
    Vec2 previousPosition;
    bool hasPrevious = false;
    ListenerId horizontalListener = 0, verticalListener = 0;
    /// While the bars are told the content's position, their echo is not applied back.
    bool syncingScrollbars = false;
};
