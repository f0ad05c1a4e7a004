#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace com::tarvo::qel::tools {

/// Packs the visible items from left to right and sizes the container to them, whenever an item is shown.
class CustomLayout : public Component {
public:
    List<Ref<RectTransform>> items;
    int spacing = 20;
    int leftSpacing = 10;
    int rightSpacing = 10;
    float width = 0;
    Ref<RectTransform> contentRect;
    Event<> onLayoutEnable;
    Event<> onLayoutDisable;

    void ReArrangeLayout();
    /// Whether any item is shown; raises onLayoutDisable when none is.
    bool CheckIfLayoutRequire();
    void EnableLayout() {}
    void DisableLayout() {}

protected:
    void Awake() override;

    AUTHORED(CustomLayout, items, spacing, leftSpacing, rightSpacing, width, contentRect)
};

} // namespace com::tarvo::qel::tools

/// Lines up sprites of the game scene in a row or a column, and sizes a background under a row, whenever one of them
/// is shown or hidden.
class CustomLayoutSpriteRenderer : public Component {
public:
    bool VerticalAlignment = false;
    float Spacing = 1;
    float LeftPadding = 1;
    float RightPadding = 1;
    List<Ref<SpriteRenderer>> ImageList;
    /// Bounds of the background's width; 0 or less is no bound.
    float minSize = 0;
    float maxSize = 0;
    Ref<SpriteRenderer> BgImage;
    /// The running length of the last alignment.
    float RectSize = 0;
    /// The width of one slot in a row.
    float itemFixedSize = 2.5f;

    void CallAligner();
    void AlignObjectVertically();
    void AlignObjectHorizontally();

    AUTHORED(CustomLayoutSpriteRenderer, VerticalAlignment, Spacing, LeftPadding, RightPadding, ImageList, minSize,
             maxSize, BgImage, itemFixedSize)
    OPERATIONS(CustomLayoutSpriteRenderer, CallAligner)

protected:
    void Awake() override;
};
