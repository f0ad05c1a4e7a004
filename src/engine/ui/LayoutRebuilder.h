#pragma once
#include "base/Handle.h"

#include <vector>

class RectTransform;

/// Rebuilds layouts on demand. Changing what a layout depends on marks it dirty; the dirty ones are
/// rebuilt once, before the next drawing or hit test (or at once when forced).
class LayoutRebuilder {
public:
    /// Marks the layout that `rect` takes part in: the outermost chain of layout controllers above it.
    static void MarkLayoutForRebuild(const Ref<RectTransform>& rect);
    /// Rebuilds the layout below `rect` now: sizes children first, then places parents first, width
    /// before height.
    static void ForceRebuildLayoutImmediate(const Ref<RectTransform>& rect);
    /// Rebuilds every dirty layout; the canvas update calls it. Answers how many layouts it rebuilt, and with
    /// `rebuilt` lists the rectangles they were rebuilt below (cleared first).
    static int RebuildDirty(std::vector<const RectTransform*>* rebuilt = nullptr);
};

/// What layout reads of an object: the winning size wishes of its layout sources.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
};
