/*
 * Two layouts that place their visible items one after another and measure the total length. Both
 * subscribe in Awake to the state listener of each item's object, which drives later passes.
 * CustomLayout also arranges once in Awake, while the sprite layout waits for the first event or a
 * call to CallAligner.
 */
#include "game/core/foundation/layout/CustomLayout.h"

#include "game/core/foundation/layout/ObjectStateListener.h"

namespace com::tarvo::qel::tools {

REGISTER(CustomLayout)

void CustomLayout::Awake() {
    for (const auto& item : items) {
        auto listener = ObjectStateExtensions::GetStateListener(item->ObjectRef());
        listener->Enabled.Add(this, &CustomLayout::ReArrangeLayout);
        // Hiding an item does not repack the row: the others keep their places until the next
        // arrangement, and onLayoutDisable is raised if none is left.
        listener->Disabled.Add(*this, [this] { CheckIfLayoutRequire(); });
    }
    ReArrangeLayout();
}

bool CustomLayout::CheckIfLayoutRequire() {
    for (const auto& item : items)
        if (item && item->object().ActiveInHierarchy()) return true;
    // Raised on each call that finds nothing shown, not only when the last item goes.
    onLayoutDisable();
    return false;
}

void CustomLayout::ReArrangeLayout() {
    // Past this check at least one item is shown, so the count of gaps below, n - 1, is never
    // negative.
    if (!CheckIfLayoutRequire()) return;
    List<Ref<RectTransform>> shown;
    for (const auto& item : items)
        if (item && item->object().ActiveInHierarchy()) shown.push_back(item);
    auto n = static_cast<float>(shown.size());
    // Three items of width 100 with the default spacings make 300 + 40 + 20 = 360, and their x
    // positions are 10, 130 and 250.
    contentRect->SetSizeDelta(
        {width * n + static_cast<float>(spacing) * (n - 1) + static_cast<float>(leftSpacing + rightSpacing),
         contentRect->sizeDelta.y});
    for (std::size_t i = 0; i < shown.size(); ++i) {
        float x = (width + static_cast<float>(spacing)) * static_cast<float>(i) + static_cast<float>(leftSpacing);
        shown[i]->SetAnchoredPosition({x, shown[i]->anchoredPosition.y});
    }
    onLayoutEnable();
}

} // namespace com::tarvo::qel::tools

REGISTER(CustomLayoutSpriteRenderer)

void CustomLayoutSpriteRenderer::Awake() {
    for (const auto& image : ImageList) {
        if (!image) continue;
        auto listener = ObjectStateExtensions::GetStateListener(image->ObjectRef());
        listener->Enabled.Add(this, &CustomLayoutSpriteRenderer::CallAligner);
        listener->Disabled.Add(this, &CustomLayoutSpriteRenderer::CallAligner);
    }
}

void CustomLayoutSpriteRenderer::CallAligner() {
    if (VerticalAlignment)
        AlignObjectVertically();
    else
        AlignObjectHorizontally();
}

// RectSize is the running position, moved on by each sprite's own height. With paddings and
// spacing of 1, heights 2 and 3 put the sprites at 1 and 4, and RectSize ends at 9. The left
// padding serves as the space before the first sprite, the right one as the space after the last.
void CustomLayoutSpriteRenderer::AlignObjectVertically() {
    RectSize = LeftPadding;
    for (const auto& image : ImageList) {
        // A renderer without a sprite takes up no room, even when its object is active.
        if (!image || image->sprite.empty() || !image->object().ActiveInHierarchy()) continue;
        auto& place = image->transform();
        place.localPosition = {place.localPosition.x, RectSize, -0.1f};
        RectSize += image->LocalBounds().height + Spacing;
    }
    RectSize += RightPadding;
}

void CustomLayoutSpriteRenderer::AlignObjectHorizontally() {
    // Without a background the row is not arranged at all.
    if (!BgImage) return;
    BgImage->size = {3.5f, BgImage->size.y};
    RectSize = LeftPadding;
    for (const auto& image : ImageList) {
        if (!image || image->sprite.empty() || !image->object().ActiveInHierarchy()) continue;
        // The slot that holds the sprite is its grandparent.
        auto parent = image->object().Parent();
        auto slot = parent ? parent->Parent() : Ref<Object>();
        if (slot) slot->transform().localPosition = {RectSize, 0, -1};
        // Slots have one fixed width whatever the sprite's size. With the defaults, three sprites
        // stand at 1, 4.5 and 8, and RectSize reaches 11.5, then 12 after the padding step.
        RectSize += itemFixedSize + Spacing;
    }
    RectSize = RectSize + RightPadding - LeftPadding * 0.5f;
    if (minSize > 0 && RectSize < minSize) RectSize = minSize;
    // Applied after the minimum, so the maximum wins if the two bounds conflict.
    if (maxSize > 0 && RectSize > maxSize) RectSize = maxSize;
    BgImage->size = {RectSize, BgImage->size.y};
}
