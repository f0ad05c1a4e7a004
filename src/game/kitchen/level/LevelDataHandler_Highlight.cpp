// The presentation of a failed sub-goal: the fail banner, the kitchen object the goal was about lifted above the
// dimmed kitchen, the HUD panel of the goal with its pointer, and their return when the popup comes.
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/customers/PlayerMovementController.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/level/ui/KitchenScreenController.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/StationsHandler.h"
#include "game/kitchen/stations/food/ContainerControl.h"
#include "game/kitchen/stations/food/Food.h"
#include "game/ui/levelscreens/SubGoalPatchController.h"

#include <exception>

namespace {

void Lift(const Ref<Object>& object, const std::string& layer, int order, bool raiseCanvases, bool inactiveSprites) {
    if (!object) return;
    for (auto& sprite : object->GetComponentsInChildren<SpriteRenderer>(inactiveSprites)) {
        sprite->sortingLayerName = layer;
        sprite->sortingOrder = order;
    }
    for (auto& canvas : object->GetComponentsInChildren<Canvas>()) {
        canvas->sortingLayerName = layer;
        canvas->sortingOrder = raiseCanvases ? canvas->sortingOrder + order : order;
    }
    for (auto& skeleton : object->GetComponentsInChildren<SkeletonRenderer>()) {
        skeleton->sortingLayerName = layer;
        skeleton->sortingOrder = order;
    }
}

Ref<Object> TrashStation() {
    auto manager = GameManager::instance;
    if (!manager || !manager->stationsHandler) return {};
    for (auto& station : manager->stationsHandler->stationControls)
        if (station && station->stationData.station == Stations::Station15) return station->ObjectRef();
    return {};
}

} // namespace

void LevelDataHandler::SubGoalFailHighLightObject(const Ref<Object>& object, int upIndex) {
    Lift(object, "Tutorial", upIndex, true, false);
}

void LevelDataHandler::UnHighLightLevelFailObject(const Ref<Object>& object) {
    Lift(object, "Default", 0, false, true);
}

void LevelDataHandler::HighlightForSubGoalFailObject(GOALTYPE kind) {
    highlightedFailObject = {};
    auto patch = SubGoalPatchController::instance;
    Ref<Object> target;
    switch (kind) {
    case GOALTYPE::TRASH: target = TrashStation(); break;
    case GOALTYPE::BURNEDITEMS: target = BurnedStationObject; break;
    case GOALTYPE::ANGRYCUSTOMERS:
    case GOALTYPE::ANGRYTHREASHOLD:
    case GOALTYPE::CUSTOMERSEXITED: target = customerAngryObject; break;
    default: break;
    }
    if (patch) patch->Show(kind);
    if (!target) return;
    if (kind == GOALTYPE::ANGRYCUSTOMERS || kind == GOALTYPE::ANGRYTHREASHOLD) {
        ShowCutOffMask(target);
    } else if (kind != GOALTYPE::CUSTOMERSEXITED) {
        SubGoalFailHighLightObject(target, 3);
        highlightedFailObject = target;
    }
}

void LevelDataHandler::ShowCutOffMask(const Ref<Object>& customer) {
    auto patch = SubGoalPatchController::instance;
    if (!patch || !patch->_cutoffMask || !customer) return;
    try {
        auto seat = customer->GetComponent<CustomerControl>();
        bool fromLeft = seat && seat->customerSpawnPoint && seat->customerSpawnPoint->transform().Position().x < 0;
        Vec3 at = customer->transform().Position() + (fromLeft ? Vec3{-4.5f, 1.5f, 0} : Vec3{2.0f, 1.25f, 0});
        patch->_cutoffMask->transform().SetPosition(at);
        patch->_cutoffMask->SetActive(true);
    } catch (const std::exception&) {
        QelDebug::Log("Exception on showing cutoff mask");
    }
}

void LevelDataHandler::HighlightSubGoalHUDObject(GOALTYPE kind) {
    auto hud = FindObjectOfType<KitchenScreenController>();
    if (!hud || !currentLoadedLevel || kind == GOALTYPE::NA) return;
    auto lift = [](const Ref<Object>& panel, const Ref<Object>& pointer) {
        SubGoalFailHighLightObject(panel, 0);
        if (pointer) pointer->SetActive(true);
        SubGoalFailHighLightObject(pointer, 3);
    };
    if (kind == currentLoadedLevel->subTarget)
        lift(hud->SubGoalObject, hud->SubGoalFailPointer);
    else if (kind == currentLoadedLevel->tertiaryTarget)
        lift(hud->TertiaryGoalObject, hud->TertiaryGoalFailPointer);
}

void LevelDataHandler::ResetLevelFailHighlights() {
    UnHighLightLevelFailObject(highlightedFailObject);
    highlightedFailObject = {};
    if (playerMovementController)
        if (auto hand = playerMovementController->GetBurnFood(); hand && hand->food)
            UnHighLightLevelFailObject(hand->food->ObjectRef());
    if (auto patch = SubGoalPatchController::instance) {
        patch->Hide();
        if (patch->_patchImage) patch->_patchImage->object().SetActive(true);
    }
}
