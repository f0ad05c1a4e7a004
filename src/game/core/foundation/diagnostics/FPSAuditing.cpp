/*
 * Counts frames during a level, turns the counts into frames-per-second samples and compares their
 * recent mean with a threshold. FpsAuditingStart launches three routines that share state:
 * CountFrames raises _frameCount, SampleRoutine has CheckFPS turn that count into an entry of
 * _fpsData, and CriticalCheckRoutine averages the entries added during its own wait.
 * FpsAuditingEnd leaves the samples in place, so the largest, smallest and mean rates can still be
 * read until the next start clears them.
 */
#include "game/core/foundation/diagnostics/FPSAuditing.h"

#include "engine/core/Time.h"
#include "game/analytics/AnalyticsGameState.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/records/RSettingsRecords.h"

#include <algorithm>
#include <cmath>

FpsAuditSettings FPSAuditing::RemoteSettings() {
    FpsAuditSettings settings;
    auto provider = DataProvider::instance.TryGet();
    // A missing provider, handler or record all end in the defaults, which leave auditing off.
    auto config = provider && provider->remoteDataHandler ? provider->remoteDataHandler->GetFpsAuditConfig() : nullptr;
    if (!config) return settings;
    settings.fpsInterval = config->fpsInterval;
    settings.fpsCriticalThreshold = config->fpsCriticalThreshold;
    settings.fpsCriticalThresholdInterval = config->fpsCriticalThresholdInterval;
    settings.isFpsAuditEnabled = config->isFpsAuditEnabled;
    return settings;
}

void FPSAuditing::FpsAuditingStart() {
    try {
        if (!IsFPSAuditEnabled()) return;
        QelDebug::Log("FPS AUDIT : Start");
        _fpsData.clear();
        // Must be true before the routines start, since the sampling and critical loops end as
        // soon as they find it false.
        _isLevelPlaying = true;
        _frameCount = 0;
        _lastUpdate = Time::UnscaledTime();
        _fpsUpdate = RunRoutine(CountFrames());
        _fpsRoutine = RunRoutine(SampleRoutine());
        _fpsCriticalCheck = RunRoutine(CriticalCheckRoutine());
    } catch (const std::exception& e) {
        QelDebug::Log("Exception: FpsAuditingStart Error " + std::string(e.what()));
    }
}

void FPSAuditing::FpsAuditingEnd() {
    try {
        if (!IsFPSAuditEnabled()) return;
        _isLevelPlaying = false;
        _fpsRoutine.Dispose();
        _fpsCriticalCheck.Dispose();
        _fpsUpdate.Dispose();
    } catch (const std::exception& e) {
        QelDebug::Log("Exception: FpsAuditingEnd Error " + std::string(e.what()));
    }
}

Routine FPSAuditing::CountFrames() {
    while (true) {
        co_await WaitFrame();
        // The catch sits inside the loop, so a failure costs one frame's count and not the whole
        // routine.
        try {
            if (_isLevelPlaying && IsFPSAuditEnabled()) ++_frameCount;
        } catch (const std::exception& e) {
            QelDebug::Log("Exception: SetUpdateObservable Error " + std::string(e.what()));
        }
    }
}

Routine FPSAuditing::SampleRoutine() {
    while (_isLevelPlaying) {
        // The interval is read anew each round, so a changed configuration applies from the next
        // wait.
        co_await WaitSeconds(static_cast<float>(FpsAuditConfig().fpsInterval));
        CheckFPS();
    }
}

Routine FPSAuditing::CriticalCheckRoutine() {
    while (_isLevelPlaying) {
        // Remembers where the new samples begin. With 40 samples before the wait and 60 after it,
        // the mean covers indices 40 to 59 only.
        int mark = static_cast<int>(_fpsData.size());
        co_await WaitSeconds(static_cast<float>(FpsAuditConfig().fpsCriticalThresholdInterval));
        int average = AvgFPS(mark);
        // The mean has already lost its fraction, so 25.9 counts as 25 and meets a threshold of
        // 25.
        if (FpsAuditConfig().fpsCriticalThreshold >= average && onLowFpsThreshold) onLowFpsThreshold();
    }
}

void FPSAuditing::CheckFPS() {
    try {
        float now = Time::UnscaledTime();
        float elapsed = now - _lastUpdate;
        // Returning here keeps both the count and the start time, so the next call measures the
        // longer span. For example, 90 frames over 1.5 seconds give a sample of 60.
        if (elapsed < 1 || _frameCount < 1) return;
        _fpsData.push_back(static_cast<float>(_frameCount) / elapsed);
        _lastUpdate = now;
        _frameCount = 0;
    } catch (const std::exception& e) {
        QelDebug::Log("Exception: CheckFPS Error " + std::string(e.what()));
    }
}

// Shared by MaxFPS and MinFPS; title only names the caller in the log. The fraction is cut off, so
// 59.9 is returned as 59.
int FPSAuditing::Extreme(const char* title, bool largest) {
    try {
        if (!IsFPSAuditEnabled()) return -1;
        if (_fpsData.empty()) return 0;
        auto found = largest ? std::max_element(_fpsData.begin(), _fpsData.end())
                             : std::min_element(_fpsData.begin(), _fpsData.end());
        return static_cast<int>(*found);
    } catch (const std::exception& e) {
        QelDebug::Log("Exception: " + std::string(title) + " Error " + e.what());
        return -1;
    }
}

int FPSAuditing::MaxFPS() {
    return Extreme("MaxFPS", true);
}

int FPSAuditing::MinFPS() {
    return Extreme("MinFPS", false);
}

int FPSAuditing::AvgFPS(int idx) {
    try {
        if (!IsFPSAuditEnabled()) return -1;
        int count = static_cast<int>(_fpsData.size()) - idx;
        // Also keeps the division below from meeting a zero count, as when idx equals the number
        // of samples.
        if (idx < 0 || count <= 0) return 0;
        double sum = 0;
        for (int i = idx; i < static_cast<int>(_fpsData.size()); ++i)
            sum += _fpsData[i];
        // Samples 60, 50 and 31 with idx 1 give 81 / 2 = 40.5, returned as 40.
        return static_cast<int>(sum / count);
    } catch (const std::exception& e) {
        QelDebug::Log("Exception: AvgFPS Error " + std::string(e.what()));
        return -1;
    }
}

// Static and without arguments, so it can serve as the default onLowFpsThreshold; the level,
// cuisine and world are those current when the report fires.
void FPSAuditing::ReportLowFps() {
    auto& state = AnalyticsGameState::Current();
    AnalyticsMediator::Fire_Low_FPS_Thresold_Reach(state.LevelNumber(), state.CuisineNumber(), state.WorldNumber());
}
