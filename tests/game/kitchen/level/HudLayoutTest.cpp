/*
 * Builds the shipped kitchen HUD under a fresh canvas at three screen sizes and checks that its
 * active direct children stay on the screen and clear of each other. Each child is reduced to an
 * upright box by BoxOf, and Overlap compares the boxes in pairs.
 */
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/kitchen/level/ui/KitchenScreenController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct Box {
    std::string name;
    float left, bottom, right, top;
};

Box BoxOf(const Ref<Object>& object) {
    auto corners = object->GetComponent<RectTransform>()->GetWorldCorners();
    // All four edges start at the first corner and are only widened, so the order of the corners
    // does not matter.
    Box b{object->Name(), corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (auto& c : corners) {
        b.left = std::min(b.left, c.x);
        b.right = std::max(b.right, c.x);
        b.bottom = std::min(b.bottom, c.y);
        b.top = std::max(b.top, c.y);
    }
    return b;
}

// Boxes may share up to one unit: with a.right at 101 and b.left at 100, 100 < 100 fails and there
// is no overlap.
bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right - 1 && b.left < a.right - 1 && a.bottom < b.top - 1 && b.bottom < a.top - 1;
}

} // namespace

TEST(HudLayout, FitsWideStandardAndNarrowScreensWithoutOverlap) {
    SceneLoader::SetContentFolder(std::string(PANTROVA_SOURCE_DIR) + "/content");
    for (auto [w, h] : {std::pair{1920, 1080}, {2400, 1080}, {1440, 1080}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        Screen::SetSize(static_cast<float>(w), static_cast<float>(h));
        auto canvasObject = Object::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvasObject->AddComponent<Canvas>();
        // Compares w/h with 1920/1080 in whole numbers. 1440x1080 is narrower and gets 0;
        // 1920x1080 is equal and, like 2400x1080, gets 1.
        canvasObject->AddComponent<CanvasScaler>()->matchWidthOrHeight = w * 1080 < h * 1920 ? 0.0f : 1.0f;
        auto hud = SceneLoader::Instantiate("ui/kitchen/KitchenHud", canvasObject);
        hud->GetComponent<KitchenScreenController>()->SetPowerUpPanels(false);
        for (int i = 0; i < 3; ++i)
            Engine::RunFrame(1 / 60.0f);

        std::vector<Box> boxes;
        for (auto& child : hud->Children())
            if (child->ActiveSelf()) boxes.push_back(BoxOf(child));
        // Without a minimum, an empty HUD would pass every check below.
        ASSERT_GE(boxes.size(), 8u);
        for (auto& b : boxes) {
            EXPECT_GE(b.left, -1) << b.name;
            EXPECT_LE(b.right, w + 1) << b.name;
            EXPECT_GE(b.bottom, -1) << b.name;
            EXPECT_LE(b.top, h + 1) << b.name;
        }
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << boxes[i].name << " and " << boxes[j].name;
        DestroyImmediate(canvasObject);
    }
}
