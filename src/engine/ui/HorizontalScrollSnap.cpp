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

float HorizontalScrollSnap::PagePosition(int p) const {
    int count = PageCount();
    return count < 2 ? 0.f : static_cast<float>(p) / static_cast<float>(count - 1);
}

int HorizontalScrollSnap::NearestPage() const {
    auto* view = View();
    int count = PageCount();
    if (!view || count < 2) return 0;
    float at = std::clamp(view->HorizontalNormalizedPosition(), 0.f, 1.f);
    return static_cast<int>(std::lround(at * static_cast<float>(count - 1)));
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
    moving = true;
}

void HorizontalScrollSnap::SetPage(int p) {
    ChangePage(p);
    moving = false;
    if (auto* view = View()) {
        view->StopMovement();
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
    float step = 1.f - std::pow(1.f - std::min(0.9f, transitionSpeed / 60.f), Time::UnscaledDeltaTime() * 60.f);
    float next = at + (goal - at) * step;
    if (std::fabs(goal - next) < 0.001f) {
        next = goal;
        moving = false;
    }
    view->SetHorizontalNormalizedPosition(next);
}
