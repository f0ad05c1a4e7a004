// What the layout system asks of components: sizes they want, and controllers that set sizes.
#pragma once

/// A component with size wishes for layout, along an axis (0 horizontal, 1 vertical). A negative value
/// means no wish. Where several components of an object answer, the highest priority wins, and the
/// largest value among equals.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    /// Called children first, horizontal before vertical, before sizes are read on that axis.
    virtual void CalculateLayoutInput(int axis) {}
    virtual float MinSize(int axis) const { return -1; }
    virtual float PreferredSize(int axis) const { return -1; }
    virtual float FlexibleSize(int axis) const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};

/// A component that sets rectangles: its own (a size fitter) or its children's (a layout group).
/// Called parents first, horizontal before vertical.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void SetLayout(int axis) = 0;
    /// Controllers of their own rectangle run before the groups of the same object.
    virtual bool ControlsSelf() const { return false; }
};
