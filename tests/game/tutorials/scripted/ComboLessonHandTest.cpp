#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/kitchen/level/ui/KitchenScreenController.h"
#include "game/tutorials/scripted/TutorialComboBar.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The combo lesson's text names the HUD's combo bar: its hand, a kitchen object, points up at that bar on every
// screen shape, wherever the HUD puts the bar (the top row, or the strip below the kitchen on a tablet).
TEST(ComboLessonHand, PointsUpAtTheComboBarOfTheHud) {
    SceneLoader::SetContentFolder(std::string(PANTROVA_SOURCE_DIR) + "/content");
    for (auto [w, h] : {std::pair{1920, 1080}, {1440, 1080}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        Screen::SetSize(static_cast<float>(w), static_cast<float>(h));
        auto cameraObject = Object::Create("Camera");
        cameraObject->SetTag("MainCamera");
        auto camera = cameraObject->AddComponent<Camera>();
        camera->orthographicSize = w * 3 < h * 4 + 1 ? 7.2f : 5.4f;
        auto canvasObject = Object::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        auto canvas = canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<CanvasScaler>()->matchWidthOrHeight = w * 1080 < h * 1920 ? 0.0f : 1.0f;
        auto hud = SceneLoader::Instantiate("ui/kitchen/KitchenHud", canvasObject);
        hud->GetComponent<KitchenScreenController>()->SetPowerUpPanels(false);
        for (int i = 0; i < 3; ++i)
            Engine::RunFrame(1 / 60.0f);
        auto bar = hud->FindChild("Combo");
        ASSERT_TRUE(bar);
        auto hand = Object::Create("Hand");
        TutorialComboBar::PointHandAtInterface(hand, bar);

        auto corners = bar->GetComponent<RectTransform>()->GetWorldCorners();
        float left = canvas->WorldToScreen(corners[0]).x, right = canvas->WorldToScreen(corners[3]).x;
        float bottom = std::min(canvas->WorldToScreen(corners[0]).y, canvas->WorldToScreen(corners[1]).y);
        auto p = hand->transform().Position();
        Vec2 at = camera->WorldToScreenPoint(Vec2{p.x, p.y});
        EXPECT_GT(at.x, left);
        EXPECT_LT(at.x, right);
        EXPECT_LT(at.y, bottom) << "the hand stands below the bar, pointing up";
        // The hand's picture hangs from its middle, its fingertip half a unit above: the middle stands a little
        // more than that below the bar, so the fingertip touches the bar's lower edge and the hand covers none of it.
        EXPECT_LT(at.y, bottom - 40) << "the hand covers none of the bar";
        EXPECT_GT(at.y, bottom - 100) << "and its fingertip reaches the bar";
        for (auto* o : {&hand, &canvasObject, &cameraObject})
            DestroyImmediate(*o);
    }
}

} // namespace
