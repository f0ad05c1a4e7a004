#include "game/kitchen/stations/food/ContainerControl.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/core/foundation/diagnostics/GameSceneClickHandle.h"
#include "game/core/persistence/DataProvider.h"
#include "game/events/EventManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/stations/StationSave.h"
#include "game/kitchen/stations/food/Food.h"

REGISTER(ContainerControl)
REGISTER(TrayControl)

void ContainerControl::Start() {
    // TODO(kitchen-customers): playerMovementController = FindObjectOfType<PlayerMovementController>().
    if (stationButtonRef) stationButtonRef->RegisterCallback(Delegate<>(this, &ContainerControl::OnInputAccepted));
    HideCheckMark();
    SetContainerData();
    SetBaseStationData();
}

void ContainerControl::OnInputAccepted() {
    if (!isAcceptingInput || !GameManager::instance || !GameManager::instance->isGameStart) return;
    inputAcceptedCallback(Ref<ABaseStation>(Ref(this)));
    // TODO(tutorials): stop here while TutorialController.TutorialCondition is false.
    CheckMark(true);
    // TODO(kitchen-customers): PlayerMovementController.AddDestination(MoveData{wayPoints, this}).
    onStationInteracted(ObjectRef());
}

void ContainerControl::OnThisStationReached() {
    HideCheckMark();
    if (type != StationType::StorageStation) return;
    StorageStation();
    onStorageStationReached();
}

void ContainerControl::Hold(const Ref<Food>& held, FoodLocation location) {
    Ref<Object> anchor = stationContainer ? stationContainer : ObjectRef();
    held->ObjectRef()->SetParent(anchor, false);
    held->transform().localPosition = Vec3{};
    held->SetScale(location, 1);
    held->SetYOffset(location);
    food = held;
    containerStatus = ContainerStatus::Full;
}

void ContainerControl::StorageStation() {
    // TODO(kitchen-customers): the exchange picks hands through PlayerMovementController (GetFullContainer,
    // GetFullContainerForStorage, GetEmptyContainer, GetContainerForSwapItem) and refreshes its trays.
}

void ContainerControl::SetContainerData() {
    if (!isStorage) return;
    if (EventManager::IsInsideEvent()) {
        isLocked = true;
        // TODO(live-events): unlock from the event's item upgrade table.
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
    containerControls.clear();
    for (auto& slot : FindObjectsOfType<ContainerControl>())
        containerControls.Add(slot);
}

void TrayControl::Start() {
    // TODO(kitchen-customers): playerMovementController = FindObjectOfType<PlayerMovementController>().
}

void TrayControl::ClearTray() {
    if (food) Destroy(food->ObjectRef());
    trayStatus = TrayStatus::Empty;
    food = {};
}
