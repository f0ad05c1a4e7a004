/*
 * Moves the screen flow straight to the level goals: it drops the way back and the power-up
 * choice, gives the goals screen a camera move to make first, then switches to it. Without a
 * screen flow it does nothing.
 */
#include "game/upgrades/screenskip/ScreenSkipData.h"

#include "game/events/EventManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/screenflow/ScreenElement.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

#include <functional>
#include <utility>

namespace ScreenSkip {

void ScreenSkipData::SkipPowerupScreen() {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    if (!flow) return;
    flow->backScreenElement = nullptr;
    if (auto link = GameLink::instance.TryGet()) link->SetPowerup(POWERUP::NA);
    // A selection left from an earlier visit of the power-up screen is not used either.
    if (auto manager = GameManager::instance.TryGet()) manager->runtimePowerUpList = {};
    auto target = EventManager::IsInsideEvent() ? flow->eventLevelGoalsScreen : flow->levelGoalsScreen;
    if (target)
        target->cameraMotionBeforeScreenIn = [](std::function<void()> continuation) {
            // The continuation must run on both branches, as it is what lets the screen come in;
            // with no game manager it runs at once, without a camera move.
            if (auto manager = GameManager::instance.TryGet())
                manager->MoveCameraToKitchen(std::move(continuation));
            else if (continuation)
                continuation();
        };
    flow->SwitchToScreen(target);
    if (auto link = UILink::instance.TryGet()) link->ShowLevelGoals();
}

} // namespace ScreenSkip
