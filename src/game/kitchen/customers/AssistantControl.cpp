#include "game/kitchen/customers/AssistantControl.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/foundation/diagnostics/GameSceneClickHandle.h"
#include "game/core/persistence/DataProvider.h"
#include "game/kitchen/stations/ProcessControl.h"
#include "game/kitchen/stations/StationControl.h"

REGISTER(AssistantControl)

bool AssistantLockParameters::IsAssistantUnlocked() const {
    // TODO(remote-records): the first-time-user record's assistantUnlockParams, and the player's world and cuisine.
    auto provider = DataProvider::instance;
    return provider && provider->levelNumber() >= LevelNo;
}

void AssistantControl::SetNearestDestination(const Ref<ABaseStation>& finalStation) {
    if (finalStation) stationStack.push_back(finalStation);
}

void AssistantControl::Update() {
    if (isBusy) return;
    if (!stationStack.empty()) {
        OnStartTakingNextTask();
    } else if (!isOnRestingStation) {
        GoToRestingStation(restPosition, defaultSpeed);
    }
}

void AssistantControl::GoToRestingStation(const Ref<Object>& rest, float speedFactor) {
    characterTransform.speedMultipler = speedFactor;
    isBusy = true;
    isOnRestingStation = true;
    PlayAnim(walking, 1, true, nullptr, false);
    CharacterHandler::SetDestination(rest, [this](bool) {
        isBusy = false;
        PlayAnim(idleAnimation, 1, true, nullptr, false);
    });
}

void AssistantControl::OnStartTakingNextTask() {
    isBusy = true;
    isOnRestingStation = false;
    auto station = stationStack.front();
    stationStack.pop_front();
    auto control = station ? station->GetAsStation() : Ref<StationControl>();
    if (!station || (control && control->process && control->process->isProcessComplted())) {
        OnWorkCompletedPlayed();
        return;
    }
    currentWorkingStation = station;
    completion = Delegate<Ref<ABaseStation>, std::string>(
        *this, [this](Ref<ABaseStation> s, std::string kind) { OnStationWorkCompleted(s, kind); });
    station->RegisterTimerCompletedCallback(completion);
    if (!control || control->stationStatus != StationStatus::Busy) PlayAnim(walking, 1, true, nullptr, false);
    CharacterHandler::SetNearestDestination(station->asistanceWaypoints, [this] { OnAssistantReachedDestination(); });
    if (station->asistanceWaypoints.Count() == 0) OnAssistantReachedDestination();
}

void AssistantControl::OnAssistantReachedDestination() {
    auto control = currentWorkingStation ? currentWorkingStation->GetAsStation() : Ref<StationControl>();
    if (control && control->stationStatus != StationStatus::Busy) {
        isBusy = false;
        return;
    }
    PlayAnim(cooking, 1, true, nullptr, false);
}

void AssistantControl::OnStationWorkCompleted(Ref<ABaseStation> station, std::string) {
    if (!stationStack.empty()) {
        OnWorkCompletedPlayed();
        return;
    }
    if (station) station->UnregisterTimerCallback(completion);
    PlayAnim(cookingCompleted, 5, false, [this] { OnWorkCompletedPlayed(); }, false);
    if (!animation || !animation->Valid()) OnWorkCompletedPlayed();
}

void AssistantControl::OnWorkCompletedPlayed() {
    PlayAnim(idleAnimation, 1, true, nullptr, false);
    lastCallback = nullptr;
    isBusy = false;
}

void AssistantControl::ResetAssistant(bool isAssistantOutside, bool setVisibility) {
    stationStack.clear();
    currentWorkingStation = {};
    isBusy = false;
    isOnRestingStation = true;
    Ref<Object> spot = isAssistantOutside && restOutsidePosition ? restOutsidePosition : restPosition;
    if (spot) transform().SetPosition(spot->transform().Position());
    if (setVisibility) CheckAssistantVisibility();
    PlayAnim(idleAnimation, 1, true, nullptr, false);
}

void AssistantControl::StopAndResetAssistant(const std::string& anim, bool) {
    StopMovement();
    playingOneShotAnimation = false;
    PlayAnim(anim, 1, false, [this] { ResetAssistant(true, false); }, false);
    if (!animation || !animation->Valid()) ResetAssistant(true, false);
}

void AssistantControl::CheckAssistantVisibility() {
    object().SetActive(assistantLockParams.IsAssistantUnlocked());
}
