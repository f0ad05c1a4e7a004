#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

/// The remote-configuration service: values fetched from the server are kept aside until activated, and the
/// activated values persist across launches. Every answer comes in a later frame.
class RemoteConfigService {
public:
    enum class FetchStatus { NoFetchYet, Success, Failure, Pending };
    struct FetchInfo {
        FetchStatus lastStatus = FetchStatus::NoFetchYet;
        std::string failureReason;
        /// UTC ticks of the last successful fetch; 0 before one.
        int64_t fetchTimeTicks = 0;
    };

    virtual ~RemoteConfigService() = default;
    /// A cache age of 0 always asks the server. onDone(fetched).
    virtual void Fetch(double cacheAgeSeconds, std::function<void(bool fetched)> onDone) = 0;
    /// Makes the fetched values the active ones. onDone(changed).
    virtual void Activate(std::function<void(bool changed)> onDone) = 0;
    /// The active value of a key as text; the default, else "{}", when nothing is set for it.
    virtual std::string Value(std::string_view key) const = 0;
    virtual FetchInfo Info() const = 0;
    virtual void SetDefaults(std::map<std::string, std::string> defaults) = 0;
};

} // namespace platform
