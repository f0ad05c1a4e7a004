#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class FileStore;
}

/// Writes several files of one folder so that all of them change or none does.
///
/// The new contents of all changed files go to one journal file first, replaced atomically and flushed to disk:
/// the moment it is in place the set counts as saved. Then each file is replaced and the journal is removed.
/// Recover, at the next start, puts in place the files of a journal it finds. A file already holding its new
/// bytes is left alone, and a set that changes a single file replaces just that file, which is atomic by itself.
class PartFileSet {
public:
    struct File {
        std::string name;
        std::string bytes;
    };

    PartFileSet(platform::FileStore& files, std::string folder);

    /// Finishes an interrupted set. Throws PlatformError when a saved set cannot be put in place; reads then still
    /// see that set, and the next Write tries again first.
    void Recover();
    /// The bytes a file holds as of the last saved set, or nothing when it does not exist.
    std::optional<std::string> Read(const std::string& name) const;
    /// Writes the files whose bytes differ from what the folder holds; answers how many were written. Throws
    /// PlatformError when the set could not be written; the folder then holds the set from before.
    int Write(const std::vector<File>& set);
    /// Remembers what a file holds, so that the next Write compares without reading it.
    void Known(const std::string& name, std::string bytes);
    void Forget(const std::string& name);
    void ForgetAll() { known.clear(); }

    std::string PathOf(std::string_view name) const;

private:
    bool Holds(const File& file);
    void PutInPlace(const std::vector<File>& journal);

    platform::FileStore& files;
    std::string folder;
    std::map<std::string, std::string, std::less<>> known;
    std::optional<std::vector<File>> pending;
};
