/*
 * Measures and places the children of rows, columns and grids, and fits objects to their content.
 * Each axis has two steps: the calculation stores minimum, preferred and flexible sizes in
 * `totals`, then the placing step compares the rectangle's actual size with them. Width must be
 * settled before height, because a grid's row count depends on it. Placing also records the size
 * used in `laidOutSize`, which lets MarkIfResized request a rebuild only after a real change.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Object.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

REGISTER(LayoutGroup)
REGISTER(HorizontalOrVerticalLayoutGroup)
REGISTER(HorizontalLayoutGroup)
REGISTER(VerticalLayoutGroup)
REGISTER(GridLayoutGroup)
REGISTER(LayoutElement)
REGISTER(ContentSizeFitter)

namespace {
float Along(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float SizeOf(const RectTransform& rt, int axis) {
    auto r = rt.GetRect();
    return axis == 0 ? r.width : r.height;
}
} // namespace

// ---- LayoutGroup ----

void LayoutGroup::SetDirty() {
    if (auto rt = GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::MarkIfResized() {
    if (!IsActiveAndEnabled()) return;
    // Compared with the size the last placing worked from, so a group that placing left at the
    // same size does not ask for another rebuild.
    Vec2 size = rectTransform().Size();
    if (size != laidOutSize) SetDirty();
}

void LayoutGroup::MarkIfResized(Vec2 size) {
    // For a caller that already has the size, which saves looking up the rectangle.
    if (IsActiveAndEnabled() && size != laidOutSize) SetDirty();
}

void LayoutGroup::OnEnable() {
    SetDirty();
}
void LayoutGroup::OnDisable() {
    SetDirty();
}
void LayoutGroup::OnTransformChildrenChanged() {
    SetDirty();
}

RectTransform& LayoutGroup::rectTransform() const {
    auto rt = GetComponent<RectTransform>();
    // Added when missing, so the returned reference is always valid; SetDirty only looks and does
    // nothing without one.
    if (!rt) rt = object().AddComponent<RectTransform>();
    return *rt;
}

// Both measuring and placing go through this list, so they must see the same children for the
// totals to match. Order follows the hierarchy; inactive or ended children and those without a
// RectTransform are left out.
std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> found;
    for (auto& child : object_detail::ChildrenOf(object())) {
        if (!child->ActiveInHierarchy() || child->Ended()) continue;
        auto rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        bool ignored = false;
        // One enabled element asking to be ignored is enough; a disabled one has no say.
        for (auto& e : child->GetComponents<LayoutElement>())
            if (e->IsEnabled() && e->ignoreLayout) ignored = true;
        if (!ignored) found.push_back(rt.TryGet());
    }
    return found;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    // Free space goes before the content by the alignment's fraction. With a width of 100, padding
    // of 10 on each side and content of 40, the surplus is 40, and a fraction of 0.5 starts the
    // content at 10 + 20 = 30. Content that is too large makes the surplus negative, so it
    // overhangs by the same fraction.
    float surplus = SizeOf(rectTransform(), axis) - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) +
           surplus * AlignmentFraction(childAlignment, axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) const {
    // Positions are insets from the left or top edge, so they grow rightwards and downwards.
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position,
                                        size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) const {
    SetChildAlongAxis(child, axis, position, Along(child.sizeDelta, axis));
}

// ---- Horizontal and vertical ----

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, bool control, bool expand, float& min,
                                                 float& preferred, float& flexible) const {
    if (!control) {
        // A child whose size is not controlled counts with the size it has, and can neither shrink
        // nor grow.
        min = preferred = Along(child.sizeDelta, axis);
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion gives a weight of at least 1, so children without their own share the
    // surplus equally, while larger weights stay.
    if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool vertical) {
    float pad = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    // True when this axis runs across the line of children: the width of a column or the height of
    // a row.
    bool across = vertical != (axis == 1);
    auto children = Children();
    for (auto* child : children) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, control, expand, min, preferred, flexible);
        // Across the line the largest child decides; along it the sizes add up.
        if (across) {
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(preferred + pad, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // Spacing was added after every child, one time too many. Three children of 20 with spacing 5
    // and padding 10 reach 85, then 80.
    if (!across && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Preferred is kept at or above the minimum, which the interpolation when placing relies on.
    totals[axis] = {totalMin, std::max(totalMin, totalPreferred), totalFlexible};
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool vertical) {
    float size = SizeOf(rectTransform(), axis);
    // Only this axis is recorded, as the other is placed in its own pass.
    if (axis == 0)
        laidOutSize.x = size;
    else
        laidOutSize.y = size;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = AlignmentFraction(childAlignment, axis);
    bool across = vertical != (axis == 1);
    float pad = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    float inner = size - pad;
    auto children = Children();
    if (across) {
        for (auto* child : children) {
            float min, preferred, flexible;
            ChildSizes(*child, axis, control, expand, min, preferred, flexible);
            // A flexible child fills the inner space, others stop at their preferred size, and
            // none goes below its minimum. With an inner space of 80, a minimum of 20 and a
            // preferred size of 50, the child gets 80 if flexible and 50 if not. Taking the
            // maximum with `min` keeps the clamp's bounds in order, which std::clamp requires.
            float required = std::clamp(inner, min, flexible > 0 ? std::max(min, size) : std::max(min, preferred));
            float start = StartOffset(axis, required);
            // An uncontrolled child keeps its size and is aligned within the space found for it.
            if (control)
                SetChildAlongAxis(*child, axis, start, required);
            else
                SetChildAlongAxis(*child, axis, start + (required - Along(child->sizeDelta, axis)) * alignment);
        }
        return;
    }
    float position = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float multiplier = 0;
    // Needs the totals calculated for this same axis beforehand, from the same children.
    const Totals& t = totals[axis];
    float surplus = size - t.preferred;
    if (surplus > 0) {
        // With no flexible child the whole line moves by its alignment; StartOffset adds the
        // padding itself, so it is taken off here. Otherwise the surplus is split by weight: a
        // size of 200 against a preferred 140 leaves 60, and weights 1 and 2 receive 20 and 40.
        if (t.flexible == 0)
            position = StartOffset(axis, t.preferred - pad);
        else
            multiplier = surplus / t.flexible;
    }
    // Between minimum and preferred, all children grow by the same fraction: totals of 100 and 200
    // in a size of 150 give 0.5, so each stands halfway between its own two sizes. Below the
    // minimum the fraction is 0 and the children overflow rather than shrink further. Equal totals
    // skip the division by zero.
    float lerp = t.min != t.preferred ? Clamp01((size - t.min) / (t.preferred - t.min)) : 0;
    for (auto* child : children) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, control, expand, min, preferred, flexible);
        float childSize = LerpUnclamped(min, preferred, lerp) + flexible * multiplier;
        if (control)
            SetChildAlongAxis(*child, axis, position, childSize);
        else
            SetChildAlongAxis(*child, axis, position + (childSize - Along(child->sizeDelta, axis)) * alignment);
        // Advances by the slot, not by the child's own size, which may differ when it is not
        // controlled.
        position += childSize + spacing;
    }
}

// ---- Grid ----

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    int count = static_cast<int>(Children().size());
    float pad = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    float cell = Along(cellSize, axis), gap = Along(spacing, axis);
    // A grid without a fixed count can shrink to one column but prefers a roughly square shape: 10
    // cells ask for 4 columns, the square root rounded up.
    int minLines = 1, preferredLines = 1;
    // At least 1, since it is used as a divisor.
    int n = std::max(1, constraintCount);
    if (axis == 0) {
        if (constraint == GridConstraint::FixedColumnCount)
            minLines = preferredLines = n;
        else if (constraint == GridConstraint::FixedRowCount)
            minLines = preferredLines = (count + n - 1) / n;
        else
            preferredLines = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    } else {
        // The height depends on how many columns fit the current width, so the horizontal pass
        // must already have set it.
        float width = SizeOf(rectTransform(), 0);
        int columns;
        // Division rounds up: 7 cells in 3 rows need 3 columns. In the free case one spacing is
        // added to the room, as the last column has none after it: a width of 320 with padding 20,
        // cells of 90 and spacing 10 gives 310 / 100, so 3 columns. The 0.001 keeps float rounding
        // from losing a column that fits exactly.
        if (constraint == GridConstraint::FixedColumnCount)
            columns = n;
        else if (constraint == GridConstraint::FixedRowCount)
            columns = (count + n - 1) / n;
        else
            columns = std::max(
                1, static_cast<int>(std::floor((width - static_cast<float>(padding.Horizontal()) + spacing.x + 0.001f) /
                                               (cellSize.x + spacing.x))));
        // An empty grid with a fixed row count can reach 0 columns, which would divide by zero
        // below.
        columns = std::max(1, columns);
        minLines = preferredLines = constraint == GridConstraint::FixedRowCount ? n : (count + columns - 1) / columns;
    }
    // The last line has no gap after it: 3 lines of 90 with gap 10 and padding 20 take 20 + 300 -
    // 10 = 310.
    float minSize = pad + (cell + gap) * static_cast<float>(minLines) - gap;
    float preferredSize = pad + (cell + gap) * static_cast<float>(preferredLines) - gap;
    totals[axis] = {minSize, std::max(minSize, preferredSize), 0};
}

void GridLayoutGroup::SetLayout(int axis) {
    auto children = Children();
    Vec2 size = rectTransform().Size();
    if (axis == 0)
        laidOutSize.x = size.x;
    else
        laidOutSize.y = size.y;
    // Cells take their size on the first pass; positions need both axes, so they come on the second.
    if (axis == 0) {
        // The zero insets are provisional; the second pass replaces them.
        for (auto* child : children) {
            child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 0, cellSize.x);
            child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 0, cellSize.y);
        }
        return;
    }
    int count = static_cast<int>(children.size());
    // An empty grid must stop here, because the clamps below need an upper bound of at least 1.
    if (count == 0) return;
    int n = std::max(1, constraintCount);
    int cellsX, cellsY;
    auto fit = [&](float room, float cell, float gap) {
        return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
    };
    if (constraint == GridConstraint::FixedColumnCount) {
        cellsX = n;
        cellsY = (count + n - 1) / n;
    } else if (constraint == GridConstraint::FixedRowCount) {
        cellsY = n;
        cellsX = (count + n - 1) / n;
    } else {
        cellsX = fit(size.x - static_cast<float>(padding.Horizontal()), cellSize.x, spacing.x);
        cellsY = fit(size.y - static_cast<float>(padding.Vertical()), cellSize.y, spacing.y);
    }
    // The remainder says whether columns count from the right, the quotient whether rows count
    // from the bottom.
    int corner = static_cast<int>(startCorner);
    int cornerX = corner % 2, cornerY = corner / 2;
    int perLine, actualX, actualY;
    // `perLine` is how many cells fill a line before the next begins. The actual counts cover only
    // cells in use, so that alignment centres what is there: 2 children with room for 5 columns
    // make a block 2 wide.
    if (startAxis == GridAxis::Horizontal) {
        perLine = cellsX;
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, (count + perLine - 1) / perLine);
    } else {
        perLine = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, (count + perLine - 1) / perLine);
    }
    Vec2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                  static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x, y;
        // With 3 per line, child 3 lands at column 0, row 1; counted from the right in 3 columns
        // it moves to column 2.
        if (startAxis == GridAxis::Horizontal) {
            x = i % perLine;
            y = i / perLine;
        } else {
            x = i / perLine;
            y = i % perLine;
        }
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        auto* child = children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(*child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(*child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

// ---- LayoutElement and ContentSizeFitter ----

void LayoutElement::SetDirty() {
    if (auto rt = GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void ContentSizeFitter::SetDirty() {
    if (auto rt = GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void ContentSizeFitter::SetLayout(int axis) {
    FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    // An unconstrained axis keeps whatever size it has.
    if (fit == FitMode::Unconstrained) return;
    auto rt = GetComponent<RectTransform>();
    if (!rt) return;
    // The content must be measured on this axis before this runs. Height comes after width matters
    // here too: a Label measures its preferred height at the width it has at that moment.
    float size =
        fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis, size);
}
