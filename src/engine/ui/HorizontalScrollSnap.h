#pragma once
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Object.h"
#include "engine/ui/ControlEvent.h"
#include "engine/ui/ScrollRect.h"

/// Pages a horizontal scroll view: each active child of the content is one page, shown centred in the viewport as far
/// as the content reaches (items as wide as the viewport fill it; narrower ones keep their neighbours in view). A drag
/// ends on the nearest page, or on the next one in the direction of a quick swipe; the content then glides there. The
/// view can also be sent to a page.
class HorizontalScrollSnap : public Component, public BeginDragHandler, public EndDragHandler {
public:
    /// The scroll view it pages; the one on its own object when empty.
    Ref<ScrollRect> scrollRect;
    /// The page shown first.
    int startingScreen = 0;
    /// How quickly the content glides to its page: the share of the way left that goes per 1/60 s, times 60.
    float transitionSpeed = 10;
    /// A swipe at least this fast (canvas units per second) turns one page even when the drag was short.
    float swipeVelocityThreshold = 300;
    /// Called with the new page when the page shown changes.
    ControlEvent<int> onSelectionPageChangedEvent;

    int PageCount() const;
    /// The page the content shows or glides to.
    int CurrentPage() const { return page; }
    /// Glides to page p (clamped to the pages there are).
    void GoToScreen(int p);
    /// Shows page p at once.
    void SetPage(int p);
    void NextScreen() { GoToScreen(page + 1); }
    void PreviousScreen() { GoToScreen(page - 1); }
    /// Whether the content is still on its way to the page.
    bool Moving() const { return moving; }

    void OnBeginDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    AUTHORED(HorizontalScrollSnap, scrollRect, startingScreen, transitionSpeed, swipeVelocityThreshold,
             onSelectionPageChangedEvent)

protected:
    void Start() override;
    void LateUpdate() override;

private:
    ScrollRect* View() const;
    float PagePosition(int p) const;
    int NearestPage() const;
    void ChangePage(int p);

    int page = 0;
    int dragStartPage = 0;
    bool moving = false;
};
