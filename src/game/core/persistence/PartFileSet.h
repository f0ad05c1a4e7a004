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
/// The new contents go to temporary files first (each flushed to disk); then one small commit file naming the
/// set is written, which is the moment the set counts as saved; then each file is put in place and the commit
/// file and the temporaries are removed. Recover, at the next start, puts in place the files of a committed set
/// and discards the temporaries of one that never committed. A file already holding its new bytes is left alone,
/// and a set that changes a single file replaces just that file, which is atomic by itself.
class PartFileSet {
public:
    struct File {
        std::string name;
        std::string bytes;
    };

    PartFileSet(platform::FileStore& files, std::string folder);

    /// Finishes or discards an interrupted set. Throws PlatformError when a committed set cannot be put in place;
    /// reads then still see that set, and the next Write tries again first.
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
    struct Committed {
        std::string id;
        std::vector<std::string> names;
    };

    bool Holds(const File& file);
    std::string TempName(std::string_view name, const std::string& set) const;

    platform::FileStore& files;
    std::string folder;
    std::map<std::string, std::string, std::less<>> known;
    std::optional<Committed> pending;
};
