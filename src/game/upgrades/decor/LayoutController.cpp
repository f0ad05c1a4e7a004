/*
 * Picks wall and floor entries by id and puts their textures on the restaurant's surfaces, at once
 * or through a wipe. ChangeWall and ChangeFloor both end in Change, which removes an earlier wipe
 * before starting the next. While a wipe runs the surface keeps its old sprite; the completion
 * callback writes the new one and destroys the wipe object. TiledSprite stands apart and builds a
 * row of sprite copies under its own object.
 */
#include "game/upgrades/decor/LayoutController.h"

#include "engine/assets/SceneLoader.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/InventoryHandler.h"

#include <cmath>

REGISTER(RestaurantView::LayoutController)
REGISTER(RestaurantView::WallFloorAnimationHandler)
REGISTER(RestaurantView::TiledSprite)

namespace RestaurantView {

// The last of duplicate ids wins. The pointer leads into prefabList, so it holds only while that
// list is unchanged.
const PrefabListContainer* TiledSpritesList::GetPrefabWithID(const std::string& id) const {
    const PrefabListContainer* found = nullptr;
    for (const auto& entry : prefabList)
        if (entry._id == id) found = &entry;
    return found;
}

// ---- The wipe ----

void WallFloorAnimationHandler::PerformAnimation(const std::string& oldTex, const std::string& newTex,
                                                 std::function<void()> onComplete, const Ref<Object>& surface) {
    // The new texture comes first and is the one wiped, drawn above the old: on a surface at
    // sorting order 5 they get 7 and 6.
    const std::string textures[2] = {newTex, oldTex};
    Ref<SpriteRenderer> shape = surface ? surface->GetComponent<SpriteRenderer>() : Ref<SpriteRenderer>();
    for (int i = 0; i < animatedMaterials.Count() && i < 2; ++i) {
        const auto& renderer = animatedMaterials[i];
        if (!renderer) continue;
        renderer->sprite = textures[i];
        if (shape) {
            renderer->drawMode = shape->drawMode;
            renderer->size = shape->size;
            renderer->sortingOrder = shape->sortingOrder + (i == 0 ? 2 : 1);
        }
        renderer->wiped = i == 0;
    }
    SetProgress(animationStart_Value);
    StartRoutine(StartAnimate(std::move(onComplete)));
    // With two renderers the second draws the old texture, so the surface is hidden; with fewer it
    // stays visible as the old picture.
    if (surface) surface->SetActive(animatedMaterials.Count() < 2);
}

void WallFloorAnimationHandler::SetProgress(float progress) {
    if (!animatedMaterials.empty() && animatedMaterials[0])
        animatedMaterials[0]->wipeProgress = std::clamp(ShownPart(progress), 0.0f, 1.0f);
}

// Goes down in steps of 0.1, waiting changeSpeed seconds after each, and never draws the end
// value: from 0.5 to 0.25 it shows 0.5, 0.4 and 0.3, then calls back.
Routine WallFloorAnimationHandler::StartAnimate(std::function<void()> callback) {
    float progress = animationStart_Value;
    if (progress > animationEnd_Value) {
        do {
            SetProgress(progress);
            co_await WaitSeconds(changeSpeed);
            progress -= 0.1f;
        } while (progress > animationEnd_Value);
    }
    if (callback) callback();
}

// ---- The layout ----

Ref<LayoutController> LayoutController::Current() {
    return FindObjectOfType<LayoutController>();
}

// The id "NULL" asks for the first entry. An unknown id also falls back to it, after a log if
// missingLog is given; an empty list yields a blank container.
PrefabListContainer LayoutController::Pick(const TiledSpritesList& list, const std::string& id,
                                           const char* missingLog) {
    const PrefabListContainer* entry = nullptr;
    if (id == "NULL")
        entry = list.prefabList.empty() ? nullptr : &list.prefabList[0];
    else
        entry = list.GetPrefabWithID(id);
    if (!entry) {
        if (missingLog) QelDebug::Log(missingLog + id);
        entry = list.prefabList.empty() ? nullptr : &list.prefabList[0];
    }
    return entry ? *entry : PrefabListContainer{};
}

// Sets the sprites directly, without a wipe. With no provider or selection record, both surfaces
// get their first entry.
void LayoutController::InitRestaurantLayout() {
    auto* facade = DataProvider::instance.TryGet();
    std::string floorId = facade && facade->selectionData
                              ? facade->selectionData->GetSelectedItem(INVENTORYTYPE::FLOOR, 0)
                              : std::string("NULL");
    std::string wallId = facade && facade->selectionData
                             ? facade->selectionData->GetSelectedItem(INVENTORYTYPE::WALL, 0)
                             : std::string("NULL");
    floorData = Pick(cuisineAvailableFloorsList, floorId, "Floor data not found for id : ");
    wallData = Pick(cuisineAvailableWallsList, wallId, "Wall data not found for id : ");
    if (floorMat) floorMat->sprite = floorData._tex;
    if (wallMat) wallMat->sprite = wallData._tex;
}

void LayoutController::ChangeWall(const std::string& wallID, bool playAnim) {
    ChangeWall(Pick(cuisineAvailableWallsList, wallID, "Wall data not found for id : "), playAnim);
}

void LayoutController::ChangeFloor(const std::string& floorID, bool playAnim) {
    ChangeFloor(Pick(cuisineAvailableFloorsList, floorID, "Floor data not found for id : "), playAnim);
}

void LayoutController::ChangeWall(const PrefabListContainer& newWall, bool playAnim) {
    Change(Wall(), newWall, playAnim);
}

void LayoutController::ChangeFloor(const PrefabListContainer& newFloor, bool playAnim) {
    Change(Floor(), newFloor, playAnim);
}

void LayoutController::Change(Surface surface, const PrefabListContainer& entry, bool playAnim) {
    if (!surface.material) return;
    Ref<Object> shown(&surface.material->object());
    // An earlier wipe may have hidden the surface, so it is shown again before that wipe is
    // destroyed.
    shown->SetActive(true);
    surface.data = entry;
    if (surface.animation) {
        DestroyImmediate(surface.animation);
        surface.animation = {};
    }
    // Still the old sprite if a wipe was interrupted: after a cut-short change from A to B, a
    // change to C wipes from A, and one back to A needs no wipe.
    std::string current = surface.material->sprite;
    if (playAnim && current != entry._tex && !surface.animPrefab.empty()) {
        auto animation = SceneLoader::Instantiate(surface.animPrefab, surface.animParent);
        auto handler =
            animation ? animation->GetComponent<WallFloorAnimationHandler>() : Ref<WallFloorAnimationHandler>();
        if (handler) {
            surface.animation = animation;
            Ref<SpriteRenderer> material = surface.material;
            Ref<Object> object = animation;
            std::string texture = entry._tex;
            // The callback can run after this call has returned, so it holds copies and checks
            // each handle before use.
            handler->PerformAnimation(
                current, texture,
                [material, object, shown, texture] {
                    if (material) material->sprite = texture;
                    if (object) DestroyImmediate(object);
                    if (shown) shown->SetActive(true);
                },
                shown);
            return;
        }
        if (animation) DestroyImmediate(animation);
    }
    surface.material->sprite = entry._tex;
}

// ---- Tiled copies ----

void TiledSprite::CreateChildObjects() {
    if (targetSprite.empty()) return;
    if (!childObjectsList.empty()) RemoveChildObjects();
    auto self = Ref<Object>(&object());
    float width = 0;
    {
        // A throwaway child measures the sprite's width for the spacing below; it is not in
        // childObjectsList, so it is destroyed here.
        auto probe = Object::Create("Probe", self);
        auto renderer = probe->AddComponent<SpriteRenderer>();
        renderer->sprite = targetSprite;
        width = renderer->LocalBounds().width;
        DestroyImmediate(probe);
    }
    Vec3 origin = transform().Position();
    for (int b = 0; b < XTile; ++b) {
        auto child = Object::Create("Child" + std::to_string(b));
        auto renderer = child->AddComponent<SpriteRenderer>();
        renderer->sortingOrder = orderInLayer;
        renderer->sprite = targetSprite;
        // Copies run from this object's own position: origin x 2, width 1.5 and XTile 3 give 2,
        // 3.5 and 5.
        child->transform().SetPosition({origin.x + width * b, origin.y, origin.z});
        child->SetParent(self, true);
        childObjectsList.Add(child);
    }
}

void TiledSprite::RemoveChildObjects() {
    for (const auto& child : childObjectsList)
        if (child) DestroyImmediate(child);
    childObjectsList = {};
}

} // namespace RestaurantView
