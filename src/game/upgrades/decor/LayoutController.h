#pragma once
#include "engine/scene/Object.h"

#include <functional>
#include <string>

class SpriteRenderer;

namespace RestaurantView {

/// One wall or floor of a restaurant: the decor item's id and the picture that covers the surface.
struct PrefabListContainer {
    std::string _id;
    std::string _tex;

    RECORD(PrefabListContainer, _id, _tex)
};

/// The walls or the floors a restaurant offers.
struct TiledSpritesList {
    List<PrefabListContainer> prefabList;

    /// The last entry with the id, or none.
    const PrefabListContainer* GetPrefabWithID(const std::string& id) const;

    RECORD(TiledSpritesList, prefabList)
};

/// The wipe from the old look of a wall or floor to the new one: the first renderer shows the new picture and
/// uncovers it step by step, the second (when there is one) keeps the old picture beneath.
class WallFloorAnimationHandler : public Component {
public:
    float animationStart_Value = 1;
    float animationEnd_Value = 0;
    List<Ref<SpriteRenderer>> animatedMaterials;
    float changeSpeed = 0.001f;

    void PerformAnimation(const std::string& oldTex, const std::string& newTex, std::function<void()> onComplete,
                          const Ref<Object>& surface);
    /// The renderers' shown part for a progress value: the wipe runs the progress down from start to end.
    static float ShownPart(float progress) { return 1 - progress; }

    AUTHORED(WallFloorAnimationHandler, animationStart_Value, animationEnd_Value, animatedMaterials, changeSpeed)

private:
    Routine StartAnimate(std::function<void()> callback);
    void SetProgress(float progress);
};

/// Lays out the restaurant's selected wall and floor and swaps them when the player applies another, at once or
/// with a wipe.
class LayoutController : public Component {
public:
    PrefabListContainer wallData;
    PrefabListContainer floorData;
    TiledSpritesList cuisineAvailableWallsList;
    TiledSpritesList cuisineAvailableFloorsList;
    Ref<Object> floorAnimParent;
    Ref<Object> wallAnimParent;
    Ref<SpriteRenderer> wallMat;
    Ref<SpriteRenderer> floorMat;
    std::string wallAnimPrefab;
    std::string floorAnimPrefab;
    Ref<Object> wallAnimationObject;
    Ref<Object> floorAnimationObject;

    /// The layout of the loaded game scene; none outside it.
    static Ref<LayoutController> Current();

    void InitRestaurantLayout();
    /// An id the list lacks shows the list's first entry, as at set-up.
    void ChangeWall(const std::string& wallID, bool playAnim);
    void ChangeFloor(const std::string& floorID, bool playAnim);
    void ChangeWall(const PrefabListContainer& newWall, bool playAnim);
    void ChangeFloor(const PrefabListContainer& newFloor, bool playAnim);
    const TiledSpritesList& GetCuisineFloorData() const { return cuisineAvailableFloorsList; }
    const TiledSpritesList& GetCuisineWallsData() const { return cuisineAvailableWallsList; }

    AUTHORED(LayoutController, cuisineAvailableWallsList, cuisineAvailableFloorsList, floorAnimParent, wallAnimParent,
             wallMat, floorMat, wallAnimPrefab, floorAnimPrefab)
    FIELD_MARKS(LayoutController, Required(wallMat), Required(floorMat))

private:
    struct Surface {
        PrefabListContainer& data;
        Ref<SpriteRenderer>& material;
        Ref<Object>& animParent;
        std::string& animPrefab;
        Ref<Object>& animation;
    };
    Surface Wall() { return {wallData, wallMat, wallAnimParent, wallAnimPrefab, wallAnimationObject}; }
    Surface Floor() { return {floorData, floorMat, floorAnimParent, floorAnimPrefab, floorAnimationObject}; }
    void Change(Surface surface, const PrefabListContainer& entry, bool playAnim);
    static PrefabListContainer Pick(const TiledSpritesList& list, const std::string& id, const char* missingLog);
};

/// Repeats a sprite in a row of copies, `XTile` of them (a fraction makes one more).
class TiledSprite : public Component {
public:
    int pivot = 0;
    float XTile = 10;
    float yTile = 1;
    std::string targetSprite;
    int orderInLayer = 0;
    List<Ref<Object>> childObjectsList;

    void CreateChildObjects();
    void RemoveChildObjects();

    AUTHORED(TiledSprite, pivot, XTile, yTile, targetSprite, orderInLayer)
    FIELD_MARKS(TiledSprite, Sprite(targetSprite))

protected:
    void Start() override { CreateChildObjects(); }
};

} // namespace RestaurantView
