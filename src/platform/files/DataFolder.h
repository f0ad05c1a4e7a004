#pragma once
#include "platform/files/DiskFileStore.h"

#include <optional>
#include <string>

namespace platform {

/// The writable folder of the game when no --data option is given: $XDG_DATA_HOME/pantrova, else
/// $HOME/.local/share/pantrova. Throws PlatformError when neither variable is set.
std::string DefaultDataFolder();

/// The writable data folder, claimed by this process for as long as the object lives.
///
/// Opening it creates it, proves that it can be written and takes an exclusive lock, so that a second copy of the
/// game on the same folder is refused with a clear message. The game's own files live at the top level and below;
/// everything of the platform (lock, preferences, device id, credentials, the local server) lives in the
/// sub-folder ".platform", because the game deletes top-level data files on a reset.
class DataFolder {
public:
    static constexpr const char* PlatformFolderName = ".platform";

    /// Throws PlatformError with a message for the player when the folder cannot be written or is in use.
    explicit DataFolder(std::string path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::string& Path() const { return path; }
    /// The whole writable folder.
    FileStore& Files() { return files; }
    /// The platform's own sub-folder.
    FileStore& PlatformFiles() { return platformFiles; }
    std::string PlatformPath() const { return platformFiles.Root(); }

private:
    std::string path;
    DiskFileStore files;
    DiskFileStore platformFiles;
    int lockDescriptor = -1;
};

} // namespace platform
