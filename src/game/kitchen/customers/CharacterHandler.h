#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/kitchen/customers/CharacterTransform.h"
#include "game/kitchen/customers/CustomerData.h"
#include "game/kitchen/customers/KitchenContext.h"

#include <functional>
#include <memory>
#include <string>

class Label;
class SkeletonAnimation;
struct SkeletonTrackEntry;
class SpriteRenderer;

/// A straight walk that takes a fixed time of real time whatever its length.
class ConstantMovement : public Lifetime {
public:
    float TimeToReachDestination = 2;
    std::function<void(bool)> OnDestinationReached;
    Ref<Object> AgentTransform;
    Ref<Object> Destination;
    float LastFrameTime = 0;
    float TotalDistance = 0;
    RoutineSubscription idisposable;
    bool canPlayerMove = false;

    void SetDestination(const Ref<Object>& agent, const Ref<Object>& destination, float seconds,
                        std::function<void(bool)> reached);
    void StopMovement();
    void PauseMovement() { canPlayerMove = false; }
    void ResumeMovement() { canPlayerMove = true; }
    /// One step at the given real time since start-up.
    void Step(float now);

private:
    Routine UpdateLoop();
};

/// Animation, walking and visibility of every walking character other than the player chef.
class CharacterHandler : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    CharacterTransform characterTransform;
    bool useConstantSpeedForCharacter = false;
    CustomerData npcAestheticData;
    Ref<Object> npcShadowObject;
    Ref<Object> Canvas;
    Ref<Label> StartTime;
    Ref<Label> ReachTime;
    Ref<SkeletonAnimation> animation;
    std::string angry = "angry", defaultIdle = "idle", elated = "happy", happy = "happy", idle = "idle",
                pissedOff = "angry", sad = "sad", sitting = "sit", walk = "walk", dance = "happy";
    float animationPlaySpeed = 1;
    Ref<Object> backTrans, midTrans, frontTrans;
    std::shared_ptr<ConstantMovement> _ConstantMovement; // NOLINT(bugprone-reserved-identifier): the design's name
    std::function<void()> lastCallback;
    /// The rig's listener for an animation's end, one for the life of the character, so that setting the callbacks
    /// again (each level's reset) leaves one.
    Delegate<const SkeletonTrackEntry&> animationCompleted;
    bool playingOneShotAnimation = false;
    List<std::string> loopList;
    int animIndex = -1;

    void PlayAnim(const std::string& name, float speed, bool loop, std::function<void()> callback, bool flip);
    void PlayOneShotAnim(const std::string& name, float speed);
    void LoopAnimations(const List<std::string>& names, float speed, int startFrame, float timeFactor);
    void SetCallbacks();
    void OnAnimationCompleteCallback();
    void PauseAnimation();
    void ResumeAnimation();

    void SetDestination(const Ref<Object>& waypoint);
    void SetDestination(const Ref<Object>& waypoint, std::function<void(bool)> callback);
    void SetNearestDestination(const List<Ref<Object>>& waypoints, std::function<void()> reached);
    void StopMovement();
    void PauseMovement();
    void ResumeMovement();

    void HideCharacter();
    void ShowCharacter();
    void SetShadowVisibility(bool visible);
    void OnDestinationReachedDestroy();
    void SetDevCanvas(bool visible);
    void SetStartTime(float seconds);
    void SetReachTime(float seconds);
    /// Shows the rig's face of that mood ("happy", "worried", "cross", "delighted"); moods change only the face.
    void SetFace(const std::string& face);
    /// The name of the animation on track 0, empty when none plays.
    std::string CurrentAnimation() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ConstantMovement& Constant();
    void NextInCycle();

public:
    AUTHORED(CharacterHandler, spriteRenderer, useConstantSpeedForCharacter, npcAestheticData, npcShadowObject, Canvas,
             StartTime, ReachTime, animation, angry, defaultIdle, elated, happy, idle, pissedOff, sad, sitting, walk,
             dance, animationPlaySpeed, backTrans, midTrans, frontTrans)
    OPERATIONS(CharacterHandler, HideCharacter, ShowCharacter, OnDestinationReachedDestroy)
};
