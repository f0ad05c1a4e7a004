#pragma once
#include "engine/scene/Object.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/LayoutSource.h"

#include "base/Maths.h"

#include <vector>

class RectTransform;

struct Padding {
    int left = 0, right = 0, top = 0, bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    RECORD(Padding, left, right, top, bottom)
};

/// Places the active children of its object (those without `ignoreLayout`); sibling order is the order of
/// placement. Disabling the component leaves the children where they are.
class LayoutGroup : public Component, public LayoutSource, public LayoutController {
public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    float MinSize(int axis) const override { return totals[axis].min; }
    float PreferredSize(int axis) const override { return totals[axis].preferred; }
    float FlexibleSize(int axis) const override { return totals[axis].flexible; }
    /// Marks the layout dirty; call after changing fields.
    void SetDirty();
    /// Marks the layout dirty when the rectangle changed size since it was last laid out.
    void MarkIfResized();
    /// The same, given the size of its rectangle as measured already.
    void MarkIfResized(Vec2 size);

    AUTHORED(LayoutGroup, padding, childAlignment)

protected:
    struct Totals {
        float min = 0, preferred = 0, flexible = 0;
    };
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChildrenChanged() override;

    std::vector<RectTransform*> Children() const;
    RectTransform& rectTransform() const;
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    /// Places a child along an axis measured from the left or top edge.
    void SetChildAlongAxis(RectTransform& child, int axis, float position, float size) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float position) const;
    Totals totals[2];
    Vec2 laidOutSize{-1, -1};
};

/// Children in a row (Horizontal) or a column (Vertical): spacing between them, sizes set by their
/// layout wishes when the group controls size, and extra room shared out when it forces expansion.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;

    AUTHORED(HorizontalOrVerticalLayoutGroup, spacing, childForceExpandWidth, childForceExpandHeight, childControlWidth,
             childControlHeight)

protected:
    void CalcAlongAxis(int axis, bool vertical);
    void SetChildrenAlongAxis(int axis, bool vertical);
    void ChildSizes(RectTransform& child, int axis, bool control, bool expand, float& min, float& preferred,
                    float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInput(int axis) override { CalcAlongAxis(axis, false); }
    void SetLayout(int axis) override { SetChildrenAlongAxis(axis, false); }
    AUTHORED(HorizontalLayoutGroup)
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInput(int axis) override { CalcAlongAxis(axis, true); }
    void SetLayout(int axis) override { SetChildrenAlongAxis(axis, true); }
    AUTHORED(VerticalLayoutGroup)
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
ENUM_NAMES(GridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight)
enum class GridAxis { Horizontal, Vertical };
ENUM_NAMES(GridAxis, Horizontal, Vertical)
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
ENUM_NAMES(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

/// Children in cells of one size, filled along `startAxis` from `startCorner`.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

    AUTHORED(GridLayoutGroup, cellSize, spacing, startCorner, startAxis, constraint, constraintCount)
};

/// Overrides the size wishes of its object for layout, or takes it out of its parent's layout.
/// Negative values leave the wish to the object's other components.
class LayoutElement : public Component, public LayoutSource {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    float MinSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    float PreferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
    float FlexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
    int LayoutPriority() const override { return 1; }
    void SetDirty();

    AUTHORED(LayoutElement, ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth,
             flexibleHeight)

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };
ENUM_NAMES(FitMode, Unconstrained, MinSize, PreferredSize)

/// Sizes its own rectangle to what its content asks for (a label's text, a group's children).
class ContentSizeFitter : public Component, public LayoutController {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout(int axis) override;
    bool ControlsSelf() const override { return true; }
    void SetDirty();

    AUTHORED(ContentSizeFitter, horizontalFit, verticalFit)

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
};
