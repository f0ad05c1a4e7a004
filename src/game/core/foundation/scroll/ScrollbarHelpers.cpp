/*
 * Builds a scroll view that moves in one direction and supplies the components that steer its
 * bars. BuildScrollTree creates the viewport, content, bar and handle under an object and adds
 * ScrollbarHandleSize, which corrects the handle after a scroll change. ScrollRectViewExtension
 * takes another way and restores the handle sizes around the base update. The two incrementers
 * work separately from these: one eases the content's position over several frames, the other sets
 * a bar's value at once.
 */
#include "game/core/foundation/scroll/ScrollbarHelpers.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "game/core/foundation/layout/RectTransformExtension.h"
#include "game/core/foundation/scroll/DynamicScrollView.h"

#include <cmath>

namespace Tarvo::ScrollView {

REGISTER(ScrollbarHandleSize)

void BuildScrollTree(Object& object, bool vertical) {
    using Tarvo::Extension::RectTransformExtension;
    // Components already on the object are reused, but the child objects below are created on
    // every call, so an object should be built only once.
    auto self = object.GetComponent<RectTransform>();
    if (!self) self = object.AddComponent<RectTransform>();
    RectTransformExtension::setFullSize(*self);
    auto scroll = object.GetComponent<ScrollRect>();
    if (!scroll) scroll = object.AddComponent<ScrollRect>();
    scroll->vertical = vertical;
    scroll->horizontal = !vertical;
    scroll->scrollSensitivity = 15;

    auto viewport = Object::Create("Viewport", object.Self());
    auto viewRect = viewport->AddComponent<RectTransform>();
    RectTransformExtension::setFullSize(*viewRect);
    RectTransformExtension::setOffset(*viewRect, 10, 10, -10, -10);
    viewport->AddComponent<Mask>()->showMaskGraphic = false;
    viewport->AddComponent<Image>()->type = ImageType::Sliced;
    scroll->viewport = viewRect;

    auto content = Object::Create("Content", viewport);
    auto contentBox = content->AddComponent<RectTransform>();
    if (vertical)
        RectTransformExtension::setSizeFromTop(*contentBox, 1);
    else
        RectTransformExtension::setSizeFromLeft(*contentBox, 1);
    // Cuts both dimensions to 94 percent: 500 by 300 becomes 470 by 282.
    RectTransformExtension::setSize(*contentBox, contentBox->Size() - contentBox->Size() * 0.06f);
    scroll->content = contentBox;

    auto barObject = Object::Create(vertical ? "Scrollbar Vertical" : "Scrollbar Horizontal", object.Self());
    auto barRect = barObject->AddComponent<RectTransform>();
    if (vertical)
        RectTransformExtension::setSizeFromRight(*barRect, 0.05f);
    else
        RectTransformExtension::setSizeFromBottom(*barRect, 0.05f);
    auto barImage = barObject->AddComponent<Image>();
    barImage->color = Color{0.1f, 0.1f, 0.1f, 0.5f};
    barImage->type = ImageType::Sliced;
    auto bar = barObject->AddComponent<Scrollbar>();
    bar->direction = vertical ? ScrollbarDirection::BottomToTop : ScrollbarDirection::LeftToRight;
    (vertical ? scroll->verticalScrollbar : scroll->horizontalScrollbar) = bar;
    auto area = Object::Create("Sliding Area", barObject);
    RectTransformExtension::setFullSize(*area->AddComponent<RectTransform>());
    auto handle = Object::Create("Handle", area);
    auto handleRect = handle->AddComponent<RectTransform>();
    RectTransformExtension::setFullSize(*handleRect);
    auto handleImage = handle->AddComponent<Image>();
    handleImage->color = Color{0.5f, 0.5f, 1, 0.5f};
    handleImage->type = ImageType::Sliced;
    bar->handleRect = handleRect;
    if (!object.GetComponent<ScrollbarHandleSize>()) {
        auto clamp = object.AddComponent<ScrollbarHandleSize>();
        clamp->maxSize = 1;
        clamp->minSize = 0.1f;
    }
    // The layer is set last so that it also reaches the children created above; an object without
    // a parent keeps its layer.
    if (auto parent = object.Parent()) object.SetLayer(parent->Layer(), true);
}

void ScrollbarHandleSize::Awake() {
    scrollRect = GetComponent<ScrollRect>();
}

void ScrollbarHandleSize::OnEnable() {
    // A listener id of 0 means not registered, which keeps a repeated enable from adding a second
    // listener; OnDisable sets it back to 0 for the next enable.
    if (scrollRect && !listener) listener = scrollRect->onValueChanged.Add(*this, [this](Vec2) { ClampHandles(); });
}

void ScrollbarHandleSize::OnDisable() {
    if (scrollRect && listener) scrollRect->onValueChanged.Remove(listener);
    listener = 0;
}

void ScrollbarHandleSize::ClampHandles() {
    if (!scrollRect) return;
    for (const auto& bar : {scrollRect->horizontalScrollbar, scrollRect->verticalScrollbar}) {
        if (!bar) continue;
        // With limits 0.1 and 1, a size of 0.04 is raised to 0.1, while 0.5 is left unwritten.
        if (bar->size > maxSize)
            bar->SetSize(maxSize);
        else if (bar->size < minSize)
            bar->SetSize(minSize);
    }
}

} // namespace Tarvo::ScrollView

REGISTER(ScrollRectViewExtension)

void ScrollRectViewExtension::LateUpdate() {
    // The fields are refreshed from the bars on every update, so a lasting size change has to be
    // made on the bar. A handle at 0.2 is set to 0.2 again whatever the base update does to it.
    if (verticalScrollbar) verticalScrollbarHandlerSize = verticalScrollbar->size;
    if (horizontalScrollbar) horizontalScrollbarHandlerSize = horizontalScrollbar->size;
    ScrollRect::LateUpdate();
    if (verticalScrollbar) verticalScrollbar->SetSize(verticalScrollbarHandlerSize);
    if (horizontalScrollbar) horizontalScrollbar->SetSize(horizontalScrollbarHandlerSize);
}

REGISTER(ScrollbarIncrementer)

void ScrollbarIncrementer::OnEnable() {
    // An item 300 wide with spacing 20 gives a step of 320. Without an item the authored
    // WidthSpace stands; a later change of item size counts from the next enable.
    if (item) WidthSpace = item->Size().x + (layout ? layout->spacing : 0);
}

void ScrollbarIncrementer::Increment() {
    StartRoutine(Seek(-WidthSpace));
}

void ScrollbarIncrementer::Decrement() {
    StartRoutine(Seek(WidthSpace));
}

void ScrollbarIncrementer::IncrementValueCheck(Vec2 value) {
    if (button) button->SetInteractable(value.x < 0.95f);
}

void ScrollbarIncrementer::DecrementValueCheck(Vec2 value) {
    if (button) button->SetInteractable(value.x > 0.05f);
}

Routine ScrollbarIncrementer::Seek(float offset) {
    // A zero step would make the division below meaningless.
    if (!content || WidthSpace == 0) co_return;
    float t = 0;
    // The target is counted from the nearest item edge, not from the raw position: with a step of
    // 320, a start of -650 rounds to -640, and Increment aims for -960. The vertical position is
    // kept.
    Vec2 start = content->anchoredPosition;
    // The seek lands on a whole item.
    Vec2 end = Vec2{static_cast<float>(RoundToInt(start.x / WidthSpace)) * WidthSpace, start.y} + Vec2{offset, 0};
    // Progress grows by speed per second, so a seek takes about half a second at speed 2, and
    // speed must be above zero for the loop to end. Clamping the curve keeps the content from
    // overshooting.
    while (t <= 1) {
        content->SetAnchoredPosition(start + (end - start) * Clamp01(curve.Evaluate(t)));
        co_await WaitEndOfFrame();
        t += Time::DeltaTime() * speed;
    }
}

REGISTER(ScrollbarIncrementer_UI)

void ScrollbarIncrementer_UI::Increment() {
    StepBy(1);
}

void ScrollbarIncrementer_UI::Decrement() {
    StepBy(-1);
}

void ScrollbarIncrementer_UI::StepBy(float direction) {
    if (!Target) return;
    int children = scrollContent ? static_cast<int>(scrollContent->object().Children().size()) : 0;
    // The authored Step is replaced on each press. Five children give 0.2; a handle covering more
    // than 0.7 of the bar, or a content without children, gives a jump to the end, which also
    // avoids dividing by zero.
    Step = Target->size > 0.7f || children == 0 ? 1 : 1.0f / static_cast<float>(children);
    Target->SetValue(Clamp(Target->value + direction * Step, 0.0f, 1.0f));
}

void ScrollbarIncrementer_UI::OnScrollCallback() {
    if (!Target) return;
    // Comparing with exactly 0 and 1 works for stepped values because StepBy clamps to those
    // limits; anywhere between them both buttons are shown.
    if (buttonDown) buttonDown->SetActive(Target->value > 0);
    if (buttonUp) buttonUp->SetActive(Target->value < 1);
}
