/*
 * Teaches a combo tier in two paused steps, driven by callbacks from the combo bar. Init
 * subscribes, ComboBarUnlockCallback shows the first text, and OnComboTutorialCustomerServed
 * counts orders until Update finds that the booster can fire. ShowBarFull then fills the bar and
 * freezes the stations, and ComboBarTriggerred releases them and saves the lesson. Listen moves
 * the subscriptions from stage to stage, and paused records whether the lesson currently holds the
 * game. A level that ends early goes through LevelResult, which cleans up without saving.
 */
#include "game/tutorials/scripted/TutorialComboBar.h"

#include "engine/draw/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/kitchen/customers/ChefController.h"
#include "game/kitchen/customers/ComboBarHandler.h"
#include "game/kitchen/customers/CustomerHandler.h"
#include "game/kitchen/level/BaseBooster.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/ui/KitchenScreenController.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/data/TutorialData.h"

REGISTER(TutorialComboBar)

namespace {

void BlockBack(bool on) {
    if (auto manager = GameManager::instance) manager->ignoreBackForTutorial = on;
}

} // namespace

Ref<ComboBarHandler> TutorialComboBar::Bar() const {
    auto manager = GameManager::instance;
    return manager ? manager->comboHandler : Ref<ComboBarHandler>();
}

// The arguments give the wanted state of the three subscriptions. Those that differ from the flags
// are changed, so a repeated call does not add a handler twice. With served on, Listen(false,
// false, true) removes the served handler and adds the fired one. Without a bar the flags stay as
// they are, since nothing was added or removed.
void TutorialComboBar::Listen(bool unlock, bool served, bool fired) {
    auto bar = Bar();
    if (!bar) return;
    if (unlock != unlockListening) {
        Delegate<int> d(this, &TutorialComboBar::ComboBarUnlockCallback);
        unlock ? bar->comboUnlockedCallback.Add(d) : bar->comboUnlockedCallback.Remove(d);
        unlockListening = unlock;
    }
    if (served != servedListening) {
        Delegate<> d(this, &TutorialComboBar::OnComboTutorialCustomerServed);
        served ? bar->orderServedCallback.Add(d) : bar->orderServedCallback.Remove(d);
        servedListening = served;
    }
    if (fired != firedListening) {
        Delegate<> d(this, &TutorialComboBar::ComboBarTriggerred);
        fired ? bar->comboBarTriggerredCallback.Add(d) : bar->comboBarTriggerredCallback.Remove(d);
        firedListening = fired;
    }
}

void TutorialComboBar::Init() {
    auto controller = TutorialController::instance;
    auto* settings = DevSettings::instance.TryGet();
    // Missing settings do not block the lesson; a settings object with showCombobarTutorial off
    // does.
    if (!controller || (settings && !settings->data.showCombobarTutorial) || isComboBarTutorialInited) return;
    if (TutorialController::IsTutorialCompleted(TUTORIALID::COMBO_BAR1) &&
        TutorialController::IsTutorialCompleted(TUTORIALID::COMBO_BAR2) &&
        TutorialController::IsTutorialCompleted(TUTORIALID::COMBO_BAR3)) {
        // With the three tiers taught, this flag makes later calls return at once. Otherwise it
        // stays false, so Init can prepare another level.
        isComboBarTutorialInited = true;
        return;
    }
    if (!resultListening) {
        controller->levelResultForTutorials.Add(this, &TutorialComboBar::LevelResult);
        resultListening = true;
    }
    Listen(true, false, false);
    auto manager = GameManager::instance;
    comboBarTriggerObject = manager && manager->chefController ? manager->chefController->ObjectRef() : Ref<Object>();
    // Must be set before the loop below, because ComboBarUnlockCallback compares the tier's unlock
    // level with it.
    _currentLevelNum = controller->_currentLevelNum;
    // The bar announces a tier's unlock while the level starts, before this lesson listens: a tier that unlocked
    // at this level start is taught as if the announcement had been heard.
    if (auto bar = Bar())
        for (int i = 0; i < bar->comboTierList.Count(); ++i) {
            auto& tier = bar->comboTierList[i].tier;
            if (!tier.isLocked && tier.UnlockedAtLevel == _currentLevelNum) {
                ComboBarUnlockCallback(i);
                break;
            }
        }
}

void TutorialComboBar::ComboBarUnlockCallback(int index) {
    auto controller = TutorialController::instance;
    auto bar = Bar();
    if (!bar || index < 0 || index >= bar->comboTierList.Count()) return;
    _currentComboTier = bar->comboTierList[index].tier;
    // The first valid unlock ends listening for further ones until Init runs again, even when the
    // checks below find nothing to teach.
    Listen(false, false, false);
    if (_currentLevelNum != _currentComboTier.UnlockedAtLevel ||
        TutorialController::IsTutorialCompleted(_currentComboTier.nameData))
        return;
    if (!controller->tutorialData) return;
    auto& infos = controller->tutorialData->_comboBarTutorialInfo;
    // Two texts are needed: index 0 is shown now and index 1 when the bar is full.
    if (index >= infos.Count() || infos[index].barInfoTextSteps.Count() < 2) return;
    Listen(false, true, false);
    currentComboBarIndex = index;
    _currentComboTutorialData = infos[index];
    comboCustomerServeMax = _currentComboTutorialData.fulfillAfterOrderServed;
    ShowComboBarTutorialStep(true);
}

// comboBarStepIndex picks the text, so it must be set before the call; an index past the list
// gives an empty string. paused is set here so that LevelResult knows to resume the game if the
// level ends meanwhile.
void TutorialComboBar::ShowComboBarTutorialStep(bool closeOnTap) {
    auto controller = TutorialController::instance;
    controller->PauseGameOnTutorial();
    paused = true;
    controller->CloseAllTooltips();
    controller->SetBlackPatch(true);
    auto& texts = _currentComboTutorialData.barInfoTextSteps;
    std::string text = comboBarStepIndex < texts.Count() ? texts[comboBarStepIndex] : std::string();
    if (_currentComboTutorialData.aspectRatioSpecificOffset.Count() > 0)
        ApplyAspectRatioOffset(_currentComboTutorialData.aspectRatioSpecificOffset, customToolTipOffset);
    else
        customToolTipOffset = _currentComboTutorialData.tooltipOffset;
    GuideTooltip tooltip;
    // The mentor stands clear of the stations the player reads while the lesson speaks of the bar.
    TutorialController::StandByLowerRight(tooltip, customToolTipOffset);
    tooltip.textKey = text;
    tooltip.closeOnTap = closeOnTap;
    BlockBack(true);
    // The second text stays until the booster fires; only the first gives the level back when it closes.
    std::function<void()> closeStart, closed;
    if (closeOnTap) {
        // The first text speaks of the bar: the hand shows it while the text is up.
        PointAtBar();
        // The callbacks may run after this component is gone, so they hold a Ref and test it. This
        // one clears the overlay and the hand as closing starts; the next gives control back once
        // the tooltip has closed.
        closeStart = [self = Ref(this)] {
            if (!self) return;
            TutorialController::instance->SetBlackPatch(false);
            TutorialController::instance->HideGuideCharacters();
            TutorialController::instance->HideTutorialHand();
            TutorialController::instance->handTarget = {};
        };
        closed = [self = Ref(this)] {
            if (!self) return;
            BlockBack(false);
            self->paused = false;
            TutorialController::instance->ResumeGameAfterTutorial();
        };
    }
    controller->ShowGuideTooltip(tooltip, std::move(closeStart), std::move(closed));
    if (controller->IsChefDriven()) controller->StageChef(_currentComboTutorialData.chefAnims, false);
}

bool TutorialComboBar::BoosterCanFire() const {
    auto bar = Bar();
    // currentComboBarIndex is -1 outside a lesson, so the range check covers that case too.
    if (!bar || currentComboBarIndex < 0 || currentComboBarIndex >= bar->comboTierList.Count()) return false;
    const auto& booster = bar->comboTierList[currentComboBarIndex].booster;
    auto registry = FindObjectOfType<CustomerHandler>();
    return booster && registry && booster->isTriggerValid(registry->customersList);
}

void TutorialComboBar::Update() {
    if (!waitingForOrder || !BoosterCanFire()) return;
    waitingForOrder = false;
    ShowBarFull();
}

void TutorialComboBar::OnComboTutorialCustomerServed() {
    // With comboCustomerServeMax at 3, the first two serves return and the third sets
    // waitingForOrder. Once that is set the counter no longer moves, because the condition stops
    // at its first half.
    if (waitingForOrder || ++comboCustomerServeCounter < comboCustomerServeMax) return;
    // The guest just served still holds the order while the serve is booked: who is left waiting is judged on the
    // next frame.
    waitingForOrder = true;
}

void TutorialComboBar::ShowBarFull() {
    auto controller = TutorialController::instance;
    AnalyticsMediator::CallByName("FTUE_Combo_reached");
    BlockBack(true);
    controller->SetTutorialOn(true);
    controller->_currentTutorialType = CURRENTTUTORIALTYPE::COMBO_BAR_TUTORIAL;
    comboBarStepIndex = 1;
    _tutorialID = _currentComboTier.nameData;
    if (auto bar = Bar()) bar->CompletelyFillComboBar(currentComboBarIndex);
    Listen(false, false, true);
    comboCustomerServeCounter = 0;
    controller->LiftObject(comboBarTriggerObject);
    controller->ShowTutorialHand(comboBarTriggerObject);
    // ShowTutorialHand is given the chef; PointAtBar runs after it so that the bar ends up as the
    // hand's target.
    PointAtBar();
    ShowComboBarTutorialStep(false);
    // The stations are paused one by one on top of the game pause, so both ComboBarTriggerred and
    // LevelResult have to resume them as well.
    for (auto& station : controller->stationControls)
        if (station) station->PauseAllProcess();
}

void TutorialComboBar::PointAtBar() {
    // The booster fires from the combo bar of the HUD, and both texts name the bar: the hand points up at the
    // bar's lower edge rather than at the mentor.
    auto controller = TutorialController::instance;
    auto hud = FindObjectOfType<KitchenScreenController>();
    auto bar = hud ? hud->object().FindChild("Combo") : Ref<Object>();
    if (!controller || !bar) return;
    if (controller->tutHandAnimated) controller->tutHandAnimated->SetActive(true);
    controller->handTarget = bar;
    PointHandAtInterface(controller->tutHandAnimated, bar);
}

void TutorialComboBar::PointHandAtInterface(const Ref<Object>& hand, const Ref<Object>& target) {
    auto rect = target ? target->GetComponent<RectTransform>() : Ref<RectTransform>{};
    auto canvas = target ? target->GetComponentInParent<Canvas>() : Ref<Canvas>{};
    auto camera = Camera::Main();
    if (!hand || !rect || !canvas || !camera) return;
    // Canvases are updated first so that the corners are read from the current layout.
    Canvas::UpdateAll();
    auto corners = rect->GetWorldCorners();
    // The middle of the lower edge, in the screen's points, then in the kitchen's world.
    Vec2 bottom = (corners[0] + corners[3]) * 0.5f;
    Vec2 screen = canvas->RootCanvas()->WorldToScreen(bottom);
    Vec2 world = camera->ScreenToWorldPoint(screen);
    Vec3 at = hand->transform().Position();
    // The hand sits slightly right of and below the point and keeps its own depth: a world point
    // of (2, 4) puts it at (2.3, 3.3).
    hand->transform().SetPosition(Vec3{world.x + 0.3f, world.y - 0.7f, at.z});
}

void TutorialComboBar::ComboBarTriggerred() {
    auto controller = TutorialController::instance;
    AnalyticsMediator::CallByName("FTUE_Combo_Activated");
    controller->DropObject(comboBarTriggerObject);
    Listen(false, false, false);
    controller->HideTutorialHand();
    controller->ResumeGameAfterTutorial();
    // Cleared so that a level result arriving later does not resume the game a second time.
    paused = false;
    for (auto& station : controller->stationControls)
        if (station) station->ResumeAllProcess();
    auto id = _tutorialID;
    ResetComboBarTutorial();
    // The lesson is saved here and not in LevelResult, so a tier whose booster was not fired stays
    // open for another Init at its unlock level.
    controller->SaveDataForTutorial(id);
}

// Called after the booster fires and at level end, whatever stage was reached, so it does not
// assume that a lesson was running. Index -1 and step 0 let the next lesson start with its first
// text.
void TutorialComboBar::ResetComboBarTutorial() {
    auto controller = TutorialController::instance;
    controller->HideTutorialHand();
    controller->handTarget = {};
    if (controller->clickDisablePatch) controller->clickDisablePatch->SetActive(false);
    _currentComboTutorialData = {};
    waitingForOrder = false;
    currentComboBarIndex = -1;
    comboBarStepIndex = 0;
    comboCustomerServeCounter = 0;
    comboCustomerServeMax = 0;
    controller->SetBlackPatch(false);
    controller->HideGuideCharacters();
    controller->CloseAllTooltips();
    Listen(false, false, false);
    controller->SetTutorialOn(false);
    // The lesson is over, whether its booster fired or the level ended: the back key is the player's again.
    BlockBack(false);
    if (controller->IsChefDriven()) controller->ResetChefStaging();
}

// Unsubscribes itself and clears the flag, so the next Init subscribes afresh. Won and lost levels
// are treated alike. The stations are resumed even if just the first text was open.
void TutorialComboBar::LevelResult(bool) {
    auto controller = TutorialController::instance;
    controller->levelResultForTutorials.Remove(this, &TutorialComboBar::LevelResult);
    resultListening = false;
    if (comboBarTriggerObject) controller->DropObject(comboBarTriggerObject);
    if (paused) {
        controller->ResumeGameAfterTutorial();
        for (auto& station : controller->stationControls)
            if (station) station->ResumeAllProcess();
        BlockBack(false);
        paused = false;
    }
    ResetComboBarTutorial();
}
