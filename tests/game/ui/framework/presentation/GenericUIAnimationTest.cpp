/*
 * Checks the reveal that scales a list of objects one after another when its own object becomes
 * active. Each test fills in the fields first and then activates the object, which starts the
 * animation. Frames are run at 60 a second, and the objects' scales are read to see how far each
 * has come.
 */
#include "game/ui/framework/presentation/reveal/GenericUIAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/foundation/FoundationFixture.h"

#include <gtest/gtest.h>

namespace {

struct RevealFixture : testing::Test {
    foundation_test::Services services;
    Ref<Object> root = Object::Create("Reveal");
    Ref<GenericUIAnimation> reveal;
    List<Ref<Object>> items;

    RevealFixture() {
        // Kept inactive so that the reveal cannot begin before its list and durations are set.
        root->SetActive(false);
        reveal = root->AddComponent<GenericUIAnimation>();
        for (int i = 0; i < 3; ++i) {
            auto item = Object::Create("Item", root);
            item->transform().localScale = Vec3{0, 0, 0};
            items.Add(item);
        }
        reveal->transformsToAnimate = items;
        reveal->scalingFactor = 1;
        reveal->singleObjectScaleDuration = 0.5f;
    }
    void Run(int frames) { services.RunFrames(frames, 1.0f / 60); }
};

TEST_F(RevealFixture, ItemsGrowInTurnAndStopJustShortOfTheTarget) {
    root->SetActive(true);
    // Forty frames are about 0.67 s: the first item has finished its 0.5 s, the second is growing
    // and the third has not begun.
    Run(40);
    EXPECT_NEAR(items[0]->transform().localScale.x, 0.97f, 0.02f);
    EXPECT_LT(items[0]->transform().localScale.x, 1.0f);
    EXPECT_GT(items[1]->transform().localScale.x, 0.0f);
    EXPECT_EQ(items[2]->transform().localScale.x, 0.0f);
}

TEST_F(RevealFixture, GrowAndReturnShowsTheTargetForOneFrame) {
    reveal->animationType = GenericUIAnimation::UIAnimationType::scaleUpDownAnimation;
    reveal->scalingFactor = 2;
    root->SetActive(true);
    // The full size of 2 lasts a single frame, so the scale is sampled after each frame; checking
    // at the end would miss it.
    float widest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Run(1);
        widest = std::max(widest, items[0]->transform().localScale.x);
    }
    EXPECT_EQ(widest, 2.0f);
    EXPECT_LT(items[0]->transform().localScale.x, 0.1f);
}

TEST_F(RevealFixture, TheHiddenLastObjectStaysHiddenWithoutTheCallToAction) {
    reveal->canLastObjecDisable = true;
    root->SetActive(true);
    Run(200);
    EXPECT_FALSE(items[2]->ActiveSelf());

    auto other = Object::Create("Other");
    other->SetActive(false);
    auto second = other->AddComponent<GenericUIAnimation>();
    auto cta = Object::Create("Cta", other);
    auto label = Object::Create("Label", other);
    label->AddComponent<Label>();
    second->transformsToAnimate = {cta};
    second->textToAnimate = {label};
    second->canLastObjecDisable = true;
    // With this flag the last object stays visible in spite of canLastObjecDisable, and the label
    // then pulses to more than 1.15 times its size.
    second->canLastObjecCTA = true;
    other->SetActive(true);
    Run(45);
    EXPECT_TRUE(cta->ActiveSelf());
    float biggest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Run(1);
        biggest = std::max(biggest, label->transform().localScale.x);
    }
    EXPECT_GT(biggest, 1.15f);
}

} // namespace
