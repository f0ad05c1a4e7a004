/*
 * Checks how the camera finds its settings for a restaurant or world and then moves, zooms and
 * pans by them. AspectList picks a setting by kind, screen shape and cuisine key; the controller
 * takes its presets, limits and pan speed from the result. Moves and zooms run over many frames
 * and report their end through callbacks, so the tests run frames between a request and its check.
 * Drags arrive as pointer input and are ignored when they begin on the interface.
 */
#include "game/ui/framework/presentation/camera/CameraController.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/foundation/FoundationFixture.h"

#include <gtest/gtest.h>

namespace {

// Builds a setting whose three presets differ in both position and size, 5 for the restaurant, 4
// for the kitchen and 2 for the table, so a test can tell which one was applied.
AspectSettings Restaurant(RatioSetting ratio, const char* cuisine) {
    AspectSettings s;
    s.cuisineID = cuisine;
    s.ratio = ratio;
    s.leftLimit = -5;
    s.rightLimit = 5;
    s.restrauntInitial = {{0, 1, -10}, 5};
    s.kitchenInitial = {{3, 0, -10}, 4};
    s.tableInitial = {{-2, 0.5f, -10}, 2};
    return s;
}

TEST(AspectList, TheKeysShapeWinsElseTheLastDefaultOfTheKindElseDefaults) {
    AspectList list;
    AspectList::CameraCuisineSettings first, second;
    first.cuisineId = "W01_C01";
    first.settingsList = {Restaurant(RatioSetting::S4_3, "W01_C01"), Restaurant(RatioSetting::DefatultRaito, "a")};
    second.cuisineId = "W01_C02";
    auto world = Restaurant(RatioSetting::DefatultRaito, "world");
    world.isWorld = true;
    second.settingsList = {Restaurant(RatioSetting::DefatultRaito, "b"), world};
    list.cameraCuisineSettings = {first, second};

    EXPECT_EQ(list.GetSettingFor(false, RatioSetting::S4_3, "W01_C01").ratio, RatioSetting::S4_3);
    // The first entry has the right key but no 20:9 setting. Its own default "a" is passed over
    // for "b", the last default in the whole list that is not for a world.
    EXPECT_EQ(list.GetSettingFor(false, RatioSetting::S20_9, "W01_C01").cuisineID, "b");
    EXPECT_EQ(list.GetSettingFor(true, RatioSetting::S20_9, "W01").cuisineID, "world");
    // An empty list still yields a usable setting, made of the type's default values.
    EXPECT_EQ(AspectList{}.GetSettingFor(true, RatioSetting::S20_9, "W01").PanSpeed, 50);
}

struct CameraFixture : testing::Test {
    foundation_test::Services services;
    Ref<Object> cameraObject = Object::Create("Main Camera");
    Ref<CameraController> controller;

    CameraFixture() {
        Screen::SetSize(1920, 1080);
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Camera>();
        // The object stays inactive until the settings are filled in, because the controller picks
        // its setting when it starts.
        cameraObject->SetActive(false);
        controller = cameraObject->AddComponent<CameraController>();
        AspectList::CameraCuisineSettings entry;
        entry.settingsList = {Restaurant(RatioSetting::DefatultRaito, "")};
        controller->settings.cameraCuisineSettings = {entry};
        cameraObject->SetActive(true);
        // Four seconds at 60 frames a second let the opening move finish before a test begins.
        Run(240);
    }
    void Run(int frames) { services.RunFrames(frames, 1.0f / 60); }
    Vec3 At() const { return cameraObject->transform().localPosition; }
    float Size() const { return controller->cameraComponent->orthographicSize; }
};

TEST_F(CameraFixture, StartsAtTheRestaurantAndGlidesToPresetsWithTheirZoom) {
    EXPECT_NEAR(At().y, 1, 0.1f);
    EXPECT_EQ(Size(), 5.0f);
    bool arrived = false;
    controller->MoveToTable([&] { arrived = true; });
    Run(300);
    EXPECT_TRUE(arrived);
    // The callback may come when the camera is close to its target, so the position is checked
    // with a wide tolerance.
    EXPECT_NEAR(At().x, -2, 0.32f);
    // Moving to the table changes the position alone: the size stays 5 although the table's preset
    // holds 2. The kitchen move below does bring its size of 4.
    EXPECT_EQ(Size(), 5.0f);
    controller->MoveToKitchen({});
    Run(600);
    EXPECT_EQ(Size(), 4.0f);
}

TEST(CameraController, ASceneWithoutASettingForItsKeyKeepsTheCamerasSize) {
    foundation_test::Services services;
    Screen::SetSize(1920, 1080);
    auto object = Object::Create("Main Camera");
    object->SetTag("MainCamera");
    auto camera = object->AddComponent<Camera>();
    object->SetActive(false);
    auto controller = object->AddComponent<CameraController>();
    AspectList::CameraCuisineSettings entry;
    entry.cuisineId = "W02_C04";
    // The one setting is for another shape than 1920 by 1080 and is no default, so the search
    // finds nothing to apply.
    entry.settingsList = {Restaurant(RatioSetting::S20_9, "W02_C04")};
    controller->settings.cameraCuisineSettings = {entry};
    object->SetActive(true);
    services.RunFrames(240, 1.0f / 60);
    EXPECT_EQ(camera->orthographicSize, 5.4f);
    bool zoomed = false;
    // A zoom to 0 must still call back, yet the size stays 5.4, which keeps the camera's units per
    // pixel computable.
    controller->SetTargetAndStartCameraZoom(0, [&] { zoomed = true; });
    services.RunFrames(240, 1.0f / 60);
    EXPECT_TRUE(zoomed);
    EXPECT_EQ(camera->orthographicSize, 5.4f);
    EXPECT_NO_THROW(camera->UnitsPerPixel());
}

TEST_F(CameraFixture, AReplacedMovesCallbackRunsOnceWhenTheLatestMoveEnds) {
    int first = 0, second = 0;
    controller->MoveTo({4, 0, 0}, [&] { ++first; });
    // Two frames leave the first move under way when the second replaces it. Its callback is kept
    // and runs once, not lost and not repeated.
    Run(2);
    controller->MoveTo({-3, 0, 0}, [&] { ++second; });
    Run(300);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(At().x, -3, 0.32f);
}

// A screen waiting for the way back to the restaurant shows when the callback runs: it must run, also on the
// world map, which has no restaurant to go back to.
TEST_F(CameraFixture, TheWayBackToTheRestaurantEndsInItsCallbackAlsoOnTheWorldMap) {
    for (bool world : {false, true}) {
        controller->isWorld = world;
        // Going to the kitchen first gives the camera a real way back to travel.
        controller->MoveToKitchen({});
        Run(600);
        int arrived = 0;
        controller->BackToResturant([&] { ++arrived; });
        Run(600);
        EXPECT_EQ(arrived, 1) << "world " << world;
        if (!world) EXPECT_NEAR(At().y, 1, 0.1f);
    }
}

TEST_F(CameraFixture, DraggingPansWithinTheLimitsButNotFromTheInterface) {
    // Moves a finger in twelve steps, one frame each, then lets the pan settle for 300 frames. A
    // drag from 1500 by -100 ends at 300: the finger goes left and the camera right.
    auto drag = [&](float from, float step, int finger = 0) {
        Input::PressPointer(finger, {from, 500});
        Run(1);
        for (int i = 1; i <= 12; ++i) {
            Input::MovePointer(finger, {from + i * step, 500});
            Run(1);
        }
        Input::ReleasePointer(finger, {from + 12 * step, 500});
        Run(300);
    };
    drag(1500, -100);
    EXPECT_GT(At().x, 1.0f);
    // At this speed the drag would carry the camera past the right limit, so it shows the position
    // being held at 5.
    controller->currentSelectedSetting.PanSpeed = 2000;
    drag(1500, -100);
    EXPECT_GT(At().x, 4.5f);
    EXPECT_LE(At().x, 5.0f);
    // A finger whose id is no index into the touches pans by its own position.
    drag(300, 100, 7);
    EXPECT_LT(At().x, 0.0f);

    auto canvas = Object::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Object::Create("EventSystem")->AddComponent<EventSystem>();
    auto button = Object::Create("Button", canvas);
    auto rect = button->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    // The image is centred and as large as the screen, so every press in the drags below lands on
    // it. Both finger 0 and finger 7 must be held back.
    rect->sizeDelta = {1920, 1080};
    button->AddComponent<Image>();
    Run(1);
    float before = At().x;
    drag(300, 100);
    EXPECT_FLOAT_EQ(At().x, before);
    drag(1500, -100, 7);
    EXPECT_FLOAT_EQ(At().x, before);
}

} // namespace
