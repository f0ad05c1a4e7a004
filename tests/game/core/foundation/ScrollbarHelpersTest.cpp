/*
 * Checks two scrollbar helpers: one moves the bar a step per press and hides the button that can't
 * move it further, the other keeps the handle's size within limits. Both are driven by setting the
 * bar's size or value and then calling the helper or raising the scroll event.
 */
#include "game/core/foundation/scroll/ScrollbarHelpers.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

namespace {
struct Bar {
    Ref<Object> root = Object::Create("List");
    Ref<Scrollbar> bar;
    Ref<Object> up, down;
    Bar() {
        root->AddComponent<RectTransform>();
        auto track = Object::Create("Bar", root);
        track->AddComponent<RectTransform>();
        bar = track->AddComponent<Scrollbar>();
        up = Object::Create("Up", root);
        down = Object::Create("Down", root);
    }
};
} // namespace

TEST(ScrollbarIncrementer_UI, StepsByOneChildAndShowsOnlyTheButtonsThatCanMove) {
    // (children, handle size) -> the step of one press.
    struct Case {
        int children;
        float handle;
        float step;
    };
    // A step is normally one child's share, 1 / 4 = 0.25 or 1 / 5 = 0.2. With a handle of 0.8 a
    // single press covers the whole range instead.
    for (auto c : {Case{4, 0.2f, 0.25f}, Case{5, 0.5f, 0.2f}, Case{4, 0.8f, 1.0f}}) {
        Bar list;
        auto content = Object::Create("Content", list.root);
        auto contentRect = content->AddComponent<RectTransform>();
        for (int i = 0; i < c.children; ++i)
            Object::Create("Row", content);
        auto stepper = list.root->AddComponent<ScrollbarIncrementer_UI>();
        stepper->Target = list.bar;
        stepper->scrollContent = contentRect;
        stepper->buttonUp = list.up;
        stepper->buttonDown = list.down;
        list.bar->SetSize(c.handle);
        list.bar->SetValue(0);
        // The buttons are updated in this callback, so it is called after the value is set and
        // before they are checked.
        stepper->OnScrollCallback();
        EXPECT_FALSE(list.down->ActiveSelf());
        EXPECT_TRUE(list.up->ActiveSelf());
        stepper->Increment();
        EXPECT_NEAR(list.bar->value, c.step, 1e-4f) << c.children << " children";
        // Even the smallest step, 0.2, would pass 1 after these ten further presses.
        for (int i = 0; i < 10; ++i)
            stepper->Increment();
        EXPECT_EQ(list.bar->value, 1) << "clamped at the end";
        stepper->OnScrollCallback();
        EXPECT_TRUE(list.down->ActiveSelf());
        EXPECT_FALSE(list.up->ActiveSelf());
        stepper->Decrement();
        EXPECT_NEAR(list.bar->value, 1 - c.step, 1e-4f);
    }
}

TEST(ScrollbarHandleSize, KeepsHandlesWithinTheirBoundsAsTheViewScrolls) {
    Bar list;
    auto view = list.root->AddComponent<ScrollRect>();
    view->verticalScrollbar = list.bar;
    auto clamp = list.root->AddComponent<Tarvo::ScrollView::ScrollbarHandleSize>();
    clamp->minSize = 0.1f;
    clamp->maxSize = 0.6f;
    list.bar->SetSize(0.02f);
    // A direct call lifts 0.02 to the minimum.
    clamp->ClampHandles();
    EXPECT_FLOAT_EQ(list.bar->size, 0.1f);
    list.bar->SetSize(0.9f);
    // No direct call this time: the scroll event alone must bring 0.9 down to 0.6.
    view->onValueChanged.Invoke(*view, Vec2{0, 0.5f});
    EXPECT_FLOAT_EQ(list.bar->size, 0.6f);
}
