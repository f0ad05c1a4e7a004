#pragma once
#include <cstdint>

/// Game and real time as the frame loop drives it. Game time is scaled by the time scale;
/// real ("unscaled") time is not. A test drives both through Engine::RunFrame.
class Time {
public:
    /// Seconds of game time in this frame (the fixed step inside FixedUpdate).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    /// Game seconds since start.
    static float GameTime();
    static double GameTimeExact();
    static float UnscaledTime();
    static double UnscaledTimeExact();
    /// Real seconds since start, as advanced by the loop.
    static float RealtimeSinceStartup();
    static std::int64_t FrameCount();
    static float TimeScale();
    /// Throws ArgumentError for a negative or non-finite scale.
    static void SetTimeScale(float scale);
    static float FixedDeltaTime() { return 0.02f; }
    /// The longest frame that game time counts; longer frames are cut to it.
    static float MaximumDeltaTime() { return 1.0f / 3.0f; }
};
