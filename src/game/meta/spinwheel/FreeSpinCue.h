#pragma once
#include "engine/scene/Object.h"

class Tooltip;

namespace SpinWheel {

/// The free-spin cue of the hub and the world map: while a free spin waits, a badge on the way to the wheel and a
/// tooltip over it, shown again every few seconds for as long as the screen shows no popup.
class FreeSpinCue {
public:
    /// The id of the repeating tooltip call.
    static constexpr const char* RecurId = "SpinWheelToolTip_Dotween";

    /// A free spin waits: no refill timer runs. Keeps the wheel's timers counting.
    static bool FreeSpinWaiting();
    /// The unlock level number of the wheel's settings ("W01_C01_L005" gives 5); 0 when unreadable.
    static int UnlockLevelNumber();
    /// (a free spin waits and the wheel is unlocked) or (never spun and the level is at least `minimumLevel`).
    static bool ShouldShow(int minimumLevel);

    /// Starts the cue on `owner`'s routines; `minimumLevel` is the never-spun player's level bound, `stillHere`
    /// says whether a repeat may show.
    void Activate(Component& owner, Ref<Object> badge, Ref<Tooltip> tooltip, float recurDelay, int minimumLevel,
                  std::function<bool()> stillHere = {});
    /// Stops the routine and every repeat.
    void Deactivate();
    bool Running() const { return running.IsRunning(); }

private:
    Routine ShowFreeSpinWheelCtaAndTooltip(Ref<Object> badge, Ref<Tooltip> tooltip, float recurDelay, int minimumLevel,
                                           std::function<bool()> stillHere);
    RoutineHandle running;
};

} // namespace SpinWheel
