/*
 * Moves a scroll view between pages, which are counted afresh from the content's active children
 * whenever they are needed. ChangePage stores the wanted page and raises the event; the moving
 * flag then lets LateUpdate glide the content there. Beginning a drag clears the flag, and ending
 * one picks a page and sets it again.
 */
#include "engine/ui/HorizontalScrollSnap.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

REGISTER(HorizontalScrollSnap)

ScrollRect* HorizontalScrollSnap::View() const {
    if (scrollRect) return scrollRect.TryGet();
    auto own = GetComponent<ScrollRect>();
    return own ? own.TryGet() : nullptr;
}

int HorizontalScrollSnap::PageCount() const {
    auto* view = View();
    if (!view || !view->content) return 0;
    const Object& content = view->content->object();
    int count = 0;
    for (int i = 0; i < content.ChildCount(); ++i)
        if (content.Child(i)->ActiveSelf()) ++count;
    return count;
}

// Gives the normalized scroll position, 0 to 1, that centres page p; 0 when there is no such page
// or nothing to scroll.
float HorizontalScrollSnap::PagePosition(int p) const {
    auto* view = View();
    if (!view || !view->content) return 0.f;
    const RectTransform& content = *view->content;
    // The viewport's width: its own rectangle, else the scroll view's.
    float viewWidth = 0;
    if (view->viewport)
        viewWidth = view->viewport->Size().x;
    else if (auto own = view->GetComponent<RectTransform>())
        viewWidth = own->Size().x;
    const float contentWidth = content.Size().x;
    const float range = contentWidth - viewWidth;
    if (range <= 0) return 0.f;
    // The page's item, centred in the viewport as far as the content reaches.
    const Object& items = content.object();
    int seen = 0;
    for (int i = 0; i < items.ChildCount(); ++i) {
        const auto& child = items.Child(i);
        if (!child->ActiveSelf()) continue;
        // Counts active children only, as PageCount does: if the second of three children is
        // inactive, page 1 is the third.
        if (seen++ != p) continue;
        auto rect = child->GetComponent<RectTransform>();
        if (!rect) break;
        // Measured from the content's left edge. With content 900 wide, viewport 300, both pivots
        // 0.5 and an item at x 0, the centre is 450 and the result (450 - 150) / 600 = 0.5.
        const float centre = child->transform().localPosition.x + (0.5f - rect->pivot.x) * rect->Size().x +
                             content.pivot.x * contentWidth;
        return std::clamp((centre - viewWidth / 2) / range, 0.f, 1.f);
    }
    return 0.f;
}

int HorizontalScrollSnap::NearestPage() const {
    auto* view = View();
    int count = PageCount();
    if (!view || count < 2) return 0;
    float at = std::clamp(view->HorizontalNormalizedPosition(), 0.f, 1.f);
    int nearest = 0;
    // Larger than any distance between two positions in 0 to 1, so page 0 is always taken first;
    // on a tie the lower page stays.
    float best = 2.f;
    for (int p = 0; p < count; ++p)
        if (float away = std::fabs(PagePosition(p) - at); away < best) {
            best = away;
            nearest = p;
        }
    return nearest;
}

void HorizontalScrollSnap::ChangePage(int p) {
    int count = PageCount();
    p = count == 0 ? 0 : std::clamp(p, 0, count - 1);
    if (p == page) return;
    page = p;
    onSelectionPageChangedEvent.Invoke(*this, page);
}

void HorizontalScrollSnap::GoToScreen(int p) {
    ChangePage(p);
    // Set even when the page is unchanged, so that a short drag glides back to where it began.
    moving = true;
}

void HorizontalScrollSnap::SetPage(int p) {
    ChangePage(p);
    moving = false;
    if (auto* view = View()) {
        view->StopMovement();
        // Uses the clamped page rather than p, which may lie outside the pages.
        view->SetHorizontalNormalizedPosition(PagePosition(page));
    }
}

void HorizontalScrollSnap::Start() {
    SetPage(startingScreen);
}

void HorizontalScrollSnap::OnBeginDrag(PointerEvent&) {
    moving = false;
    dragStartPage = page;
}

void HorizontalScrollSnap::OnEndDrag(PointerEvent&) {
    auto* view = View();
    if (!view) return;
    int target = NearestPage();
    // Read before StopMovement ends the scrolling. A swipe adds a page only if the nearest one is
    // still the starting page: from page 1, a speed of -400 against a threshold of 300 goes to
    // page 2. GoToScreen clamps the result at both ends.
    float speed = view->Velocity().x;
    // Content moving left shows the pages to the right.
    if (target == dragStartPage && std::fabs(speed) >= swipeVelocityThreshold) target += speed < 0 ? 1 : -1;
    view->StopMovement();
    GoToScreen(target);
}

void HorizontalScrollSnap::LateUpdate() {
    auto* view = View();
    if (!view || !moving || view->Dragging()) return;
    view->StopMovement();
    float at = view->HorizontalNormalizedPosition();
    float goal = PagePosition(page);
    // The power makes the glide independent of frame rate. At speed 10 one sixth of the way goes
    // in 1/60 s, and 1 - (5/6)^2, about 0.31, in 1/30 s, the same as two short steps. The cap of
    // 0.9 keeps the base positive for high speeds.
    float step = 1.f - std::pow(1.f - std::min(0.9f, transitionSpeed / 60.f), Time::UnscaledDeltaTime() * 60.f);
    float next = at + (goal - at) * step;
    // Each step covers only a share of the way left, so the last bit is closed by a jump.
    if (std::fabs(goal - next) < 0.001f) {
        next = goal;
        moving = false;
    }
    view->SetHorizontalNormalizedPosition(next);
}
