#include "game/upgrades/delivery/DeliveryScreenController.h"

#include "base/Errors.h"
#include "game/core/persistence/PlayerStateFixture.h"
#include "game/upgrades/delivery/EventStackManager.h"
#include "game/upgrades/fame/FameGains.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace GameEventData;

/// A delivery screen over the player's facade, whose event stack holds the step after each show until the test
/// lets it go on.
class DeliveryScreenTest : public player_state_testing::PlayerStateTest {
protected:
    DeliveryScreenTest() {
        Launch();
        SetLogHook([this](std::string_view message, std::string_view) { errors.emplace_back(message); });
        facade->eventStackManager->afterDelay = [this](std::function<void()> next) { held = std::move(next); };
        screen = Object::Create("DeliveryScreen");
        screen->SetActive(false);
        delivery = screen->AddComponent<UI::DeliveryScreenController>();
    }
    ~DeliveryScreenTest() override { SetLogHook({}); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine::RunFrame(0.05f);
    }
    /// Opens the screen on one bought decor item and lets it reach its shows.
    void Open() {
        UI::DecorUpgrade item;
        item.itemID = "poster";
        facade->eventStackManager->AddEvent(std::make_shared<BaseGameEvent>(std::make_shared<DecorUpgradeData>(item)));
        screen->SetActive(true);
        Frames(20);
    }

    std::vector<std::string> errors;
    std::function<void()> held;
    Ref<Object> screen;
    Ref<UI::DeliveryScreenController> delivery;
};

TEST_F(DeliveryScreenTest, ShowsThatEndAfterAnotherScreenTookOverLeaveTheHiddenScreenAlone) {
    Open();
    ASSERT_TRUE(held) << "the decor show did not end";
    // A queued screen change replaces the delivery screen while its shows still run; they end after it.
    screen->SetActive(false);
    std::exchange(held, {})();
    Frames(200);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(facade->eventStackManager->running.empty());

    // The next visit plays its own shows to their end, and the screen closes on the fame it showed.
    UI::FameGains::Add(5);
    Open();
    ASSERT_TRUE(held);
    std::exchange(held, {})();
    Frames(200);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(facade->eventStackManager->running.empty());
    EXPECT_FALSE(UI::FameGains::Pending());
}

} // namespace
