/*
 * Starts and resets the player-state managers that GetComponent finds, passing over absent ones.
 * At start-up each Init runs in its own Guarded call, so one that throws is logged and the next
 * still runs.
 */
#include "base/Text.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/PlayerStateLog.h"
#include "game/core/persistence/fame/FameManager.h"
#include "game/core/persistence/lives/LifeManager.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"

namespace TimerFramework {

namespace {

// Catches what derives from std::exception; anything else passes on to the caller. The {0} in
// `failure` takes the exception's text.
template <class F>
void Guarded(std::string_view failure, F&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        player_state_log::Error(Format(failure, error.what()));
    }
}

} // namespace

void TimerManager::InitPlayerStateManagers() {
    if (auto fame = GetComponent<UI::FameManager>()) Guarded("Fame Manager Init Fails - {0}", [&] { fame->Init(); });
    if (auto lives = GetComponent<LifeManager>()) Guarded("Life Manager Init Fails - {0}", [&] { lives->Init(); });
    if (auto unlimited = GetComponent<UnlimitedLifeManager>())
        Guarded("Unlimited Life Init Fails - {0}", [&] { unlimited->Init(); });
}

void TimerManager::ResetPlayerStateManagers() {
    if (auto fame = GetComponent<UI::FameManager>()) fame->ResetOnLogout(0);
    if (auto lives = GetComponent<LifeManager>()) lives->ResetOnLogout(0);
}

} // namespace TimerFramework
