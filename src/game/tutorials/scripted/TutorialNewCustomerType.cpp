/*
 * Watches the seats of a level whose row has customer groups of a kind other than NORMAL, and
 * introduces a kind when one of its customers reaches the counter. Init registers on the seats;
 * the arrival callback looks the kind up, lifts the seat, pauses and shows the tooltip; closing it
 * saves the kind and takes the seat listeners off again. highlightedObject is set while an
 * introduction is open, and LevelResult reads it to undo one that was cut short.
 */
#include "game/tutorials/scripted/TutorialNewCustomerType.h"

#include "game/core/persistence/DataProvider.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/level/LevelData.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/data/TutorialData.h"

REGISTER(TutorialNewCustomerType)

void TutorialNewCustomerType::Init() {
    auto controller = TutorialController::instance;
    if (!controller) return;
    if (!resultListening) {
        controller->levelResultForTutorials.Add(this, &TutorialNewCustomerType::LevelResult);
        resultListening = true;
    }
    newCustomerTypeIndex = {};
    if (auto row = controller->_currentLevelData)
        for (int i = 0; i < row->customerGroup.Count(); ++i)
            if (row->customerGroup[i]->customerType != CustomerType::NORMAL) newCustomerTypeIndex.Add(i);
    // Without a special kind, or without a level row, Init registers on no seat.
    if (newCustomerTypeIndex.Count() == 0) return;
    controller->_currentTutorialType = CURRENTTUTORIALTYPE::NEW_CUSTOMER_TYPE;
    RegisterSeats(true);
}

void TutorialNewCustomerType::RegisterSeats(bool on) {
    auto controller = TutorialController::instance;
    // Asking for the state already in force does nothing, so Init and the reset can both call this
    // without doubling the callbacks.
    if (!controller || seatsListening == on) return;
    seatsListening = on;
    Delegate<Ref<CustomerControl>> created(this, &TutorialNewCustomerType::CustomerCreated);
    Delegate<Ref<CustomerControl>> reached(this, &TutorialNewCustomerType::CustomerReachedToCounterCallback);
    for (auto& seat : controller->customerControls) {
        if (!seat) continue;
        if (on) {
            seat->RegisterCustomerCreatedCallback(created);
            seat->RegisterCustomerReachedSeatCallback(reached);
        } else {
            seat->UnRegisterCustomerCreatedCallback(created);
            seat->UnRegisterCustomerReachedSeatCallback(reached);
        }
    }
}

void TutorialNewCustomerType::CustomerCreated(Ref<CustomerControl> seat) {
    _currentCustomer = seat;
    if (auto controller = TutorialController::instance) controller->_currentCustomer = seat;
}

// The data holds the kind as its enum name, so the lookup is by text. A kind without an entry, or
// one already saved, is passed over and listening goes on for later customers.
void TutorialNewCustomerType::CustomerReachedToCounterCallback(Ref<CustomerControl> seat) {
    auto controller = TutorialController::instance;
    if (!controller || !seat || !controller->tutorialData) return;
    auto& infos = controller->tutorialData->customerData.customerInformation.customerInfoList;
    auto kind = EnumName(seat->GetCustomer().customerTypeName);
    int found = infos.FindIndex([&](const CustomerInfo& info) { return info.customerID == kind; });
    if (found < 0) return;
    auto& info = infos[found];
    if (TutorialController::IsTutorialCompleted(info.customerType)) return;
    auto* provider = DataProvider::instance.TryGet();
    // In a level other than the one named by the customer's firstAppearPoint the whole lesson is
    // taken down, so later customers of this level are not looked at either.
    if (!provider || provider->GetCurrentLevelID() != seat->GetCustomer().firstAppearPoint) {
        ResetNewCustomerTypeTutorial();
        return;
    }
    // Kept for OnTooltipClosed, which gets no argument and saves this id.
    _currentCustomerType = info.customerType;
    highlightedObject = seat->ObjectRef();
    controller->SetBlackPatch(true);
    controller->LiftObject(highlightedObject);
    controller->PauseGameOnTutorial();
    GuideTooltip tooltip;
    tooltip.position = TOOLTIPCHARPOSITION::RIGHT_BOTTOM;
    tooltip.textKey = info.customerInfoMessage;
    tooltip.closeOnTap = true;
    tooltip.tapToContinue = true;
    controller->ShowGuideTooltip(
        tooltip,
        [self = Ref(this)] {
            if (self) self->OnTooltipCloseStart();
        },
        [self = Ref(this)] {
            if (self) self->OnTooltipClosed();
        });
}

void TutorialNewCustomerType::OnTooltipCloseStart() {
    auto controller = TutorialController::instance;
    controller->SetBlackPatch(false);
    controller->HideGuideCharacters();
}

// Emptying highlightedObject tells LevelResult that nothing is left open. The reset comes last and
// unregisters the seats, so no further kind is introduced until Init runs again.
void TutorialNewCustomerType::OnTooltipClosed() {
    auto controller = TutorialController::instance;
    controller->DropObject(highlightedObject);
    highlightedObject = {};
    controller->ResumeGameAfterTutorial();
    controller->SaveDataForTutorial(_currentCustomerType);
    ResetNewCustomerTypeTutorial();
}

void TutorialNewCustomerType::ResetNewCustomerTypeTutorial() {
    auto controller = TutorialController::instance;
    newCustomerTypeIndex = {};
    RegisterSeats(false);
    if (!controller) return;
    controller->_currentTutorialType = CURRENTTUTORIALTYPE::NONE;
    controller->HideGuideCharacters();
    controller->SetTutorialOn(false);
}

void TutorialNewCustomerType::LevelResult(bool) {
    if (auto controller = TutorialController::instance)
        controller->levelResultForTutorials.Remove(this, &TutorialNewCustomerType::LevelResult);
    resultListening = false;
    // Still set here means that the level ended with the tooltip open: the seat is dropped and the
    // level resumed, but the kind is not saved, so it can be introduced again.
    if (highlightedObject) {
        TutorialController::instance->DropObject(highlightedObject);
        TutorialController::instance->ResumeGameAfterTutorial();
    }
    highlightedObject = {};
    ResetNewCustomerTypeTutorial();
}
