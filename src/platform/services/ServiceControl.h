#pragma once
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace platform {

/// How a service answers: as it normally would, with a failure, with a cancellation, or normally but late.
struct ServiceMode {
    enum class Kind { Normal, Fail, Cancel, Late };
    Kind kind = Kind::Normal;
    /// For Late: how long the answer is held back, in real seconds.
    double delaySeconds = 0.0;

    bool operator==(const ServiceMode&) const = default;
};

/// The switchboard of the local services: play scripts and tests set a mode per service name ("http", "store",
/// "video", "analytics", ...) and each service consults it whenever it is about to answer. Names that were never
/// set answer Normal. Safe to use from any thread.
class ServiceControl {
public:
    void Set(std::string_view service, ServiceMode mode);
    ServiceMode Get(std::string_view service) const;
    void Reset();

    /// Reads "normal", "fail", "cancel" or "late <seconds>"; throws std::invalid_argument for anything else.
    static ServiceMode ParseMode(std::string_view text);

private:
    mutable std::mutex mutex;
    std::map<std::string, ServiceMode, std::less<>> modes;
};

} // namespace platform
