#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "base/Maths.h"
#include "engine/render/Color.h"
#include "engine/scene/Object.h"
#include "game/kitchen/stations/StationData.h"
#include "game/kitchen/stations/StationEnums.h"
#include "game/kitchen/stations/Stations.h"
#include "game/kitchen/stations/food/FoodData.h"

#include <functional>
#include <string>

class SpriteRenderer;
class SkeletonAnimation;
class Animator;
class ParticleSystem;
class ABaseStation;
class StationControl;

/// One item of food in the kitchen: its finished processes, state, value, identity and look. Made from the game
/// manager's food template; the holder (station, slot or hand) parents, sizes and offsets it.
class Food : public Component {
public:
    Shared<FoodData> foodData;
    FoodState foodStatus = FoodState::Raw;
    bool isFresh = true;
    StationType lastProcessType = StationType::None;
    int foodSpriteIndex = 0;
    std::string initialStep;
    Stations processes{};
    int foodIndex = 0;
    int foodLevel = 0;
    int myFoodId = 0;
    int earnCoin = 0;
    std::string foodID;
    std::string foodName;
    List<Ref<SpriteRenderer>> spriteRenderers;
    Ref<Object> spriteFood;
    List<Ref<SkeletonAnimation>> spineAnimation;
    Ref<Object> spineFood;
    List<StationLevelInfo> stationLevels;
    Ref<Animator> animator;
    Stations currentStation{};
    Ref<ABaseStation> _currentBaseStation;
    StationType currentStationType = StationType::None;
    /// The template's order, the one the food draws at off a station; -1 until the food first takes its place.
    int heldOrder = -1;
    bool isOnSideTray = false;
    bool isInPlayersHand = false;
    Ref<StationControl> stationControl;
    Vec3 defaultScale{};
    Ref<ParticleSystem> readyFoodVFX;
    Color ProcessingParticleSystemColor = Color::White();
    List<std::string> steps;
    std::string foodSteps;
    std::string foodProcessStateStart;
    std::string foodProcessStateEnd;
    ScaleOverrides _scaleOverrides;
    PositionOverrides positionOffsets;
    Ref<ParticleSystem> dtHighlightGlowVFX;
    Ref<ParticleSystem> dtHighlightRippleVFX;

    void DisableFood();
    void InitialiseFood();
    void Redraw(bool ifOnStation);
    void UpdateFoodSprites(const Ref<StationControl>& station, bool ifOnStation, bool reduceAnimationTime);
    void GetFood(bool ifOnStation, bool reduceAnimationTime);
    void ApplySprites(int entryIndex, bool ifOnStation, bool reduceAnimationTime);
    void EnableFood(int layerIndex, const std::string& sprite, const std::string& skeletonData,
                    const std::string& animationName, float animationTime);
    void BurnFood();
    void SetScale(FoodLocation location, float baseScale);
    void SetYOffset(FoodLocation location);
    void ResetFoodScale();
    void SetOrderInLayer(int order);
    /// Draws the food at the order of the place that holds it: on a station just above the station's own pictures
    /// and below the people who stand in front of it; in a hand, a slot or anywhere else at the template's order.
    void FollowHolder();
    /// The food level of the first registered station with this bit; 0 when none.
    static int GetFoodLevel(Stations bit);
    /// The cook time of the first registered station with this bit at its saved level; 0 when none.
    float GetStationProcessTime(Stations bit) const;
    int GetCost() const { return earnCoin; }
    void AddCoin(int coins) { earnCoin += coins; }
    void SetFoodLevel(const Ref<StationControl>& station);
    void PlayFoodAnim(const std::string& triggerName, std::function<void()> callback = {});
    void PlayFoodVFX(const Ref<ParticleSystem>& effect);
    void StopFoodVFX(const Ref<ParticleSystem>& effect);
    void ActiveVFXNew(const Ref<ParticleSystem>& effect, bool isEnable);
    void UpdateDrinkFoodSprite(const Ref<StationControl>& station);
    void GenerateFoodID() {}

protected:
    void Awake() override;

public:
    AUTHORED(Food, foodStatus, isFresh, spriteRenderers, spriteFood, spineAnimation, spineFood, animator, readyFoodVFX,
             dtHighlightGlowVFX, dtHighlightRippleVFX)
};
