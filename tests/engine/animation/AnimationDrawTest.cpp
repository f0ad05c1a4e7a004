// Skeletons and particles drawn headless in the one drawing order with sprites.
#include "engine/animation/data/YamlData.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/core/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Display.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
const std::filesystem::path Content = std::filesystem::path(PANTROVA_SOURCE_DIR) / "build" / "content";

class AnimationDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        DisplayOptions options;
        options.window.width = 64;
        options.window.height = 64;
        options.window.headless = true;
        options.window.vsync = false;
        options.drawEachFrame = false;
        if (std::filesystem::exists(Content / "atlases")) options.content = Content;
        display = std::make_unique<Display>(options);
        Object::Create("Camera")->AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
    }
    std::array<int, 4> Centre() {
        render::Image image = display->DrawToImage(320, 180);
        const std::uint8_t* p = image.At(160, 90);
        return {p[0], p[1], p[2], p[3]};
    }
    std::unique_ptr<Display> display;
};

TEST_F(AnimationDrawTest, SkeletonsAndParticlesTakeTheirPlaceAmongSprites) {
    if (!display->FindSprite("panel")) GTEST_SKIP() << "the content build has not run";
    auto back = Object::Create("Back")->AddComponent<SpriteRenderer>();
    back->sprite = "panel";
    back->color = {0, 0, 1, 1};
    back->transform().localScale = {8, 8, 1};

    auto rig = Object::Create("Rig");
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

    skeleton->sortingOrder = -1;
    c = Centre();
    EXPECT_LT(c[0], 60);

    auto sparks = Object::Create("Sparks")->AddComponent<ParticleSystem>();
    sparks->Stop(true);
    sparks->sprite = "panel";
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
} // namespace
