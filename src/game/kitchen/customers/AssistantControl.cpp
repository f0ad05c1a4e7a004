/*
 * Runs the kitchen assistant from a queue of stations. While isBusy is false, Update takes the
 * next station or, with none queued, sends the assistant to rest. A task walks to the station,
 * cooks until the station's timer reports back through completion, and ends in
 * OnWorkCompletedPlayed, which frees isBusy for the next Update. Each path that sets isBusy
 * therefore has to reach a step that clears it, which is why missing skeletons and waypoints are
 * handled by direct calls. ResetAssistant drops the task and the queue and starts over from the
 * rest place.
 */
#include "game/kitchen/customers/AssistantControl.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/foundation/diagnostics/GameSceneClickHandle.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/events/EventManager.h"
#include "game/kitchen/stations/ProcessControl.h"
#include "game/kitchen/stations/StationControl.h"

REGISTER(AssistantControl)

bool AssistantLockParameters::IsAssistantUnlocked() {
    auto provider = DataProvider::instance;
    // Without a provider the answer is false even inside an event, as the event test comes last.
    if (!provider) return false;
    auto remote = provider->remoteDataHandler;
    if (auto ftue = remote && remote->GetRemoteData() ? remote->GetFTUEGlobalData() : nullptr) {
        // This is a reference, so the defaults are written into the remote data itself and later
        // calls find them there. Without remote data, CuisineId and LevelNo keep the values they
        // had.
        auto& params = ftue->assistantUnlockParams;
        if (params.cuisineData.empty()) params.cuisineData = "W01_C01";
        if (params.levelID == 0) params.levelID = 3;
        CuisineId = params.cuisineData;
        LevelNo = params.levelID;
    }
    int world = 0, cuisine = 0;
    provider->ConvertGivenCuisineIDToNumber(CuisineId, world, cuisine);
    int playerWorld = provider->worldNumber();
    // Being past the unlock cuisine is enough by itself. If it converts to world 1, cuisine 1 with
    // level 3, a player in world 1, cuisine 2 passes at once, while one still in cuisine 1 needs 3
    // completed levels.
    if (playerWorld > world || (playerWorld == world && provider->cuisineNumber() > cuisine)) return true;
    auto progression = provider->GetProgressionHandler();
    if (provider->GetCurrentCuisineID() == CuisineId && progression &&
        progression->GetCompletedLevels(world, cuisine) >= LevelNo)
        return true;
    return EventManager::IsInsideEvent();
}

void AssistantControl::SetNearestDestination(const Ref<ABaseStation>& finalStation) {
    // Stations are served first in, first out. An empty reference is dropped, and a station added
    // twice is queued twice.
    if (finalStation) stationStack.push_back(finalStation);
}

void AssistantControl::Update() {
    if (isBusy) return;
    if (!stationStack.empty()) {
        OnStartTakingNextTask();
    } else if (!isOnRestingStation) {
        GoToRestingStation(restPosition, [this] { OnArrivalToRestStation(); }, defaultSpeed);
    }
}

void AssistantControl::GoToRestingStation(const Ref<Object>& rest, std::function<void()> arrived, float speedFactor) {
    characterTransform.speedMultipler = speedFactor;
    // Tasks queued during this walk wait, since Update does nothing until the arrival clears the
    // flag.
    isBusy = true;
    isOnRestingStation = true;
    PlayAnim(walking, 1, true, nullptr, false);
    WalkTo(rest, std::move(arrived));
}

void AssistantControl::GoOutSideRestingStation(const Ref<Object>& rest, std::function<void()> arrived,
                                               float speedFactor) {
    characterTransform.speedMultipler = speedFactor;
    // Marks the assistant as resting so that Update does not send it back inside. isBusy is not
    // set, so a queued task can still start during this walk.
    isOnRestingStation = true;
    playingOneShotAnimation = false;
    PlayAnim(walking, 1, true, nullptr, true);
    WalkTo(rest, std::move(arrived));
}

// Arrival can run inside this call, when the spot is missing or closer than 0.05 in x and y, so
// callers set their flags and animation first. Depth is ignored in that distance.
void AssistantControl::WalkTo(const Ref<Object>& spot, std::function<void()> arrived) {
    // Already there, the walk has nowhere to go and ends at once.
    Vec3 gap = spot ? spot->transform().Position() - transform().Position() : Vec3{};
    if (!spot || Vec2{gap.x, gap.y}.Length() < 0.05f) {
        StopMovement();
        if (arrived) arrived();
        return;
    }
    // The walk's result flag is ignored: arrived runs for either value, so the caller's state
    // moves on.
    CharacterHandler::SetDestination(spot, [arrived](bool) {
        if (arrived) arrived();
    });
}

void AssistantControl::OnArrivalToRestStation() {
    characterTransform.speedMultipler = 1;
    PlayAnim(idleAnimation, 1, true, nullptr, false);
    isBusy = false;
}

void AssistantControl::OnArrivalFromOustideToRestStation() {
    characterTransform.speedMultipler = 1;
    // With no entry animation to play, nothing would report its end and isBusy would stay set, so
    // the rest state is entered directly.
    if (assistantEntry.empty() || !animation || !animation->Valid()) {
        OnArrivalToRestStation();
        return;
    }
    PlayAnim(assistantEntry, 1, false, [this] { OnArrivalToRestStation(); }, false);
}

void AssistantControl::ShowSpoonAnimObj(bool show) {
    if (UseSpoon && spoonAnim) spoonAnim->object().SetActive(show);
}

void AssistantControl::PlaySpoonAnim(const std::string& animName, float speed, bool isLoop) {
    if (!UseSpoon || !spoonAnim) return;
    ShowSpoonAnimObj(true);
    spoonAnim->timeScale = speed;
    if (spoonAnim->Valid() && spoonAnim->HasAnimation(animName)) spoonAnim->SetAnimation(0, animName, isLoop);
}

void AssistantControl::Pause() {
    PauseAnimation();
    if (spoonAnim) spoonAnim->freeze = true;
}

void AssistantControl::Resume() {
    ResumeAnimation();
    if (spoonAnim) spoonAnim->freeze = false;
}

void AssistantControl::OnStartTakingNextTask() {
    isBusy = true;
    isOnRestingStation = false;
    auto station = stationStack.front();
    stationStack.pop_front();
    auto control = station ? station->GetAsStation() : Ref<StationControl>();
    // A station that is gone or whose process is already complete needs no work. The task is
    // dropped and the next Update takes the following one.
    if (!station || (control && control->process && control->process->isProcessComplted())) {
        OnWorkCompletedPlayed();
        return;
    }
    // The station of a task left unfinished keeps no word of it, or its timer would end a later task.
    if (currentWorkingStation) currentWorkingStation->UnregisterTimerCallback(completion);
    currentWorkingStation = station;
    // The delegate is also the key for unregistering, so the old one had to be removed from its
    // station before being overwritten here.
    completion = Delegate<Ref<ABaseStation>, std::string>(
        *this, [this](Ref<ABaseStation> s, std::string kind) { OnStationWorkCompleted(s, kind); });
    station->RegisterTimerCompletedCallback(completion);
    if (!control || control->stationStatus != StationStatus::Busy) PlayAnim(walking, 1, true, nullptr, false);
    CharacterHandler::SetNearestDestination(station->asistanceWaypoints, [this] { OnAssistantReachedDestination(); });
    // With no waypoints there is nowhere to walk, so arrival is handled directly.
    if (station->asistanceWaypoints.Count() == 0) OnAssistantReachedDestination();
}

void AssistantControl::OnAssistantReachedDestination() {
    auto control = currentWorkingStation ? currentWorkingStation->GetAsStation() : Ref<StationControl>();
    // The assistant does not cook at a station that is not busy and is free for the next task.
    // completion stays registered until the next task or a reset removes it. A station without a
    // StationControl goes on to cooking.
    if (control && control->stationStatus != StationStatus::Busy) {
        isBusy = false;
        return;
    }
    PlayAnim(cooking, 1, true, nullptr, false);
    PlaySpoonAnim(spoonCooking, 1, true);
}

void AssistantControl::OnStationWorkCompleted(Ref<ABaseStation> station, std::string) {
    // Its timer has ended the task: the station no longer tells the assistant of it, whatever comes next.
    if (station) station->UnregisterTimerCallback(completion);
    // With more work waiting, the finishing animation is skipped and the next station follows
    // sooner.
    if (!stationStack.empty()) {
        OnWorkCompletedPlayed();
        return;
    }
    PlayAnim(cookingCompleted, 5, false, [this] { OnWorkCompletedPlayed(); }, false);
    ShowSpoonAnimObj(false);
    // Without a valid skeleton no animation end would come, so the task is closed here.
    if (!animation || !animation->Valid()) OnWorkCompletedPlayed();
}

void AssistantControl::OnWorkCompletedPlayed() {
    PlayAnim(idleAnimation, 1, true, nullptr, false);
    ShowSpoonAnimObj(false);
    lastCallback = nullptr;
    isBusy = false;
}

void AssistantControl::ResetAssistant(bool isAssistantOutside, bool setVisibility) {
    QelDebug::Log(std::string("############## Reset assistant: ") + (setVisibility ? "True" : "False"));
    if (setVisibility) CheckAssistantVisibility();
    // The station of a task cut short keeps no word of it, or its timer would end a later task.
    if (currentWorkingStation) currentWorkingStation->UnregisterTimerCallback(completion);
    // A locked assistant stops here with its queue and isBusy unchanged; the visibility update and
    // the unregistering above have already been done.
    if (!assistantLockParams.IsAssistantUnlocked()) return;
    isBusy = false;
    stationStack.clear();
    currentWorkingStation = {};
    ShowSpoonAnimObj(false);
    SetCallbacks();
    // Outside, the assistant walks out of the kitchen; inside, it walks in to its rest place and greets.
    if (isAssistantOutside && restOutsidePosition)
        GoOutSideRestingStation(restOutsidePosition, [this] { OnArrivalToRestStation(); }, 0.8f);
    else
        GoToRestingStation(restPosition, [this] { OnArrivalFromOustideToRestStation(); }, 0.8f);
}

void AssistantControl::StopAndResetAssistant(const std::string& anim, bool) {
    StopMovement();
    playingOneShotAnimation = false;
    // The reset waits for the animation to end, then sends the assistant outside without checking
    // visibility again. The line below does the same at once when there is no valid skeleton.
    PlayAnim(anim, 1, false, [this] { ResetAssistant(true, false); }, false);
    if (!animation || !animation->Valid()) ResetAssistant(true, false);
}

void AssistantControl::CheckAssistantVisibility() {
    // Works both ways: it hides a locked assistant and brings back one that has been unlocked.
    object().SetActive(assistantLockParams.IsAssistantUnlocked());
}
