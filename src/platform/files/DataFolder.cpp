/*
 * Chooses the default data folder and claims a folder for one process. Construction runs in a
 * fixed order: create the folders, prove them writable with a trial file, then take a lock that is
 * held through an open descriptor until destruction. Either failure becomes a message telling the
 * player what to do.
 */
#include "platform/files/DataFolder.h"

#include "platform/PlatformError.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/RelativePath.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Stops at one character so that "/" survives; "/data//" becomes "/data".
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

std::string DefaultDataFolder() {
    std::string xdg = EnvironmentValue("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored and HOME is used instead.
    if (!xdg.empty() && xdg.front() == '/') return JoinPath(xdg, "pantrova");
    std::string home = EnvironmentValue("HOME");
    if (home.empty())
        throw PlatformError("Neither XDG_DATA_HOME nor HOME is set; choose a data folder with --data DIR");
    return JoinPath(home, ".local/share/pantrova");
}

// The member path is declared before both stores, so it is already normalised when they are built
// from it.
DataFolder::DataFolder(std::string folder)
    : path(WithoutTrailingSlash(std::move(folder))), files(path, DiskFileStore::Access::Writable),
      platformFiles(JoinPath(path, PlatformFolderName), DiskFileStore::Access::Writable) {
    try {
        // Creating the sub-folder creates the data folder above it too.
        MakeFolders(platformFiles.Root());
        platformFiles.Write("write-check", "ok");
        platformFiles.Delete("write-check");
    } catch (const PlatformError& error) {
        throw PlatformError("Pantrova cannot write its data folder \"" + path + "\" (" + error.what() +
                            "). Make it writable or choose another folder with --data DIR.");
    }
    std::string lockPath = platformFiles.FullPath("instance.lock");
    // Close-on-exec matters here: a started program that inherited the descriptor would keep the
    // lock after this process ends.
    lockDescriptor = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockDescriptor < 0)
        throw PlatformError("Pantrova cannot create its lock file \"" + lockPath + "\": " + LastSystemError());
    if (::flock(lockDescriptor, LOCK_EX | LOCK_NB) != 0) {
        // Both values are taken before close, which may change errno.
        bool busy = errno == EWOULDBLOCK;
        std::string reason = LastSystemError();
        ::close(lockDescriptor);
        // A constructor that throws gets no destructor call, so the descriptor is closed here by
        // hand.
        lockDescriptor = -1;
        if (busy)
            throw PlatformError("Another copy of Pantrova is already using the data folder \"" + path +
                                "\". Close it first, or start this one with --data DIR.");
        throw PlatformError("Pantrova cannot lock its data folder \"" + path + "\": " + reason);
    }
}

DataFolder::~DataFolder() {
    // Closing releases the lock. The file itself stays and is simply reopened next time, because
    // the lock and not the file's presence marks the folder as in use.
    if (lockDescriptor >= 0) ::close(lockDescriptor);
}

} // namespace platform
