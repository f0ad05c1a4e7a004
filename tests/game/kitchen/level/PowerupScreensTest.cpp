/*
 * These tests drive the pre-level screen, the pause screen, the purchase popup and the kitchen HUD
 * through their controllers, then check what was chosen, spent, paid for and shown. The fixture
 * builds the screens inactive, and a test activates one once its data is in place, because opening
 * is what makes a screen read the catalog and the level. Choices collect in the manager's lists
 * and are spent when Play is pressed or the pause screen closes. Owned counts and gems are read
 * back through PowerupInventory and PowerupShop, which the tests also use to set the starting
 * amounts.
 */
#include "LevelRulesFixture.h"
#include "engine/animation/data/AnimationAssets.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/remote/spritedirs/SpriteDirectory.h"
#include "game/kitchen/level/BaseBooster.h"
#include "game/kitchen/level/DataReferenceProvider.h"
#include "game/kitchen/level/PowerupData.h"
#include "game/kitchen/level/PowerupInventory.h"
#include "game/kitchen/level/ui/KitchenScreenController.h"
#include "game/kitchen/level/ui/PauseScreenController.h"
#include "game/kitchen/level/ui/PowerupSelectScreenController.h"
#include "game/kitchen/level/ui/PowerupUIController.h"
#include "game/kitchen/level/ui/PowerupsPanelController.h"
#include "game/kitchen/level/ui/PurchasePowerUpController.h"
#include "game/kitchen/powerups/PowerupShop.h"
#include "game/tutorials/triggers/TriggerList.h"
#include "game/ui/framework/links/GameLink.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

namespace {

// The pack size of 3 differs from the single power-up that a pre-level purchase adds, so a test
// can tell which of the two numbers was used.
PowerupClass Entry(POWERUP kind, int gemCost = 10) {
    PowerupClass e;
    e.powerupType = kind;
    e.gemCost = gemCost;
    e.afterPurchasepowerupCount = 3;
    return e;
}

// The default count of 2 is what a booster grants on unlocking, and it differs from the pack size
// of 3, so a grant and a purchase cannot be mistaken for each other.
PowerupClass Booster(BOOSTER kind, int unlockAtLevel = 0) {
    PowerupClass e;
    e.ingamePowerUpType = kind;
    e.unlockAtLevel = unlockAtLevel;
    e.defaultPowerupCnt = 2;
    e.afterPurchasepowerupCount = 3;
    e.gemCost = 15;
    return e;
}

} // namespace

/// A pre-level screen with a panel of two power-up buttons over a catalog of NOBURN and SUPERSHOES, and a HUD with
/// one booster button per combo tier.
class PowerupScreensTest : public LevelRulesTest {
protected:
    PowerupScreensTest() {
        // The catalog must hang on the manager before a screen opens. Its order matters too: entry
        // 0 is NOBURN and entry 1 SUPERSHOES, and the tests address the panel's buttons by these
        // same positions.
        auto references = kitchen->AddComponent<DataReferenceProvider>();
        references->powerupData = MakeShared<PowerupData>();
        references->powerupData->powerups = {Entry(POWERUP::NOBURN), Entry(POWERUP::SUPERSHOES)};
        references->powerupData->powerUpVisibility = {"noburn", "supershoes"};
        references->powerupData->inGamepowerUps = {Booster(BOOSTER::PAUSEPATIENCE), Booster(BOOSTER::REFILLPATIENCE),
                                                   Booster(BOOSTER::AUTOSERVECUSTOMERS)};
        manager->referenceProvider = references;
        screenObject = Object::Create("PowerupSelect");
        // The object is switched off before its controllers are added, so they do not open
        // half-wired. Each test decides when to open the screen with SetActive(true).
        screenObject->SetActive(false);
        screen = screenObject->AddComponent<PowerupSelectScreenController>();
        panel = screenObject->AddComponent<PowerupsPanelController>();
        for (int i = 0; i < 2; ++i)
            panel->powerups.Add(Object::Create("Button", screenObject)->AddComponent<UI::PowerupUIController>());
        screen->powerupsPanel = panel;

        hudObject = Object::Create("Hud");
        hudObject->SetActive(false);
        hud = hudObject->AddComponent<KitchenScreenController>();
        // The slot order here has to match the order of inGamepowerUps above, because tests use
        // one index for the catalog entry, the button and its handler.
        for (auto kind : {BOOSTER::PAUSEPATIENCE, BOOSTER::REFILLPATIENCE, BOOSTER::AUTOSERVECUSTOMERS}) {
            auto button = Object::Create("Booster", hudObject)->AddComponent<UI::PowerupUIController>();
            button->powerup.ingamePowerUpType = kind;
            button->boosterUiHandler = button->object().AddComponent<BoosterUIHandler>();
            hud->inGamePowerups_Vertical.Add(button);
            hud->inGameBoosterUIHandlers_Vertical.Add(button->boosterUiHandler);
        }
        // Both layouts share the same buttons and handlers, so tests can look at the vertical
        // lists whichever layout the HUD picks for the current screen size.
        hud->inGamePowerups_Horizontal = hud->inGamePowerups_Vertical;
        hud->inGameBoosterUIHandlers_Horizontal = hud->inGameBoosterUIHandlers_Vertical;
    }
    ~PowerupScreensTest() override {
        // This runs before the base fixture's destructor, so the screens go while the kitchen and
        // manager they were wired to are still there.
        DestroyImmediate(screenObject);
        DestroyImmediate(hudObject);
    }

    /// Opens the HUD over a running level, so that it starts nothing.
    void OpenHud() {
        Play(GOALTYPE::COINS, 10);
        // The flag has to be set before SetActive, since the HUD looks at it while opening.
        manager->isGameStart = true;
        hudObject->SetActive(true);
    }
    Ref<UI::PowerupUIController> BoosterButton(int slot) { return hud->inGamePowerups_Vertical[slot]; }

    Ref<Object> screenObject;
    Ref<PowerupSelectScreenController> screen;
    Ref<PowerupsPanelController> panel;
    Ref<Object> hudObject;
    Ref<KitchenScreenController> hud;
};

TEST_F(PowerupScreensTest, PlaySpendsEachChosenPowerupOnceAndAppliesIt) {
    PowerupInventory::Add(POWERUP::NOBURN, 2);
    PowerupInventory::Add(POWERUP::SUPERSHOES, 1);
    screenObject->SetActive(true);
    panel->powerups[0]->UseOrBuyPreLevelBooster();
    // The second tap on the same button must not choose the power-up twice. Of the 2 NOBURN owned
    // just one is spent, which leaves 1.
    panel->powerups[0]->UseOrBuyPreLevelBooster();
    panel->powerups[1]->UseOrBuyPreLevelBooster();
    screen->Play();
    EXPECT_EQ(PowerupInventory::Owned(POWERUP::NOBURN), 1);
    EXPECT_EQ(PowerupInventory::Owned(POWERUP::SUPERSHOES), 0);
    EXPECT_EQ(manager->currentPowerUpList, (List<POWERUP>{POWERUP::NOBURN, POWERUP::SUPERSHOES}));
    EXPECT_EQ(Pref(GameManager::LevelPrefs::POWERUPSTREAK), 1);
}

TEST_F(PowerupScreensTest, ChoosingAndUnchoosingLeavesNothingChosen) {
    PowerupInventory::Add(POWERUP::NOBURN, 1);
    screenObject->SetActive(true);
    panel->powerups[0]->UseOrBuyPreLevelBooster();
    ASSERT_EQ(manager->PowerUpUseList.Count(), 1);
    // Minimize takes the choice back from both the manager's use list and the panel's runtime
    // list. If either kept it, Play would still spend the power-up that is checked below.
    panel->powerups[0]->Minimize();
    EXPECT_EQ(manager->PowerUpUseList.Count(), 0);
    EXPECT_EQ(panel->RuntimePowerUps.Count(), 0);
    screen->Play();
    EXPECT_EQ(PowerupInventory::Owned(POWERUP::NOBURN), 1);
    EXPECT_EQ(Pref(GameManager::LevelPrefs::POWERUPSTREAK), 0) << "a start without power-ups resets the streak";
}

TEST_F(PowerupScreensTest, AReplayRestoresOnlyTheRememberedPowerupsStillOwned) {
    PowerupInventory::Add(POWERUP::NOBURN, 1);
    PowerupInventory::Add(POWERUP::SUPERSHOES, 1);
    screenObject->SetActive(true);
    panel->powerups[0]->UseOrBuyPreLevelBooster();
    panel->powerups[1]->UseOrBuyPreLevelBooster();
    screen->Play();
    panel->SetRuntimePowerUps(); // the replay after a fail remembers the choice
    ASSERT_EQ(manager->runtimePowerUpList.Count(), 2);
    // The first Play spent both power-ups, so the counts are now 1 NOBURN and 0 SUPERSHOES, while
    // the remembered list still names both.
    PowerupInventory::Add(POWERUP::NOBURN, 1); // one NOBURN again, no SUPERSHOES left

    // Closing and opening again makes the screen restore the remembered choice. No button is
    // tapped this time, so the one entry in the use list comes from that restoring.
    screenObject->SetActive(false);
    screenObject->SetActive(true);
    ASSERT_EQ(manager->PowerUpUseList.Count(), 1);
    EXPECT_EQ(manager->PowerUpUseList[0]->powerup.powerupType, POWERUP::NOBURN);
    screen->Play();
    EXPECT_EQ(PowerupInventory::Owned(POWERUP::SUPERSHOES), 0) << "no power-up is given free or spent below 0";
    EXPECT_EQ(PowerupInventory::Owned(POWERUP::NOBURN), 0);
}

TEST_F(PowerupScreensTest, BuyingAPreLevelPowerupWithExactlyItsPriceAddsOneAndChoosesIt) {
    // Adding the difference sets the balance to exactly 10 whatever it was before: with 4 gems it
    // adds 6, with 50 it takes 40 away. The price is also 10, so this tests the boundary at which
    // a purchase is just possible.
    PowerupShop::AddGems(10 - PowerupShop::Gems());
    screenObject->SetActive(true);
    panel->PowerupCallbackBuyList(panel->powerups[0]);
    EXPECT_EQ(PowerupShop::Gems(), 0);
    EXPECT_EQ(PowerupInventory::Owned(POWERUP::NOBURN), 1) << "one, whatever the pack size shown";
    ASSERT_EQ(manager->PowerUpUseList.Count(), 1);
    // The first purchase left 0 gems, so this one cannot be paid and must add nothing.
    panel->PowerupCallbackBuyList(panel->powerups[1]);
    EXPECT_EQ(PowerupInventory::Owned(POWERUP::SUPERSHOES), 0) << "too few gems buy nothing";
}

TEST_F(PowerupScreensTest, ThePurchasePopupTakesNoGemsWhileATutorialBlocksThePurchase) {
    PowerupShop::AddGems(25 - PowerupShop::Gems());
    screenObject->SetActive(true);
    auto popupObject = Object::Create("Purchase");
    popupObject->SetActive(false);
    auto popup = popupObject->AddComponent<PurchasePowerUpController>();
    // The popup learns what it sells from popUpRef, so the reference is set while the popup is
    // still inactive.
    popup->popUpRef = panel->powerups[0];
    popupObject->SetActive(true);

    // The same call is made twice with only this flag changed. Blocked, it must leave both the 25
    // gems and the empty inventory untouched; released, it takes the price of 10 and leaves 15.
    manager->ignoreBackForTutorial = true;
    popup->BuyPowerUp();
    EXPECT_EQ(PowerupShop::Gems(), 25);
    EXPECT_EQ(PowerupInventory::Owned(POWERUP::NOBURN), 0);

    manager->ignoreBackForTutorial = false;
    popup->BuyPowerUp();
    EXPECT_EQ(PowerupShop::Gems(), 15);
    EXPECT_EQ(PowerupInventory::Owned(POWERUP::NOBURN), 1);
    DestroyImmediate(popupObject);
}

TEST_F(PowerupScreensTest, ABoosterButtonTakesItsEntrysRigAndItsAnimationFollowsItsState) {
    // The shipped catalog's booster rigs; the serve-all button stays locked.
    auto folder = AnimationAssets::ContentFolder();
    AnimationAssets::SetContentFolder(std::filesystem::path(PANTROVA_SOURCE_DIR) / "content");
    std::ifstream in(std::string(PANTROVA_SOURCE_DIR) + "/content/config/powerups.json");
    std::stringstream text;
    text << in.rdbuf();
    auto shipped = PowerupData::FromJson(text.str());
    // This is a reference into the manager's own catalog, so the changes to unlock levels and rig
    // names below are what the HUD reads when it opens.
    auto& boosters = manager->referenceProvider->powerupData->inGamepowerUps;
    // A level of 99 lies far above the test's progress, so this button stays locked and must start
    // on Lock while the other two start on Idle.
    boosters[2].unlockAtLevel = 99;
    List<Ref<SkeletonGraphic>> skels;
    for (int k = 0; k < 3; ++k) {
        auto entry = shipped.GetInGamePowerup(boosters[k].ingamePowerUpType);
        ASSERT_TRUE(entry) << "the shipped catalog lists booster " << k;
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): asserted above
        boosters[k].powerupAnimation = entry->powerupAnimation;
        // The skeleton is created without a rig. That it has one after OpenHud shows that the
        // button passed on its entry's rig name.
        auto skel = Object::Create("Anim", Ref(&BoosterButton(k)->object()))->AddComponent<SkeletonGraphic>();
        BoosterButton(k)->powerupAnimationSkel = skel;
        skels.Add(skel);
    }
    OpenHud();
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(boosters[k].powerupAnimation);
        ASSERT_TRUE(skels[k]->Valid());
        EXPECT_EQ(skels[k]->rig, boosters[k].powerupAnimation);
        EXPECT_EQ(skels[k]->CurrentAnimation(0), k == 2 ? "Lock" : "Idle");
        for (auto clip : {"Idle", "Active", "Lock"})
            EXPECT_TRUE(skels[k]->HasAnimation(clip)) << clip;
    }
    // The content folder is global to AnimationAssets, so the earlier one is put back. The rigs
    // are loaded by now, and the clips below play without it.
    AnimationAssets::SetContentFolder(folder);

    auto button = BoosterButton(0);
    auto skel = skels[0];
    // State 3 plays Lock and state 1 plays Idle. The values 0 and 7 show that a state without a
    // clip of its own falls back to Idle.
    for (auto [state, clip] : {std::tuple{3, "Lock"}, {1, "Idle"}, {0, "Idle"}, {7, "Idle"}}) {
        button->PlayPowerupAnimation(state, false);
        EXPECT_EQ(skel->CurrentAnimation(0), clip) << state;
    }
    // Active plays its pass of 1 s, then Idle follows 1.5 s after its end.
    button->PlayPowerupAnimation(2, false);
    EXPECT_EQ(skel->CurrentAnimation(0), "Active");
    // Idle is due after 1 + 1.5 = 2.5 s. The checks at 2.3 s and 2.7 s lie on either side of that
    // moment, with 0.2 s to spare for the length of a frame.
    RunSeconds(2.3f);
    EXPECT_EQ(skel->CurrentAnimation(0), "Active");
    RunSeconds(0.4f);
    EXPECT_EQ(skel->CurrentAnimation(0), "Idle");

    // A button whose entry has no rig plays nothing and does not fail.
    BoosterButton(1)->powerupAnimationSkel = Object::Create("Bare", hudObject)->AddComponent<SkeletonGraphic>();
    boosters[1].powerupAnimation.clear();
    // The panel is set up again because the entry's rig name was cleared after the HUD had opened.
    hud->InitPowerUpPanel(true);
    BoosterButton(1)->PlayPowerupAnimation(2, false);
    EXPECT_EQ(BoosterButton(1)->powerupAnimationSkel->CurrentAnimation(0), "");
}

TEST_F(PowerupScreensTest, ABoosterUseSpendsOneButNeverGoesBelowZeroAndAHeldButtonSpendsNothing) {
    OpenHud();
    // Opening the HUD can grant a default count, so the difference is added to reach exactly 2
    // from any start.
    PowerupInventory::Add(BOOSTER::PAUSEPATIENCE, 2 - PowerupInventory::Owned(BOOSTER::PAUSEPATIENCE));
    BoosterButton(0)->boosterUiHandler->Hold();
    // A held button ignores the use, so the count stays at 2. After ArmBooster the same call
    // spends one, and two calls bring the count to 0.
    hud->PowerupCallbackUseList(0);
    EXPECT_EQ(PowerupInventory::Owned(BOOSTER::PAUSEPATIENCE), 2);
    BoosterButton(0)->boosterUiHandler->ArmBooster();
    hud->PowerupCallbackUseList(0);
    hud->PowerupCallbackUseList(0);
    EXPECT_EQ(PowerupInventory::Owned(BOOSTER::PAUSEPATIENCE), 0);
    // A tutorial lets a use at 0 through; the count stays at 0 and is not saved as -1.
    BoosterButton(0)->boosterUiHandler->ArmBooster();
    hud->PowerupCallbackUseList(0);
    EXPECT_EQ(PowerupInventory::Owned(BOOSTER::PAUSEPATIENCE), 0);
    EXPECT_EQ(BoosterButton(0)->count, 0);
}

TEST_F(PowerupScreensTest, ABoosterHoldsItsButtonForItsSecondsAndCountsTheUse) {
    OpenHud();
    PatienceRefill refill;
    // The hold is shortened to 2 s to keep the run brief, so after 2.5 s the button must be free
    // again.
    refill.freezTime = 2;
    refill.TriggerPowerUp({});
    // Slot 1 is REFILLPATIENCE in the fixture's order, and its use is counted in the matching
    // combo2_used.
    auto handler = hud->inGameBoosterUIHandlers_Vertical[1];
    EXPECT_FALSE(handler->canTrigger);
    EXPECT_EQ(rules->levelData.combo2_used, 1);
    RunSeconds(2.5f);
    EXPECT_TRUE(handler->canTrigger);
    AutoServeCustomers serveAll;
    serveAll.TriggerPowerUp({});
    // The checks fall at 2.5 s and 3.5 s, on either side of the 3 s hold.
    RunSeconds(2.5f);
    EXPECT_FALSE(hud->inGameBoosterUIHandlers_Vertical[2]->canTrigger) << "serve-all holds its button 3 s";
    RunSeconds(1);
    EXPECT_TRUE(hud->inGameBoosterUIHandlers_Vertical[2]->canTrigger);
}

TEST_F(PowerupScreensTest, BoosterSlotsUnlockByProgressAndTheirTutorialAndGrantTheirDefaultsOnce) {
    // Progress level 0: a booster of unlock level 1 unlocks on this very level, once its unlock tour has run; a
    // booster whose tour trigger names no trigger has no tour and unlocks with its level.
    // The panel shows as soon as the progress reaches the unlock level, before the tour has run.
    Trigger::Trigger tour;
    // Registering this trigger is what makes "BoosterTourTrigger" a tour that exists.
    // "NoSuchTrigger" is deliberately left out, so an entry naming it counts as having no tour.
    tour.triggerID = "BoosterTourTrigger";
    remote->globalGameData->FTUETriggerJson.triggers.Add(tour);
    struct Case {
        int unlockAtLevel;
        std::string tourTrigger;
        bool tutorialRun;
        bool panelShown;
        bool unlocked;
    };
    for (const auto& c :
         {Case{0, "BoosterTourTrigger", false, true, true}, Case{1, "BoosterTourTrigger", false, true, false},
          Case{1, "BoosterTourTrigger", true, true, true}, Case{1, "NoSuchTrigger", false, true, true},
          Case{1, "", false, true, true}, Case{2, "NoSuchTrigger", true, false, false}}) {
        SCOPED_TRACE(testing::Message() << "unlock level " << c.unlockAtLevel << ", tour [" << c.tourTrigger
                                        << "], tutorial " << c.tutorialRun);
        auto entry = Booster(BOOSTER::PAUSEPATIENCE, c.unlockAtLevel);
        entry.ftueTriggerId = c.tourTrigger;
        // The other two boosters are locked at 99, so whether the panel shows depends on slot 0
        // alone.
        manager->referenceProvider->powerupData->inGamepowerUps = {entry, Booster(BOOSTER::REFILLPATIENCE, 99),
                                                                   Booster(BOOSTER::AUTOSERVECUSTOMERS, 99)};
        // The cases share one player state. The stored slot values are reset and the owned count
        // is brought to 0, so a grant made in one case cannot hide or repeat in the next.
        facade->SetPlayer_PrefNew("InGamePowerUP_0", -1);
        facade->SetPlayer_PrefNew("InGamePowerUP_FTUE_0", c.tutorialRun ? 1 : -1);
        PowerupInventory::Add(BOOSTER::PAUSEPATIENCE, -PowerupInventory::Owned(BOOSTER::PAUSEPATIENCE));
        EXPECT_EQ(hud->InitPowerUpPanel(true), c.panelShown);
        EXPECT_EQ(BoosterButton(0)->isUnlocked, c.unlocked);
        // The second set-up must find the grant already made: an unlocked booster stays at 2 and
        // does not reach 4.
        hud->InitPowerUpPanel(true);
        EXPECT_EQ(PowerupInventory::Owned(BOOSTER::PAUSEPATIENCE), c.unlocked ? 2 : 0) << "granted once";
    }
}

TEST_F(PowerupScreensTest, NarrowScreensTakeTheRowOfBoosters) {
    for (auto [w, h, horizontal] :
         {std::tuple{2048.f, 1536.f, true}, {1920.f, 1080.f, false}, {2340.f, 1080.f, false}}) {
        // The shape of the screen decides: 2048 x 1536 is about 1.33 times as wide as high and
        // takes the row, while the other two, at about 1.78 and 2.17, take the column.
        Screen::SetSize(w, h);
        hud->SetPowerUpPanels(false);
        EXPECT_EQ(hud->usingHorizontalPowerUpLayouts, horizontal) << w << "x" << h;
    }
    // The screen size is shared state, so the test leaves an ordinary wide size behind for
    // whatever runs next.
    Screen::SetSize(1920, 1080);
}

TEST_F(PowerupScreensTest, PowerupsPickedOnThePauseScreenAreSpentOnceWhenItCloses) {
    OpenHud();
    PowerupInventory::Add(POWERUP::NOBURN, 1);
    auto pauseObject = Object::Create("Pause");
    pauseObject->SetActive(false);
    auto pause = pauseObject->AddComponent<PauseScreenController>();
    for (int i = 0; i < 2; ++i)
        pause->powerups.Add(Object::Create("Slot", pauseObject)->AddComponent<UI::PowerupUIController>());
    pauseObject->SetActive(true);
    EXPECT_EQ(Time::TimeScale(), 0);

    pause->powerups[1]->UseOrBuyPreLevelBooster(); // none owned: the purchase popup would open
    // The callback is called directly in place of going through the popup, so the purchase counts
    // as completed without any gems being set up.
    pause->OnPowerUpPurchaseCompletedList(pause->powerups[1]);
    EXPECT_EQ(PowerupInventory::Owned(POWERUP::SUPERSHOES), 1) << "bought and saved at once";
    pause->powerups[0]->UseOrBuyPreLevelBooster();
    // Picking, putting back and picking again must leave one choice, not two. It also places
    // NOBURN after SUPERSHOES in the list checked below.
    pause->PowerupCallbackMinimizeList(pause->powerups[0]);
    pause->powerups[0]->UseOrBuyPreLevelBooster();
    pause->Resume();
    pauseObject->SetActive(false); // the flow goes back: the power-ups are set again
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(PowerupInventory::Owned(POWERUP::NOBURN), 0);
    EXPECT_EQ(PowerupInventory::Owned(POWERUP::SUPERSHOES), 0) << "bought on the screen and spent on closing";
    EXPECT_EQ(manager->currentPowerUpList, (List<POWERUP>{POWERUP::SUPERSHOES, POWERUP::NOBURN}));

    // One NOBURN is owned again, so the refusal below comes from the power-up being active in this
    // level and not from an empty count.
    PowerupInventory::Add(POWERUP::NOBURN, 1);
    pauseObject->SetActive(true);
    pause->powerups[0]->UseOrBuyPreLevelBooster();
    EXPECT_TRUE(pause->runtimePowerUps.empty()) << "an active power-up cannot be picked again";
    DestroyImmediate(pauseObject);
}

TEST(KitchenHud, TimerTextDialColourAndComboFill) {
    EXPECT_EQ(KitchenScreenController::TimerText(125), "2:05");
    EXPECT_EQ(KitchenScreenController::TimerText(59), "0:59");
    EXPECT_EQ(KitchenScreenController::TimerText(0), "0:00");

    auto object = Object::Create("Hud");
    object->SetActive(false);
    auto hud = object->AddComponent<KitchenScreenController>();
    hud->NormalDialColor = {0, 1, 0, 1};
    hud->AlertDialColor = {1, 0, 0, 1};
    // The colour stays normal down to 45 s, is fully alert from 15 s, and blends evenly between.
    // At 30 s it is (45 - 30) / 30 = 0.5 of the way, which gives half red and half green.
    EXPECT_EQ(hud->DialColor(60), (Color{0, 1, 0, 1}));
    EXPECT_EQ(hud->DialColor(45), (Color{0, 1, 0, 1}));
    EXPECT_EQ(hud->DialColor(30), (Color{0.5f, 0.5f, 0, 1}));
    EXPECT_EQ(hud->DialColor(15), (Color{1, 0, 0, 1}));
    EXPECT_EQ(hud->DialColor(3), (Color{1, 0, 0, 1}));
    DestroyImmediate(object);

    // The fill slides evenly from -260 at 0 percent to 0 at 100, so 50 percent stands at -130. The
    // bar is moved, not scaled.
    EXPECT_FLOAT_EQ(KitchenScreenController::ComboFillX(0), -260);
    EXPECT_FLOAT_EQ(KitchenScreenController::ComboFillX(50), -130);
    EXPECT_FLOAT_EQ(KitchenScreenController::ComboFillX(100), 0);
}

TEST_F(PowerupScreensTest, HudGoalPanelsShowProgressThenTheirState) {
    auto label = [&](const char* name) { return Object::Create(name, hudObject)->AddComponent<Label>(); };
    hud->currentGoalText = label("Goal");
    hud->subGoalText = label("Sub");
    hud->tertiaryGoalText = label("Tertiary");
    hud->subgoalStatus = Object::Create("SubDone", hudObject);
    hud->subgoalStatusImage = hud->subgoalStatus->AddComponent<Image>();
    hud->tertiarygoalStatus = Object::Create("TertiaryDone", hudObject);
    hud->subgoalTextBG = Object::Create("SubBack", hudObject);
    hud->tertiarygoalTextBG = Object::Create("TertiaryBack", hudObject);
    // The met-goal mark comes from the sprite directory when the HUD opens.
    auto& directory = GameLink::GetSpriteDirectory();
    // The sprite directory is shared, so its list is kept here and put back as soon as the HUD has
    // opened and taken its mark.
    auto marks = directory.levelGoalStatusList;
    directory.levelGoalStatusList = {{static_cast<LevelGoalStatus>(1), "mark_met"},
                                     {static_cast<LevelGoalStatus>(2), "mark_missed"}};
    Play(GOALTYPE::COINS, 120, GOALTYPE::HAPPYCUSTOMERS, 3, GOALTYPE::TRASH, 1);
    manager->isGameStart = true; // a running level: opening the HUD starts nothing
    hudObject->SetActive(true);
    directory.levelGoalStatusList = marks;
    hud->InitFillData();
    EXPECT_EQ(hud->currentGoalText->GetText(), "0/120");
    EXPECT_TRUE(hud->subgoalTextBG->ActiveSelf()) << "a count of 3 sits on its backing";
    EXPECT_FALSE(hud->tertiarygoalTextBG->ActiveSelf()) << "a goal of one shows its number bare";

    hud->UpdateGoal(45);
    // The number runs towards its new value over time, and 2 s is long enough for it to arrive in
    // either direction.
    RunSeconds(2);
    EXPECT_EQ(hud->currentGoalText->GetText(), "45/120") << "counted up to the value";
    hud->UpdateGoal(30);
    RunSeconds(2);
    EXPECT_EQ(hud->currentGoalText->GetText(), "30/120") << "and down again";
    hud->UpdateSubGoal(1);
    EXPECT_EQ(hud->subGoalText->GetText(), "1/3");
    hud->UpdateSubGoal(3);
    EXPECT_TRUE(hud->subgoalStatus->ActiveSelf()) << "a met positive goal shows its check";
    EXPECT_EQ(hud->subgoalStatusImage->sprite, "mark_met");
    EXPECT_EQ(hud->tertiaryGoalText->GetText(), "1") << "a target of 1 shows what is left";
    hud->UpdateTertiaryGoal(1);
    EXPECT_FALSE(hud->tertiarygoalStatus->ActiveSelf()) << "a negative goal shows no check";
    // With the HUD inactive no counting can run, so the label has to take 50 directly, and the log
    // watcher checks that nothing is reported along the way.
    hudObject->SetActive(false);
    std::vector<std::string> logged;
    SetLogWatcher([&](std::string_view m, std::string_view) { logged.emplace_back(m); });
    hud->UpdateGoal(50);
    // The watcher refers to the local `logged`, so it must be removed before the test ends.
    SetLogWatcher({});
    EXPECT_EQ(hud->currentGoalText->GetText(), "50/120") << "a hidden HUD takes the value at once";
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(PowerupScreensTest, OnlyABoostersPurchasePopupPausesTheLevelWhileItIsOpen) {
    OpenHud();
    screenObject->SetActive(true);
    for (auto [button, pauses] : {std::pair{BoosterButton(0), true}, {panel->powerups[0], false}}) {
        auto popupObject = Object::Create("Purchase");
        popupObject->SetActive(false);
        // The popup tells the two kinds apart by the button it refers to. A booster is bought
        // during play, so time stops at scale 0 until the popup closes; a pre-level power-up
        // leaves the scale at 1.
        popupObject->AddComponent<PurchasePowerUpController>()->popUpRef = button;
        popupObject->SetActive(true);
        EXPECT_EQ(Time::TimeScale(), pauses ? 0 : 1);
        popupObject->GetComponent<PurchasePowerUpController>()->OnClick_Close();
        EXPECT_EQ(Time::TimeScale(), 1);
        DestroyImmediate(popupObject);
    }
}

TEST_F(PowerupScreensTest, ThePreLevelScreenShowsTheLayoutOfTheLevelsGoalCount) {
    auto layout = [&](const char* name) {
        auto object = Object::Create(name, screenObject);
        return object;
    };
    auto label = [&](const Ref<Object>& parent) { return Object::Create("Label", parent)->AddComponent<Label>(); };
    screen->oneGO = layout("One");
    screen->twoGO = layout("Two");
    screen->threeGO = layout("Three");
    screen->twoGoalText = label(screen->twoGO);
    screen->twoSubgoalText = label(screen->twoGO);
    screen->twoSubgoalDialogueBoxText = label(screen->twoGO);
    // A known text is set first, so the check below can show that opening replaced it without
    // depending on the exact wording.
    screen->twoSubgoalDialogueBoxText->SetText("unchanged");

    Play(GOALTYPE::COINS, 300, GOALTYPE::TRASH, 1);
    screenObject->SetActive(true);
    EXPECT_FALSE(screen->oneGO->ActiveSelf());
    EXPECT_TRUE(screen->twoGO->ActiveSelf());
    EXPECT_FALSE(screen->threeGO->ActiveSelf());
    EXPECT_EQ(screen->twoGoalText->GetText(), "300");
    EXPECT_FALSE(screen->twoSubgoalText->object().ActiveSelf()) << "a no-trash goal shows no count";
    EXPECT_NE(screen->twoSubgoalDialogueBoxText->GetText(), "unchanged") << "it shows how the goal is failed";

    // The goals are read on opening, so the screen is closed before the new level is set and then
    // opened again. It also has to bring back the count that the no-trash goal had hidden.
    screenObject->SetActive(false);
    Play(GOALTYPE::COINS, 300, GOALTYPE::HAPPYCUSTOMERS, 4);
    screenObject->SetActive(true);
    EXPECT_TRUE(screen->twoSubgoalText->object().ActiveSelf()) << "a counted goal shows its target";
    EXPECT_EQ(screen->twoSubgoalText->GetText(), "4");
}

// A level that unlocks several boosters grants each its default count; all of them reach the disk as one save.
TEST_F(PowerupScreensTest, BoostersUnlockedTogetherAreGrantedInOneSave) {
    const BOOSTER kinds[] = {BOOSTER::PAUSEPATIENCE, BOOSTER::REFILLPATIENCE, BOOSTER::AUTOSERVECUSTOMERS};
    for (int slot = 0; slot < 3; ++slot) {
        // Each slot is reset to not yet granted, with its tour marked as run and its count at 0,
        // so that one call to InitPowerUpPanel has all three grants to make.
        facade->SetPlayer_PrefNew("InGamePowerUP_" + std::to_string(slot), -1);
        facade->SetPlayer_PrefNew("InGamePowerUP_FTUE_" + std::to_string(slot), 1);
        PowerupInventory::Add(kinds[slot], -PowerupInventory::Owned(kinds[slot]));
    }
    // Saving the set-up first and creating the watcher afterwards keeps these preparations out of
    // the count, so the single change seen comes from the grants.
    facade->SaveAllGame();
    player_state_testing::DiskStates states(*facade, files);
    EXPECT_TRUE(hud->InitPowerUpPanel(true));
    EXPECT_EQ(states.Changes(), 1);
    for (auto kind : kinds)
        EXPECT_EQ(PowerupInventory::Owned(kind), 2) << EnumName(kind);
}
