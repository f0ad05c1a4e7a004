#include "HubFixture.h"
#include "base/Text.h"
#include "engine/ui/Label.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/events/EventManager.h"
#include "platform/prefs/Preferences.h"

using hub_testing::HubTest;

TEST_F(HubTest, PlayNeedsALifeOrUnlimitedLivesAndSkipsThePowerUpsOnTheFirstLevels) {
    struct Case {
        const char* name;
        int lives;
        bool unlimitedOn;
        const char* event;
        int level; // 0-based
        const char* screen;
        bool popup;
    } cases[] = {
        {"no lives", 0, false, "", 5, "ResturantScreen", true},
        {"no lives, unlimited", 0, true, "", 5, "PowerupSelectScreen", false},
        {"lives", 3, false, "", 5, "PowerupSelectScreen", false},
        {"a level that skips the power-ups", 3, false, "", 1, "LevelGoalsScreen", false},
        {"an event without lives counts the event's", 0, false, "Carnival", 1, "ResturantScreen", true},
    };
    for (const auto& c : cases) {
        EventManager::CurrentEvent.clear();
        ShowHub();
        ASSERT_EQ(Current(), "ResturantScreen") << c.name;
        facade->setLevelNumber(c.level);
        SetLives(c.event[0] ? 5 : c.lives);
        if (c.event[0]) {
            EventManager::CurrentEvent = c.event;
            SetLives(c.lives, c.event);
        }
        unlimited->_isUnlimitedLifeOn = c.unlimitedOn;
        hub->OpenKitchenScreen();
        Frames(3);
        EXPECT_EQ(Current(), c.screen) << c.name;
        EXPECT_EQ(OpenNames().size() == 1, c.popup) << c.name;
        if (c.popup) EXPECT_EQ(vx->backScreenElement, nullptr) << c.name << ": nothing changed";
        // The power-up screen goes back to the hub; the goals screen reached past it has nothing to go back to.
        bool skipped = std::string(c.screen) == "LevelGoalsScreen";
        if (!c.popup && !skipped) EXPECT_EQ(vx->backScreenElement, vx->resturantScreen) << c.name;
        if (skipped) EXPECT_EQ(vx->backScreenElement, nullptr) << c.name;
        popups->Clear();
        Frames(2);
    }
}

TEST_F(HubTest, ShowingTheHubResetsTheFailCountersAndFollowsTheGems) {
    auto& prefs = GameServices::Preferences();
    prefs.SetInt("MAINGOALFAILEDATTEMPT", 3);
    prefs.SetInt("SUBGOALFAILEDATTEMPT", 2);
    ShowHub();
    EXPECT_EQ(prefs.GetInt("MAINGOALFAILEDATTEMPT", -1), 0);
    EXPECT_EQ(prefs.GetInt("SUBGOALFAILEDATTEMPT", -1), 0);
    EXPECT_EQ(ResturantScreenController::resturant.TryGet(), hub.TryGet());

    int before = facade->economy->GetGems();
    EXPECT_EQ(gems->GetText(), ToText(before));
    facade->economy->AddGems(20);
    facade->OnGemUpdated();
    Frames(20); // the count-up takes half a second
    EXPECT_EQ(gems->GetText(), ToText(before + 20));

    vx->SwitchToScreen(vx->powerupSelectScreen);
    Frames(3);
    EXPECT_FALSE(hubScreen->ActiveSelf());
    facade->economy->AddGems(5);
    facade->OnGemUpdated();
    Frames(20);
    EXPECT_EQ(gems->GetText(), ToText(before + 20)) << "a hidden hub does not listen";
    EXPECT_EQ(ResturantScreenController::resturant.TryGet(), hub.TryGet()) << "the hidden hub stays registered";
}

TEST_F(HubTest, TheNudgeHandShowsForItsTimeOnceACycle) {
    auto hand = Object::Create("Hand", hubScreen);
    hub->nudgeHand = hand;
    hub->nudgeDuration = 1;
    hub->nudgeGap = 2;
    ShowHub();
    EXPECT_FALSE(hand->ActiveSelf());
    hub->IdleTimerListener(5, 6);
    EXPECT_TRUE(hand->ActiveSelf());
    Frames(25); // 1.25 s
    EXPECT_FALSE(hand->ActiveSelf());
    hub->IdleTimerListener(7, 6);
    EXPECT_FALSE(hand->ActiveSelf()) << "inside the gap an idle event starts nothing";

    hub->IdleTimerListener(5, 6);
    vx->SwitchToScreen(vx->powerupSelectScreen);
    Frames(3);
    ShowHub();
    EXPECT_FALSE(hand->ActiveSelf()) << "coming back hides the hand";
    EXPECT_FALSE(hub->IsNudging());
    hub->IdleTimerListener(5, 6);
    EXPECT_TRUE(hand->ActiveSelf()) << "and a new cycle can start";
}
