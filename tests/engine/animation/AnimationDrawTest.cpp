// Skeletons and particles drawn headless in the one drawing order with sprites.
#include "engine/animation/data/YamlData.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/core/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/ui/DisplayFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {
// The opaque black background makes an unpainted pixel read zero in red, green and blue, so the
// tests can tell what was drawn from a single channel.
class AnimationDrawTest : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        Root("Camera")->AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
    }
    // Draws a new frame on each call and returns the channels of its middle pixel, with red at
    // index 0, green at 1 and blue at 2. Changes made to the scene between two calls therefore
    // show up without running the engine loop.
    std::array<int, 4> Centre() { return At(display->DrawToImage(320, 180), 160, 90); }
};

// Blue backdrop, red skeleton and green particle overlap at the centre of the view, so the
// strongest channel there tells which of them was drawn last.
TEST_F(AnimationDrawTest, SkeletonsAndParticlesTakeTheirPlaceAmongSprites) {
    // The sprite comes from the content build, and without it the test is skipped rather than
    // failed.
    if (!display->FindSprite("panel")) GTEST_SKIP() << "the content build has not run";
    auto back = Root("Back")->AddComponent<SpriteRenderer>();
    back->sprite = "panel";
    back->color = {0, 0, 1, 1};
    back->transform().localScale = {8, 8, 1};

    auto rig = Root("Rig");
    auto skeleton = rig->AddComponent<SkeletonAnimation>();
    skeleton->SetData(MakeShared<const SkeletonData>(
        SkeletonData::FromJson(ParseYaml("bones: [{ name: root }, { name: body, parent: root, y: 0 }]\n"
                                         "slots: [{ name: body, bone: body, sprite: panel, color: \"#ff0000\" }]"),
                               "rig")));
    skeleton->transform().localScale = {4, 4, 1};
    skeleton->sortingOrder = 1;
    auto c = Centre();
    EXPECT_GT(c[0], 150);
    EXPECT_LT(c[2], 60);

    // The backdrop keeps its default sorting order, so going from 1 to -1 moves the skeleton
    // behind it and the red disappears.
    skeleton->sortingOrder = -1;
    c = Centre();
    EXPECT_LT(c[0], 60);

    auto sparks = Root("Sparks")->AddComponent<ParticleSystem>();
    // Emission is stopped first, so that the picture depends on the one particle requested by Emit
    // below.
    sparks->Stop(true);
    sparks->sprite = "panel";
    // With no speed and a point shape the particle stays at the object's origin, which is the
    // pixel being sampled. Size and colour ranges have equal ends, leaving nothing to chance.
    sparks->startSpeed = {0, 0};
    sparks->startSize = {3, 3};
    sparks->startColor = {{0, 1, 0, 1}, {0, 1, 0, 1}};
    sparks->shape = ParticleShape::Point;
    sparks->sortingOrder = 2;
    sparks->Emit(1);
    c = Centre();
    EXPECT_GT(c[1], 150);
    EXPECT_LT(c[2], 60);
}

TEST_F(AnimationDrawTest, AFittedSkeletonFillsItsRectangleOnACanvas) {
    if (!display->FindSprite("panel")) GTEST_SKIP() << "the content build has not run";
    auto canvas = MakeCanvas(320, 180);
    const char* rig = "bones: [{ name: root }]\nslots: [{ name: body, bone: root, sprite: panel, color: \"#ff0000\" }]";
    auto o = Object::Create("Rig", canvas);
    auto rect = o->AddComponent<RectTransform>();
    rect->sizeDelta = {900, 900}; // 150 px on a screen a sixth of 1920 wide
    auto skeleton = o->AddComponent<SkeletonGraphic>();
    skeleton->SetData(MakeShared<const SkeletonData>(SkeletonData::FromJson(ParseYaml(rig), "rig")));
    // Samples the red channel dx pixels to the right of the centre, in a frame drawn anew for the
    // call.
    auto red = [&](int dx) { return At(display->DrawToImage(320, 180), 160 + dx, 90)[0] > 150; };
    // The canvas scale of one sixth times one half for the half width gives the divisor 12.
    float reach = display->FindSprite("panel")->size.x / 12; // half its width on screen, unfitted
    // Guards the probe at 55 px below: a panel reaching that far unfitted would make the
    // comparison meaningless.
    ASSERT_LT(reach, 45);
    EXPECT_TRUE(red(0));
    EXPECT_FALSE(red(55)) << "at its own size the panel stops short of the rectangle's edge";
    // The fitted rectangle reaches 75 px to either side of the centre, so the probe at 55 px falls
    // inside it and the one at 85 px outside.
    skeleton->fitToRect = true;
    EXPECT_TRUE(red(55)) << "fitted, it spans the rectangle's width";
    EXPECT_FALSE(red(85)) << "and stays inside it";
}

// A skin packed into one texture at run time draws through the canvas skeleton's override texture: every
// attachment takes its texels from there, and without it the sprites' own textures draw again.
TEST_F(AnimationDrawTest, ACanvasSkeletonDrawsItsOverrideTexture) {
    if (!display->FindSprite("panel")) GTEST_SKIP() << "the content build has not run";
    auto canvas = MakeCanvas(320, 180);
    const char* rig = "bones: [{ name: root }]\n"
                      "slots: [{ name: a, bone: root, sprite: panel }, { name: b, bone: root, sprite: panel }]";
    auto o = Object::Create("Rig", canvas);
    o->AddComponent<RectTransform>()->sizeDelta = {900, 900};
    auto skeleton = o->AddComponent<SkeletonGraphic>();
    skeleton->SetData(MakeShared<const SkeletonData>(SkeletonData::FromJson(ParseYaml(rig), "rig")));
    skeleton->color = {1, 0, 1, 1};
    auto own = Centre();
    // Magenta multiplies green by zero. This gives a reading that the green override texture
    // cannot produce, so the two sources can be told apart.
    EXPECT_LT(own[1], 60) << "the panel tinted magenta has no green";

    render::Image green;
    green.width = green.height = 8;
    // Four bytes per pixel, zero-filled by resize, so the loop has to set just green and alpha.
    green.pixels.resize(8 * 8 * 4);
    for (std::size_t i = 0; i < green.pixels.size(); i += 4) {
        green.pixels[i + 1] = 255;
        green.pixels[i + 3] = 255;
    }
    // The tint has to return to white first, because magenta would also remove the green of the
    // override texture.
    skeleton->color = Color::White();
    skeleton->SetOverrideTexture(std::make_shared<const render::Texture>(green));
    // Building the mesh directly shows how the triangles are grouped, which the picture alone
    // could not. The callback looks sprites up by name in the display.
    auto parts = skeleton->BuildMesh([&](std::string_view name) { return display->FindSprite(name); });
    ASSERT_EQ(parts.size(), 1u) << "both slots in one part of the one texture";
    EXPECT_EQ(parts[0].texture, skeleton->OverrideTexture());
    auto c = Centre();
    EXPECT_GT(c[1], 200);
    EXPECT_LT(c[0], 60);

    skeleton->SetOverrideTexture(nullptr);
    // With the magenta tint back, low green means the panel's own texture is in use again, as in
    // the first reading.
    skeleton->color = {1, 0, 1, 1};
    EXPECT_LT(Centre()[1], 60);
}
// A skeleton keeps each slot's triangles from drawing to drawing: after every change to its pose it draws what a
// skeleton drawn for the first time in that pose draws.
TEST_F(AnimationDrawTest, ASkeletonDrawnAgainAfterAChangeDrawsAsAFreshOne) {
    if (!display->FindSprite("panel") || !display->FindSprite("hud_alert")) GTEST_SKIP() << "no content build";
    // A sprite made at run time, put in its own place at another size below.
    auto square = [](int side, std::uint8_t blue) {
        auto texture = std::make_shared<render::Texture>(side, side, false);
        std::vector<std::uint8_t> rgba;
        for (int i = 0; i < side * side; ++i)
            rgba.insert(rgba.end(), {255, 255, blue, 255});
        texture->Update(0, 0, side, side, rgba);
        // The fixed name is what lets a later edit replace this sprite while skeletons refer to
        // it.
        return render::Sprite::WholeTexture(texture, "skeleton-badge");
    };
    // The badge starts as a yellow square of 64 px. The "a sprite replaced" edit swaps it for a
    // white one of 24 px, changing both size and texture under the same name.
    display->Sprites().Add(square(64, 0));
    auto data = MakeShared<const SkeletonData>(
        SkeletonData::FromJson(ParseYaml("bones: [{ name: root }, { name: arm, parent: root, x: 30 }]\n"
                                         "slots: [{ name: body, bone: root, sprite: panel, color: \"#ff0000\" },"
                                         " { name: hand, bone: arm, sprite: panel, color: \"#00ff00\" },"
                                         " { name: badge, bone: root, sprite: skeleton-badge }]\n"
                                         "skins: { other: { hand: hud_alert } }"),
                               "rig"));
    using Edit = std::function<void(SkeletonRenderer&)>;
    // The edits build on one another: the kept skeleton receives them one at a time with drawings
    // in between, so the order of this list is part of the test. A new kind of change that affects
    // drawing can be covered by adding an entry.
    const std::vector<std::pair<const char*, Edit>> edits = {
        {"nothing", [](SkeletonRenderer&) {}},
        {"a bone turns", [](SkeletonRenderer& s) { s.Pose().Bones()[1].rotation = 40; }},
        {"a slot's colour", [](SkeletonRenderer& s) { s.Pose().SetSlotColor("hand", {0, 0, 1, 0.5f}); }},
        {"the tint", [](SkeletonRenderer& s) { s.color = {1, 1, 0, 1}; }},
        {"an attachment", [](SkeletonRenderer& s) { s.Pose().SetAttachment("body", "hud_alert"); }},
        {"another skin", [](SkeletonRenderer& s) { s.Pose().SetSkin("other"); }},
        {"a sprite replaced", [&](SkeletonRenderer&) { display->Sprites().Replace(square(24, 255)); }},
        {"a re-mapped sprite", [](SkeletonRenderer& s) { s.Pose().RemapSprite("panel", "hud_alert"); }},
        {"a hidden slot", [](SkeletonRenderer& s) { s.Pose().SetAttachment("body", ""); }},
        {"the rest pose", [](SkeletonRenderer& s) { s.Pose().SetToSetupPose(); }},
    };
    // Both skeletons come from the same data, scale and position, so a difference in their
    // pictures can come only from what the kept one remembers.
    auto make = [&](const char* name) {
        auto rig = Root(name);
        rig->transform().localScale = {3, 3, 1};
        auto s = rig->AddComponent<SkeletonAnimation>();
        s->SetData(data);
        return s;
    };
    auto kept = make("Kept");
    for (std::size_t i = 0; i < edits.size(); ++i) {
        SCOPED_TRACE(edits[i].first);
        edits[i].second(*kept);
        // No engine frame runs here, so the bones' world transforms are brought up to date by hand
        // before drawing.
        kept->Pose().UpdateWorld();
        auto drawn = display->DrawToImage(320, 180).pixels;
        // Hidden while its counterpart is drawn, so that the second picture holds one skeleton
        // too.
        kept->object().SetActive(false);
        auto fresh = make("Fresh");
        // Replays the edits from the first up to the current one without drawing between them. At
        // i = 2, for instance, the fresh skeleton gets the empty edit, the bone turn and the slot
        // colour.
        for (std::size_t j = 0; j <= i; ++j)
            edits[j].second(*fresh);
        fresh->Pose().UpdateWorld();
        EXPECT_EQ(display->DrawToImage(320, 180).pixels, drawn);
        // Destroyed at once, since a leftover skeleton would appear in the next pass's first
        // picture.
        DestroyImmediate(fresh->object().Self());
        kept->object().SetActive(true);
    }
}
} // namespace
