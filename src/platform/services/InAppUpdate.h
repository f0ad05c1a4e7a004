#pragma once
#include <functional>
#include <string>

namespace platform {

/// The app store's in-app update information for this install: whether the store holds a newer build. The answer
/// comes in a later frame, from Poll. An empty error text means success.
class InAppUpdateService {
public:
    virtual ~InAppUpdateService() = default;
    virtual void RequestUpdateInfo(std::function<void(const std::string& error, bool updateAvailable)> onDone) = 0;
    virtual void Poll() = 0;
};

} // namespace platform
