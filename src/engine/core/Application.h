#pragma once
#include "base/Event.h"

/// What the running application is told by the system, and what it asks of it: low memory, the device's memory,
/// and a frame-rate target.
class Application {
public:
    /// The system is short of memory: the `LowMemory` listeners run now, on the main thread. A failing listener is
    /// logged.
    static void RaiseLowMemory();
    static Event<>& LowMemory();
    /// The device's memory in megabytes; graphics memory is 0 where the driver does not tell it.
    static int SystemMemorySize();
    static int GraphicsMemorySize();

    /// Frames a second the loop may run at most; 0 or less leaves it to the display. The display's rate
    /// still bounds it.
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
};
