/*
 * Runs a daily streak of won levels: it finds where the local time falls among the day's windows,
 * counts wins and losses, and clears progress on a new day. InitChefStreak refreshes the popup
 * marks and the unlock flag, lets ChangeState pick the window, then starts a countdown to its end.
 * When the countdown completes, ChangeState runs again, so the state moves on by itself. CountWin
 * and LoseStreak change the stored streak, while WinCounts, LossCounts and ShouldOfferGiveup judge
 * whether a level matters to it. Progress is spread over save and device preferences, and
 * ResetEventData clears both.
 */
#include "game/meta/streak/ChefStreakManager.h"

#include "base/Errors.h"
#include "base/Json.h"
#include "base/Text.h"
#include "base/time/WallClock.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/records/RLiveFeatureRecords.h"
#include "game/events/EventManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/meta/streak/ChefStreakSaveData.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/tutorials/ui/TutorialReference.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/hub/ResturantScreenController.h"
#include "game/upgrades/delivery/TimerUtility.h"
#include "platform/prefs/Preferences.h"

#include <algorithm>
#include <exception>

REGISTER(ChefStreakManager)

namespace {

using Pref = GameManager::LevelPrefs;

std::string Key(Pref pref) {
    return GameManager::PrefKey(pref);
}

DataProvider* Provider() {
    return DataProvider::instance.TryGet();
}

/// An in-save preference; -1 when unset.
int LevelPref(Pref pref) {
    auto provider = Provider();
    return provider ? provider->GetPlayer_PrefNew(Key(pref)) : -1;
}
// Dropped without a provider, just as LevelPref then reads -1.
void SetLevelPref(Pref pref, int value) {
    if (auto provider = Provider()) provider->SetPlayer_PrefNew(Key(pref), value);
}

void SetDevicePref(const char* key, int value) {
    if (auto provider = Provider()) provider->SetPlayerPref(key, value);
}
std::string DeviceText(const char* key) {
    return GameServices::Preferences().GetString(key);
}
void SetDeviceText(const char* key, const std::string& value) {
    GameServices::Preferences().SetString(key, value);
}

// Unset (-1) and 0 both give "NONE", and a streak above 3 keeps the ability of 3.
std::string AbilityOf(int streak) {
    if (streak >= 3) return "Serve Ability";
    if (streak == 2) return "Candy Ability";
    if (streak == 1) return "Selfie Ability";
    return "NONE";
}

// Empty while there is no GameManager, so callers test the result before using it.
Ref<LevelDataHandler> LevelRules() {
    auto manager = GameManager::instance.TryGet();
    return manager ? manager->levelDataHandler : Ref<LevelDataHandler>();
}

bool PlayingEndlessLevel() {
    auto rules = LevelRules();
    return rules && rules->GetCompletedLevel().isEndless;
}

bool InLatestCuisine() {
    auto provider = Provider();
    return provider && provider->IsLatestCuisine(provider->GetCurrentCuisineID());
}

} // namespace

DateTime ChefStreakManager::LocalNow() {
    return GameServices::Clock().Now();
}

// The time part is midnight all day long, so two calls on one date give equal strings. Popup and
// window dates are compared as whole strings, which makes this format part of the stored data:
// after a change, a date stored earlier today would look like another day.
std::string ChefStreakManager::TodayText() {
    return LocalNow().Date().ToString("MM/dd/yyyy HH:mm:ss");
}

// Null while the provider or its remote handler is absent, which ChangeState treats like a
// switched-off event.
Shared<RChefStreakData> ChefStreakManager::GetRemoteVariables() const {
    auto provider = Provider();
    if (!provider || !provider->remoteDataHandler) return nullptr;
    return provider->remoteDataHandler->GetChefStreakData();
}

void ChefStreakManager::Awake() {
    // A second copy removes its own object and leaves the first instance registered.
    if (_instance && _instance.TryGet() != this) {
        Destroy(ObjectRef());
        return;
    }
    _instance = Ref<ChefStreakManager>(this);
    DontDestroyOnLoad(object().Root());
}

void ChefStreakManager::Start() {
    auto manager = GameManager::instance.TryGet();
    if (!manager) return;
    auto self = Ref<ChefStreakManager>(this);
    // The level handler is looked up when the callback runs, not here, and self is tested again
    // because this component may be destroyed before then.
    manager->RegisterAllReferenceFetchedCallback(Delegate<>(*this, [self] {
        auto rules = LevelRules();
        if (self && rules)
            rules->RegisterLevelResultCallback(Delegate<bool>(self.TryGet(), &ChefStreakManager::OnLevelfinish));
    }));
}

void ChefStreakManager::OnDisable() {
    if (auto timers = TimerFramework::TimerManager::instance.TryGet()) {
        if (completeHook) timers->onTimerComplete.Remove(completeHook);
        timers->StopChefStreakTimers();
    }
    // Zeroed even when the timer manager is gone, so that the next StartTimer registers the
    // completion listener again.
    completeHook = 0;
}

void ChefStreakManager::OnDestroy() {
    // A duplicate destroyed by Awake must not clear the reference to the instance that stays.
    if (_instance.TryGet() == this) _instance.Reset();
}

void ChefStreakManager::OnLevelfinish(bool) {
    isUserStartGameplay = true;
}

void ChefStreakManager::InitChefStreak() {
    // ChangeState returns early without touching the state when the event is off, so INACTIVE has
    // to be set first.
    mCurrentState = ChefStreakState::INACTIVE;
    mTimer = TimerFramework::TimerManager::instance;
    auto provider = Provider();
    mChefStreakSaveData =
        provider && provider->chefStreakHandler ? provider->chefStreakHandler->GetChefStreakSaveData() : nullptr;
    ResetPopupState();
    SetEventUnlockStatus();
    ChangeState();
    // Zero means there is no window end to count down to, as in POSTEND and INACTIVE.
    if (mTimeDifference > 0) StartTimer(mTimeDifference);
}

// Lets the daily popups show again: a status is cleared when its stored date is not today's. With
// the everyday flag off, the status is left as it is.
void ChefStreakManager::ResetPopupState() {
    auto remote = GetRemoteVariables();
    if (!remote) return;
    const std::string today = TodayText();
    if (remote->showTeaserPopupEveryday && DeviceText(TeaserDateKey) != today) SetDevicePref(TeaserStatusKey, 0);
    if (remote->showStartPopupEveryday && DeviceText(StartDateKey) != today) SetDevicePref(StartStatusKey, 0);
}

// Compares the player's latest level with the unlock level by world, then cuisine, then level.
// With the unlock at world 1, cuisine 2, level 5, a player at 1/2/5 or 1/3/1 passes and one at
// 1/2/4 does not.
void ChefStreakManager::SetEventUnlockStatus() {
    // Cleared first, so missing data, an empty unlock ID or a failed conversion leaves the event
    // locked.
    isEventUnlockedAndLatest = false;
    auto provider = Provider();
    auto remote = GetRemoteVariables();
    if (!provider || !remote || remote->unlockedAtLevelID.empty()) return;
    int world = 0, cuisine = 0, level = 0;
    int unlockWorld = 0, unlockCuisine = 0, unlockLevel = 0;
    try {
        provider->GetLatestLevelID(world, cuisine, level);
        provider->ConvertLevelIDToNumber(remote->unlockedAtLevelID, unlockWorld, unlockCuisine, unlockLevel);
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("ChefStreakManager.SetEventUnlockStatus Fails : {0}", e.what()));
        return;
    }
    isEventUnlockedAndLatest =
        world > unlockWorld ||
        (world == unlockWorld && (cuisine > unlockCuisine || (cuisine == unlockCuisine && level >= unlockLevel)));
}

// The windows include their first moment and exclude their last, so the exact start time is
// already START and the exact end time is END. The branches rely on the remote times rising
// through the day. With pre-start 09:00, start 10:00 and end 20:00, 09:30 gives PRESTART and 1800
// seconds, and 19:00 gives START and 3600.
void ChefStreakManager::ChangeState() {
    mTimeDifference = 0;
    auto remote = GetRemoteVariables();
    if (!remote || !remote->isChefStreakActive) {
        ResetEventData();
        return;
    }
    const DateTime now = LocalNow();
    const DateTime day = now.Date();
    // Hours and minutes are added to midnight, so an hour of 24 gives the end of the day.
    auto at = [&](const TimeData& t) { return day.AddHours(t._hour).AddMinutes(t._minute); };
    const DateTime p = at(remote->preStartTime), s = at(remote->startTime), e = at(remote->endTime),
                   q = at(remote->postEnd);
    auto seconds = [&](DateTime to) { return static_cast<float>((to - now).TotalSeconds()); };
    // Inside the event or the after-window nothing is cleared, but a window of another day is not today's.
    auto keepToday = [&] {
        const std::string today = TodayText();
        const std::string seen = DeviceText(WindowDateKey);
        // With no stored date there is no other day to compare with, so the counters stay and
        // today's date is just written.
        if (!seen.empty() && seen != today) ResetEventData();
        SetDeviceText(WindowDateKey, today);
    };
    if (remote->isPreStartTimerActive && p <= now && now < s) {
        mCurrentState = ChefStreakState::PRESTART;
        mTimeDifference = seconds(s);
        ResetEventData();
    } else if (s <= now && now < e) {
        mCurrentState = ChefStreakState::START;
        mTimeDifference = seconds(e);
        keepToday();
    } else if (e <= now && now < q) {
        // The after-window keeps the counters as the event window does, so the day's result can
        // still be read until postEnd.
        mCurrentState = ChefStreakState::END;
        mTimeDifference = seconds(q);
        keepToday();
    } else if (now >= q) {
        mCurrentState = ChefStreakState::POSTEND;
        mTimeDifference = 0;
        ResetEventData();
    } else {
        // Reached before the pre-start time, or before the start when the pre-start timer is off.
        // The popup marks are cleared here whatever their stored date.
        if (remote->showTeaserPopupEveryday) SetDevicePref(TeaserStatusKey, 0);
        if (remote->showStartPopupEveryday) SetDevicePref(StartStatusKey, 0);
        mTimeDifference = 0;
        ResetEventData();
        mCurrentState = ChefStreakState::INACTIVE;
    }
}

void ChefStreakManager::StartTimer(float duration) {
    auto timers = mTimer ? mTimer : TimerFramework::TimerManager::instance;
    if (!timers) return;
    // completeHook guards against a second listener, since this method runs again for each new
    // window.
    if (!completeHook)
        completeHook = timers->onTimerComplete.Add(this, &ChefStreakManager::ChefStreakTimerCompleteCallback);
    const std::string group(TimerFramework::TimerManager::CHEF_STREAK_GROUP);
    TimerFramework::TimerUpdateCallback tick(this, &ChefStreakManager::ChefStreakTimerUpdateCallback);
    // A timer that already exists under this name and group just gets the callback; duration is
    // passed on only when a new one is created.
    if (timers->CheckTimerExists(_timerName, group))
        timers->SetTimerUpdateCallback(_timerName, group, tick);
    else
        timers->CreateNewTimer(_timerName, group, duration, tick);
    timers->StartChefStreakTimers();
}

void ChefStreakManager::ResetEventData() {
    // The layer count is written as 0 too, which ChefLayerCount later turns into layer 1.
    for (Pref pref : {Pref::CHEFSTREAK_REWARD_GIVEN, Pref::CHEFSTREAK_LAYERCOUNT, Pref::CHEFSTREAKCOUNT,
                      Pref::CHEFSTREAK_MILESTONECOUNT, Pref::CHEFSTREAK_CURR_MILESTONECOUNT})
        SetLevelPref(pref, 0);
    SetDevicePref(EventCompletionKey, 0);
    ResetRewards();
    SetDevicePref(CachedStreakKey, 0);
    // A new day's cake starts with an empty bar and every gift offered again.
    GameServices::Preferences().SetFloat(FillKey, 0.f);
    // These flags sit in the remote record, not in the preferences cleared above. Left set, they
    // would make CountWin pass over the same milestones in the next run.
    if (auto remote = GetRemoteVariables())
        for (auto& layer : remote->chefStreakLayers)
            for (auto& milestone : layer.milestoneData)
                milestone.isRewardGiven = false;
    isPrevRewardsScreen = false;
}

void ChefStreakManager::ResetRewards() {
    SetDevicePref(EventRewardKey, 0);
}

void ChefStreakManager::ChefStreakTimerUpdateCallback(const std::string& name, float time) {
    // Listeners run before _timerResult is refreshed, so one that reads it here gets the text of
    // the previous tick.
    if (!_timerUpdateCallback.Empty()) _timerUpdateCallback(name, time);
    _timerResult = TimerFramework::TimerUtility::GetFormattedTime(time);
}

void ChefStreakManager::ChefStreakTimerCompleteCallback(const std::string& name, const std::string& groupName,
                                                        float deltaTime) {
    // Listeners are told before ChangeState, so they still see the state that has just ended.
    if (!_timerCompleteCallback.Empty()) _timerCompleteCallback(name, groupName, deltaTime);
    ChangeState();
    if (mTimeDifference > 0) StartTimer(mTimeDifference);
}

int ChefStreakManager::ChefLayerCount() {
    int layer = LevelPref(Pref::CHEFSTREAK_LAYERCOUNT);
    if (layer == 0 || layer == -1) {
        SetLevelPref(Pref::CHEFSTREAK_LAYERCOUNT, 1);
        return 1;
    }
    return layer;
}

// Layer 1 is entry 0 of the remote list. A missing record or a layer beyond the list throws, so
// callers need a catch or an earlier successful call. The reference points into the remote record
// and is usable only as long as that record lives.
List<ChefMilestoneData>& ChefStreakManager::CurrentLayerMilestones() {
    auto remote = GetRemoteVariables();
    const int layer = ChefLayerCount();
    if (!remote || layer < 1 || layer > static_cast<int>(remote->chefStreakLayers.size()))
        throw InvalidOperationError(Format("The chef streak has no layer {0}.", layer));
    return remote->chefStreakLayers[layer - 1].milestoneData;
}

// The streak as it would stand after one more win, limited to 3: unset or 0 gives 1, 2 gives 3,
// and 5 still gives 3. Outside the event window, or while locked, it is 0.
int ChefStreakManager::IncrementalStreakCount() const {
    if (mCurrentState != ChefStreakState::START || !isEventUnlockedAndLatest) return 0;
    const int s = LevelPref(Pref::CHEFSTREAKCOUNT);
    return std::clamp(s == -1 ? 1 : s + 1, 0, 3);
}

std::string ChefStreakManager::CurrentAbility() const {
    return AbilityOf(LevelPref(Pref::CHEFSTREAKCOUNT));
}

// The ability after one more win, so a stored 1 gives "Candy Ability". Unlike
// IncrementalStreakCount, it checks neither the window nor the unlock.
std::string ChefStreakManager::IncrementalCurrentAbility() const {
    const int s = LevelPref(Pref::CHEFSTREAKCOUNT);
    return AbilityOf(s == -1 ? 1 : s + 1);
}

bool ChefStreakManager::IsEventUnlockedByAllConditions() const {
    return isEventUnlockedAndLatest && mCurrentState == ChefStreakState::START;
}

Routine ChefStreakManager::SameCuisineComplete() {
    // A tour that points at the hub's Play goes first. The reference itself is there whenever the hub is, so only a
    // running tour holds the way into the kitchen.
    co_await WaitWhile([] {
        auto tours = UITutorialManager::instance.TryGet();
        return tours && tours->ifUITutActive && tours->GetTutRef("RES_PLAY");
    });
    co_await WaitWhile([] {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
        return flow && flow->isSwitchAnimPending;
    });
    // Read after both waits, so a destination changed in the meantime is the one that counts.
    auto link = UILink::instance.TryGet();
    if (!link || link->cuisineJumpDestination != CuisineJumpDestination::Kitchen) co_return;
    if (auto hub = link->resturant) hub->OpenKitchenScreen();
}

void ChefStreakManager::SaveChefSystemData() {
    auto wrapper = GetChefWrapper();
    auto provider = Provider();
    if (wrapper && provider) provider->SetPlayer_PrefString(Key(Pref::CHEFSTREAK_REWARD_GIVEN), ToJson(*wrapper));
}

// Null stands for empty text as well as text that does not parse; SaveChefSystemData then writes
// nothing.
Shared<ChefSystemWrapper> ChefStreakManager::GetChefWrapper() const {
    auto provider = Provider();
    const std::string text = provider ? provider->GetPlayer_PrefString(Key(Pref::CHEFSTREAK_REWARD_GIVEN)) : "";
    if (text.empty()) return nullptr;
    try {
        return MakeShared<ChefSystemWrapper>(FromJson<ChefSystemWrapper>(text));
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool ChefStreakManager::WinCounts() const {
    auto provider = Provider();
    if (!provider || !isEventUnlockedAndLatest || mCurrentState != ChefStreakState::START) return false;
    if (EventManager::IsInsideEvent()) return false;
    // Both numbers must be above 1: an endless level in cuisine 4 of world 1 counts only if that
    // is the latest cuisine.
    const bool endlessPastStart = PlayingEndlessLevel() && provider->cuisineNumber() > 1 && provider->worldNumber() > 1;
    return InLatestCuisine() || endlessPastStart;
}

void ChefStreakManager::CountWin() {
    const int before = LevelPref(Pref::CHEFSTREAKCOUNT);
    const int streak = (before == -1 ? 0 : before) + 1;
    SetLevelPref(Pref::CHEFSTREAKCOUNT, streak);
    ResetRewards();
    try {
        // The streak is stored before this lookup, which may throw, so the win stands even when
        // its milestones cannot be checked.
        auto& milestones = CurrentLayerMilestones();
        int reached = std::max(0, LevelPref(Pref::CHEFSTREAK_CURR_MILESTONECOUNT));
        // Equality counts a milestone on the one win that hits it. With milestones at 3, 6 and 10,
        // the sixth win raises reached from 1 to 2 and the seventh leaves it at 2.
        for (const auto& milestone : milestones)
            if (milestone.noOflevel == streak && !milestone.isRewardGiven)
                reached = std::min(reached + 1, static_cast<int>(milestones.size()));
        SetLevelPref(Pref::CHEFSTREAK_CURR_MILESTONECOUNT, reached);
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("ChefStreakManager.CountWin Fails : {0}", e.what()));
    }
}

// The event window is not tested here; ShouldOfferGiveup adds that check itself.
bool ChefStreakManager::LossCounts(bool endlessToo) const {
    if (!isEventUnlockedAndLatest || EventManager::IsInsideEvent()) return false;
    return InLatestCuisine() || (endlessToo && PlayingEndlessLevel());
}

void ChefStreakManager::LoseStreak(bool clearCached, bool sendToCloud) {
    // Read before the count is cleared, because the lost event fires only for a streak above 0.
    // The layer and milestone counters are not touched by a loss.
    const int streak = LevelPref(Pref::CHEFSTREAKCOUNT);
    if (streak > 0 && mCurrentState == ChefStreakState::START) AnalyticsMediator::Fire_Streak_Event_Lost();
    SetLevelPref(Pref::CHEFSTREAKCOUNT, 0);
    SetDevicePref(CachedStreakNewKey, 0);
    if (clearCached) SetDevicePref(CachedStreakKey, 0);
    if (sendToCloud) com::tarvo::qel::server::core::CloudSaveController::SendGameDataToCloud(false);
}

// Passing false to LossCounts means an endless level outside the latest cuisine brings no offer. A
// completion mark other than 0 rules it out as well.
bool ChefStreakManager::ShouldOfferGiveup() const {
    return IsEventUnlockedByAllConditions() && LossCounts(false) && LevelPref(Pref::CHEFSTREAKCOUNT) > 0 &&
           GameServices::Preferences().GetInt(EventCompletionKey, 0) == 0;
}

bool ChefStreakManager::OfferGiveup() {
    auto streak = _instance.TryGet();
    auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
    // False also covers a missing manager or popup flow, so it does not prove that the streak is
    // out of danger.
    if (!streak || !popups || !streak->ShouldOfferGiveup()) return false;
    popups->ShowPopup(popups->chefStreakGiveupPopup);
    return true;
}
