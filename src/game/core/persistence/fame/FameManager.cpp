/*
 * Keeps the fame details of each cuisine and runs the countdowns after which idle earnings can be
 * collected. Init reads the duration from the remote cuisine data, builds the details and the
 * completed list, then hooks and starts the timers. When one ends, CompleteCallback saves the
 * ready flag, rebuilds the completed list and notifies listeners; IdleEarningCollected sets the
 * collected flag and begins the next round. A cuisine in the completed list gets no new timer, so
 * that list has to be current before a countdown is requested.
 */
#include "game/core/persistence/fame/FameManager.h"
#include "game/core/remote/config/RemoteConfigController.h"
#include "game/online/notifications/LocalNotificationController.h"

#include "base/Text.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/PlayerStateLog.h"
#include "game/core/remote/records/RCuisineData.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/hub/ResturantScreenController.h"
#include "game/ui/worldmap/WorldScreenController.h"

REGISTER(UI::FameManager)

namespace UI {

using TimerFramework::TimerManager;

namespace {

DataProvider& Facade() {
    return *DataProvider::instance;
}

TimerManager& Timers() {
    return *TimerManager::instance;
}

constexpr int ReadyFlag = 1;
constexpr int CollectedFlag = -1;

} // namespace

// The two facade handlers have no effect until Init has run, so subscribing this early does no
// work on unbuilt details.
void FameManager::Start() {
    if (auto facade = DataProvider::instance) {
        facade->fameUpdatedCallback.Add(*this, [this](int w, int c, bool ui) { FameUpdated(w, c, ui); });
        facade->_worldChanged.Add(this, &FameManager::OnWorldCuisineChanged);
    }
    com::tarvo::qel::server::core::CloudSaveController::OnGameDataChanged.Add(
        *this, [this](com::tarvo::qel::server::core::CloudSaveController::DataState state) {
            ResetOnLogout(static_cast<int>(state));
        });
}

void FameManager::Init() {
    // Repeated calls stop here until ResetOnLogout(0) clears the flag; the next call then
    // initialises in full.
    if (_ifInitialized) return;
    auto& facade = Facade();
    _currentWorldNumber = facade.worldNumber();
    const auto* cuisines = facade.CuisineData();
    // Thrown before the flag is set, so a later call can try again.
    if (!cuisines) throw NullReferenceError("The idle earnings need the remote cuisine data");
    fameCompleteDuration = static_cast<float>(cuisines->idleEarning.time);
    SetFameData(true);
    _ifInitialized = true;
    // Walks the details built above, and must come before the countdowns below, which skip
    // cuisines listed as completed.
    AssignCompletedEarning();
    // One subscription for the manager's whole life: a re-initialisation must not run each completion twice.
    if (!completionHooked) {
        Timers().onTimerComplete.Add(this, &FameManager::CompleteCallback);
        completionHooked = true;
    }
    // Timers already in the group get this manager's update callback before they are started.
    RunningTimersUpdate();
    Timers().StartIdleEarningTimers();
    FameUpdated(true);
}

void FameManager::SetFameData(bool updateDisplay) {
    auto& facade = Facade();
    const auto* cuisines = facade.CuisineData();
    _currentFameData.clear();
    const auto& worlds = facade.WorldCuisineInfo._allCuisineList;
    for (int w = 0; w < worlds.Count(); ++w)
        for (int c = 0; c < worlds[w].cuisineList.Count(); ++c) {
            CuisineFameDetails details;
            // The cuisine's own id, also inside a live event, where the facade's ids all name the event.
            details.cuisineID = facade.OwnCuisineID(w, c);
            details.worldNumber = w;
            details.cuisineNumber = c;
            details.totalFames = facade.GetFame(w, c);
            int reached = facade.ThresholdsReachedByOwnId(w, c);
            // With 3 thresholds reached, the current level is 4, lastFameLevel is 2 and the
            // completed list holds 0, 1, 2. With none reached, they are 1, -1 and an empty list.
            details.currentFameLevel = reached < 0 ? 1 : reached + 1;
            details.lastFameLevel = reached < 0 ? -1 : reached - 1;
            details.fameForNextLevel = facade.FameRequiredByOwnId(w, c);
            for (int i = 0; i < reached; ++i)
                details.completedFameLevelList.Add(i);
            // Payouts are picked by the cuisine's position within its world, so equal positions in
            // different worlds share one payout list. A position past the end keeps an empty list,
            // for which GetIdleEarningCoinsForCuisine returns 0.
            const auto& payouts = cuisines->idleEarning.fameConfig.cuisineFameConfig;
            if (c < payouts.Count())
                details.levelWisePayout = payouts[c].levelWisePayout;
            else
                player_state_log::Error("No idle payouts for cuisine position " + ToText(c));
            _currentFameData.Add(details);
        }
    auto flow = UI::VxScreenFlow::_sMyscreenFlow;
    if (flow && flow->currentActiveScreen == Screens::World)
        if (auto map = WorldScreenController::linked) map->InitFillData(true, false);
    if (flow && flow->currentActiveScreen == Screens::Resturant)
        if (auto hub = ResturantScreenController::resturant.TryGet()) hub->InitFillData(updateDisplay);
}

void FameManager::AssignCompletedEarning() {
    // Any preference value other than the collected flag puts a cuisine on the list, not just the
    // ready flag.
    completedEarning.clear();
    for (const auto& details : _currentFameData)
        if (Facade().GetPlayer_PrefNew(details.cuisineID) != CollectedFlag &&
            !completedEarning.Contains(details.cuisineID))
            completedEarning.Add(details.cuisineID);
}

int FameManager::GetIdleEarningCoinsForCuisine(const std::string& cuisineId) const {
    int at = _currentFameData.FindIndex([&](const CuisineFameDetails& d) { return d.cuisineID == cuisineId; });
    if (at < 0) return 0;
    const auto& details = _currentFameData[at];
    int completed = details.completedFameLevelList.Count();
    if (completed == 0) return 0;
    // Guards the index below when more levels are reached than payouts are configured. Two
    // completed levels read index 1; with a single payout listed they pay 0.
    if (completed > details.levelWisePayout.Count()) {
        player_state_log::Error("No idle payout for " + ToText(completed) + " fame levels of " + cuisineId);
        return 0;
    }
    return details.levelWisePayout[completed - 1];
}

void FameManager::IdleEarningCollected(const std::string& cuisineId) {
    // The collected flag and the removal from completedEarning come before the countdown, which
    // would otherwise create no timer. Leaving runningFameTimers lets NoteRunning register the
    // cuisine again.
    Facade().SetPlayer_PrefNew(cuisineId, CollectedFlag);
    completedEarning.Remove(cuisineId);
    runningFameTimers.Remove(cuisineId);
    CreateAndStartCountDown(cuisineId);
}

void FameManager::FameUpdated(int world, int cuisine, bool updateDisplay) {
    if (!_ifInitialized) return;
    SetFameData(updateDisplay);
    int at = _currentFameData.FindIndex(
        [&](const CuisineFameDetails& d) { return d.worldNumber == world && d.cuisineNumber == cuisine; });
    // A lastFameLevel of 0 already means one threshold reached, so the first completed level is
    // enough to start earning.
    if (at >= 0 && _currentFameData[at].lastFameLevel >= 0) CreateAndStartCountDown(_currentFameData[at].cuisineID);
}

void FameManager::FameUpdated(bool updateDisplay) {
    SetFameData(updateDisplay);
    // Iterates over a copy, so a rebuild of _currentFameData during the loop cannot invalidate it.
    for (const auto& details : List<CuisineFameDetails>(_currentFameData))
        if (details.lastFameLevel >= 0) CreateAndStartCountDown(details.cuisineID);
}

void FameManager::NoteRunning(const std::string& cuisineId) {
    // A cuisine already noted adds nothing. The world list gains one entry for each newly noted
    // cuisine, so a world with two running cuisines appears twice.
    if (runningFameTimers.Contains(cuisineId)) return;
    runningFameTimers.Add(cuisineId);
    int world = 0, cuisine = 0;
    Facade().ConvertGivenCuisineIDToNumber(cuisineId, world, cuisine);
    runningFameWorldTimers.Add(world);
}

void FameManager::CreateAndStartCountDown(const std::string& cuisineId) {
    bool exists = Timers().CheckTimerExists(cuisineId, idleTimerGroup);
    NoteRunning(cuisineId);
    // A running timer is left alone, so repeated fame updates do not restart its countdown, and an
    // uncollected earning blocks the next one.
    if (!exists && !completedEarning.Contains(cuisineId))
        Timers().CreateNewTimer(
            cuisineId, idleTimerGroup, fameCompleteDuration,
            TimerFramework::TimerUpdateCallback(
                *this, [this, cuisineId](const std::string& s, float f) { TimerUpdate1(cuisineId, s, f); }));
    if (auto holder = ThirdPartyController::Instance(); holder && holder->_notificationController)
        holder->_notificationController->IdleEarningTimerCallback(static_cast<int>(fameCompleteDuration));
}

void FameManager::TimerUpdate1(const std::string& cuisineId, const std::string& text, float seconds) {
    // Also covers a timer that was only rebound by RunningTimersUpdate; for a cuisine already
    // noted this returns at once.
    NoteRunning(cuisineId);
    if (auto map = WorldScreenController::linked; map && runningFameWorldTimers.Contains(_currentWorldNumber))
        map->UpdateTimerUI(cuisineId, text, seconds);
}

void FameManager::RunningTimersUpdate() {
    for (const auto& name : Timers().GetAllTimerNamesInGroup(idleTimerGroup))
        Timers().SetTimerUpdateCallback(
            name, idleTimerGroup,
            TimerFramework::TimerUpdateCallback(
                *this, [this, name](const std::string& s, float f) { TimerUpdate1(name, s, f); }));
}

void FameManager::CompleteCallback(const std::string& name, const std::string& group, float) {
    // Completions of other timer groups are ignored. Within this group the timer's name is the
    // cuisine id, which the conversion and the preference below rely on.
    if (group != idleTimerGroup) return;
    if (auto hub = ResturantScreenController::resturant.TryGet(); hub && hub->IdleEarningNotificationIcon)
        hub->IdleEarningNotificationIcon->SetActive(true);
    int world = 0, cuisine = 0;
    Facade().ConvertGivenCuisineIDToNumber(name, world, cuisine);
    Facade().SetPlayer_PrefNew(name, ReadyFlag);
    // The timer service has already saved the countdown's end; the ready flag must reach the files as well, or a
    // quit now would lose the earning.
    Facade().SaveGame(GameDataEnum::PREF_STORAGE);
    // Reads the flag set above to put the cuisine back on the list. Listeners are told last, so
    // they find the list up to date.
    AssignCompletedEarning();
    idleEarningUpdate(world, cuisine);
}

void FameManager::StopIdleEarningTimer() {
    Timers().onTimerComplete.Remove(this, &FameManager::CompleteCallback);
    // Cleared together with the hook, so that a later full Init subscribes again.
    completionHooked = false;
    for (const auto& name : Timers().GetAllTimerNamesInGroup(idleTimerGroup))
        Timers().SetTimerUpdateCallback(name, idleTimerGroup, {});
    Timers().StopIdleEarningTimers();
}

void FameManager::ResetOnLogout(int dataState) {
    // Only the flag changes here; the details stay until the next Init rebuilds them.
    if (dataState == 0) _ifInitialized = false;
}

void FameManager::OnWorldCuisineChanged(int world, int) {
    if (_ifInitialized) _currentWorldNumber = world;
}

} // namespace UI
