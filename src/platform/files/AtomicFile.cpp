/*
 * Replaces, flushes and reads whole files through POSIX calls. A write goes to a uniquely named
 * temporary in the target's folder and then takes the target's name by rename, after which
 * temporaries of dead processes are swept away. Flushing a file and flushing its folder are
 * separate steps, because the rename lives in the folder; FlushFiles performs both later for
 * writes that postponed them. Errors are thrown through Fail, whose text depends on errno, so
 * cleanup before it has to preserve that value.
 */
#include "platform/files/AtomicFile.h"

#include "platform/PlatformError.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// One counter per thread, so flushes made by a background thread do not show up in another
// thread's count.
thread_local int flushes = 0;

// Counts the attempt before its outcome is known, so failed flushes are included.
int Flush(int fd) {
    ++flushes;
    return ::fsync(fd);
}

// Works on the text alone: "/d/a.txt" gives "/d", "/a.txt" gives "/", and "a.txt" gives ".", the
// current folder.
std::string ParentOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Best effort: a folder that cannot be opened is skipped and the flush result is dropped, so
// callers get no error from here.
void FlushFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    Flush(fd);
    ::close(fd);
}

/// Removes the temporaries that writes of this file by processes no longer running left behind (a kill between the
/// temporary's creation and its rename): "<name>.tmp-<pid>-<n>". Those of a running process may still be renamed.
void SweepLeftovers(const std::string& path) {
    auto slash = path.rfind('/');
    std::string folder = ParentOf(path);
    std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) + ".tmp-";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    // Names are gathered first and unlinked after the scan, so the folder is not changed while
    // readdir walks it.
    std::vector<std::string> gone;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view name(entry->d_name);
        if (!name.starts_with(prefix)) continue;
        std::string_view rest = name.substr(prefix.size());
        pid_t pid = 0;
        auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
        // With the target "a.txt", "a.txt.tmp-41-0" yields pid 41 followed by '-', while
        // "a.txt.tmp-41" or "a.txt.tmp-x-0" is left alone as some other file.
        if (error != std::errc() || end == rest.data() + rest.size() || *end != '-' || pid <= 0) continue;
        // Signal 0 sends nothing and only asks whether the process exists. ESRCH alone proves it
        // gone; EPERM, for instance, means it runs under another user, so its file stays.
        if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        gone.emplace_back(name);
    }
    ::closedir(dir);
    for (const auto& name : gone)
        ::unlink((folder + "/" + name).c_str());
}

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
    throw PlatformError(what + " \"" + path + "\": " + LastSystemError());
}

} // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes, mode_t mode, Flushing flushing) {
    // The pid separates processes and the atomic counter separates writes within one, so two
    // threads writing the same path get different temporaries.
    static std::atomic<unsigned> counter{0};
    std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) Fail("Cannot write the file", path);
    auto abandon = [&](const char* what) {
        // The close and unlink below may overwrite errno, which the message still needs.
        int saved = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        errno = saved;
        Fail(what, path);
    };
    size_t written = 0;
    while (written < bytes.size()) {
        // One call may take only part of the data: of 100 bytes the first may store 60, and the
        // next then starts at offset 60 with 40 left.
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            abandon("Cannot write the file");
        }
        written += static_cast<size_t>(n);
    }
    // Must come before the rename; otherwise a power loss could leave the final name pointing at
    // data that never reached the disk.
    if (flushing == Flushing::Now && Flush(fd) != 0) abandon("Cannot flush the file");
    // Handled apart from abandon, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        Fail("Cannot close the file", path);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        Fail("Cannot replace the file", path);
    }
    if (flushing == Flushing::Now) FlushFolder(ParentOf(path));
    // Runs only after a successful replacement. Temporaries with this process's own pid are kept,
    // since another thread may be about to rename them.
    SweepLeftovers(path);
}

void FlushFiles(const std::vector<std::string>& paths) {
    std::vector<std::string> folders;
    for (const auto& path : paths) {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) Fail("Cannot flush the file", path);
        if (Flush(fd) != 0) {
            int saved = errno;
            ::close(fd);
            errno = saved;
            Fail("Cannot flush the file", path);
        }
        ::close(fd);
        std::string folder = ParentOf(path);
        // Keeps each folder once: three files in two folders cost three file flushes and two
        // folder flushes.
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    for (const auto& folder : folders)
        FlushFolder(folder);
}

int FlushesOnThisThread() {
    return flushes;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only a missing file counts as "nothing"; a permission error, for example, throws.
        if (errno == ENOENT) return std::nullopt;
        Fail("Cannot read the file", path);
    }
    std::string content;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            int saved = errno;
            ::close(fd);
            errno = saved;
            Fail("Cannot read the file", path);
        }
        if (n == 0) break;
        content.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return content;
}

void MakeFolders(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw PlatformError("Cannot create the folder \"" + path + "\": " + error.message());
    // Confirms that the path now leads to a folder. stat follows symbolic links, so a link to a
    // folder is accepted.
    struct stat info{};
    if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        throw PlatformError("\"" + path + "\" is not a folder");
}

} // namespace platform
