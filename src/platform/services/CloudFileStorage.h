#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// The cloud file storage service: turns a storage reference (the name of a file in the storage, such as
/// "levels/W01_C02_2.csv") into an address from which it can be downloaded. Every answer comes in a later frame.
class CloudFileStorage {
public:
    enum class Outcome {
        /// The request ended; `url` holds the address, or is empty when the service gave none.
        Completed,
        /// The service could not answer: no connection, an unknown reference, a refused request.
        Faulted,
        /// The request was cancelled before it ended.
        Cancelled,
    };
    struct Answer {
        Outcome outcome = Outcome::Faulted;
        std::string url;
        /// Empty unless faulted: what went wrong.
        std::string error;
    };

    virtual ~CloudFileStorage() = default;
    /// Asks for the download address of a reference; onDone runs once, in a later frame.
    virtual void GetDownloadUrl(std::string_view reference, std::function<void(const Answer&)> onDone) = 0;
};

} // namespace platform
