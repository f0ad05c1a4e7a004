#include "StoreFixture.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "game/store/iap/IAPRewardScreenController.h"
#include "game/store/iap/StoreCards.h"

#include <gtest/gtest.h>

namespace {

using store_testing::StoreTest;
using UI::IAPRewardScreenController;

class PurchaseRewardTest : public StoreTest {};

// The pack's icon flies at an even pace, in distance × speed ÷ 10 seconds: 1000 units at speed 0.01 take one
// second, and halfway through the second it stands halfway.
TEST_F(PurchaseRewardTest, ThePacksIconFliesEvenlyForItsDistanceTimesItsSpeed) {
    Start();
    auto screen = Object::Create("PurchaseReward");
    screen->SetActive(false);
    auto reward = screen->AddComponent<IAPRewardScreenController>();
    auto icon = Object::Create("PackIcon", screen);
    reward->mainIconSkel = icon->AddComponent<Image>();
    reward->mainIconEnd = Object::Create("PackEnd", screen);
    reward->mainIconEnd->transform().SetPosition({1000, 0, 0});
    reward->speed = 0.01f;
    reward->initialwait = 0;
    screen->SetActive(true);
    reward->Init({}, {}, {}, 0, {});
    Engine::RunFrame(0.001f);
    for (int frame = 0; frame < 30; ++frame)
        Engine::RunFrame(1.0f / 60);
    EXPECT_NEAR(icon->transform().Position().x, 500, 25);
    for (int frame = 0; frame < 40; ++frame)
        Engine::RunFrame(1.0f / 60);
    EXPECT_NEAR(icon->transform().Position().x, 1000, 0.5f);
    DestroyImmediate(screen);
}

} // namespace
