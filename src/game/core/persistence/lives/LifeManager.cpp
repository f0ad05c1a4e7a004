/*
 * Keeps the count of lives and gives one back each time the respawn time has passed on the wall
 * clock. The count is held by the economy, and the moment the running refill began is kept as text
 * in the player preferences; the countdown in memory is worked out from that moment. LoadLifeData
 * must succeed before Update does anything, and it runs again on every event switch, because an
 * event has its own count and refill start. Changes of the count go through UpdateLife(n), which
 * saves before it tells the listeners.
 */
#include "game/core/persistence/lives/LifeManager.h"
#include "game/online/notifications/NotificationHandler.h"

#include "base/Maths.h"
#include "base/Text.h"
#include "base/time/TimerUtility.h"
#include "base/time/WallClock.h"
#include "engine/core/Time.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/PlayerStateLog.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/records/RLifeData.h"
#include "game/events/EventManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/online/backend/CloudSaveController.h"
#include "platform/prefs/Preferences.h"

REGISTER(LifeManager)

namespace {

// A tick is 100 nanoseconds, so ten million of them make a second.
constexpr std::int64_t TicksPerSecond = 10'000'000;

void FlushPlatformPreferences() {
    Try("Saving the preferences", [] { GameServices::Preferences().Save(); });
}

} // namespace

// The unlimited-life manager sits on the same object and is optional; without it the unlimited
// flag stays off and the ordinary refill still works.
void LifeManager::Start() {
    if (auto unlimited = GetComponent<UnlimitedLifeManager>()) {
        unlimited->RegisterTimerUpdateCallback(UnlimitedLifeManager::TimerUpdateListener(
            *this, [this](const std::string& name, const std::string& text, const std::string& formatted,
                          float seconds) { UnlimitedLifeTimerUpdate(name, text, formatted, seconds); }));
        unlimited->RegisterTimerCompleteCallback(UnlimitedLifeManager::TimerCompleteListener(
            *this, [this](const std::string& name) { UnlimitedLifeTimerComplete(name); }));
        unlimited->OnUnlimitedLifeToggled.Add(this, &LifeManager::UnlimitedLifeChangeCallback);
    }
    EventManager::OnEventEnterExitCallback.Add(this, &LifeManager::OnEventSwitchCallback);
    com::tarvo::qel::server::core::CloudSaveController::OnGameDataChanged.Add(
        *this, [this](com::tarvo::qel::server::core::CloudSaveController::DataState state) {
            ResetOnLogout(static_cast<int>(state));
        });
}

std::int64_t LifeManager::NowTicks() const {
    return GameServices::Clock().Now().Ticks();
}

// Reads the economy afresh instead of trusting _currentLife, since the event's count and the main
// count are separate values.
int LifeManager::ReadCount() const {
    auto& economy = *DataProvider::instance->economy;
    if (EventManager::IsInsideEvent()) return economy.GetEventLife(EventManager::CurrentEvent);
    return economy.GetLife();
}

int LifeManager::ReadMainCount() const {
    return DataProvider::instance->economy->GetLife();
}

// Two keys keep the event's refill from overwriting the main game's. The start left under the
// other key stays put, and GameStartup catches up from it after the next switch.
const char* LifeManager::RefillKey() const {
    return EventManager::IsInsideEvent() ? EVENT_LIFE_SAVE_KEY : LIFE_SAVE_KEY;
}

// An empty text means that no refill is running. The preferences are flushed at once, so the start
// does not wait for a later save.
void LifeManager::StoreRefillStart(const std::string& text) {
    DataProvider::instance->SetPlayer_PrefString(RefillKey(), text);
    FlushPlatformPreferences();
}

const GameRemoteData::RLifeData* LifeManager::GetLifeDataConditions(const std::string&) const {
    return DataProvider::instance->GetLifeData();
}

int LifeManager::GetLifeConditions(const std::string& eventID) const {
    auto& economy = *DataProvider::instance->economy;
    return eventID.empty() ? economy.GetLife() : economy.GetEventLife(eventID);
}

void LifeManager::Init() {
    if (auto manager = GameManager::instance.TryGet()) _updateFrames = manager->_timerUpdateFrames;
    LoadLifeData();
}

void LifeManager::LoadLifeData() {
    isEventLifeManager = EventManager::IsInsideEvent();
    _currentLife = ReadCount();
    auto rules = GetLifeDataConditions();
    if (!rules && isEventLifeManager) {
        // An event without rules of its own counts its lives under the main game's rules: the load goes through
        // whole, with the event's count, refill start and maximum together.
        player_state_log::Error("No life rules for " + EventManager::CurrentEvent + "; the main game's rules apply");
        auto facade = DataProvider::instance.TryGet();
        auto remote = facade && facade->remoteDataHandler ? facade->remoteDataHandler->GetRemoteData() : nullptr;
        rules = remote ? remote->lifeData.TryGet() : nullptr;
    }
    if (!rules) {
        // Without rules there is no maximum to refill to; the state stays as it was rather than half loaded.
        player_state_log::Error("No life rules for the main game");
        isEventLifeManager = false;
        return;
    }
    _maxLife = rules->maximumLives.lifeValue;
    _respawnTime = rules->lifeRespawnTimer.time;
    // GameStartup needs the maximum and the respawn time set above. Update stays idle on a first
    // load until the flag on the next line is set.
    GameStartup();
    _ifInitialized = true;
    if (!isEventLifeManager) return;
    _unlimitedLifeTimerText.clear();
    unlimitedTimerInFloat = 0;
    // One life short of full, the time to the next life is also the time to a full set, so the
    // countdown can be passed on as it is.
    if (_currentLife == _maxLife - 1)
        if (auto handler = NotificationHandler::instance) handler->EventFullLives(static_cast<int>(_currentTimer));
    player_state_log::Log(Format("isEventLifeManager : {0}\ncurrentlife : {1}\n_currentTimer : {2}", isEventLifeManager,
                                 _currentLife, _currentTimer));
}

// Works out what the time away has earned. With a respawn time of 600 s, 1 of 5 lives and 1500 s
// elapsed, 2 lives are gained and 300 s are left over: the countdown becomes 300 and the stored
// start moves to 300 s ago, so the part already waited is kept.
void LifeManager::GameStartup() {
    std::int64_t now = NowTicks();
    std::string stored = DataProvider::instance->GetPlayer_PrefString(RefillKey());
    std::int64_t start = 0;
    if (!stored.empty() && !TryParseInt64(stored, start)) {
        player_state_log::Error("The stored refill start is not a number: " + stored);
        stored.clear();
    }
    // With no refill start the lives count as full, so a first run begins with a whole set; text
    // that is not a number is treated alike. A respawn time of 0 or less must also end here, as it
    // is the divisor below.
    if (stored.empty() || _respawnTime <= 0) {
        AddLife(_maxLife);
        _currentTimer = 0;
        FireLifeUpdate();
        return;
    }
    // A clock set back gives a start in the future; that time counts as none rather than taking lives away.
    std::int64_t elapsedTicks = now - start;
    int elapsed = elapsedTicks > 0 ? static_cast<int>(elapsedTicks / TicksPerSecond) : 0;
    int gained = elapsed / _respawnTime;
    _currentLife = ReadCount();
    if (_currentLife + gained < _maxLife) {
        int rest = elapsed - gained * _respawnTime;
        // The countdown is set before UpdateLife, which works out the times it announces from it.
        _currentTimer = static_cast<float>(_respawnTime - rest);
        // The moved start is stored before the lives are added, so that the save which holds the lives holds it too.
        StoreRefillStart(ToText(now - static_cast<std::int64_t>(rest) * TicksPerSecond));
        UpdateLife(gained);
        _currentFrames = 0;
        _accumulatedTime = 0;
        _ifUpdateLife = true;
    } else {
        // StopLifeTimer reads the count again, so the next line adds just the lives that are
        // missing.
        StopLifeTimer();
        UpdateLife(_maxLife - _currentLife);
    }
    FireLifeUpdate();
}

// The countdown is worked on only once in _updateFrames + 1 frames: with 30, on every 31st. The
// time of the frames between is gathered in _accumulatedTime, so none of it is lost.
void LifeManager::Update() {
    if (!_ifInitialized || !_ifUpdateLife) return;
    _accumulatedTime += Time::DeltaTime();
    ++_currentFrames;
    if (_currentFrames <= _updateFrames) return;
    _currentFrames = 0;
    // This must come before UpdateLife, since it adds the missing seconds to the accumulated time
    // that UpdateLife subtracts.
    CatchUpWithTheWallClock();
    UpdateLife();
    _accumulatedTime = 0;
}

void LifeManager::CatchUpWithTheWallClock() {
    // The refill keeps to the wall clock, as the timers do: the frames of a paused level or of a tour that holds the
    // game's time count no game time, yet the time passes for the player. Whole seconds behind it are caught up.
    std::int64_t start = 0;
    if (!TryParseInt64(DataProvider::instance->GetPlayer_PrefString(RefillKey()), start)) return;
    std::int64_t elapsedTicks = NowTicks() - start;
    if (elapsedTicks <= 0) return;
    // Whole seconds of the wall clock, as the timer counts them.
    // NOLINTNEXTLINE(bugprone-integer-division)
    float wallRemaining = static_cast<float>(_respawnTime) - static_cast<float>(elapsedTicks / TicksPerSecond);
    // With a respawn time of 600 s, a start 100 s ago, a countdown of 550 and 1 s accumulated, the
    // clock leaves 500 s, so the game is 49 s behind. These are added, and UpdateLife brings the
    // countdown to 500. Less than a second is ignored because the clock side is cut to whole
    // seconds, and a negative result never lengthens the wait.
    float behind = _currentTimer - _accumulatedTime - wallRemaining;
    if (behind >= 1) _accumulatedTime += behind;
}

// A countdown that has run below zero earns one life. The timer is stopped or restarted before
// that life is added, so the new refill start is stored ahead of the save and the listeners hear
// the new countdown. At 4 of 5 it stops; at 3 of 5 it starts again for the fifth life.
void LifeManager::UpdateLife() {
    _currentTimer -= _accumulatedTime;
    if (_currentTimer < 0) {
        int count = ReadCount();
        if (count == _maxLife) {
            StopLifeTimer();
        } else {
            if (count == _maxLife - 1)
                StopLifeTimer();
            else
                StartLifeTimer();
            UpdateLife(1);
        }
    }
    FireLifeUpdate();
}

// Begins a whole new interval from now; time already waited in the current one is dropped.
void LifeManager::StartLifeTimer() {
    StoreRefillStart(ToText(NowTicks()));
    _currentFrames = 0;
    _accumulatedTime = 0;
    _ifUpdateLife = true;
    _currentTimer = static_cast<float>(_respawnTime);
    _currentLife = ReadCount();
}

// The zero countdown is what GetTimer shows as full, and the emptied start makes the next load
// treat the lives as full.
void LifeManager::StopLifeTimer() {
    StoreRefillStart("");
    _currentTimer = 0;
    _ifUpdateLife = false;
    _currentLife = ReadCount();
}

// Changes the count by n, which may be negative, without a limit of its own: callers must keep the
// result between 0 and the maximum.
void LifeManager::UpdateLife(int n) {
    if (n == 0) return;
    int count = ReadCount();
    bool pending = count + n < _maxLife;
    int nextLife = pending ? RoundToInt(_currentTimer) : 0;
    // The first life takes the running countdown, each further one a whole interval. With 200 s
    // left, 600 s per life and 1 of 5 lives gaining 1, the next life comes in 200 s and the full
    // set in 200 + 600 * 2 = 1400 s.
    int full = pending ? RoundToInt(_currentTimer + static_cast<float>(_respawnTime) * (_maxLife - count - n - 1)) : 0;
    auto& facade = *DataProvider::instance;
    facade.economy->AddLife(n, EventManager::CurrentEvent);
    facade.SaveGame(GameDataEnum::ECONOMY_DATA);
    _currentLife = count + n;
    // The listeners are called last, so one that reads the count finds the new value already
    // saved.
    OnLifeValueChanged(nextLife, full, !pending, count + n, _isUnlimitedLifeOn);
}

// Caps the gain at the maximum: adding 5 to 3 of 5 stops the timer and adds 2. A gain that stays
// below the maximum leaves the countdown running, and at the maximum only the announcement is
// made.
void LifeManager::AddLife(int val_) {
    player_state_log::Log("life added...");
    int count = ReadCount();
    if (count != _maxLife) {
        if (count + val_ < _maxLife) {
            UpdateLife(val_);
        } else {
            StopLifeTimer();
            UpdateLife(_maxLife - count);
        }
    }
    FireLifeUpdate();
}

void LifeManager::SubtractLife() {
    player_state_log::Log(isEventLifeManager ? "life subtracted for event" : "life subtracted for default");
    int count = ReadCount();
    if (count <= 0) {
        player_state_log::Log("Life can't be less than zero;");
        return;
    }
    // Only a loss from a full set starts a countdown; below that one is already running and must
    // not begin anew. It starts before the life is taken, so the announced wait is a whole
    // interval.
    if (count == _maxLife) StartLifeTimer();
    UpdateLife(-1);
    FireLifeUpdate();
}

void LifeManager::GetLifeStatus(int& lifeCount, float& timerValue, bool& isUnlimited, float& unlimitedTimerValue) {
    lifeCount = ReadCount();
    timerValue = GetTimerInFloat();
    isUnlimited = _isUnlimitedLifeOn;
    unlimitedTimerValue = unlimitedTimerInFloat;
    player_state_log::Log(Format("LifeCount - {0} :: isUnlimited - {1} ", lifeCount, isUnlimited) +
                          Format(":: TimerValue - {0} :: UnlimitedTimer - {1}", timerValue, unlimitedTimerValue));
}

void LifeManager::GetLifeDetails(int& nextLifeInSeconds_, int& lifeFullInSeconds_, bool& isLifeFull_,
                                 int& finalCurrentLifeCount_, bool& isUnlimitedLifeOn_) {
    int count = ReadMainCount();
    if (count == _maxLife) {
        nextLifeInSeconds_ = 0;
        lifeFullInSeconds_ = 0;
        isLifeFull_ = true;
    } else {
        nextLifeInSeconds_ = RoundToInt(_currentTimer);
        // The same sum as in UpdateLife(n) with no change pending: 3 of 5 lives, 200 s left and
        // 600 s per life give 200 + 600 = 800 s.
        lifeFullInSeconds_ = RoundToInt(_currentTimer + static_cast<float>(_respawnTime) * (_maxLife - count - 1));
        isLifeFull_ = false;
    }
    finalCurrentLifeCount_ = count;
    isUnlimitedLifeOn_ = _isUnlimitedLifeOn;
}

// The argument is not used: the stored start and the clock are enough to work out lives and
// countdown again. Before the first load there are no rules to do this with, so the call is
// ignored.
void LifeManager::ModifyTimer(float) {
    if (!_ifInitialized) return;
    GameStartup();
    lifeTimerInitialised();
}

// State 0 makes Update and ModifyTimer idle until LoadLifeData succeeds again.
void LifeManager::ResetOnLogout(int dataStat) {
    if (dataStat == 0) _ifInitialized = false;
}

// The argument is not needed because LoadLifeData asks EventManager itself, so entering and
// leaving take the same path.
void LifeManager::OnEventSwitchCallback(bool) {
    LoadLifeData();
}

// Announces at once so that a new listener has something to show; listeners registered earlier are
// called again too.
ListenerId LifeManager::RegisterLifeUpdate(LifeUpdate listener) {
    ListenerId id = OnLifeUpdate.Add(std::move(listener));
    FireLifeUpdate();
    return id;
}

// Sends the life update, not a value change, so this listener is first called when the count
// really changes.
ListenerId LifeManager::RegisterLifeValueChanged(LifeValueChanged listener) {
    ListenerId id = OnLifeValueChanged.Add(std::move(listener));
    FireLifeUpdate();
    return id;
}

std::string LifeManager::GetTimer() const {
    if (Approximately(_currentTimer, 0.0f)) return LocalizationManager::GetTranslation("Full", "Common_UI");
    return TimerUtility::GetTimeWithoutSuffix(_currentTimer);
}

void LifeManager::FireLifeUpdate() {
    bool unlimited = _isUnlimitedLifeOn && !EventManager::IsInsideEvent();
    OnLifeUpdate(ToText(ReadCount()), GetTimer(), unlimited, _unlimitedLifeTimerText);
}

// A tick is itself proof that unlimited life is on, so the flag is set here without waiting for
// the toggle. Outside an event the count is sent empty; inside one the event's count still goes
// out.
void LifeManager::UnlimitedLifeTimerUpdate(const std::string&, const std::string&,
                                           const std::string& _timeInFormattedString, float _timeInFloat) {
    _unlimitedLifeTimerText = _timeInFormattedString;
    _isUnlimitedLifeOn = true;
    unlimitedTimerInFloat = _timeInFloat;
    std::string count = EventManager::IsInsideEvent() ? ToText(ReadCount()) : std::string();
    OnLifeUpdate(count, GetTimer(), _isUnlimitedLifeOn, _unlimitedLifeTimerText);
}

// The text and the seconds are cleared before the announcement, so listeners do not receive the
// old countdown.
void LifeManager::UnlimitedLifeTimerComplete(const std::string&) {
    _isUnlimitedLifeOn = false;
    _unlimitedLifeTimerText.clear();
    unlimitedTimerInFloat = 0;
    CheckForUnlimitedLife();
}

void LifeManager::UnlimitedLifeChangeCallback(bool isUnlimitedLife_) {
    _isUnlimitedLifeOn = isUnlimitedLife_;
    CheckForUnlimitedLife();
}

// Only the end of unlimited life is announced here; while it is on, its timer's ticks keep the
// listeners up to date.
void LifeManager::CheckForUnlimitedLife() {
    if (_isUnlimitedLifeOn) return;
    OnLifeUpdate(ToText(ReadMainCount()), GetTimer(), false, _unlimitedLifeTimerText);
}
