#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "engine/scene/Object.h"
#include "game/kitchen/customers/CharacterTransform.h"
#include "game/kitchen/customers/CustomerTypeData.h"
#include "game/kitchen/stations/StationEnums.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>

class ABaseStation;
class ContainerControl;
class ParticleSystem;
class PlayerAnimControl;
class SkeletonAnimation;
class StationControl;

/// One walk the chef is asked to make: the candidate spots and whom to tell on arrival.
struct MoveData {
    List<Ref<Object>> waypoint;
    /// Told `OnThisStationReached` when the chef arrives; none for the chef's own walks.
    Ref<ABaseStation> observer;
};

/// One multi-step order on show: its recipe without blanks and the recipe's steps.
struct CurrentOrders {
    std::string recipe;
    List<std::string> steps;
    explicit CurrentOrders(std::string_view text);
};

/// The player chef in a kitchen level: walks to one tapped place at a time in tap order, carries food in its
/// hands and answers which hand each interaction uses.
class PlayerMovementController : public Component {
public:
    CharacterTransform characterTransform;
    std::deque<MoveData> moveQue;
    std::deque<MoveData> newDestination;
    List<Ref<Object>> defaultDestination;
    List<Ref<Object>> levelOneDestination;
    bool isMovingCompleted = true;
    std::optional<MoveData> currentActiveMoveData;
    List<Ref<ContainerControl>> containers;
    Ref<Object> characterShadow;
    float thresholdY = -4.5f;
    float minZ = -0.015f;
    float maxZ = -0.09f;
    Ref<PlayerAnimControl> playerAnimControl;
    Ref<Object> plates;
    Ref<ParticleSystem> superShoeVFX;
    List<Ref<ParticleSystem>> allShoePS;
    Event<> isAnyHandGotEmpty;
    int containerIndex = 0;
    List<CurrentOrders> orders;
    bool isPLayerMoving = false;
    bool lastToggledTo = false;
    /// Scene values of the path mover.
    Ref<PolygonCollider2D> walkableArea, obstacleArea, boundaryArea;
    float speed = 1;
    float stoppingDistance = 0.1f;

    /// Queues a walk; the request's observer (a station, slot or seat) is told on arrival.
    void AddDestination(MoveData data);
    void MoveToPosition(const List<Ref<Object>>& waypoints);
    void MoveToDefaultPosition();
    void MoveToLevelOnePosition();
    void Stop();

    void AddOrder(const std::string& recipe, CustomerType customerType);
    void RemoveOrder(const std::string& recipe, CustomerType customerType);

    bool IsBothHandEmpty() const;
    bool IsAnyOneHandEmpty() const;
    bool IsAllHandFull() const;
    bool IsOneHandFull() const;
    Ref<ContainerControl> GetEmptyContainer();
    Ref<ContainerControl> GetFullContainer() const;
    Ref<ContainerControl> GetBurnFood() const;
    Ref<ContainerControl> GetLowCostFood() const;
    Ref<ContainerControl> GetFullContainerForStorage();
    Ref<ContainerControl> GetContainerForSwapItem();
    Ref<ContainerControl> GerOrderPriorityContainer(const StationControl& station) const;

    void ShowTray();
    void HideTray();
    void RegisterPlayerAnyHandGotEmpty(Delegate<> listener) { isAnyHandGotEmpty.Add(std::move(listener)); }
    void UnRegisterPlayerAnyHandGotEmpty(const Delegate<>& listener) { isAnyHandGotEmpty.Remove(listener); }

    void SetSuperShoePowerup();
    void ResetPlayer();
    void Pause();
    void Resume();
    void SetPlayerOnZ();
    Vec3 FindNearestWayPoint(const List<Ref<Object>>& waypoints) const;

    /// The end-of-frame step: takes the next request when idle, picks the animation by the hands.
    void EndOfFrameStep();
    void OnDestinationReached();
    void OnDestinationInvalid();
    Directions GetHandDirection() const;
    void SetHandDirection();
    void SetHandDirectionForWalk();
    void GetDirection(Vec2 direction);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void ToggleShoeParticles(bool walking);
    void FaceTo(float sign);

public:
    AUTHORED(PlayerMovementController, defaultDestination, levelOneDestination, containers, characterShadow, thresholdY,
             minZ, maxZ, plates, superShoeVFX, walkableArea, obstacleArea, boundaryArea, speed, stoppingDistance)
};

/// The chef's skeleton: its two looks, the idle, walking and reaction animations.
class PlayerAnimControl : public Component {
public:
    std::string femaleSkeletonAsset;
    std::string maleSkeletonAsset;
    Ref<SkeletonAnimation> animation;
    Ref<Object> playerShadow;
    Ref<PlayerMovementController> playerMovementController;
    std::string idleAnim = "idle", idleLeftHandAnim = "idle_left", idleRightHandAnim = "idle_right",
                idleBothHandAnim = "idle_both", walk = "walk", leftHandWalkAnim = "walk_left",
                rightHandWalkAnim = "walk_right", bothHandWalkAnim = "walk_both", elatedAnim = "happy", sadAnim = "sad";
    bool playingOneShotAnimation = false;
    std::function<void()> OnAnimationCompletedCallback;

    void PlayLoopAnim(const std::string& name, float speed);
    void PlayAnim(const std::string& name, float speed);
    void CompleteAnimation();
    void PlayerDefaultDirection();
    std::string CurrentAnimation() const;

protected:
    void Start() override;

public:
    AUTHORED(PlayerAnimControl, femaleSkeletonAsset, maleSkeletonAsset, animation, playerShadow, idleAnim,
             idleLeftHandAnim, idleRightHandAnim, idleBothHandAnim, walk, leftHandWalkAnim, rightHandWalkAnim,
             bothHandWalkAnim, elatedAnim, sadAnim)
};
