#include "LevelRulesFixture.h"
#include "engine/ui/Label.h"
#include "game/kitchen/level/BaseBooster.h"
#include "game/kitchen/level/DataReferenceProvider.h"
#include "game/kitchen/level/PowerupData.h"
#include "game/kitchen/level/PowerupInventory.h"
#include "game/kitchen/level/ui/KitchenScreenController.h"
#include "game/kitchen/level/ui/PowerUpSelectScreenController.h"
#include "game/kitchen/level/ui/PowerupUIController.h"
#include "game/kitchen/level/ui/PowerupsPanelController.h"

namespace {

PowerupClass Entry(POWERUP kind) {
    PowerupClass e;
    e.powerupType = kind;
    return e;
}

} // namespace

/// A pre-level screen with a panel of two power-up buttons over a catalog of NOBURN and SUPERSHOES.
class PowerupScreensTest : public LevelRulesTest {
protected:
    PowerupScreensTest() {
        auto references = kitchen->AddComponent<DataReferenceProvider>();
        references->powerupData = MakeShared<PowerupData>();
        references->powerupData->powerups = {Entry(POWERUP::NOBURN), Entry(POWERUP::SUPERSHOES)};
        manager->referenceProvider = references;
        screenObject = Object::Create("PowerupSelect");
        screenObject->SetActive(false);
        screen = screenObject->AddComponent<PowerUpSelectScreenController>();
        panel = screenObject->AddComponent<PowerupsPanelController>();
        for (int i = 0; i < 2; ++i)
            panel->powerupButtons.Add(Object::Create("Button", screenObject)->AddComponent<UI::PowerupUIController>());
        screen->panel = panel;
    }
    ~PowerupScreensTest() override { DestroyImmediate(screenObject); }

    Ref<Object> screenObject;
    Ref<PowerUpSelectScreenController> screen;
    Ref<PowerupsPanelController> panel;
};

TEST_F(PowerupScreensTest, PlaySpendsEachChosenPowerupOnceAndAppliesIt) {
    PowerupInventory::Add(POWERUP::NOBURN, 2);
    screenObject->SetActive(true);
    panel->powerupButtons[0]->UseOrBuyPreLevelBooster();
    panel->powerupButtons[0]->UseOrBuyPreLevelBooster();
    screen->Play();
    EXPECT_EQ(PowerupInventory::Owned(POWERUP::NOBURN), 1);
    EXPECT_EQ(manager->currentPowerUpList, (List<POWERUP>{POWERUP::NOBURN}));
}

TEST_F(PowerupScreensTest, AReplayRestoresOnlyTheRememberedPowerupsStillOwned) {
    PowerupInventory::Add(POWERUP::NOBURN, 1);
    PowerupInventory::Add(POWERUP::SUPERSHOES, 1);
    screenObject->SetActive(true);
    panel->powerupButtons[0]->UseOrBuyPreLevelBooster();
    panel->powerupButtons[1]->UseOrBuyPreLevelBooster();
    screen->Play();
    panel->SetRuntimePowerUps(); // the replay after a fail remembers the choice
    ASSERT_EQ(manager->runtimePowerUpList.Count(), 2);
    PowerupInventory::Add(POWERUP::NOBURN, 1); // one NOBURN again, no SUPERSHOES left

    screenObject->SetActive(true);
    ASSERT_EQ(manager->PowerUpUseList.Count(), 1);
    EXPECT_EQ(manager->PowerUpUseList[0]->powerup.powerupType, POWERUP::NOBURN);
    screen->Play();
    EXPECT_EQ(PowerupInventory::Owned(POWERUP::SUPERSHOES), 0) << "no power-up is given free or spent below 0";
    EXPECT_EQ(PowerupInventory::Owned(POWERUP::NOBURN), 0);
}

TEST_F(PowerupScreensTest, AHeldBoosterButtonSpendsNothing) {
    auto hudObject = Object::Create("Hud");
    hudObject->SetActive(false);
    auto hud = hudObject->AddComponent<KitchenScreenController>();
    auto button = Object::Create("Freeze", hudObject)->AddComponent<UI::PowerupUIController>();
    button->boosterUiHandler = button->object().AddComponent<BoosterUIHandler>();
    hud->rightPowerUps.Add(button);
    hud->topPowerUps.Add(button);
    button->powerup.ingamePowerUpType = BOOSTER::PAUSEPATIENCE;
    button->isUnlocked = true;
    PowerupInventory::Add(BOOSTER::PAUSEPATIENCE, 2);
    button->boosterUiHandler->Hold();
    hud->PowerupCallbackUseList(0);
    EXPECT_EQ(PowerupInventory::Owned(BOOSTER::PAUSEPATIENCE), 2);
    button->boosterUiHandler->ArmBooster();
    hud->PowerupCallbackUseList(0);
    EXPECT_EQ(PowerupInventory::Owned(BOOSTER::PAUSEPATIENCE), 1);
    EXPECT_EQ(button->count, 1);
    DestroyImmediate(hudObject);
}

TEST(KitchenHud, TimerShowsMinutesAndTwoDigitSeconds) {
    EXPECT_EQ(KitchenScreenController::TimerText(125), "2:05");
    EXPECT_EQ(KitchenScreenController::TimerText(59), "0:59");
    EXPECT_EQ(KitchenScreenController::TimerText(0), "0:00");
}

TEST_F(PowerupScreensTest, ABoosterHoldsItsButtonForItsSecondsAndCountsTheUse) {
    auto hudObject = Object::Create("Hud");
    hudObject->SetActive(false);
    auto hud = hudObject->AddComponent<KitchenScreenController>();
    auto button = Object::Create("Refill", hudObject)->AddComponent<UI::PowerupUIController>();
    auto handler = button->object().AddComponent<BoosterUIHandler>();
    button->boosterUiHandler = handler;
    hud->rightPowerUps = {button, button};
    hud->topPowerUps = hud->rightPowerUps;
    hudObject->SetActive(true);
    Play(GOALTYPE::COINS, 10);
    PatienceRefill refill;
    refill.freezTime = 2;
    refill.TriggerPowerUp({});
    EXPECT_FALSE(handler->canTrigger);
    EXPECT_EQ(rules->levelData.combo2_used, 1);
    RunSeconds(2.5f);
    EXPECT_TRUE(handler->canTrigger);
    DestroyImmediate(hudObject);
}

TEST_F(PowerupScreensTest, HudGoalPanelsShowProgressThenTheirState) {
    auto hudObject = Object::Create("Hud");
    hudObject->SetActive(false);
    auto hud = hudObject->AddComponent<KitchenScreenController>();
    auto label = [&](const char* name) { return Object::Create(name, hudObject)->AddComponent<Label>(); };
    hud->currentGoalText = label("Goal");
    hud->subGoalText = label("Sub");
    hud->tertiaryGoalText = label("Tertiary");
    hud->subgoalStatus = Object::Create("SubDone", hudObject);
    hud->tertiarygoalStatus = Object::Create("TertiaryDone", hudObject);
    Play(GOALTYPE::COINS, 120, GOALTYPE::HAPPYCUSTOMERS, 3, GOALTYPE::TRASH, 1);
    manager->isGameStart = true; // a running level: opening the HUD starts nothing
    hudObject->SetActive(true);
    hud->InitFillData();

    hud->UpdateGoal(45);
    EXPECT_EQ(hud->currentGoalText->GetText(), "45/120");
    hud->UpdateSubGoal(1);
    EXPECT_EQ(hud->subGoalText->GetText(), "1/3");
    hud->UpdateSubGoal(3);
    EXPECT_TRUE(hud->subgoalStatus->ActiveSelf()) << "a met positive goal shows its check";
    EXPECT_EQ(hud->tertiaryGoalText->GetText(), "1") << "a target of 1 shows what is left";
    hud->UpdateTertiaryGoal(1);
    EXPECT_FALSE(hud->tertiarygoalStatus->ActiveSelf()) << "a negative goal shows no check";
    DestroyImmediate(hudObject);
}
