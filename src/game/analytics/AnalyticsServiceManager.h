#pragma once

namespace platform {
class AnalyticsService;
}

/// Starts the analytics and messaging back end: checks its dependencies once and tells whether it is ready.
/// Start-up steps that wait for the back end also stop waiting once the check has answered unavailable.
class AnalyticsServiceManager {
public:
    /// Starts the check unless one runs or it has succeeded. The service must outlive the process's use of it.
    static void InitAnalyticsService(platform::AnalyticsService& service);
    /// The check answered that the back end is available.
    static bool IsServiceInitSuccess() { return initSuccess; }
    /// The check has answered, either way.
    static bool IsServiceInitDone() { return initDone; }

private:
    static inline bool checkInProcess = false;
    static inline bool initSuccess = false;
    static inline bool initDone = false;
};
