/*
 * Runs the coin lesson from the moment the component is enabled until a seat reports its coins
 * collected. OnEnable subscribes to the seats and stages the hand and tooltip, Update lifts the
 * seat and answers taps that miss, and OnCoinsCollected undoes the staging, saves the lesson and
 * disables the component.
 */
#include "game/tutorials/scripted/TutorialCoinsCollect.h"

#include "engine/input/Input.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/stations/StationHandReference.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/data/TutorialData.h"

REGISTER(TutorialCoinsCollect)

void TutorialCoinsCollect::OnEnable() {
    auto controller = TutorialController::instance;
    if (!controller) return;
    _currentCustomer = controller->_currentCustomer;
    RegisterSeats(true);
    if (auto manager = GameManager::instance) manager->ignoreBackForTutorial = true;
    ShowHandAtSeat();
    coinObj = _currentCustomer ? _currentCustomer->ObjectRef() : Ref<Object>();
    // The lift itself waits for the next Update, which clears this flag so that it happens once.
    isReadyToHighlight = true;
}

// Covers the other seats as well as the current customer's, since coins collected there end the
// lesson too. The delegate is built from the same object and method in both directions, so a
// removal matches what was added.
void TutorialCoinsCollect::RegisterSeats(bool on) {
    auto controller = TutorialController::instance;
    Delegate<Ref<CustomerControl>> collected(this, &TutorialCoinsCollect::OnCoinsCollected);
    for (auto& seat : controller->customerControls) {
        if (!seat) continue;
        if (on)
            seat->RegisterCoinCollectedCallback(collected);
        else
            seat->UnRegisterCoinCollectedCallback(collected);
    }
}

void TutorialCoinsCollect::ShowHandAtSeat() {
    auto controller = TutorialController::instance;
    auto data = controller->tutorialData;
    // Without tutorial data the lesson goes on with a default record.
    CoinTutorialInfo info = data ? data->_coinTutorialInfo : CoinTutorialInfo{};
    toolTipMSG = info.tapToContinueText;
    // A seat that already carries the hand is left alone, so a repeated call does not stage the
    // lesson twice.
    if (!_currentCustomer || _currentCustomer->object().FindChild("tutorialHand")) return;
    checkForWrongClick = true;
    controller->PlayTutorialSound(info.coinTutSFX);
    if (!isTooltipOn) {
        isTooltipOn = true;
        GuideTooltip tooltip;
        tooltip.position = TOOLTIPCHARPOSITION::RIGHT_BOTTOM;
        tooltip.textKey = toolTipMSG;
        tooltip.tapToContinue = info.tapToContinue;
        // With a chef the two offsets add up: (1, 0, 0) and (0, 2, 0) give (1, 2, 0).
        tooltip.offset = controller->IsChefDriven() ? customToolTipOffset + info.toolTipOffset : info.toolTipOffset;
        controller->ShowGuideTooltip(tooltip, {}, {});
        if (controller->IsChefDriven()) controller->StageChef(info.chefAnims, false);
    }
    auto seat = _currentCustomer->ObjectRef();
    if (controller->IsHighlightCircleMode()) controller->ShowHighlightCircle(seat, highligtedCircleObjList);
    if (!seat->GetComponentInChildren<StationHandReference>(true))
        QelDebug::LogWarning("StationHandReference is null... (" + seat->Name() + ")");
    controller->ShowTutorialHand(seat);
}

void TutorialCoinsCollect::Update() {
    auto controller = TutorialController::instance;
    if (!controller) return;
    if (isReadyToHighlight) {
        // The coins of this kitchen are pictures of the seat, so the whole seat rises with them.
        controller->LiftObject(coinObj);
        isReadyToHighlight = false;
    }
    if (!checkForWrongClick) return;
    // A press clears a flag left by an earlier collection, so the release counts as a miss unless
    // coins were collected in between.
    if (Input::GetMouseButtonDown(0)) isValidClick = false;
    if (!Input::GetMouseButtonUp(0)) return;
    if (isValidClick) {
        checkForWrongClick = false;
        isValidClick = false;
        return;
    }
    if (!controller->IsHighlightCircleMode()) controller->SetBlackPatch(true);
    highlightedObject = _currentCustomer ? _currentCustomer->ObjectRef() : Ref<Object>();
    controller->LiftObject(highlightedObject);
}

void TutorialCoinsCollect::OnCoinsCollected(Ref<CustomerControl>) {
    auto controller = TutorialController::instance;
    isTooltipOn = false;
    controller->SetBlackPatch(false);
    // After a missed tap the seat is held both as highlightedObject and as coinObj, so both are
    // dropped.
    if (highlightedObject) controller->DropObject(highlightedObject);
    controller->DropObject(coinObj);
    highlightedObject = {};
    if (controller->IsChefDriven()) controller->ResetChefStaging();
    isValidClick = true;
    checkForWrongClick = false;
    controller->CloseAllTooltips();
    controller->HideGuideCharacters();
    controller->HideTutorialHand();
    controller->handTarget = {};
    TutorialController::HideHighlightCircles(highligtedCircleObjList);
    RegisterSeats(false);
    controller->ResetTutorial();
    controller->SaveDataForTutorial(TUTORIALID::COIN_TUTORIAL);
    // Disabling stops Update; enabling the component again starts the lesson from OnEnable.
    SetEnabled(false);
}
