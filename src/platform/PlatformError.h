#pragma once
#include <stdexcept>
#include <string>

namespace platform {

/// A failure of the operating system or of an outside service, with a message a player or developer can act on.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The text of the current errno, for messages.
std::string LastSystemError();

} // namespace platform
