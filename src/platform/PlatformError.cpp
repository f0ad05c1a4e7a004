#include "platform/PlatformError.h"

#include <cerrno>
#include <cstring>

namespace platform {

std::string LastSystemError() {
    return std::strerror(errno);
}

} // namespace platform
