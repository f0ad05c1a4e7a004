/*
 * Appends lines to a file, moving a full one aside first.
 */
#include "local/events/EventLog.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace local {

EventLog::EventLog(std::string path, size_t maxBytes) : path(std::move(path)), maxBytes(maxBytes) {}

void EventLog::Append(std::string_view line) {
    std::string text(line);
    text += '\n';
    struct stat info{};
    // With maxBytes 100, a file of 90 bytes takes a line of 10 with its newline but is renamed
    // before one of 11. An empty file is never renamed, so an overlong line still goes into it.
    if (::stat(path.c_str(), &info) == 0 && static_cast<size_t>(info.st_size) + text.size() > maxBytes &&
        info.st_size > 0)
        std::rename(path.c_str(), (path + ".1").c_str());
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    [[maybe_unused]] auto written = ::write(fd, text.data(), text.size());
    ::close(fd);
}

} // namespace local
