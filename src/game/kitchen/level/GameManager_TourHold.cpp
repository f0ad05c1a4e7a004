// The first levels' HUD tours: each stops at its terminating step while the level runs, and the steps after it show
// at the player's first tap in the level (on a station, a guest, the bubble or anywhere else), when another tour
// starts, or at the next screen change.
#include "engine/input/Input.h"
#include "game/core/persistence/DataProvider.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/customers/CustomerHandler.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/StationsHandler.h"
#include "game/kitchen/stations/food/ContainerControl.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

namespace {

std::string CurrentLevelId() {
    auto provider = DataProvider::instance.TryGet();
    return provider ? provider->GetCurrentLevelID() : std::string();
}

// The bubble of a held tour has no button of its own: any press in the level takes it away, and still reaches what
// it lands on, so the player plays on with the same tap. Under the pause screen the tour waits, hidden, and the
// presses there (Resume among them) leave it up.
Routine ReleaseHeldTourOnPress(Ref<GameManager> game) {
    while (game && game->HeldTourMatches(false)) {
        co_await WaitFrame();
        if (game && game->isGameRunning && Input::GetMouseButtonDown(0)) game->OnGameplayInputAccepted();
    }
}

} // namespace

void GameManager::HoldFirstLevelTours() {
    if (auto tours = UITutorialManager::instance.TryGet()) {
        tours->OnTutorilaStart.Add(
            *this, [this](const Shared<TutorialSequence>& seq, int index) { OnTutorialStart(seq, index); });
        tours->OnTutorilaEnd.Add(*this,
                                 [this](const Shared<TutorialSequence>& seq, int index) { OnTutorialEnd(seq, index); });
    }
    RegisterAllReferenceFetchedCallback(Delegate<>(this, &GameManager::RegisterGameplayInputCallbacks));
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet())
        flow->screenChanged.Add(*this, [this](Screens screen) { OnScreenChanged(screen); });
}

bool GameManager::HeldTourMatches(bool running) const {
    if (!onHoldTutorialSeq || (running && !isGameRunning)) return false;
    const auto& id = onHoldTutorialSeq->triggerID;
    if (id == customerHudTutorialTriggerId) return IsW01C01L01Running();
    bool second = CurrentLevelId() == "W01_C01_L002";
    return second && (id == levelTimerTutorialTriggerId || id == mainGoalTutorialTriggerId);
}

bool GameManager::IsFirstLevelHudTour(const Shared<TutorialSequence>& seq) const {
    if (!seq) return false;
    const auto& id = seq->triggerID;
    return id == customerHudTutorialTriggerId || id == levelTimerTutorialTriggerId || id == mainGoalTutorialTriggerId;
}

void GameManager::OnTutorialEnd(const Shared<TutorialSequence>& seq, int index) {
    auto held = onHoldTutorialSeq;
    onHoldTutorialSeq = seq;
    tutIndex = index;
    if (HeldTourMatches()) {
        StartRoutine(ReleaseHeldTourOnPress(Ref(this)));
        return;
    }
    onHoldTutorialSeq = held;
    // A HUD tour that stops after its level has ended has no gameplay tap left to wait for: its last steps (the
    // hand and the mentor going) run at once.
    if (!isGameRunning && IsFirstLevelHudTour(seq))
        if (auto tours = UITutorialManager::instance.TryGet()) tours->ContinueTernimatedTutorialSteps(seq, index);
}

void GameManager::EndFirstLevelTours() {
    auto tours = UITutorialManager::instance.TryGet();
    if (!tours) return;
    if (onHoldTutorialSeq) {
        auto seq = onHoldTutorialSeq;
        onHoldTutorialSeq = {};
        tours->ContinueTernimatedTutorialSteps(seq, tutIndex);
    }
    // A HUD tour still under way when the level ends (its wait counts the level's time, which has stopped) ends
    // with it, and takes its hand and the mentor along.
    if (tours->ifUITutActive && IsFirstLevelHudTour(tours->CurrentSequence())) {
        tours->StopTutorialExecuction();
        tours->HideAllOnClick();
    }
}

void GameManager::OnGameplayInputAccepted() {
    if (!HeldTourMatches()) return;
    auto seq = onHoldTutorialSeq;
    onHoldTutorialSeq = {};
    if (auto tours = UITutorialManager::instance.TryGet()) tours->ContinueTernimatedTutorialSteps(seq, tutIndex);
}

void GameManager::OnTutorialStart(const Shared<TutorialSequence>&, int) {
    if (onHoldTutorialSeq) OnGameplayInputAccepted();
}

void GameManager::OnScreenChanged(Screens) {
    if (!onHoldTutorialSeq) return;
    auto seq = onHoldTutorialSeq;
    onHoldTutorialSeq = {};
    if (auto tours = UITutorialManager::instance.TryGet()) tours->ContinueTernimatedTutorialSteps(seq, tutIndex);
}

void GameManager::OnStationInput(Ref<ABaseStation>) {
    OnGameplayInputAccepted();
}

void GameManager::RegisterGameplayInputCallbacks() {
    if (levelDataHandler) {
        Delegate<> ended(this, &GameManager::EndFirstLevelTours);
        levelDataHandler->UnRegisterLevelEndListener(ended);
        levelDataHandler->RegisterLevelEndListener(ended);
    }
    auto provider = DataProvider::instance.TryGet();
    if (provider && provider->CheckUnlockWithLevelID("W01_C01_L003")) return;
    Delegate<Ref<ABaseStation>> accepted(this, &GameManager::OnStationInput);
    auto listen = [&accepted](auto& stations) {
        for (auto& station : stations) {
            if (!station) continue;
            station->UnRegisterInputAcceptedCallback(accepted);
            station->RegisterInputAcceptedCallback(accepted);
        }
    };
    if (stationsHandler) {
        listen(stationsHandler->GetStationControls());
        listen(stationsHandler->GetContainerControls());
    }
    if (customerHandler) listen(customerHandler->GetAllCustomers());
}
