/*
 * Keeps countdowns in two lists: the running ones that Update steps, and the saved ones that a
 * pause writes to the save group. InitializeTimer must come first: it loads the group, asks the
 * time source for a base time and then fills the saved list; until that answer arrives the start
 * methods refuse. A start attaches the listeners and puts the countdown in the running list, where
 * it stays after completion until it is removed. Both lists can hold the same TimerPlus object, so
 * a change made through one shows in the other.
 */
#include "game/core/foundation/timers/framework/TimerController.h"

#include "base/Json.h"
#include "base/Text.h"
#include "base/time/WallClock.h"
#include "engine/core/Time.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/Console.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/savegroups/SaveMechanism.h"
#include "platform/prefs/Preferences.h"

namespace Kelvane::Timer {

using SaveMechanismFramework::EDataSaveType;
using SaveMechanismFramework::SaveMechanism;

REGISTER(TimerController)

namespace {
constexpr const char* FrameworkGroup = "Framework";

// The first match wins when several entries share a tag and name; -1 when there is none.
template <class List>
int IndexOf(const List& timers, const std::string& tag, const std::string& name) {
    for (int i = 0; i < static_cast<int>(timers.size()); ++i)
        if (timers[i]->Is(tag, name)) return i;
    return -1;
}
} // namespace

Routine DeviceTime::GetCurrentUTCTime(std::function<void(DateTime)> listener) {
    listener(GameServices::Clock().UtcNow());
    co_await WaitFrame();
}

void SaveTimerPrefs::SaveTimerData(const TimerData& data) {
    GameServices::Preferences().SetString(KEY, ToJson(data));
}

std::optional<TimerData> SaveTimerPrefs::FetchSavedTimerData() {
    auto& preferences = GameServices::Preferences();
    std::string text = preferences.GetString(KEY);
    if (text.empty()) return std::nullopt;
    // Taking the key out makes this a one-time source: the next fetch finds nothing and the
    // controller falls back to the save group.
    preferences.DeleteKey(KEY);
    return FromJson<TimerData>(text);
}

TimerController::~TimerController() = default;

void TimerController::InitializeTimer() {
    if (saveGroupReady) return;
    // The group must be loaded before the time source answers, because that answer triggers
    // FetchSavedTimerData, which reads the default group. FetchTime may still be null here;
    // GetCurrentTime then supplies a DeviceTime.
    saveGroupReady = true;
    saveMechanism = SaveMechanism::SharedInstance();
    saveMechanism->UseStores(GameServices::Files(), GameServices::Preferences(), converter);
    saveMechanism->Initialize();
    saveMechanism->LoadDefaultGroup(FrameworkGroup, EDataSaveType::PlayerPrefs);
    InitializeTimer(FetchTime);
}

void TimerController::InitializeTimer(std::shared_ptr<IFetchTime> source) {
    FetchTime = std::move(source);
    GetCurrentTime([this](DateTime now) {
        // The base time is set before IsInitialized opens the start methods, since they stamp new
        // countdowns with CurrentDateTime.
        mCurrentDateTime = now;
        IsInitialized = true;
        FetchSavedTimerData();
    });
}

void TimerController::GetCurrentTime(std::function<void(DateTime)> listener) {
    if (!FetchTime) FetchTime = std::make_shared<DeviceTime>();
    StartRoutine(FetchTime->GetCurrentUTCTime(std::move(listener)));
}

DateTime TimerController::CurrentDateTime() const {
    // The time source is not asked again; the clock advances by the engine's running time alone.
    return mCurrentDateTime.AddSeconds(Time::RealtimeSinceStartup());
}

void TimerController::FetchSavedTimerData() {
    if (!SaveTimer) SaveTimer = std::make_shared<SaveTimerPrefs>();
    // What the SaveTimer source returns takes precedence over the save group. With neither, the
    // list is emptied, so entries held from before never survive a fetch.
    if (auto fetched = SaveTimer->FetchSavedTimerData()) {
        SavedTimerData = *fetched;
        return;
    }
    auto* group = saveMechanism ? saveMechanism->DefaultGroup() : nullptr;
    if (auto stored = group ? group->GetObjectOfType<TimerData>(std::string(mFeatureName)) : std::nullopt)
        SavedTimerData = *stored;
    else
        SavedTimerData = {};
}

bool TimerController::Guard() const {
    if (!IsInitialized) ConsoleError("Please initialize TimerController");
    return IsInitialized;
}

// A match that is still running is left alone. A new countdown of the same name then goes in
// behind it, and lookups keep finding the older one.
void TimerController::RemoveCompletedRunning(const std::string& tag, const std::string& name) {
    int index = IndexOf(mTimersRunning, tag, name);
    if (index >= 0 && mTimersRunning[index]->mTimerStatus == ETimerStatus::COMPLETED) mTimersRunning.RemoveAt(index);
}

// Each setter calls the time listeners at once, so with all of them given the remaining listener
// hears three calls and the elapsed listener two before this returns. The countdown joins the list
// last, so a listener that looks it up during these calls does not find it yet.
void TimerController::Attach(const Shared<TimerPlus>& timer, const TimerListeners& listeners) {
    timer->SetCallbackForRemainingTime(listeners.remaining, listeners.remainingWithDetails);
    timer->SetCallbackForElapsedTime(listeners.elapsed, listeners.elapsedWithDetails);
    timer->SetCallbackForTimerComplete(listeners.complete, listeners.completeWithDetails);
    mTimersRunning.push_back(timer);
}

void TimerController::StartNewTimer(const std::string& tag, const std::string& name, int duration,
                                    TimerListeners listeners) {
    if (!Guard()) return;
    RemoveCompletedRunning(tag, name);
    auto timer = MakeShared<TimerPlus>();
    timer->_timerItem = {tag, name, duration, CurrentDateTime().Ticks()};
    timer->mElapsedTime = 0;
    timer->StartTimer(CurrentDateTime());
    Attach(timer, listeners);
}

// Takes the countdown as it is, without starting it or removing a completed namesake. The caller
// must have called StartTimer, because Update passes over any status but RUNNING.
void TimerController::StartNewTimer(Shared<TimerPlus> timer, TimerListeners listeners) {
    if (!Guard()) return;
    Attach(timer, listeners);
}

void TimerController::StartSavedTimer(const std::string& tag, const std::string& name, TimerListeners listeners,
                                      bool keepCompleted) {
    if (!Guard()) return;
    if (!keepCompleted) RemoveCompletedRunning(tag, name);
    auto saved = GetAndRemoveSavedTimer(tag, name);
    if (!saved) throw InvalidOperationError("No saved timer " + tag + " " + name);
    // A fresh object takes over the stored item, so listeners of the saved one are not carried
    // along. The original start time is kept and time away counts: a duration of 600 started 400
    // seconds ago resumes with 200 left. If 700 seconds have passed it starts at -100 and
    // completes on its first step.
    auto timer = MakeShared<TimerPlus>();
    timer->_timerItem = saved->_timerItem;
    auto clock = CurrentDateTime();
    timer->mElapsedTime = (clock - DateTime(timer->_timerItem._startTime)).TotalSeconds();
    timer->StartTimer(clock);
    Attach(timer, listeners);
}

void TimerController::RegisterCallbackForRemainingTime(const std::string& tag, const std::string& name,
                                                       TimeListener plain, DetailedTimeListener detailed) {
    if (auto timer = GetRunningTimer(tag, name)) timer->SetCallbackForRemainingTime(plain, detailed);
}
void TimerController::RegisterCallbackForElapsedTime(const std::string& tag, const std::string& name,
                                                     TimeListener plain, DetailedTimeListener detailed) {
    if (auto timer = GetRunningTimer(tag, name)) timer->SetCallbackForElapsedTime(plain, detailed);
}
void TimerController::RegisterCallbackForTimerComplete(const std::string& tag, const std::string& name,
                                                       CompleteListener plain, DetailedCompleteListener detailed) {
    if (auto timer = GetRunningTimer(tag, name)) timer->SetCallbackForTimerComplete(plain, detailed);
}

// The saved entry may be the very object that is running, so the new duration is assigned, not
// added. Adding 30 to a duration of 60 gives 90 either way, where a second addition on a shared
// object would give 120.
void TimerController::ModifyTimer(const std::string& tag, const std::string& name, int seconds) {
    auto running = GetRunningTimer(tag, name);
    if (!running) return;
    running->ModifyTimer(seconds);
    for (auto& saved : SavedTimerData.savedTimers)
        if (saved->Is(tag, name)) saved->_timerItem._duration = running->_timerItem._duration;
}

// Unlike ModifyTimer, this leaves a separate saved entry with its old duration.
bool TimerController::ModifyRunningTimer(const std::string& tag, const std::string& name, int seconds) {
    auto running = GetRunningTimer(tag, name);
    if (!running) return false;
    running->ModifyTimer(seconds);
    return true;
}

DateTime TimerController::GetEndTime(const std::string& tag, const std::string& name) const {
    auto running = GetRunningTimer(tag, name);
    // Without a running match the answer is the present moment, so callers that must tell the
    // cases apart should ask CheckIsTimerRunning first.
    if (!running) return GameServices::Clock().Now();
    return DateTime(running->_timerItem._startTime).AddSeconds(running->_timerItem._duration);
}

void TimerController::StopTimer(const std::string& tag, const std::string& name) {
    int index = IndexOf(mTimersRunning, tag, name);
    if (index < 0) return;
    int saved = GetIndexOfTimerInSavedTimerList(tag, name);
    // The saved entry goes too, or the stopped countdown could be started again from it. A saved
    // entry without a running match is not touched, as the method has returned by then.
    if (saved >= 0) SavedTimerData.savedTimers.RemoveAt(saved);
    mTimersRunning.RemoveAt(index);
}

void TimerController::SaveAndRemoveFromRunningList(const std::string& tag, const std::string& name) {
    int index = IndexOf(mTimersRunning, tag, name);
    if (index < 0) return;
    auto timer = mTimersRunning[index];
    // A completed countdown is dropped without being saved, and an entry already saved under that
    // name is kept. The change stays in memory until SaveTimerData.
    if (timer->mTimerStatus == ETimerStatus::RUNNING && !CheckIsTimerSaved(tag, name))
        SavedTimerData.savedTimers.push_back(timer);
    mTimersRunning.RemoveAt(index);
}

// Steps are not counted during a pause, so the remaining time is worked out again from start and
// duration. It may fall below zero: 40 left before a 60 second pause becomes -20, and the next
// step completes the countdown.
void TimerController::ResumeTimer() {
    auto clock = CurrentDateTime();
    for (auto& timer : mTimersRunning) {
        auto end = DateTime(timer->_timerItem._startTime).AddSeconds(timer->_timerItem._duration);
        timer->mRemainingTime = (end - clock).TotalSeconds();
    }
}

List<Shared<TimerPlus>> TimerController::GetTimersWithTag(const std::string& tag) const {
    List<Shared<TimerPlus>> found;
    for (const auto& timer : mTimersRunning)
        if (timer->Tag() == tag) found.push_back(timer);
    return found;
}
List<Shared<TimerPlus>> TimerController::GetFinishedTimersWithTag(const std::string& tag) const {
    List<Shared<TimerPlus>> found;
    for (const auto& timer : mTimersFinished)
        if (timer->Tag() == tag) found.push_back(timer);
    return found;
}
Shared<TimerPlus> TimerController::GetFinishedTimerWithTag(const std::string& tag) const {
    for (const auto& timer : mTimersFinished)
        if (timer->Tag() == tag) return timer;
    return {};
}
Shared<TimerPlus> TimerController::GetRunningTimer(const std::string& tag, const std::string& name) const {
    int index = IndexOf(mTimersRunning, tag, name);
    return index < 0 ? Shared<TimerPlus>() : mTimersRunning[index];
}
Shared<TimerPlus> TimerController::GetAndRemoveSavedTimer(const std::string& tag, const std::string& name) {
    int index = GetIndexOfTimerInSavedTimerList(tag, name);
    if (index < 0) return {};
    auto timer = SavedTimerData.savedTimers[index];
    SavedTimerData.savedTimers.RemoveAt(index);
    return timer;
}
// STOPPED also stands for a countdown that is not in the running list.
ETimerStatus TimerController::GetTimerStatus(const std::string& tag, const std::string& name) const {
    auto timer = GetRunningTimer(tag, name);
    return timer ? timer->mTimerStatus : ETimerStatus::STOPPED;
}
// True for a completed countdown as well, as long as it has not been removed from the list.
bool TimerController::CheckIsTimerRunning(const std::string& tag, const std::string& name) const {
    return IndexOf(mTimersRunning, tag, name) >= 0;
}
bool TimerController::CheckIsTimerFinished(const std::string& tag, const std::string& name) const {
    return GetTimerStatus(tag, name) == ETimerStatus::COMPLETED;
}
bool TimerController::CheckIsTimerSaved(const std::string& tag, const std::string& name) const {
    return GetIndexOfTimerInSavedTimerList(tag, name) >= 0;
}
int TimerController::GetIndexOfTimerInRunningTimerList(const std::string& tag, const std::string& name) const {
    return IndexOf(mTimersRunning, tag, name);
}
int TimerController::GetIndexOfTimerInSavedTimerList(const std::string& tag, const std::string& name) const {
    return IndexOf(SavedTimerData.savedTimers, tag, name);
}

void TimerController::SaveRunningTimers() {
    for (const auto& timer : mTimersRunning)
        if (timer->mTimerStatus == ETimerStatus::RUNNING && !CheckIsTimerSaved(timer->Tag(), timer->Name()))
            SavedTimerData.savedTimers.push_back(timer);
}

void TimerController::SaveTimerData() {
    auto* group = saveMechanism ? saveMechanism->DefaultGroup() : nullptr;
    // Nothing is written until InitializeTimer has loaded the group.
    if (!group) return;
    group->UpdateValue(std::string(mFeatureName), ToJson(SavedTimerData));
    saveMechanism->SaveGroup(*group);
}

void TimerController::Update() {
    // The first frame after a resume is skipped, so that a delta spanning the pause is not added
    // to what ResumeTimer has already counted.
    if (mJustResumed) {
        mJustResumed = false;
        return;
    }
    tickTrigger += Time::UnscaledDeltaTime();
    if (tickTrigger < 1) return;
    // Listeners may start or stop countdowns, which changes mTimersRunning; the copy keeps the
    // loop valid and the objects alive.
    for (const auto& timer : List<Shared<TimerPlus>>(mTimersRunning))
        if (timer->mTimerStatus == ETimerStatus::RUNNING) timer->UpdateTimer();
    // The remainder is kept, so no time is lost: 0.75 plus a delta of 0.5 gives one step and
    // leaves 0.25. A long frame still gives one step, and the following frames catch up.
    tickTrigger -= 1;
}

void TimerController::OnApplicationPause(bool paused) {
    if (paused) {
        // Must run before SaveTimerData, which writes only the saved list.
        SaveRunningTimers();
        SaveTimerData();
        return;
    }
    QelDebug::Log("Resume Timer " + ToText(Time::UnscaledTime()));
    mJustResumed = true;
    ResumeTimer();
}

} // namespace Kelvane::Timer
