#pragma once
#include "base/Containers.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/ui/tooltips/TooltipTypes.h"

#include <functional>
#include <string>

class Animator;
class Button;
class Image;
class Label;
class RectTransform;

/// One tooltip object of the pool: lays out the bubble on the side of its target, fills its text, follows the
/// target, closes by its rules and plays its exit before it goes back to the pool (inactive). Only the tooltip
/// service shows it; callers close it through the service.
/// How far to move `box` so that it lies inside `bounds` with `margin` to spare on every side; a box too large
/// for the bounds keeps its left or top edge inside.
Vec2 ShiftInside(const Rect& box, const Rect& bounds, float margin);

class TooltipController : public Component {
public:
    TooltipType tooltipType = TooltipType::None;
    Ref<Label> tooltipText;
    Ref<Animator> animator;
    Ref<RectTransform> backgroundRect;
    Ref<Image> backgroundImage;
    /// One bubble sprite per direction, in the order of the directions.
    List<std::string> tooltipSprites;
    Ref<Button> okayButtonRef;
    /// A tail on the bubble's edge that points back at the target, for a bubble that hangs above or below it: drawn
    /// pointing down, with its wide end at the top, and turned over under a bubble that hangs below its target.
    Ref<RectTransform> tail;

    void Init(const TooltipArgs& args);
    /// The plain translation of the key, without markup, substitutions or callbacks.
    void ShowWithText(const TooltipArgs& args);
    void SetAnchors(Direction direction);
    /// Queues for rasterising ahead the glyphs of the texts of these keys, as `Init` sets them, at every size the
    /// bubble passes as it grows in and out: until its scale has held once it draws each passing size.
    void PrimeTexts(const List<std::string>& keys) const;
    void ForcedClose();
    void ClickClose();
    void OtherOpenClose();

    bool IfCloseOnOtherOpen() const { return _ifCloseOnOtherOpen; }
    bool IfCloseOnClick() const { return _ifCloseOnClick; }
    const Ref<Object>& Target() const { return _trans; }
    /// Whether the exit has started and not yet finished.
    bool IsClosing() const;

    AUTHORED(TooltipController, tooltipType, tooltipText, animator, backgroundRect, backgroundImage, tooltipSprites,
             okayButtonRef, tail)

protected:
    void LateUpdate() override;

private:
    void Store(const TooltipArgs& args);
    void SetText(const TooltipArgs& args);
    void SetTutorialText(const TooltipArgs& args);
    void SetOkayButton(bool shown);
    void ShowBubble(bool shown);
    void Place();
    /// Moves the bubble on its point so that it keeps inside the tooltip canvas.
    void KeepInside();
    /// Sets the tail on the bubble's edge that faces the point, for the side the bubble hangs on.
    void PlaceTail(DirectionEnum direction);
    void StartExit();
    Routine DoExitAnimation(int index);
    Routine TimedExit();

public:
    /// Waits the bubble's life time, then closes every bubble that closes on a tap, as a tap would.
    Routine SetCloseCallBack();

private:
    bool _ifTimed = false;
    float _lifeTime = 0;
    bool _ifCloseOnClick = true;
    bool _ifCloseOnOtherOpen = false;
    bool _ifFollowTrans = false;
    Ref<Object> _trans;
    Vec3 _offset;
    Ref<RectTransform> rect;
    /// How far the bubble stands off its point to make room for the tail, in the bubble's units.
    Vec2 _tailGap;
    bool _ifEnabled = false;
    bool _okayButton = false;
    std::function<void()> _toolTipCloseStartCallback;
    std::function<void()> _tooltipClosedCallback;
    List<RoutineHandle> exits;
    RoutineHandle timedExit;
};
