/*
 * Checks where the pointing hand is placed at a station: its offset depends on the aspect ratio of
 * the screen, and near the right edge of a narrow screen it is mirrored.
 */
#include "game/kitchen/stations/StationHandReference.h"
#include "engine/core/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"

#include <gtest/gtest.h>

namespace {

class HandReferenceTest : public testing::Test {
protected:
    HandReferenceTest() {
        camera = Object::Create("Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        target = Object::Create("Grill");
        reference = target->AddComponent<StationHandReference>();
        reference->offset = {1, 1};
        // Each entry pairs an aspect ratio with the offset that replaces the general {1, 1}.
        reference->aspectRatioSpecific = {{{16, 9}, {2, 2}}, {{4, 3}, {3, 3}}};
        hand = Object::Create("Hand");
    }
    ~HandReferenceTest() override {
        for (auto* o : {&camera, &target, &hand})
            DestroyImmediate(*o);
    }
    Ref<Object> camera, target, hand;
    Ref<StationHandReference> reference;
};

TEST_F(HandReferenceTest, AnOverrideOfTheScreensRatioReplacesTheOffset) {
    // 2400 by 1080 is 20:9, which has no entry, so the general offset applies. 1920 by 1080 is
    // 16:9 and gives 2.
    Screen::SetSize(2400, 1080);
    EXPECT_EQ(reference->GetHandOffset().x, 1);
    Screen::SetSize(1920, 1080);
    EXPECT_EQ(reference->GetHandOffset().x, 2);
}

TEST_F(HandReferenceTest, NearTheRightEdgeOfANarrowScreenTheHandMirrors) {
    for (auto [width, mirrored] : {std::pair{1440.0f, true}, std::pair{1920.0f, false}}) {
        Screen::SetSize(width, 1080);
        // The station is put 150 pixels from the right edge, converted with the current screen
        // size. At 1440 by 1080, a ratio of 4:3, the hand mirrors; at 16:9 it does not.
        float worldRight = camera->GetComponent<Camera>()->ScreenToWorldPoint({width - 150, 540}).x;
        target->transform().SetPosition(Vec3{worldRight, 0, 0});
        reference->FlipHandXY(hand);
        // The repeated call must leave the hand mirrored: a plain change of sign would bring it
        // back to 1.
        reference->FlipHandXY(hand);
        EXPECT_EQ(hand->transform().localScale.x, mirrored ? -1 : 1) << width;
    }
}

} // namespace
