/*
 * Keeps a list's scrolling and arrow buttons in step with its number of active items. AddItem and
 * RemoveItem change the items and then recheck the limit for the given direction, which also
 * returns the list to its start. The CheckForScrollPos methods choose the arrows from the current
 * position, and the ScrollButton methods move it with a short tween.
 */
#include "game/ui/framework/widgets/ScrollItemController.h"

#include "engine/animation/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

REGISTER(ScrollItemController)

namespace {
constexpr float scrollSeconds = 0.3f;
}

int ScrollItemController::ActiveItems() const {
    int count = 0;
    // Counts direct children by their own active switch, so hidden items kept for reuse take no
    // room.
    for (const auto& child : itemContainer->Children())
        if (child->ActiveSelf()) ++count;
    return count;
}

void ScrollItemController::ShowArrows(bool up, bool down) {
    upButton->object().SetActive(up);
    downButton->object().SetActive(down);
}

void ScrollItemController::Recheck(bool isHorizontal) {
    if (isHorizontal)
        CheckForLimitExceedHorizontal();
    else
        CheckForLimitExceed();
}

Ref<Object> ScrollItemController::AddItem(const Ref<Object>& item, bool instantiate, bool isHorizontal) {
    Ref<Object> added = item;
    if (instantiate)
        added = Instantiate(item, itemContainer);
    else
        item->SetActive(true);
    Recheck(isHorizontal);
    return added;
}

Ref<Object> ScrollItemController::RemoveItem(const Ref<Object>& item, bool destroy, bool isHorizontal) {
    // Stays empty when the item is destroyed, so the caller gets no reference to an object about
    // to be freed.
    Ref<Object> kept;
    if (destroy) {
        // The item leaves the count now, although the engine frees it at the end of the frame.
        item->SetActive(false);
        Destroy(item);
    } else {
        item->SetActive(false);
        kept = item;
    }
    Recheck(isHorizontal);
    return kept;
}

void ScrollItemController::EnableDisableScroll(bool isVertical, bool enable) {
    if (isVertical)
        scrollRect->vertical = enable;
    else
        scrollRect->horizontal = enable;
}

void ScrollItemController::CheckForLimitExceed() {
    // A full screen does not yet scroll: with a hold of 4, four items stay fixed and the fifth
    // turns scrolling on.
    bool exceeds = ActiveItems() > minimumItemScreenHold;
    EnableDisableScroll(true, exceeds);
    ShowArrows(exceeds, exceeds);
    scrollRect->SetVerticalNormalizedPosition(1);
}

void ScrollItemController::CheckForLimitExceedHorizontal() {
    bool exceeds = ActiveItems() > minimumItemScreenHold;
    EnableDisableScroll(false, exceeds);
    scrollRect->SetHorizontalNormalizedPosition(0);
    ShowArrows(exceeds, exceeds);
    // Has to follow the reset to 0, since it reads the position: at 0 it leaves the up button on
    // and the down button off.
    if (exceeds) CheckForScrollPosHorizontal();
}

void ScrollItemController::CheckForScrollPos() {
    ShowArrows(false, false);
    if (ActiveItems() <= minimumItemScreenHold) return;
    float p = scrollRect->VerticalNormalizedPosition();
    // The ranges overlap, so the middle shows both arrows: 1 gives only down, 0.5 both and 0.2
    // only up.
    ShowArrows(p <= 0.6f, p > 0.3f);
}

void ScrollItemController::CheckForScrollPosHorizontal() {
    ShowArrows(false, false);
    if (ActiveItems() <= minimumItemScreenHold) return;
    float p = scrollRect->HorizontalNormalizedPosition();
    ShowArrows(p <= 0.7f, p > 0.2f);
}

void ScrollItemController::ScrollButton(float value) {
    Ref<ScrollRect> rect = scrollRect;
    // Here `value` is the position to reach, whereas ScrollButtonHorizontal takes a step from the
    // current one. The lambdas hold their own reference to the rect and do not use the controller.
    Tween::To<float>(
        *rect, [rect] { return rect->VerticalNormalizedPosition(); },
        [rect](float v) { rect->SetVerticalNormalizedPosition(v); }, value, scrollSeconds);
}

void ScrollItemController::ScrollButtonHorizontal(float value) {
    Ref<ScrollRect> rect = scrollRect;
    // A step of 0.25 from position 0.4 aims at 0.65.
    float target = rect->HorizontalNormalizedPosition() + value;
    Tween::To<float>(
        *rect, [rect] { return rect->HorizontalNormalizedPosition(); },
        [rect](float v) { rect->SetHorizontalNormalizedPosition(v); }, target, scrollSeconds);
}
