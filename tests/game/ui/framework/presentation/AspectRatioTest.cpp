/*
 * Checks two ways of naming a screen's shape: reducing a width and height to a small whole-number
 * pair, and sorting a camera aspect into a fixed table of classes.
 */
#include "game/ui/framework/presentation/AspectRatio.h"

#include "engine/draw/Screen.h"

#include <gtest/gtest.h>

TEST(AspectRatio, ReducesScreenSizesToTheAuthoredPairs) {
    struct Case {
        int width, height;
        Vec2 pair;
    };
    // The pair may be an approximation: 2732 by 2048 is about 1.334 and still counts as 4:3, and
    // 1334 by 750 gives 217:122 rather than its exact 667:375.
    const Case cases[] = {{1920, 1080, {16, 9}}, {2340, 1080, {13, 6}},  {2220, 1080, {37, 18}},
                          {2400, 1080, {20, 9}}, {2048, 1536, {4, 3}},   {2732, 2048, {4, 3}},
                          {1334, 750, {217, 122}}, {1080, 1920, {9, 16}}};
    for (const auto& c : cases) {
        Vec2 pair = AspectRatio::GetAspectRatio(c.width, c.height);
        EXPECT_EQ(pair.x, c.pair.x) << c.width << "x" << c.height;
        EXPECT_EQ(pair.y, c.pair.y) << c.width << "x" << c.height;
        Vec2 debugged = AspectRatio::GetAspectRatio(Vec2{float(c.width), float(c.height)}, true);
        EXPECT_EQ(debugged.x, pair.x);
        EXPECT_EQ(debugged.y, pair.y);
    }
    EXPECT_EQ(AspectRatio::GetAspectRatioAsFloat(1920, 1080), 16.0f / 9.0f);
    EXPECT_THROW(AspectRatio::GetAspectRatio(10, 0), std::exception);
}

TEST(AspectRatio, ClassifiesTheCameraAspectByTheTableOrder) {
    struct Case {
        float aspect;
        Vec2 pair;
    };
    const Case cases[] = {{2.3f, {20, 9}},   {2.17f, {39, 18}},       {2.12f, {19, 9}}, {2.0556f, {37, 9}},
                          {2.0f, {18, 9}},   {16.0f / 9.0f, {16, 9}}, {1.6f, {4, 3}}};
    for (const auto& c : cases) {
        Vec2 pair = AspectRatio::ClassOfAspect(c.aspect);
        EXPECT_EQ(pair.x, c.pair.x) << c.aspect;
        EXPECT_EQ(pair.y, c.pair.y) << c.aspect;
    }
    // One screen tells the two ways apart: the table answers with 9 as the second number, the
    // reduction of 2220 by 1080 with 18.
    Screen::SetSize(2220, 1080);
    EXPECT_EQ(AspectRatio::GetAspectRatioByCameraAspect().y, 9);
    EXPECT_EQ(AspectRatio::GetAspectRatio().y, 18);
}
