#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace local {

/// A file of one line per record that never grows much beyond maxBytes: when a line would pass the limit, the
/// file becomes "<name>.1" (replacing the older one) and a new file starts. So at most about twice the limit is
/// kept. Write failures are swallowed: reporting must never fail the game.
class EventLog {
public:
    EventLog(std::string path, size_t maxBytes);

    void Append(std::string_view line);
    const std::string& Path() const { return path; }

private:
    std::string path;
    size_t maxBytes;
};

} // namespace local
