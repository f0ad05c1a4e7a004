/*
 * Drives a character's animation, walking and visibility, and implements the fixed-time walk that
 * can replace the path walk. SetDestination and StopMovement choose between the two walks by
 * useConstantSpeedForCharacter. The animation calls share one lastCallback: PlayAnim and
 * LoopAnimations store what comes next, and the rig's completion event, hooked up by SetCallbacks,
 * runs it. A one-shot raises a flag that turns PlayAnim and LoopAnimations away until that event
 * lowers it.
 */
#include "game/kitchen/customers/CharacterHandler.h"

#include "base/Random.h"
#include "base/Text.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/skeleton/SkeletonState.h"
#include "engine/core/Time.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/kitchen/customers/KitchenContext.h"

#include <algorithm>

REGISTER(CharacterHandler)

void ConstantMovement::SetDestination(const Ref<Object>& agent, const Ref<Object>& destination, float seconds,
                                      std::function<void(bool)> reached) {
    // Starts the clock at this call; otherwise the first step would count all the time since an
    // earlier walk and jump ahead.
    LastFrameTime = Time::RealtimeSinceStartup();
    TimeToReachDestination = seconds;
    // An empty callback leaves the one from the previous walk in place.
    if (reached) OnDestinationReached = std::move(reached);
    if (agent && destination) {
        AgentTransform = agent;
        Destination = destination;
        // Measured once, so the pace stays the same for the whole walk: 6 units in 2 seconds is 3
        // units a second.
        TotalDistance = (Destination->transform().Position() - AgentTransform->transform().Position()).Length();
    }
    canPlayerMove = true;
    idisposable.Dispose();
    try {
        idisposable = RunRoutine(UpdateLoop());
    } catch (const std::exception& failure) {
        QelDebug::Log(std::string("Exception: SetUpdateObservable Error ") + failure.what());
    }
}

// Ends the walk without running OnDestinationReached.
void ConstantMovement::StopMovement() {
    canPlayerMove = false;
    idisposable.Dispose();
    Destination = {};
}

Routine ConstantMovement::UpdateLoop() {
    for (;;) {
        co_await WaitFrame();
        Step(Time::RealtimeSinceStartup());
    }
}

void ConstantMovement::Step(float now) {
    if (Destination && AgentTransform && canPlayerMove) {
        Vec3 at = AgentTransform->transform().Position();
        Vec3 to = Destination->transform().Position();
        Vec3 gap = to - at;
        // The gap is squared, so arrival means closer than 0.1 units. Destination is emptied
        // before the callback, which may set the next one itself.
        if (gap.x * gap.x + gap.y * gap.y + gap.z * gap.z < 0.01f) {
            Destination = {};
            if (OnDestinationReached) OnDestinationReached(true);
        } else if (TimeToReachDestination > 0) {
            // With 6 units in 2 seconds, a frame of 0.1 seconds moves 0.3 units. A step as long as
            // the remaining gap lands exactly on the target instead of passing it.
            float step = (now - LastFrameTime) * TotalDistance / TimeToReachDestination;
            float left = gap.Length();
            AgentTransform->transform().SetPosition(step >= left ? to : at + gap * (step / left));
        }
    }
    // Kept up to date while paused too, so that resuming does not cover the paused time in one
    // leap.
    LastFrameTime = now;
}

// The path walker moves this object, and throws when asked for a position before it is set.
void CharacterHandler::Awake() {
    characterTransform.player = ObjectRef();
}

void CharacterHandler::OnEnable() {
    characterTransform.Init();
}

void CharacterHandler::OnDisable() {
    characterTransform.Disable();
}

// Created on first use, so characters that only walk paths carry no fixed-time walker.
ConstantMovement& CharacterHandler::Constant() {
    if (!_ConstantMovement) {
        _ConstantMovement = std::make_shared<ConstantMovement>();
        _ConstantMovement->TimeToReachDestination = CustomerWalkTime();
    }
    return *_ConstantMovement;
}

void CharacterHandler::PlayAnim(const std::string& name, float speed, bool loop, std::function<void()> callback,
                                bool flip) {
    // During a one-shot the whole request is dropped, its callback included.
    if (playingOneShotAnimation) return;
    lastCallback = nullptr;
    if (animation) {
        animation->timeScale = speed;
        if (animation->Valid() && animation->HasAnimation(name)) animation->SetAnimation(0, name, loop);
        Vec3 scale = animation->transform().localScale;
        // The sign is put on the absolute value, so repeating a call does not turn the character
        // back: 0.5 flipped gives -0.5, and flipped again still -0.5.
        scale.x = flip ? -std::abs(scale.x) : std::abs(scale.x);
        animation->transform().localScale = scale;
    }
    // Stays stored after it has run, so every further end of an animation runs it again until
    // another call replaces it.
    lastCallback = std::move(callback);
}

// Leaves lastCallback alone: when the one-shot ends, the callback stored before it runs, which is
// how an interrupted LoopAnimations cycle carries on.
void CharacterHandler::PlayOneShotAnim(const std::string& name, float speed) {
    playingOneShotAnimation = true;
    if (!animation) return;
    animation->timeScale = speed;
    if (animation->Valid() && animation->HasAnimation(name)) animation->SetAnimation(0, name, false);
}

void CharacterHandler::LoopAnimations(const List<std::string>& names, float speed, int, float timeFactor) {
    if (playingOneShotAnimation) return;
    lastCallback = nullptr;
    loopList = names;
    // The inner max keeps the range from turning upside down: a timeFactor of 1.2 draws from 0.8
    // to 1.2, one of 0.5 gives 0.8.
    if (animation) animation->timeScale = speed * Random::Range(0.8f, std::max(0.8f, timeFactor));
    animIndex = -1;
    NextInCycle();
}

// Plays the list in turn, 0, 1, 2, 0 for three names. Each clip is started without looping because
// its end is what brings on the next.
void CharacterHandler::NextInCycle() {
    if (loopList.Count() == 0) return;
    animIndex = animIndex + 1 >= loopList.Count() ? 0 : animIndex + 1;
    if (animation && animation->Valid() && animation->HasAnimation(loopList[animIndex]))
        animation->SetAnimation(0, loopList[animIndex], false);
    lastCallback = [this] { NextInCycle(); };
}

// Hooks nothing while the rig is missing or not valid, so call it with the rig ready before
// relying on callbacks or one-shots.
void CharacterHandler::SetCallbacks() {
    if (!animation || !animation->Valid()) return;
    if (!animationCompleted)
        animationCompleted = Delegate<const SkeletonTrackEntry&>(
            *this, [this](const SkeletonTrackEntry&) { OnAnimationCompleteCallback(); });
    // Set again on the same rig, it replaces itself: each end of an animation runs the callback once.
    auto& completed = animation->State().onComplete;
    completed.Remove(animationCompleted);
    completed.Add(animationCompleted);
}

void CharacterHandler::OnAnimationCompleteCallback() {
    // Lowered before the callback, whose own PlayAnim would otherwise be turned away.
    playingOneShotAnimation = false;
    if (lastCallback) {
        // Called through a copy, because the callback may replace lastCallback and so destroy the
        // function while it is running.
        auto call = lastCallback;
        call();
    }
}

void CharacterHandler::PauseAnimation() {
    if (animation) animation->freeze = true;
}

void CharacterHandler::ResumeAnimation() {
    if (animation) animation->freeze = false;
}

void CharacterHandler::SetFace(const std::string& face) {
    if (!animation || !animation->Valid()) return;
    std::string stem = animation->rig;
    // The folder goes first, then everything from the first dot: "rigs/baker.skel.json" becomes
    // "baker", and the cross face is "chr_baker_face_cross".
    if (auto slash = stem.find_last_of('/'); slash != std::string::npos) stem = stem.substr(slash + 1);
    if (auto dot = stem.find('.'); dot != std::string::npos) stem = stem.substr(0, dot);
    // The clips put every slot back to its setup attachment each frame, and the face slot's is the happy face: a
    // mood is that picture swapped for its own, which holds until the next mood.
    const std::string rest = "chr_" + stem + "_face_happy";
    Try("Face", [&] {
        animation->Pose().RemapSprite(rest, face == "happy" ? std::string() : "chr_" + stem + "_face_" + face);
    });
}

std::string CharacterHandler::CurrentAnimation() const {
    if (!animation || !animation->Valid()) return {};
    auto current = animation->State().Current(0);
    return current ? current->animation : std::string();
}

void CharacterHandler::SetDestination(const Ref<Object>& waypoint) {
    SetDestination(waypoint, nullptr);
}

void CharacterHandler::SetDestination(const Ref<Object>& waypoint, std::function<void(bool)> callback) {
    if (useConstantSpeedForCharacter) {
        Constant().SetDestination(ObjectRef(), waypoint, CustomerWalkTime(), std::move(callback));
        return;
    }
    if (!waypoint) return;
    // The path walk takes the waypoint's position as it is now, while the fixed-time walk reads it
    // anew at each step and follows a moving one.
    characterTransform.MoveTransform(waypoint->transform().Position(), [callback] {
        if (callback) callback(true);
    });
}

// Nearest in a straight line, not by walking distance; a tie keeps the earlier waypoint. An empty
// list returns without calling reached.
void CharacterHandler::SetNearestDestination(const List<Ref<Object>>& waypoints, std::function<void()> reached) {
    if (waypoints.Count() == 0) return;
    Vec3 at = transform().Position();
    Ref<Object> nearest = waypoints[0];
    float best = (nearest->transform().Position() - at).Length();
    for (const auto& w : waypoints) {
        float d = (w->transform().Position() - at).Length();
        if (d < best) {
            best = d;
            nearest = w;
        }
    }
    characterTransform.MoveTransform(nearest->transform().Position(), std::move(reached));
}

// The two walks stop differently: the path walk runs its arrival callback, the fixed-time walk
// does not.
void CharacterHandler::StopMovement() {
    if (useConstantSpeedForCharacter)
        Constant().StopMovement();
    else
        characterTransform.StopMovement();
}

void CharacterHandler::PauseMovement() {
    if (useConstantSpeedForCharacter) Constant().PauseMovement();
}

void CharacterHandler::ResumeMovement() {
    if (useConstantSpeedForCharacter) Constant().ResumeMovement();
}

void CharacterHandler::HideCharacter() {
    if (animation) animation->object().SetActive(false);
}

void CharacterHandler::ShowCharacter() {
    if (animation) animation->object().SetActive(true);
}

void CharacterHandler::SetShadowVisibility(bool visible) {
    if (npcShadowObject) npcShadowObject->SetActive(visible);
}

void CharacterHandler::OnDestinationReachedDestroy() {
    Destroy(ObjectRef());
}

void CharacterHandler::SetDevCanvas(bool visible) {
    if (Canvas && DevSettings::IsCheatEnable()) Canvas->SetActive(visible);
}

void CharacterHandler::SetStartTime(float seconds) {
    if (StartTime) StartTime->SetText(ToText(seconds));
}

void CharacterHandler::SetReachTime(float seconds) {
    if (ReachTime) ReachTime->SetText(ToText(seconds));
}
