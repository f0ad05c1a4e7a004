#pragma once
#include <string>

/// What the rest of the game asks of the developer overlay, without knowing it: nothing happens in a run that has
/// none.
namespace CheatOverlayHooks {
/// Whether an overlay exists.
bool OverlayExists();
/// Whether the overlay has put the game clock on the device's time.
bool UsesDeviceTime();
/// Shows a start-up timing in the overlay's timing box.
void PrintTime(const std::string& text, bool autoClose);
} // namespace CheatOverlayHooks
