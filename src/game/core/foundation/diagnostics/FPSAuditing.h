#pragma once
#include "base/Containers.h"
#include "base/Lifetime.h"
#include "engine/routines/Routine.h"

#include <functional>

/// The frame-rate audit settings of the remote configuration.
struct FpsAuditSettings {
    int fpsInterval = 1;
    int fpsCriticalThreshold = 25;
    int fpsCriticalThresholdInterval = 20;
    bool isFpsAuditEnabled = false;
};

/// Measures the frame rate while a level is played: a sample every fpsInterval seconds, a low-frame-rate report
/// whenever the samples of a threshold interval average at or below the threshold, and the level's largest,
/// smallest and mean rate for the level-end report. Every operation catches its own failures and logs them.
class FPSAuditing : public Lifetime {
public:
    /// The remote frame-rate audit record of the player-state facade; the defaults while there is none.
    static FpsAuditSettings RemoteSettings();
    /// Read each time the settings are needed.
    std::function<FpsAuditSettings()> FpsAuditConfig = &FPSAuditing::RemoteSettings;
    /// The low-frame-rate report: "Low_FPS_Auditing" with the current level, cuisine and world.
    static void ReportLowFps();
    std::function<void()> onLowFpsThreshold = &FPSAuditing::ReportLowFps;

    bool IsFPSAuditEnabled() const { return FpsAuditConfig().isFpsAuditEnabled; }

    /// Starts an audit; its first sample counts only frames from now.
    void FpsAuditingStart();
    void FpsAuditingEnd();
    /// Whole frames per second; 0 without samples; -1 when auditing is off or the operation failed.
    int MaxFPS();
    int MinFPS();
    /// The mean of the samples from `idx` on.
    int AvgFPS(int idx);
    void CheckFPS();

    const List<float>& Samples() const { return _fpsData; }

private:
    int Extreme(const char* title, bool largest);
    Routine SampleRoutine();
    Routine CriticalCheckRoutine();
    Routine CountFrames();

    bool _isLevelPlaying = false;
    List<float> _fpsData;
    int _frameCount = 0;
    float _lastUpdate = 0;
    RoutineSubscription _fpsRoutine;
    RoutineSubscription _fpsCriticalCheck;
    RoutineSubscription _fpsUpdate;
};
