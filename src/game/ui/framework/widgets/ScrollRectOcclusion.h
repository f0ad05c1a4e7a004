#pragma once
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

#include <functional>

class ContentSizeFitter;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class RectTransform;
class ScrollRect;
class VerticalLayoutGroup;

/// Keeps the entries of a long scroll list active only inside a band around the visible area. The first pass
/// freezes the list's layout (its layout groups and size fitter go off), so every entry keeps the place the layout
/// gave it while others are deactivated. The band is sized from the first entry.
class ScrollOcclusionBase : public Component {
public:
    bool InitByUser = false;
    Ref<ScrollRect> _scrollRect;
    Ref<ContentSizeFitter> _contentSizeFitter;
    Ref<VerticalLayoutGroup> _verticalLayoutGroup;
    Ref<HorizontalLayoutGroup> _horizontalLayoutGroup;
    Ref<GridLayoutGroup> _gridLayoutGroup;
    bool _isVertical = false;
    bool _isHorizontal = false;
    /// Half-widths of the band, in the scroll view's local units.
    float _disableMarginX = 0;
    float _disableMarginY = 0;
    bool hasDisabledGridComponents = false;
    List<Ref<RectTransform>> items;

protected:
    /// Takes the entries and the layout of the scroll view's content, and listens to its scrolling (one more
    /// listener each time).
    void Collect(const Ref<ScrollRect>& scrollRect);
    /// Sizes the band and switches the layout off; `customX`/`customY` above 0 replace the computed half-widths.
    void Freeze(float extraX, float extraY, float customX = 0, float customY = 0);
    void Unfreeze();
    /// Activates the entries inside the band and deactivates the others; `shown` hears each entry made active in
    /// a list that scrolls one way only.
    void Pass(const std::function<void(const Ref<RectTransform>&)>& shown);
    virtual void OnScrolled(Vec2 position) = 0;

    AUTHORED(ScrollOcclusionBase, InitByUser)
};

/// The occlusion the screens use: ready once `Init` has run, with an optional scaling of the entries near a centre
/// marker. Disabling it switches the layout back on, so the list may re-flow while hidden.
class UI_ScrollRectOcclusion : public ScrollOcclusionBase {
public:
    float disableMarginY = 0;
    float disableMarginX = 0;
    bool isInit = false;
    bool enableGridComponents = true;
    bool EnableCenterScale = false;
    Vec3 ScaleUp{1, 1, 1};
    Vec3 ScaleDown{1, 1, 1};
    Ref<Object> CentreToCompare;
    float distance = 0;
    float scaleSpeed = 0;
    bool autoScaleFirstTime = false;
    bool VisibleCheck = false;

    void Init();
    Routine InitwithWait(float seconds);
    /// One visibility pass; a screen calls it itself after jumping the list.
    void OnScroll(Vec2 position);
    /// One step of the scale towards ScaleUp near the centre marker, ScaleDown elsewhere.
    void AlignToCenter(const Ref<RectTransform>& entry);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnScrolled(Vec2 position) override { OnScroll(position); }

public:
    AUTHORED(UI_ScrollRectOcclusion, disableMarginY, disableMarginX, enableGridComponents, EnableCenterScale, ScaleUp,
             ScaleDown, CentreToCompare, distance, scaleSpeed, autoScaleFirstTime)
    OPERATIONS(UI_ScrollRectOcclusion, Init)
};

/// The second form: a band of a custom size, started by wiring (`Init`, `SetScrollRect`).
class UIScrollRectOcclusion : public ScrollOcclusionBase {
public:
    float _customDisableMarginX = 0;
    float _customDisableMarginY = 0;

    void Init();
    /// Waits for the end of the frame, then `Init`.
    Routine SetScrollRect();
    void OnScroll();
    /// Switches the layout on again and shows every entry.
    void EnableFridComponents();
    /// Removes every listener added by code to the scroll view's notification, shows every entry and forgets them.
    void MakeAllActive();

protected:
    void Awake() override;
    void OnScrolled(Vec2) override { OnScroll(); }

public:
    AUTHORED(UIScrollRectOcclusion, _customDisableMarginX, _customDisableMarginY)
    OPERATIONS(UIScrollRectOcclusion, Init, OnScroll, EnableFridComponents, MakeAllActive)
};
