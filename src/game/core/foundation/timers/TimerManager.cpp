/*
 * Keeps a list of named countdowns, advances those whose group is switched on, and writes the
 * whole list to the preference store when a stored field changes. Update gathers frame time for
 * AdvanceAll; a timer that falls below zero calls back into TimerCompleteCallback, which removes
 * it, raises onTimerComplete and saves. Update does nothing until Init has succeeded, which takes
 * a store, the remote configuration report and the finished start-up.
 */
#include "game/core/foundation/timers/TimerManager.h"

#include "base/Errors.h"
#include "base/Json.h"
#include "base/time/WallClock.h"
#include "engine/core/Time.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/singletons/SingleInstance.h"
#include "game/core/foundation/timers/TimeProvider.h"
#include "game/core/foundation/timers/TimerPrefStore.h"
#include "game/core/remote/config/RemoteConfigController.h"
#include "game/kitchen/level/GameManager.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/ui/framework/screenflow/ProjectInitialization.h"

#include <algorithm>

namespace TimerFramework {

REGISTER(TimerManager)

void TimerManager::Awake() {
    // A duplicate leaves before registering anything, so only the claimed instance hears these
    // callbacks.
    if (!ClaimSingleInstance(instance, *this)) return;
    RemoteConfigController::RegisterRemoteDataFetchedCallback({this, &TimerManager::OnRemoteDataFetch});
    com::tarvo::qel::server::core::CloudSaveController::OnGameDataChanged.Add(
        *this, [this](com::tarvo::qel::server::core::CloudSaveController::DataState state) {
            OnCloudOverrideLocal(static_cast<int>(state));
        });
    StartRoutine(JoinStartUp());
}

Routine TimerManager::JoinStartUp() {
    co_await WaitUntil([] { return static_cast<bool>(ProjectInitialization::instance); });
    auto startUp = ProjectInitialization::instance;
    // Registering comes before the flag test so that a completion cannot slip between them. Should
    // both paths call ProjectInitDone, the second ends at Init's _ifInitialized check.
    startUp->RegisterAllInitDoneCallback(Delegate<>(this, &TimerManager::ProjectInitDone));
    // A start-up that finished before this service existed (a later scene load) raises nothing more.
    if (startUp->AllInitializationDone) ProjectInitDone();
}

void TimerManager::OnDestroy() {
    ReleaseSingleInstance(instance, *this);
}

void TimerManager::SetPrefStore(std::shared_ptr<TimerPrefStore> store) {
    prefStore = std::move(store);
    // Makes the next change load from the new store, which replaces the timers held in memory.
    timersLoaded = false;
}

std::int64_t TimerManager::NowTicks() const {
    return GameServices::Clock().Now().Ticks();
}

std::shared_ptr<TimerItem> TimerManager::Find(const std::string& name, const std::string& groupName) const {
    for (const auto& t : timers)
        if (t->name == name && t->groupName == groupName) return t;
    return nullptr;
}

// The search restarts at the front after each visit, so removals and additions need no index
// correction. With A, B, C, if visiting A removes it, the scan over B, C stops at 0 and B is next.
template <class F>
void TimerManager::ForEachTimer(F&& visit) {
    std::vector<const TimerItem*> visited;
    for (std::size_t i = 0; i < timers.size();) {
        // This copy of the shared_ptr keeps the timer alive while its own completion erases it
        // from the list.
        auto timer = timers[i];
        visited.push_back(timer.get());
        visit(timer);
        // Step past this timer wherever it now stands; when it was removed, the next one has moved into its place.
        std::size_t next = 0;
        while (next < timers.size() && std::find(visited.begin(), visited.end(), timers[next].get()) != visited.end())
            ++next;
        i = next;
    }
}

void TimerManager::EnsureLoaded() {
    if (!timersLoaded && prefStore) LoadSavedTimers();
}

void TimerManager::CreateNewTimer(const std::string& name, const std::string& groupName, float duration,
                                  TimerUpdateCallback updateCallback) {
    EnsureLoaded();
    // An existing timer wins: its duration and update callback stay, and the arguments passed here
    // are dropped.
    if (Find(name, groupName)) return;
    auto now = NowTicks();
    auto timer = std::make_shared<TimerItem>(TimerItemData{name, groupName, now, duration}, now,
                                             TimerItemCompleteCallback(this, &TimerManager::TimerCompleteCallback));
    timer->timerUpdateCallback = std::move(updateCallback);
    timers.push_back(timer);
    SaveTimers();
}

// Drops the countdown without raising onTimerComplete, unlike FinishTimer.
void TimerManager::RemoveTimer(const std::string& name, const std::string& groupName) {
    EnsureLoaded();
    auto timer = Find(name, groupName);
    if (!timer) return;
    std::erase(timers, timer);
    SaveTimers();
}

// The const queries do not call EnsureLoaded, so before the first load they do not see stored
// timers.
bool TimerManager::CheckTimerExists(const std::string& name, const std::string& groupName) const {
    return Find(name, groupName) != nullptr;
}

float TimerManager::GetTimer(const std::string& name, const std::string& groupName) const {
    auto timer = Find(name, groupName);
    return timer ? timer->GetTimerInFloat() : 0;
}

void TimerManager::SetTimerUpdateCallback(const std::string& name, const std::string& groupName,
                                          TimerUpdateCallback callback) {
    if (auto timer = Find(name, groupName)) timer->timerUpdateCallback = std::move(callback);
}

List<std::string> TimerManager::GetAllTimerNamesInGroup(const std::string& groupName) const {
    List<std::string> names;
    for (const auto& t : timers)
        if (t->groupName == groupName) names.push_back(t->name);
    return names;
}

List<std::string> TimerManager::GetAllSortedTimerNamesInGroup(const std::string& groupName, SortOrder order) const {
    std::vector<std::pair<std::string, float>> found;
    for (const auto& t : timers)
        if (t->groupName == groupName) found.emplace_back(t->name, t->GetTimerInFloat());
    switch (order) {
    // Leaves the order of the timer list, in which new timers are appended.
    case SortOrder::DEFAULT: break;
    case SortOrder::ASCENDING:
        StableSort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        break;
    case SortOrder::DESCENDING:
        StableSort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        break;
    default: return {};
    }
    List<std::string> names;
    for (auto& f : found)
        names.push_back(std::move(f.first));
    return names;
}

void TimerManager::ModifyTimer(const std::string& name, const std::string& groupName, float value) {
    EnsureLoaded();
    auto timer = Find(name, groupName);
    if (!timer) return;
    // A negative value shortens the countdown. Even when that takes it below 0, it completes only
    // at a later advance or re-synchronisation.
    timer->ModifyTimer(value);
    SaveTimers();
}

void TimerManager::SetTimer(const std::string& name, const std::string& groupName, float value) {
    EnsureLoaded();
    auto timer = Find(name, groupName);
    if (!timer) return;
    timer->SetTimer(value, NowTicks());
    SaveTimers();
}

void TimerManager::FinishTimer(const std::string& name, const std::string& groupName) {
    EnsureLoaded();
    // No save is needed here, since TimerCompleteCallback removes the timer and saves. This works
    // for a switched-off group too, but a paused timer ignores it.
    if (auto timer = Find(name, groupName)) timer->FinishTimer();
}

void TimerManager::ModifyAllTimers(float value) {
    if (!_ifInitialized) return;
    for (const auto& timer : List<std::shared_ptr<TimerItem>>(timers))
        timer->ModifyRemaining(-value);
    onTimerValuesSet();
    // The list is not rewritten because names, starts and durations are unchanged.
    if (prefStore) prefStore->SaveGame();
}

bool TimerManager::CheckTimerExistsAndOver(const std::string& name, const std::string& groupName) const {
    auto timer = Find(name, groupName);
    // Judged by the wall clock and the stored start, not the in-memory countdown, so it also holds
    // for a group that is switched off. Whole seconds are compared strictly: a duration of 60 is
    // over at 61 elapsed seconds, not at 60.
    return timer && static_cast<float>(WholeSecondsBetween(timer->startingTicks, NowTicks())) > timer->duration;
}

bool TimerManager::CheckTimerDoesntExistOrOver(const std::string& name, const std::string& groupName) const {
    auto timer = Find(name, groupName);
    return !timer || timer->duration < static_cast<float>(WholeSecondsBetween(timer->startingTicks, NowTicks()));
}

void TimerManager::TimerCompleteCallback(const std::string& name, const std::string& groupName) {
    auto timer = Find(name, groupName);
    if (!timer) return;
    // Erasing before the event lets a subscriber create a timer with the same name and group at
    // once; CreateNewTimer would otherwise find the old one and return.
    std::erase(timers, timer);
    // The subscribers grant what the countdown was for (a delivered item, a refilled life) and save it; their saves
    // wait for the timer's removal, so that both land in one save: a kill in between can neither lose the grant nor
    // leave the ended timer stored to grant it a second time.
    auto held = prefStore ? prefStore->HoldSaves() : nullptr;
    onTimerComplete(timer->name, timer->groupName, timer->GetTimerInFloat());
    // The hold lasts until the function returns, so this save still falls inside it.
    SaveTimers();
}

bool TimerManager::IsGroupRunning(const std::string& group) const {
    // Only one upgrade group runs at a time, the one whose suffix equals _cuisineID.
    if (_ifRunUpgradeTimers && group == std::string(UPGRADE_GROUP) + _cuisineID) return true;
    const std::pair<std::string_view, bool> groups[] = {
        {IDLE_EARNING_GROUP, _ifRunIdleEarningTimers}, {AD_CAP_GROUP, _ifAdCapTimers},
        {AD_TIME_DIFF_GROUP, _ifAdCapDiffTimers},      {SPIN_WHEEL_GROUP, _ifRunSpinWheelTimers},
        {OFFER_SYSTEM_GROUP, _ifOfferTimers},          {DC_GROUP, _ifRunDCTimers},
        {CHEF_STREAK_GROUP, _ifRunChefStreakTimers},   {UNLIMITED_LIFE_GROUP, _ifRunUnlimitedLifeTimers},
        {FESTIVE_STORE, _ifRunFestiveStoreTimer},
    };
    for (const auto& [name, on] : groups)
        if (on && group == name) return true;
    // A group missing from the table is never advanced by frames, so a new group needs a row and a
    // flag here.
    return false;
}

void TimerManager::AdvanceAll(float delta) {
    auto now = NowTicks();
    ForEachTimer([this, delta, now](const std::shared_ptr<TimerItem>& timer) {
        if (!IsGroupRunning(timer->groupName)) return;
        // A countdown keeps to the wall clock: the frames of a paused level or a tour that holds the game's time
        // count no game time, yet the time passes for the player. Whole seconds behind it are caught up at once.
        float wallRemaining = timer->duration - static_cast<float>(WholeSecondsBetween(timer->savedTicks, now));
        // With a duration of 60 started 20 seconds ago, the wall clock leaves 40. If memory holds
        // 50 and delta is 0.1, behind is 9.9 and the timer advances by 10, landing on 40.
        float behind = timer->GetTimerInFloat() - delta - wallRemaining;
        // Smaller gaps are left alone because wallRemaining moves in whole seconds. A negative
        // gap, as after the clock was set back, does not lengthen the countdown.
        timer->UpdateTimer(behind >= 1 ? delta + behind : delta);
    });
}

void TimerManager::Update() {
    if (!_ifInitialized || !_ifUpdateTimers || timers.empty()) return;
    ++_currentFrames;
    _accumulatedTime += Time::DeltaTime();
    // The test is strict: with _updateFrames at 4, every fifth counted frame advances the timers
    // by the time gathered so far.
    if (_currentFrames > _updateFrames) {
        _currentFrames = 0;
        AdvanceAll(_accumulatedTime);
        _accumulatedTime = 0;
    }
}

void TimerManager::ReSyncGroup(const std::string& group) {
    auto now = NowTicks();
    ForEachTimer([&](const std::shared_ptr<TimerItem>& timer) {
        if (timer->groupName != group) return;
        timer->ReInit(now);
        // Advancing by 0 refreshes the display and completes a timer that ran out while its group
        // was off, without waiting for the next advance.
        timer->UpdateTimer(0);
    });
}

void TimerManager::ToggleGroup(bool& flag, std::string_view group, bool on) {
    flag = on;
    // Switching off changes no timer; the time missed meanwhile is made up by this
    // re-synchronisation.
    if (on) ReSyncGroup(std::string(group));
}

void TimerManager::ToggleUpgradeTimers(bool on) {
    ToggleGroup(_ifRunUpgradeTimers, std::string(UPGRADE_GROUP) + _cuisineID, on);
}
void TimerManager::StartUpgradeTimers(const std::string& cuisineID) {
    // Must be set before the toggle, which builds the group name from it.
    _cuisineID = cuisineID;
    ToggleUpgradeTimers(true);
}
void TimerManager::StopUpgradeTimers(const std::string& cuisineID) {
    _cuisineID = cuisineID;
    ToggleUpgradeTimers(false);
}
void TimerManager::StartDCTimers() {
    QelDebug::Log("Timers : StartDCTimers()");
    ToggleGroup(_ifRunDCTimers, DC_GROUP, true);
}

DateTime TimerManager::Now(bool& isOnlineTime) const {
    // The first successful Init creates the provider and later resets keep it, so this throws only
    // before then.
    if (!timeProvider) throw InvalidOperationError("The timer service is not initialised");
    return timeProvider->Now(isOnlineTime);
}
DateTime TimerManager::UTCNow(bool& isOnlineTime) const {
    if (!timeProvider) throw InvalidOperationError("The timer service is not initialised");
    return timeProvider->UTCNow(isOnlineTime);
}

void TimerManager::SaveTimers() {
    if (!prefStore) return;
    TimerItemDataSave save;
    for (const auto& t : timers)
        save.timerItemDataList.push_back(t->GetSaveData());
    prefStore->SetPlayer_PrefString(TIMER_SAVE_KEY, ToJson(save));
    prefStore->SaveGame();
}

void TimerManager::LoadSavedTimers() {
    timers = {};
    if (!prefStore) return;
    // Set before the text is read, so an empty or unreadable preference also counts as loaded and
    // EnsureLoaded does not try again.
    timersLoaded = true;
    std::string text = prefStore->GetPlayer_PrefString(TIMER_SAVE_KEY);
    if (text.empty()) return;
    TimerItemDataSave save;
    try {
        FromJsonOverlay(save, text);
    } catch (const std::exception& e) {
        // The next change stores a list in its place.
        QelDebug::LogError(Format("LoadSavedTimers Fails : {0}", e.what()));
        return;
    }
    auto now = NowTicks();
    // Records carry no update callback, so after each load it has to be attached again with
    // SetTimerUpdateCallback. A countdown that ran out while the game was closed starts with a
    // negative remaining time and completes once its group is advanced or re-synchronised.
    for (const auto& data : save.timerItemDataList)
        timers.push_back(std::make_shared<TimerItem>(
            data, now, TimerItemCompleteCallback(this, &TimerManager::TimerCompleteCallback)));
}

void TimerManager::Init() {
    // Both reports call Init and the later one gets through, whichever it is. SetPrefStore does
    // not call it, so a store set after both waits for another report.
    if (_ifInitialized || !prefStore || !isRemoteFectched || !isProjectInitDone) return;
    if (auto manager = GameManager::instance.TryGet()) _updateFrames = manager->_timerUpdateFrames;
    if (!timeProvider) {
        timeProvider = std::make_shared<TimeProvider>();
        timeProvider->Init();
    }
    LoadSavedTimers();
    InitPlayerStateManagers();
    _ifUpdateTimers = true;
    _ifInitialized = true;
    // Raised last, so listeners find the timers loaded and IsInitialized true.
    onTimerManagerInitDone();
}

void TimerManager::ProjectInitDone() {
    isProjectInitDone = true;
    Init();
}

void TimerManager::OnRemoteDataFetch(bool isLatestRCFetched) {
    if (isLatestRCFetched) {
        // Clearing the flag lets Init run again; with a false argument, a service already
        // initialised stays as it is.
        _ifInitialized = false;
        ResetPlayerStateManagers();
    }
    isRemoteFectched = true;
    Init();
}

void TimerManager::OnCloudOverrideLocal(int dataState) {
    // Without the reload, the next SaveTimers would write the old in-memory list over the cloud
    // copy.
    if (dataState == 1) LoadSavedTimers();
    if (dataState == 0) ResetOnLogout();
}

void TimerManager::ResetOnLogout() {
    // Both reports are needed again before Init succeeds. The timers stay in memory until the next
    // load, but Update no longer advances them.
    _ifUpdateTimers = _ifInitialized = isRemoteFectched = isProjectInitDone = false;
}

void TimerManager::OnApplicationFocus(bool focused) {
    if (focused && timeProvider) timeProvider->GetServerTime();
}

} // namespace TimerFramework
