/*
 * Holds the low-memory event and the frame-rate target for the whole process, and asks SDL for the
 * memory size.
 */
#include "engine/core/Application.h"

#include "base/Errors.h"

#include <SDL2/SDL.h>

namespace {
int targetFrameRate = -1;
}

Event<>& Application::LowMemory() {
    // Built on first use, so listeners may be added even during static initialisation.
    static Event<> event;
    return event;
}

void Application::RaiseLowMemory() {
    Try("Low memory", [] { LowMemory()(); });
}

int Application::SystemMemorySize() {
    return SDL_GetSystemRAM();
}

int Application::GraphicsMemorySize() {
    return 0;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

int Application::TargetFrameRate() {
    return targetFrameRate;
}
