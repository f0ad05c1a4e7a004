/*
 * Shows and hides the food hint's hand, ripples and circle for the order held in
 * `_priorityOrderData`. ShowTutorialHand settles the target, swapping the current step for a
 * usable station of the same kind, then lights the ripples and places the hand. Ripples are found
 * through the order's step list and customer, so they must be cancelled before either changes.
 * `isHandOn` records whether the hand is meant to be visible, and a temporary hide leaves it
 * untouched.
 */
#include "engine/animation/particles/ParticleSystem.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/customers/OrderHolder.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/stations/StationsHandler.h"
#include "game/kitchen/stations/food/ContainerControl.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/hints/DynamicHintRule.h"
#include "game/tutorials/hints/TutorialDTFood.h"

using DynamicHintRule::LevelRunning;

void TutorialDTFood::ShowTutorialHand() {
    // These exits leave the hand as it is; a caller that wants it gone hides it first.
    if (!LevelRunning() || !isPriorityItemTaken || !IsPFIndexValid() || IsCurrentPFStationProcessing()) return;
    auto& copy = _priorityOrderData;
    bool onTray = CheckForFoodOnTray();
    Ref<Object> target = onTray ? copy._goList[copy._stepCounter] : Ref<Object>{};
    // A finished food that is not on a tray needs no station any more, so only the order's bubble
    // is marked. If it is on a tray, the target becomes the container that holds it.
    if (IsPFReadyToServe()) {
        if (!onTray) {
            HighlightOrderHolder();
            HideTutorialHand();
            return;
        }
        for (const auto& container : containerControls) {
            if (container && copy._food && copy._food->_currentBaseStation &&
                copy._food->_currentBaseStation->ObjectRef().SameAs(container->ObjectRef())) {
                target = container->ObjectRef();
                break;
            }
        }
    }
    // The station planned for this step may be taken by now, so it is looked up again by kind, and
    // the result replaces the target chosen above.
    auto step = copy._goList[copy._stepCounter];
    if (auto station = step ? step->GetComponent<StationControl>() : Ref<StationControl>{}) {
        auto better = UpdatedGO(std::string(EnumName(station->station)));
        // No station is usable: the hint gives way but keeps the order, and tries again after
        // another idle spell.
        if (!better) {
            CancelPlayerIdle(false);
            return;
        }
        // Done before the swap, because afterwards the old station is no longer in the list and
        // its ripple would not be found here.
        CancelHighlightObjects();
        copy._goList[copy._stepCounter] = better;
        // The tracked order gets the same station, so the copy and its source agree. Its list is
        // checked separately, since FoodItemPickedFromStorage shortens only the copy's.
        for (auto& tracked : _orderDataList) {
            if (!tracked->_priorityItem) continue;
            if (copy._stepCounter < static_cast<int>(tracked->_goList.size()))
                tracked->_goList[copy._stepCounter] = better;
            break;
        }
        target = better;
    }
    HighlightObjects();
    if (!tutHandAnimated) return;
    tutHandAnimated->SetActive(true);
    HighlightedCircle(target);
    isHandOn = true;
    DynamicHintRule::PointHandAt(tutHandAnimated, target);
}

// With fewer than two unlocked stations the lookup by name decides, whether or not that station is
// occupied. Otherwise the station already holding the priority food wins, then the last empty one:
// of busy, empty, empty, the third is returned. If all are busy with other food, the result is
// empty and the caller backs off.
Ref<Object> TutorialDTFood::UpdatedGO(const std::string& stationName) const {
    auto controller = TutorialController::instance;
    List<Ref<StationControl>> unlocked;
    if (controller)
        for (const auto& station : controller->GetStationList(stationName))
            if (station && !station->IsStationLocked()) unlocked.Add(station);
    if (unlocked.size() < 2) {
        auto game = GameManager::instance;
        auto named = game && game->stationsHandler ? game->stationsHandler->GetStationWithName(stationName)
                                                   : Ref<StationControl>{};
        return named ? named->ObjectRef() : Ref<Object>{};
    }
    for (const auto& station : unlocked)
        if (_priorityOrderData._food && station->food.SameAs(_priorityOrderData._food)) return station->ObjectRef();
    Ref<Object> lastEmpty;
    for (const auto& station : unlocked)
        if (station->stationStatus == StationStatus::Empty) lastEmpty = station->ObjectRef();
    return lastEmpty;
}

// The flag is cleared even without a hand object, so a later resume does not show the hand.
void TutorialDTFood::HideTutorialHand() {
    isHandOn = false;
    if (!tutHandAnimated) return;
    tutHandAnimated->SetActive(false);
    HideHiglightedCircle();
}

void TutorialDTFood::HideTutorialHandTemp() {
    if (tutHandAnimated) tutHandAnimated->SetActive(false);
}

// Steps without an ABaseStation or a ripple effect are passed over, so callers can hand in whole
// step lists.
void TutorialDTFood::SetRipple(const Ref<Object>& object, bool on) const {
    auto holder = object ? object->GetComponent<ABaseStation>() : Ref<ABaseStation>{};
    if (!holder || !holder->dtHighlightRippleVFX) return;
    holder->dtHighlightRippleVFX->ObjectRef()->SetActive(on);
    holder->ActiveVFXNew(holder->dtHighlightRippleVFX, on);
}

void TutorialDTFood::HighlightObjects() {
    if (!isPriorityItemTaken || !isPlayerIdle) return;
    HighlightOrderHolder();
    HighlightStations();
}

// Works without an idle check, so the ripple can still be switched off after the hint has ended. A
// slot beyond the bubble's effects is ignored: with two effects, only 0 and 1 pass.
void TutorialDTFood::HighlightOrderHolder(bool on) {
    const auto& copy = _priorityOrderData;
    auto holder = copy._customer ? copy._customer->holder : Ref<OrderHolder>{};
    if (!holder || copy._orderLocalIndex < 0 || copy._orderLocalIndex >= holder->dtHighlightRippleVFX.Count()) return;
    holder->ActiveVFX(holder->dtHighlightRippleVFX[copy._orderLocalIndex], on);
}

// Everything is switched off first, so stations already visited do not stay lit. Then the steps
// from the counter on are lit, except one that holds the priority food: with four steps and
// counter 2, steps 2 and 3. Food that is ready to serve lights only its tray.
void TutorialDTFood::HighlightStations() {
    for (const auto& object : inputAcceptorList)
        if (object) SetRipple(object->ObjectRef(), false);
    const auto& copy = _priorityOrderData;
    for (const auto& object : copy._goList)
        SetRipple(object, false);
    if (!copy._food || copy._food->foodStatus != FoodState::ReadyToServe) {
        for (int i = std::max(copy._stepCounter, 0); i < static_cast<int>(copy._goList.size()); ++i)
            SetRipple(copy._goList[i], !IsCurrentStationContainsPF(copy._goList[i]));
    } else if (auto tray = CheckForFoodOnTray() ? GetTrayIfPFFoodOnTray() : Ref<ABaseStation>{}) {
        SetRipple(tray->ObjectRef(), true);
    }
}

// Has to run while the priority order is still held; after ResetPriority it returns without
// touching a ripple.
void TutorialDTFood::CancelHighlightObjects() {
    if (!isPriorityItemTaken) return;
    HighlightOrderHolder(false);
    for (const auto& object : _priorityOrderData._goList)
        SetRipple(object, false);
}

// The circles shown are kept in `highligtedCircleObjList`, the same list HideHiglightedCircle
// later passes on to hide them.
void TutorialDTFood::HighlightedCircle(const Ref<Object>& target) {
    auto controller = TutorialController::instance;
    if (!controller || !controller->IsHighlightCircleMode()) return;
    controller->ShowHighlightCircle(target, highligtedCircleObjList);
}

void TutorialDTFood::HideHiglightedCircle() {
    auto controller = TutorialController::instance;
    if (!controller || !controller->IsHighlightCircleMode()) return;
    TutorialController::HideHighlightCircles(highligtedCircleObjList);
}
