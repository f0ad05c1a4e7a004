/*
 * Keeps the food of a slot and, for storage slots, trades it with the chef's hands. A tap passes
 * the game and tutorial checks and queues a walk; on arrival `OnThisStationReached` runs the
 * exchange and then tells its listeners. `food` and `containerStatus` describe the same thing and
 * must change together: `Hold` fills both, while `Release`, `ClearContainer` and
 * `SetContainerState` empty both. `Start` has to find the chef first, since without that reference
 * neither the walk nor the exchange happens.
 */
#include "game/kitchen/stations/food/ContainerControl.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/core/foundation/diagnostics/GameSceneClickHandle.h"
#include "game/core/persistence/DataProvider.h"
#include "game/events/EventManager.h"
#include "game/kitchen/customers/PlayerMovementController.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/stations/EventItemUpgradeData.h"
#include "game/kitchen/stations/StationSave.h"
#include "game/kitchen/stations/food/Food.h"
#include "game/tutorials/controller/TutorialController.h"

REGISTER(ContainerControl)
REGISTER(TrayControl)

void ContainerControl::Start() {
    playerMovementController = FindObjectOfType<PlayerMovementController>();
    if (stationButtonRef) stationButtonRef->RegisterCallback(Delegate<>(this, &ContainerControl::OnInputAccepted));
    HideCheckMark();
    SetContainerData();
    SetBaseStationData();
}

void ContainerControl::OnInputAccepted() {
    if (!isAcceptingInput || !GameManager::instance || !GameManager::instance->isGameStart) return;
    // Raised before the tutorial check, so its listeners also hear taps that the tutorial then
    // turns down. The check mark, the walk and `onStationInteracted` follow only for accepted
    // taps.
    inputAcceptedCallback(Ref<ABaseStation>(Ref(this)));
    if (auto tutorials = TutorialController::instance; tutorials && !tutorials->TutorialCondition()) return;
    CheckMark(true);
    if (playerMovementController)
        playerMovementController->AddDestination(MoveData{wayPoints, Ref<ABaseStation>(Ref(this))});
    onStationInteracted(ObjectRef());
}

void ContainerControl::OnThisStationReached() {
    HideCheckMark();
    if (type != StationType::StorageStation) return;
    // The exchange comes before the event, so listeners see the slot's new content. The event is
    // raised even when nothing could be exchanged.
    StorageStation();
    onStorageStationReached();
}

// `held` must not be empty. The previous holder is not told: its `food` still points here until
// the caller releases or refills it.
void ContainerControl::Hold(const Ref<Food>& held, FoodLocation location) {
    Ref<Object> anchor = stationContainer ? stationContainer : ObjectRef();
    held->ObjectRef()->SetParent(anchor, false);
    held->transform().localPosition = Vec3{};
    held->SetScale(location, 1);
    held->SetYOffset(location);
    held->FollowHolder();
    food = held;
    containerStatus = ContainerStatus::Full;
}

namespace {
// Only forgets the food, without destroying it, so it belongs after another slot has taken the
// food over. `ClearContainer` is the one that destroys.
void Release(const Ref<ContainerControl>& slot) {
    slot->food = {};
    slot->containerStatus = ContainerStatus::Empty;
}
} // namespace

void ContainerControl::Store(const Ref<Food>& stored) {
    Hold(stored, FoodLocation::Tray);
    stored->isOnSideTray = true;
    stored->isInPlayersHand = false;
    stored->_currentBaseStation = Ref<ABaseStation>(Ref(this));
    stored->isFresh = false;
}

// Leaves this slot's own `food` and status as they were, so the caller must follow with `Release`
// or `Store`. The food's current station becomes this storage slot, not the hand.
void ContainerControl::GiveTo(const Ref<ContainerControl>& hand) {
    Ref<Food> given = food;
    hand->Hold(given, FoodLocation::Hand);
    given->isOnSideTray = false;
    given->isInPlayersHand = true;
    given->_currentBaseStation = Ref<ABaseStation>(Ref(this));
}

// The slot's status and the number of full hands choose the case. With two hands: an empty slot
// takes a food from a hand; a full slot with zero or one full hand gives its food away; a full
// slot with both hands full swaps.
void ContainerControl::StorageStation() {
    auto& chef = playerMovementController;
    if (!chef) return;
    const auto& hands = chef->containers;
    int full = 0;
    for (const auto& hand : hands)
        if (hand && hand->containerStatus == ContainerStatus::Full) ++full;
    if (containerStatus == ContainerStatus::Empty) {
        auto hand = full == 1 ? chef->GetFullContainer() : chef->GetFullContainerForStorage();
        if (!hand || !hand->food) return;
        Store(hand->food);
        Release(hand);
        chef->HideTray();
        ItemPlacedOnStorage(food);
        return;
    }
    if (containerStatus != ContainerStatus::Full) return;
    if (full < hands.Count()) {
        auto hand = chef->GetEmptyContainer();
        if (!hand || !food) return;
        // Copied first because `Release` clears `food`, and the event still needs the item.
        Ref<Food> given = food;
        GiveTo(hand);
        Release(Ref(this));
        chef->ShowTray();
        ItemPickedFromStorage(given);
        return;
    }
    auto hand = chef->GetContainerForSwapItem();
    if (!hand || !hand->food || !food) return;
    // Both foods are saved before either move, as `GiveTo` overwrites the hand's reference and
    // `Store` the slot's. With A in the hand and B in the slot, the hand ends with B and the slot
    // with A; both stay full, so neither is released.
    Ref<Food> fromHand = hand->food;
    Ref<Food> fromSlot = food;
    GiveTo(hand);
    Store(fromHand);
    ItemPlacedOnStorage(fromHand);
    ItemPickedFromStorage(fromSlot);
}

void ContainerControl::SetContainerData() {
    if (!isStorage) return;
    if (EventManager::IsInsideEvent()) {
        // Inside an event the lock is worked out afresh on each call, and a missing table leaves
        // the slot locked. Opening takes both the unlock level and the tray's upgrade level: a
        // slot with `storageID` 2 stays shut at upgrade level 1 and can open at 2.
        isLocked = true;
        int level = DataProvider::instance ? DataProvider::instance->levelNumber() : EventManager::CurrentLevel();
        if (const auto* table = EventUpgradeTable())
            if (level >= table->GetEventItemUnlockLevel(trayName) &&
                table->GetEventItemUpgradeLevel(trayName, EventManager::CurrentLevel()) >= storageID)
                isLocked = false;
    } else if (SavedStationLevel(trayName, true) >= storageID) {
        isLocked = false;
    }
    if (isLocked) {
        if (stationButtonRef) stationButtonRef->interactable = false;
        if (stationSprite) stationSprite->SetEnabled(false);
    } else {
        isUpgraded = true;
        if (stationButtonRef) stationButtonRef->interactable = true;
        if (stationSprite) stationSprite->SetEnabled(true);
    }
}

void ContainerControl::SetBaseStationData() {
    baseStationData = stationData;
}

void ContainerControl::CheckMark(bool isEnabled) {
    if (!checkMarkImg) return;
    // `HideCheckMark` switches the whole object off, so it must be active again before enabling
    // the image can show anything.
    checkMarkImg->object().SetActive(true);
    checkMarkImg->SetEnabled(isEnabled);
}

void ContainerControl::HideCheckMark() {
    if (checkMarkImg) checkMarkImg->object().SetActive(false);
}

void ContainerControl::ClearContainer() {
    if (food) Destroy(food->ObjectRef());
    containerStatus = ContainerStatus::Empty;
    food = {};
}

void ContainerControl::SetContainerState() {
    // Goes by the scene hierarchy, not by `food`: while a food is still parented below, the state
    // is kept. Otherwise the reference is dropped and nothing is destroyed.
    if (GetComponentInChildren<Food>(true)) return;
    food = {};
    containerStatus = ContainerStatus::Empty;
}

void ContainerControl::PlayVFX(const Ref<ParticleSystem>& effect) {
    if (!effect) return;
    effect->object().SetActive(true);
    effect->Play();
}

void ContainerControl::ActiveVFXNew(const Ref<ParticleSystem>& effect, bool isEnable) {
    if (!effect) return;
    effect->object().SetActive(isEnable);
    effect->Play();
}

void ContainerHandler::FetchAndRemoveDuplicates() {
    // Emptied first, so repeated calls do not list a slot twice.
    containerControls.clear();
    for (auto& slot : FindObjectsOfType<ContainerControl>())
        containerControls.Add(slot);
}

void TrayControl::Start() {
    playerMovementController = FindObjectOfType<PlayerMovementController>();
}

void TrayControl::ClearTray() {
    // The food is destroyed while the reference still leads to it; clearing `food` first would
    // leave the object in the scene.
    if (food) Destroy(food->ObjectRef());
    trayStatus = TrayStatus::Empty;
    food = {};
}
