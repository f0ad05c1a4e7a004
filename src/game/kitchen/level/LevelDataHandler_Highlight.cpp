// The presentation of a failed sub-goal: the fail banner, the kitchen object the goal was about lifted above the
// dimmed kitchen, the HUD panel of the goal with its pointer, and their return when the popup comes.
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Where each lifted picture drew before its first lift, so that the return puts a chair behind the counter or a
// canvas at its own order back there, not at the front of the default layer. A canvas the lift gave a HUD panel
// of its own goes again with the return.
struct KeptLook {
    std::string layer;
    int order = 0;
    bool overrideSorting = false;
    bool added = false;
};
std::map<Ref<Component>, KeptLook>& KeptLooks() {
    static std::map<Ref<Component>, KeptLook> kept;
    return kept;
}

template <class R>
void LiftRenderer(const Ref<R>& renderer, const std::string& layer, int order) {
    KeptLooks().try_emplace(Ref<Component>(renderer), KeptLook{renderer->sortingLayerName, renderer->sortingOrder});
    renderer->sortingLayerName = layer;
    renderer->sortingOrder = order;
}

// A canvas inside another draws in its parent's place unless it sorts on its own: lifted, it does.
void LiftCanvas(const Ref<Canvas>& canvas, const std::string& layer, int order, bool added) {
    KeptLooks().try_emplace(Ref<Component>(canvas),
                            KeptLook{canvas->sortingLayerName, canvas->sortingOrder, canvas->overrideSorting, added});
    canvas->sortingLayerName = layer;
    canvas->sortingOrder = order;
    if (!canvas->IsRootCanvas()) canvas->overrideSorting = true;
}

// A picture that was never lifted stays where it is.
template <class R>
void Return(const Ref<R>& renderer) {
    auto kept = KeptLooks().find(Ref<Component>(renderer));
    if (kept == KeptLooks().end()) return;
    renderer->sortingLayerName = kept->second.layer;
    renderer->sortingOrder = kept->second.order;
    if constexpr (std::is_same_v<R, Canvas>) {
        renderer->overrideSorting = kept->second.overrideSorting;
        if (kept->second.added) DestroyImmediate(Ref<Component>(renderer));
    }
    KeptLooks().erase(kept);
}

void Lift(const Ref<Object>& object, const std::string& layer, int order, bool raiseCanvases) {
    if (!object) return;
    std::erase_if(KeptLooks(), [](const auto& entry) { return !entry.first; });
    for (auto& sprite : object->GetComponentsInChildren<SpriteRenderer>())
        LiftRenderer(sprite, layer, order);
    // A HUD panel's images draw in the place of the screen's canvas: the panel gets a canvas of its own, so that it
    // stands above the dim with the rest.
    Ref<Canvas> added;
    if (object->GetComponent<RectTransform>() && !object->GetComponent<Canvas>() &&
        object->GetComponentInParent<Canvas>())
        added = object->AddComponent<Canvas>();
    for (auto& canvas : object->GetComponentsInChildren<Canvas>())
        LiftCanvas(canvas, layer, raiseCanvases ? canvas->sortingOrder + order : order, canvas == added);
    for (auto& skeleton : object->GetComponentsInChildren<SkeletonRenderer>())
        LiftRenderer(skeleton, layer, order);
}

// The objects the fail lifted, with their orders, each marked while a popup over the fail's popup has put it back.
struct LiftedRoot {
    Ref<Object> object;
    int order = 0;
    bool covered = false;
};
std::vector<LiftedRoot>& LiftedRoots() {
    static std::vector<LiftedRoot> roots;
    return roots;
}

void Lower(const Ref<Object>& object) {
    if (!object) return;
    for (auto& sprite : object->GetComponentsInChildren<SpriteRenderer>(true))
        Return(sprite);
    for (auto& canvas : object->GetComponentsInChildren<Canvas>(true))
        Return(canvas);
    for (auto& skeleton : object->GetComponentsInChildren<SkeletonRenderer>(true))
        Return(skeleton);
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
    if (!object) return;
    auto& roots = LiftedRoots();
    std::erase_if(roots, [&](const LiftedRoot& root) { return !root.object || root.object == object; });
    roots.push_back({object, upIndex});
    Lift(object, "Tutorial", upIndex, true);
}

void LevelDataHandler::UnHighLightLevelFailObject(const Ref<Object>& object) {
    if (!object) return;
    std::erase_if(LiftedRoots(), [&](const LiftedRoot& root) { return !root.object || root.object == object; });
    Lower(object);
}

void LevelDataHandler::CoverLevelFailHighlights(bool covered) {
    auto& roots = LiftedRoots();
    std::erase_if(roots, [](const LiftedRoot& root) { return !root.object; });
    for (auto& root : roots) {
        if (root.covered == covered) continue;
        root.covered = covered;
        if (covered)
            Lower(root.object);
        else
            Lift(root.object, "Tutorial", root.order, true);
    }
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
