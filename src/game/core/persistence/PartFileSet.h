#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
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
/// Writing in the background, a set costs its writer no write to disk at all: a worker thread writes the journal,
/// from whose flush on the set counts as saved, replaces the files, flushes them and removes the journal. Until
/// the worker is done, reads answer the set's bytes. A change made while the worker writes does not wait for it:
/// it joins the changes queued after that set, and the worker writes them as one set next, so that sets reach the
/// disk in their order and each set on disk is one the caller wrote (the queued changes together are the newest).
/// A set can also be handed over as the work that makes it (WriteLater): the worker makes it, compares it with
/// what the folder holds and writes what changed, so its writer spends nothing on the bytes at all. Reads, and
/// writes of bytes, made before the worker has made it wait for that first, so they answer and follow it as ever.
/// A failure ends the worker's run of sets; the changes still queued are then compared again at the next change. Settle
/// waits for the worker to be done with every queued change, which is how a caller makes the last set durable before it
/// tells anyone outside the game that it is saved.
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
    bool InBackground() const { return background; }
    /// Waits for the background write of the last set. A set whose journal was written but whose files could not
    /// all be put in place is put in place again by the next Write or Recover; a set whose journal could not be
    /// written was not saved, and the folder holds the set from before. Either failure is kept for TakeFailure.
    void Settle();
    /// The failure of a background write met since the last call, or "".
    std::string TakeFailure() { return std::exchange(failure, {}); }

    /// Finishes an interrupted set. Throws PlatformError when a saved set cannot be put in place; reads then still
    /// see that set, and the next Write tries again first.
    void Recover();
    /// The bytes a file holds as of the last saved set, or nothing when it does not exist.
    std::optional<std::string> Read(const std::string& name) const;
    /// Writes the files whose bytes differ from what the folder holds; answers how many were written. Throws
    /// PlatformError when the set could not be written; the folder then holds the set from before.
    int Write(std::vector<File> set);
    /// Makes a set: called once, on the worker when writing in the background, and may throw.
    using Maker = std::function<std::vector<File>()>;
    /// Writes the set that `make` answers, as Write does. In the background `make` runs on the worker, after every
    /// set handed over before it; what it answers is compared and written there, and a failure of `make` is kept
    /// for TakeFailure as a write's is. Otherwise it runs at once and the set is written as by Write.
    void WriteLater(Maker make);
    /// Remembers what a file holds, so that the next Write compares without reading it.
    void Known(const std::string& name, std::string bytes);
    void Forget(const std::string& name);
    void ForgetAll();

    std::string PathOf(std::string_view name) const;

    /// The journal of a set being put in place.
    static constexpr std::string_view JournalName = "saving.journal";
    /// The sub-folder where bytes that did not read are kept.
    static constexpr const char* UnreadableFolder = "unreadable";
    /// Keeps the bytes of a file that did not read in the sub-folder "unreadable", named after the file and the
    /// moment ("ECONOMY_DATA 2027-01-02 204100.tarvo"); answers the copy's path. Throws PlatformError.
    std::string KeepUnreadable(const std::string& name, std::string_view bytes);
    /// The same for a file kept by another store of the save: its bytes go to "<folder>/unreadable"; answers the
    /// copy's path. Throws PlatformError.
    static std::string KeepUnreadableIn(platform::FileStore& files, const std::string& folder, const std::string& name,
                                        std::string_view bytes);
    /// The names of the files kept so, in order, since the last call.
    std::vector<std::string> TakeKept() { return std::exchange(kept, {}); }

private:
    bool Holds(const File& file);
    void PutInPlace(const std::vector<File>& journal);
    void WriteInBackground(std::vector<File> set);
    /// Takes what a worker that is done met, without waiting for one still writing; true when it met a failure.
    bool Reap();
    /// Adds the changes to those queued behind the running worker; false when no worker runs (the changes are
    /// then left as they are).
    bool Queue(std::vector<File>& set);
    /// Waits until the worker has made every set handed over as work, so that reads and writes follow them.
    void WaitMade() const;
    /// On the worker: the files of a made set whose bytes differ from what the folder holds, now remembered as held.
    std::vector<File> Changed(std::vector<File> set);

    platform::FileStore& files;
    std::string folder;
    /// What each file holds as far as the sets handed over so far go; guarded by `shared`, since the worker
    /// compares the sets it makes with it.
    std::map<std::string, std::string, std::less<>> known;
    std::optional<std::vector<File>> pending;
    bool background = false;
    /// What the worker met: whether the set was saved (its journal, or its single file, on disk) and its failure.
    struct Outcome {
        bool saved = false;
        std::string failure;
    };
    Outcome WriteSet(const std::vector<File>& set);
    /// The worker's loop: it waits for a set, writes it and those queued behind it, and waits again.
    void Work();
    /// The worker thread, made for the first set and kept, so that a save does not start a thread.
    std::thread worker;
    /// A set was handed to the worker and what it met is not yet taken (Reap).
    bool handed = false;
    /// Guards what the worker and the caller share: `known`, the sets and makers below, `making`, `running`,
    /// `stopping` and `outcome`.
    mutable std::mutex shared;
    /// Wakes the worker for a set or to stop; tells the caller the worker is done; tells a read that every maker
    /// handed over has run.
    mutable std::condition_variable wake, done, made;
    /// The set the worker writes, which reads answer until it is settled, and the changes queued after it.
    std::vector<File> inFlight, queued;
    /// The sets handed over as work and not yet made, in order, and whether the worker is making some.
    std::deque<Maker> makers;
    bool making = false;
    bool running = false;
    bool stopping = false;
    Outcome outcome;
    std::string failure;
    std::vector<std::string> kept;
};
