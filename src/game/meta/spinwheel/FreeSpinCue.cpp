/*
 * Decides when a waiting free spin is advertised and runs that advert as a badge plus a repeating
 * tooltip. Activate restarts the cue as a routine on the given component; the routine waits out
 * screen switches and tutorials, shows both once and then hands over to an endless tween. That
 * tween outlives the routine, so Deactivate has to end the two separately.
 */
#include "game/meta/spinwheel/FreeSpinCue.h"
#include "game/tutorials/ui/UITutorialManager.h"

#include "base/Text.h"
#include "engine/animation/tween/Tween.h"
#include "engine/animation/tween/Tweens.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/SaveHandlers.h"
#include "game/core/persistence/records/UiSaveData.h"
#include "game/meta/spinwheel/SpinWheelRules.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/tooltips/Tooltip.h"

namespace SpinWheel {

bool FreeSpinCue::FreeSpinWaiting() {
    auto timers = TimerFramework::TimerManager::instance;
    if (!timers) return false;
    // The timers are started before the check because a missing timer is read as a waiting spin.
    timers->StartSpinWheelTimers();
    return !timers->CheckTimerExists(TimerName, TimerGroup);
}

int FreeSpinCue::UnlockLevelNumber() {
    auto unlock = CurrentSettings().UnlockAt;
    auto parts = Split(unlock, '_');
    // "W01_C01_L005" splits into three parts; the last, "L005", loses its L and "005" parses to 5.
    // "W01_C01" has only two parts and gives 0.
    if (parts.size() < 3 || parts[2].size() < 2 || parts[2][0] != 'L') return 0;
    int level = 0;
    return TryParseInt(parts[2].substr(1), level) ? level : 0;
}

bool FreeSpinCue::ShouldShow(int minimumLevel) {
    auto provider = DataProvider::instance.TryGet();
    if (!provider) return false;
    if (FreeSpinWaiting() && provider->CheckUnlockWithLevelID(CurrentSettings().UnlockAt)) return true;
    auto save = provider->uiSaveDataHandler ? provider->uiSaveDataHandler->GetUiSaveData() : nullptr;
    // This path ignores the refill timer and the unlock level, so a player who never spun sees the
    // cue from minimumLevel on.
    return save && save->totalSpinWheelCounter == 0 && provider->levelNumber() >= minimumLevel;
}

void FreeSpinCue::Activate(Component& on, Ref<Object> badge, Ref<Tooltip> tooltip, float recurDelay, int minimumLevel,
                           std::function<bool()> stillHere) {
    // Ending the earlier run first keeps two repeat loops from overlapping. The badge is then
    // hidden even when the component is inactive and no routine starts.
    Deactivate();
    if (badge) badge->SetActive(false);
    if (!on.IsActiveAndEnabled()) return;
    running = on.StartRoutine(ShowFreeSpinWheelCtaAndTooltip(std::move(badge), std::move(tooltip), recurDelay,
                                                             minimumLevel, std::move(stillHere)));
}

void FreeSpinCue::Deactivate() {
    Tweens::Kill(RecurId);
    running.Stop();
}

Routine FreeSpinCue::ShowFreeSpinWheelCtaAndTooltip(Ref<Object> badge, Ref<Tooltip> tooltip, float recurDelay,
                                                    int minimumLevel, std::function<bool()> stillHere) {
    while (true) {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow;
        if (!flow || !flow->isSwitchAnimPending) break;
        co_await WaitFrame();
    }
    co_await WaitEndOfFrame();
    if (ShouldShow(minimumLevel) && badge) badge->SetActive(true);
    // The badge may already be up during a tutorial tour, but the tooltip waits for its end. The
    // condition is then tested again, since it may have changed meanwhile.
    while (UITutorialManager::TourActive())
        co_await WaitFrame();
    if (!ShouldShow(minimumLevel)) co_return;
    auto show = [badge, tooltip] {
        if (badge) badge->SetActive(true);
        if (!tooltip) return;
        tooltip->lifeTime = 4;
        tooltip->ShowTooltip();
    };
    show();
    // The 4 added here matches the tooltip's lifeTime, so recurDelay is the pause between two
    // showings: a delay of 6 shows it every 10 seconds. Repeats ask only stillHere, not
    // ShouldShow, and an empty stillHere lets each one through.
    Tween::Delay(recurDelay + 4, {}).SetLoops(-1).SetUnscaled().SetId(RecurId).OnStepComplete([show, stillHere] {
        if (!stillHere || stillHere()) show();
    });
}

} // namespace SpinWheel
