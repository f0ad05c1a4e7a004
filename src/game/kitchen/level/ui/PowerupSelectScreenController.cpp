/*
 * Fills the pre-level screen each time it is enabled and carries out its ways out: Play, Close and
 * OpenUpgradeScreen. Enabling pulls fresh data from DataProvider, GameManager and the market, and
 * registers a gem callback that disabling removes. The chosen power-ups arrive through
 * GameManager's PowerUpUseList, which the power-up buttons fill and which is spent here only on
 * Play. The panel's playWithVideoPowerup flag makes one Play skip that spending. When leaving
 * through the screen flow, the back screen and any camera move are set first and the switch comes
 * last.
 */
#include "game/kitchen/level/ui/PowerupSelectScreenController.h"
#include "game/meta/milestones/MilestoneUIHandler.h"
#include "game/tutorials/ui/UITutorialManager.h"

#include "base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/diagnostics/FPSAuditing.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/events/EventManager.h"
#include "game/events/ui/EventDecoration.h"
#include "game/kitchen/customers/AssistantControl.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/KitchenGameEvents.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/level/PowerupInventory.h"
#include "game/kitchen/level/ui/LevelSprites.h"
#include "game/kitchen/level/ui/PowerupUIController.h"
#include "game/kitchen/level/ui/PowerupsPanelController.h"
#include "game/kitchen/powerups/PowerupShop.h"
#include "game/meta/challenges/GameEventsHelper.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/GenericUtilities.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/presentation/camera/CameraController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/levelscreens/GoalNotMetPopupToolTipManager.h"
#include "game/ui/levelscreens/GoalNotMetTexts.h"
#include "game/upgrades/market/MarketProgress.h"

#include <algorithm>

REGISTER(PowerupSelectScreenController)

namespace {

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

// A missing provider or economy reads as 0, so the gold label still gets a number.
int Coins() {
    auto provider = DataProvider::instance.TryGet();
    return provider && provider->economy ? provider->economy->GetCurrency() : 0;
}

/// Glides the camera to the kitchen or the restaurant, then goes on; at once without a camera.
void MoveCamera(bool toKitchen, std::function<void()> done) {
    auto manager = GameManager::instance.TryGet();
    if (!manager || !manager->camController) {
        // With no camera to move, the callback still runs, so whatever waits for the glide goes
        // on. It is tested first because calling an empty std::function throws.
        if (done) done();
        return;
    }
    if (toKitchen)
        manager->camController->MoveToKitchen(std::move(done));
    else
        manager->camController->MoveToInitialRestraunt(std::move(done));
}

void ClickSound() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
}

} // namespace

void PowerupSelectScreenController::OnEnable() {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow;
    // The blur is shown by default, even without a flow; only arriving from the EventGame screen
    // turns it off.
    Show(blurredBg, !flow || flow->lastActiveScreen != Screens::EventGame);
    AssignDecorationBG();
    // The meter hides itself inside live events.
    if (auto meter = GetComponentInChildren<Scripts::MilestoneSystem::MilestoneUIHandler>(true))
        meter->SetMilestoneMeter();
    if (UpgradeButtonDialogueBoxText)
        UpgradeButtonDialogueBoxText->SetText(
            LocalizationManager::GetTranslation("PowerupSelectScreen_UpgradeButtonDialogueBoxText", "Common_UI"));
    // Must run before the badge on the upgrade button is shown below, because it refreshes
    // isMustHaveUpgradeDone. Inside an event it is skipped and the flag keeps its last value,
    // which starts as true and so hides the badge.
    if (!EventManager::IsInsideEvent()) CheckForFailedPromptCondition();
    // All three goal layouts go off first, since ShowGoals only turns one on and a layout from an
    // earlier visit would otherwise stay visible beside it.
    Show(oneGO, false);
    Show(twoGO, false);
    Show(threeGO, false);
    // Play disables the upgrade button and OpenUpgradeScreen disables the play button, so both are
    // restored on the next visit.
    if (PlayBtn) PlayBtn->interactable = true;
    if (UpgradeBtn) UpgradeBtn->interactable = true;
    Show(upgCTARefGO, !isMustHaveUpgradeDone);
    auto provider = DataProvider::instance.TryGet();
    // Level numbers are stored from zero: a levelNumber of 4 is shown as 5.
    if (level && provider)
        level->SetText(LocalizationManager::GetTranslation(
            "PowerupSelectScreen_Level", {{"value1", ToText(provider->levelNumber() + 1)}}, "Common_UI"));
    Show(PlayButtonStarObject, !(provider && provider->IsEndlessLevel()));
    auto manager = GameManager::instance.TryGet();
    // The goals must be copied before ShowGoals, which reads only levelGoalsData. Without a
    // manager or its data handler the previous copy stays in use.
    if (manager && manager->levelDataHandler) levelGoalsData = manager->levelDataHandler->GetLevelGoals();
    if (goldText) goldText->SetText(ToText(Coins()));
    if (gemText) gemText->SetText(ToText(PowerupShop::Gems()));
    if (CoinHUDImage) CoinHUDImage->sprite = LevelSprites::CoinHUDImage();
    ShowGoals();
    if (auto link = GameLink::instance) link->DisableCameraInput();
    SetPlayButtons(false);
    // OnDisable unregisters with the same object and method, so the two calls have to be changed
    // together.
    if (provider) provider->RegisterGemsUpdatedCallback(Delegate<>(this, &PowerupSelectScreenController::OnGemUpdated));
    Show(AssistantObj_Parent, manager && manager->assitantConroller &&
                                  manager->assitantConroller->assistantLockParams.IsAssistantUnlocked());
}

void PowerupSelectScreenController::AssignDecorationBG() {
    Pantrova::EventSystem::EventDecoration::Assign(eventDecorationHolder,
                                                   EventManager::PowerUpSelectDecorationObject());
}

// Sets isMustHaveUpgradeDone for the badge and, separately, decides on the bubble. Without a
// provider neither is touched.
void PowerupSelectScreenController::CheckForFailedPromptCondition() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider) return;
    int retries = provider->GetPlayerPref(GameManager::PrefKey(GameManager::LevelPrefs::RETRYCOUNT));
    bool fullyUpgraded = false;
    auto market = provider->GetUpgradeData();
    // If the market data can't be evaluated, the must-have upgrades count as done and the badge
    // stays hidden. fullyUpgraded keeps whatever it held when the exception came, so after a
    // failed fill it is still false and the bubble may yet appear.
    try {
        UI::MarketProgress::FillUpgradeData(market);
        fullyUpgraded = UI::MarketProgress::CheckMarketIsFullyUpgraded(*market);
        isMustHaveUpgradeDone = UI::MarketProgress::AreAllMustHaveUpgradesCompleted(*market, provider->levelNumber());
    } catch (const std::exception& e) {
        QelDebug::LogError(std::string("Exception :") + e.what());
        isMustHaveUpgradeDone = true;
    }
    auto manager = GameManager::instance.TryGet();
    bool hard = manager && manager->levelDataHandler &&
                manager->levelDataHandler->GetCurrentLevelDifficulty() == LEVEL_DIFFICULTY::HARD;
    // With upgrades still to buy, 2 retries on a normal level or 0 retries on a hard one pass this
    // test; 0 retries on a level that isn't hard return here. The badge flag is already settled by
    // then.
    if (fullyUpgraded || !(retries > 0 || hard) || !UpgradeButtonDialogueBoxText) return;
    // The bubble is the parent object of its text label, so the label has to stay a direct child
    // of it.
    StartRoutine(ShowUpgradeBubble(UpgradeButtonDialogueBoxText->ObjectRef()->Parent()));
}

// The bubble is taken by value so that the routine owns its own Ref across the wait; a reference
// to the caller's temporary would dangle once the routine suspends.
Routine PowerupSelectScreenController::ShowUpgradeBubble(Ref<Object> bubble) {
    co_await WaitWhile([] { return UITutorialManager::TourActive(); });
    // Both are tested after the wait, because the bubble may have gone while a tour was running.
    if (auto tips = GetComponent<GoalNotMetPopupToolTipManager>(); tips && bubble) tips->SetToolTip(bubble, 10);
}

void PowerupSelectScreenController::OnDisable() {
    if (auto provider = DataProvider::instance.TryGet())
        provider->UnregisterGemsUpdatedCallback(Delegate<>(this, &PowerupSelectScreenController::OnGemUpdated));
}

// The layout follows the first goal kind that is NA. Without a sub goal the single layout is used,
// whatever the tertiary goal holds; with a sub goal but no tertiary one the double layout is used;
// otherwise the triple. The labels are filled before their layout is shown.
void PowerupSelectScreenController::ShowGoals() {
    const auto& g = levelGoalsData;
    if (g.subGoalType == GOALTYPE::NA) {
        ShowGoal(oneGoalImg, oneGoalText, oneGoalDialogueBoxText, g.goalType, g.goalCount, GOALFAILTYPE::PRIMARY, true);
        Show(oneGO, true);
    } else if (g.tertiaryGoalType == GOALTYPE::NA) {
        ShowGoal(twoGoalImg, twoGoalText, twoGoalDialogueBoxText, g.goalType, g.goalCount, GOALFAILTYPE::PRIMARY, true);
        ShowGoal(twoSubgoalImg, twoSubgoalText, twoSubgoalDialogueBoxText, g.subGoalType, g.subGoalCount,
                 GOALFAILTYPE::SECONDARY, false);
        Show(twoGO, true);
    } else {
        ShowGoal(threeGoalImg, threeGoalText, threeGoalDialogueBoxText, g.goalType, g.goalCount, GOALFAILTYPE::PRIMARY,
                 true);
        ShowGoal(threeSubgoalImg, threeSubgoalText, threeSubgoalDialogueBoxText, g.subGoalType, g.subGoalCount,
                 GOALFAILTYPE::SECONDARY, false);
        ShowGoal(threeTertiaryGoalImg, threeTertiaryGoalText, threeTertiarygoalDialogueBoxText, g.tertiaryGoalType,
                 g.tertiaryGoalCount, GOALFAILTYPE::TERTIARY, false);
        Show(threeGO, true);
    }
}

// Fills one goal's hint, picture and target, each on its own, so a layout that lacks one of these
// widgets still gets the others. The main flag picks between the goal and sub goal sprites.
void PowerupSelectScreenController::ShowGoal(const Ref<Image>& image, const Ref<Label>& count, const Ref<Label>& hint,
                                             GOALTYPE kind, int target, GOALFAILTYPE failType, bool main) {
    PopulateLevelFailDiaglogueBox(hint, kind, failType);
    if (image) {
        image->sprite = main ? LevelSprites::Goal(kind) : LevelSprites::SubGoal(kind);
        // A goal kind without a sprite hides the image rather than leaving an earlier picture in
        // place.
        image->object().SetActive(!image->sprite.empty());
    }
    if (!count) return;
    count->SetText(ToText(target));
    // The main goal's number is always visible; a lesser goal shows its number only when
    // IfPositive holds for its kind.
    count->object().SetActive(main || GenericUtilities::IfPositive(kind));
}

// The number comes from levelGoalsData by failType, not from the caller, so the goals have to be
// loaded first. For a SECONDARY goal with a subGoalCount of 3, a text that takes a number is
// translated with 3 and -1; a text without one gets -1 twice.
void PowerupSelectScreenController::PopulateLevelFailDiaglogueBox(const Ref<Label>& label, GOALTYPE kind,
                                                                  GOALFAILTYPE failType) {
    if (!label) {
        QelDebug::Log("<color=red>text is null</color>");
        return;
    }
    auto dialogue = GoalNotMetTexts::DialogueFor(kind);
    // A kind without a text leaves the label with what it already had.
    if (dialogue.key.empty()) return;
    int count = -1;
    if (dialogue.withNumber) {
        if (failType == GOALFAILTYPE::PRIMARY)
            count = levelGoalsData.goalCount;
        else if (failType == GOALFAILTYPE::SECONDARY)
            count = levelGoalsData.subGoalCount;
        else if (failType == GOALFAILTYPE::TERTIARY)
            count = levelGoalsData.tertiaryGoalCount;
        else
            return;
    }
    label->SetText(GoalNotMetTexts::GetTranslation(dialogue.key, count, -1));
}

// Exactly one of the two panels is shown. The double one needs showDouble, a manager and an empty
// PowerUpUseList, so choosing a power-up forces the single one.
void PowerupSelectScreenController::SetPlayButtons(bool showDouble) {
    auto manager = GameManager::instance.TryGet();
    bool doublePanel = showDouble && manager && manager->PowerUpUseList.Count() == 0;
    Show(SinglePlayPanel, !doublePanel);
    Show(DoublePlayPanel, doublePanel);
}

void PowerupSelectScreenController::OnGemUpdated() {
    if (gemText) gemText->SetText(ToText(PowerupShop::Gems()));
}

// Takes one of each chosen power-up from the inventory and makes its kind active for the level.
// The streak moves once per play, not once per power-up, and a play with nothing chosen resets it.
void PowerupSelectScreenController::SpendChosenPowerups() {
    auto manager = GameManager::instance.TryGet();
    if (!manager) return;
    if (manager->PowerUpUseList.Count() == 0) {
        PowerupsPanelController::resetPowerUpStreak();
        return;
    }
    PowerupsPanelController::incrementPowerUpStreak();
    for (auto& button : manager->PowerUpUseList) {
        if (!button) continue;
        POWERUP kind = button->powerup.powerupType;
        // Read before the inventory changes, because the analytics event reports the count prior
        // to spending: with 3 owned it reports 3 while 2 remain.
        int before = PowerupInventory::Owned(kind);
        auto tours = UITutorialManager::instance.TryGet();
        // The flag is read again for each button and cleared as soon as it is used, so one free
        // item from a tour doesn't make the rest of the list free.
        bool free = tours && tours->isCurrenBoosterItemFree;
        PowerupInventory::Add(kind, free ? 0 : -1);
        if (free) {
            tours->isCurrenBoosterItemFree = false;
            tours->CompleteCurrentStep();
        }
        auto& active = manager->currentPowerUpList;
        // A kind is listed once, even if it was already active before this play.
        if (std::find(active.begin(), active.end(), kind) == active.end()) active.Add(kind);
        AnalyticsMediator::Fire_BoostSpent_Event(AnalyticsValue(std::string()), EnumName(kind), -1,
                                                 "PowerupSelectScreen", before);
        if (kind != POWERUP::NA) FireKitchenGameEvent([&] { GameEventsHelper::FireEventUsePowerUp(kind); });
    }
    // One save after the loop covers every deduction; an empty list has returned earlier and saves
    // nothing.
    if (auto provider = DataProvider::instance.TryGet()) provider->SaveGame(GameDataEnum::ECONOMY_DATA);
}

void PowerupSelectScreenController::Play() {
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    // Nothing has been spent or disabled yet, so a press under an open or queued popup has no
    // effect.
    if (popups && popups->pHasActiveOrQueuedPopups()) return;
    if (UpgradeBtn) UpgradeBtn->interactable = false;
    if (auto audio = AudioController::instance) audio->ClickSoundOnPlayButton();
    if (auto link = GameLink::instance) link->EnableCameraInput(false);
    if (powerupsPanel && powerupsPanel->selectPowerupText) powerupsPanel->selectPowerupText->SetActive(true);
    // The flag is read before it is cleared below. A play earned by video leaves the chosen
    // power-ups and the streak untouched, and the next ordinary play spends as usual.
    bool withVideo = powerupsPanel && powerupsPanel->playWithVideoPowerup;
    if (!withVideo) SpendChosenPowerups();
    if (powerupsPanel) powerupsPanel->playWithVideoPowerup = false;
    auto flow = UI::VxScreenFlow::_sMyscreenFlow;
    if (!flow) return;
    flow->backScreenElement = nullptr;
    auto next = EventManager::IsInsideEvent() ? flow->eventLevelGoalsScreen : flow->levelGoalsScreen;
    // Set before the switch so that the screen has its camera move when it comes in. The lambda
    // captures nothing, so it doesn't depend on this controller still being alive.
    next->cameraMotionBeforeScreenIn = [](std::function<void()> done) { MoveCamera(true, std::move(done)); };
    flow->SwitchToScreen(next);
    if (auto link = UILink::instance.TryGet()) link->ShowLevelGoals();
    if (auto manager = GameManager::instance.TryGet(); manager && manager->fpsAuditing)
        manager->fpsAuditing->FpsAuditingStart();
}

void PowerupSelectScreenController::Close() {
    ClickSound();
    auto provider = DataProvider::instance.TryGet();
    if (provider)
        AnalyticsMediator::FireEvent("Level_Screen_Close", provider->levelNumber(), provider->cuisineNumber());
    if (powerupsPanel) {
        if (powerupsPanel->selectPowerupText) powerupsPanel->selectPowerupText->SetActive(true);
        // The last selected button is put back to its unselected look and forgotten, so the panel
        // doesn't carry a selection into the next visit.
        if (powerupsPanel->lastPowerupUI) {
            powerupsPanel->lastPowerupUI->SetUnselected(0);
            powerupsPanel->lastPowerupUI = nullptr;
        }
    }
    if (auto manager = GameManager::instance.TryGet()) manager->runtimePowerUpList = {};
    auto flow = UI::VxScreenFlow::_sMyscreenFlow;
    if (!flow) return;
    flow->backScreenElement = nullptr;
    // Inside an event the way back is the event's map scene if it has map progression, otherwise
    // its own screen. Either way it returns before the restaurant camera move below.
    if (EventManager::IsInsideEvent()) {
        if (EventManager::HasMapProgression()) {
            if (auto manager = GameManager::instance.TryGet()) manager->OpenEventMapScene();
        } else {
            flow->SwitchToScreen(flow->gameEventScreen);
        }
        return;
    }
    auto next = flow->stackScreen;
    // Only when the last active screen wasn't the restaurant is a glide back to it needed.
    if (flow->lastActiveScreen != Screens::Resturant)
        next->cameraMotionBeforeScreenIn = [](std::function<void()> done) { MoveCamera(false, std::move(done)); };
    flow->SwitchToScreen(next);
}

// Going back from the upgrade screen is pointed at the restaurant, not at this screen. The play
// button is disabled at once, so it can't start a level while the switch is under way.
void PowerupSelectScreenController::OpenUpgradeScreen() {
    if (PlayBtn) PlayBtn->interactable = false;
    ClickSound();
    auto flow = UI::VxScreenFlow::_sMyscreenFlow;
    if (!flow) return;
    flow->backScreenElement = flow->resturantScreen;
    if (flow->lastActiveScreen != Screens::Resturant)
        flow->upgradeScreen->cameraMotionBeforeScreenIn = [](std::function<void()> done) {
            MoveCamera(false, std::move(done));
        };
    flow->SwitchToScreen(flow->upgradeScreen);
}
