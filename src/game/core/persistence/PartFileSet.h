#pragma once
#include <future>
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
///
/// Flushing in the background, a set costs its writer one flushed file, the journal, however many files it changes:
/// the files are replaced at once, so that readers and a killed process find them, and a worker thread flushes them
/// and only then removes the journal, which until then can put them in place again after a power loss. The next
/// change waits for that worker first, so that sets reach the disk in their order.
class PartFileSet {
public:
    struct File {
        std::string name;
        std::string bytes;
    };

    PartFileSet(platform::FileStore& files, std::string folder);
    ~PartFileSet();
    PartFileSet(const PartFileSet&) = delete;
    PartFileSet& operator=(const PartFileSet&) = delete;

    /// Off at first. The store must allow flushing on another thread.
    void FlushInBackground(bool on) { background = on; }
    /// Waits for the background flush of the last set. One that failed leaves its journal, and the next Write or
    /// Recover puts that set in place again first.
    void Settle();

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
    void PutInPlaceUnflushed(const std::vector<File>& journal);

    platform::FileStore& files;
    std::string folder;
    std::map<std::string, std::string, std::less<>> known;
    std::optional<std::vector<File>> pending;
    bool background = false;
    std::future<void> flushing;
    std::vector<File> flushed;
};
