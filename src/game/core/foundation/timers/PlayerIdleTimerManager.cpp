/*
 * Adds frame time to two counters, one since the last touch and one since the last notification;
 * the event fires only when both exceed their delays.
 */
#include "game/core/foundation/timers/PlayerIdleTimerManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace TimerFramework {

REGISTER(PlayerIdleTimerManager)

void PlayerIdleTimerManager::ResetPlayerIdleTimer() {
    _timer = _notifyTimer = 0;
}

void PlayerIdleTimerManager::ResetPlayerIdleTimer(int screen) {
    _currentScreen = static_cast<Screens>(screen);
    ResetPlayerIdleTimer();
}

void PlayerIdleTimerManager::Update() {
    bool touched = Input::GetMouseButtonDown(0);
    for (const auto& touch : Input::Touches())
        touched = touched || touch.phase == TouchPhase::Began;
    if (touched) ResetPlayerIdleTimer();
    _timer += Time::DeltaTime();
    _notifyTimer += Time::DeltaTime();
    // With the defaults 5 and 2, the first report comes just past 5 idle seconds, the next just
    // past 7.
    if (_timer > initialDelay && _notifyTimer > notifyDelay) {
        _notifyTimer = 0;
        onPlayerIdleTimer(_timer, static_cast<int>(_currentScreen));
    }
}

} // namespace TimerFramework
