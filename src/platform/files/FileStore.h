#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A folder of files addressed by relative paths ("Logs/QEL_1.log"). Paths are checked: none can leave the
/// folder. Writes replace a file whole and atomically. Failures of the system throw PlatformError; a refused
/// path throws std::invalid_argument.
class FileStore {
public:
    virtual ~FileStore() = default;

    /// The file's bytes, or nothing when it does not exist.
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    /// Creates missing parent folders. Throws PlatformError on a read-only store.
    virtual void Write(std::string_view path, std::string_view bytes) = 0;
    /// Replaces a file whole and atomically as Write does, for readers and for a process killed meanwhile, but
    /// leaves it to a later Flush to reach the disk: a power loss before that may bring back the old file.
    virtual void WriteUnflushed(std::string_view path, std::string_view bytes) { Write(path, bytes); }
    /// Makes the files that WriteUnflushed replaced reach the disk, with their folder entries. May run on another
    /// thread than the writes. Throws PlatformError.
    virtual void Flush(const std::vector<std::string>& paths) { (void)paths; }
    /// Whether a file or folder exists at the path.
    virtual bool Exists(std::string_view path) const = 0;
    /// Removes a file; false when there was none.
    virtual bool Delete(std::string_view path) = 0;
    /// Names of the files (not folders) directly inside a folder, sorted; empty when the folder is missing.
    /// The empty path lists the store's own folder.
    virtual std::vector<std::string> ListFiles(std::string_view folder = {}) const = 0;
    /// Names of the folders directly inside a folder, sorted.
    virtual std::vector<std::string> ListFolders(std::string_view folder = {}) const = 0;
    /// The absolute path of an entry, for libraries that open files themselves.
    virtual std::string FullPath(std::string_view path) const = 0;
    virtual bool IsWritable() const = 0;
};

} // namespace platform
