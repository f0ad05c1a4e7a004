#pragma once
#include "base/Event.h"
#include "engine/scene/Object.h"
#include "game/ui/screens/Screens.h"

namespace TimerFramework {

/// Idle seconds and the current screen's number.
using PlayerIdleTimerDelegate = Delegate<float, int>;

/// Tells listeners, every notifyDelay seconds once initialDelay seconds have passed without a touch, how long the
/// player has been idle and on which screen. A touch or a screen switch starts the count again.
class PlayerIdleTimerManager : public Component {
public:
    float initialDelay = 5;
    float notifyDelay = 2;
    /// Idle seconds and the current screen's number.
    Event<float, int> onPlayerIdleTimer;

    void ResetPlayerIdleTimer();
    /// A screen switch: also remembers the new screen.
    void ResetPlayerIdleTimer(int screen);

protected:
    void Update() override;

private:
    float _timer = 0;
    float _notifyTimer = 0;
    Screens _currentScreen = static_cast<Screens>(0);

    AUTHORED(PlayerIdleTimerManager, initialDelay, notifyDelay)
};

} // namespace TimerFramework
