#include "game/core/persistence/PartFileSet.h"
#include "base/WorkerThread.h"

#include "base/Errors.h"
#include "platform/PlatformError.h"
#include "platform/files/FileStore.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <utility>

namespace {

constexpr std::string_view JournalName = PartFileSet::JournalName;

// The journal: for each file its name, a newline, its byte count in decimal, a newline and the bytes.
std::string WriteJournal(const std::vector<PartFileSet::File>& set) {
    std::string journal;
    for (const auto& file : set)
        journal += file.name + "\n" + std::to_string(file.bytes.size()) + "\n" + file.bytes;
    return journal;
}

/// A name the journal may put in place: a plain file of the folder, not the journal itself.
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name != JournalName &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::vector<PartFileSet::File> ReadJournal(std::string_view journal) {
    std::vector<PartFileSet::File> set;
    while (!journal.empty()) {
        auto nameEnd = journal.find('\n');
        if (nameEnd == std::string_view::npos) throw FormatError("the save journal is cut short");
        auto sizeEnd = journal.find('\n', nameEnd + 1);
        if (sizeEnd == std::string_view::npos) throw FormatError("the save journal is cut short");
        std::size_t size = 0;
        auto digits = journal.substr(nameEnd + 1, sizeEnd - nameEnd - 1);
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
        if (error != std::errc() || end != digits.data() + digits.size() || journal.size() - sizeEnd - 1 < size)
            throw FormatError("the save journal is damaged");
        if (!IsPlainFileName(journal.substr(0, nameEnd)))
            throw FormatError("the save journal names a file outside the save folder");
        set.push_back({std::string(journal.substr(0, nameEnd)), std::string(journal.substr(sizeEnd + 1, size))});
        journal.remove_prefix(sizeEnd + 1 + size);
    }
    return set;
}

} // namespace

PartFileSet::PartFileSet(platform::FileStore& files, std::string folder) : files(files), folder(std::move(folder)) {}

PartFileSet::~PartFileSet() {
    try {
        Settle();
    } catch (...) { // NOLINT(bugprone-empty-catch): a destructor may not throw; the journal stays for the next start
    }
    worker_thread::Stop(worker, shared, stopping, wake);
}

void PartFileSet::Settle() {
    if (handed) {
        std::unique_lock hold(shared);
        done.wait(hold, [this] { return !running; });
    }
    Reap();
}

bool PartFileSet::Reap() {
    if (!handed) return false;
    {
        std::lock_guard hold(shared);
        if (running) return false;
    }
    handed = false;
    // The worker waits for the next set: nothing below is shared until it is handed one.
    if (!outcome.failure.empty()) {
        failure = outcome.failure;
        if (outcome.saved) {
            // The files may not have reached the disk: the journal, still there, puts them in place again.
            pending = std::move(inFlight);
        } else {
            // Never saved: what the folder holds is compared again at the next change.
            for (const auto& file : inFlight)
                Forget(file.name);
        }
        // Queued behind the failure, never written.
        for (const auto& file : queued)
            Forget(file.name);
    }
    bool failed = !outcome.failure.empty();
    inFlight.clear();
    queued.clear();
    outcome = {};
    return failed;
}

std::string PartFileSet::KeepUnreadableIn(platform::FileStore& files, const std::string& folder,
                                          const std::string& name, std::string_view bytes) {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H%M%S", &local);
    auto dot = name.rfind('.');
    std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    std::string extension = dot == std::string::npos ? "" : name.substr(dot);
    std::string path;
    for (int copy = 1;; ++copy) {
        path = folder + "/" + UnreadableFolder + "/" + stem + " " + stamp +
               (copy > 1 ? " " + std::to_string(copy) : "") + extension;
        if (!files.Exists(path)) break;
    }
    files.Write(path, bytes);
    return path;
}

std::string PartFileSet::KeepUnreadable(const std::string& name, std::string_view bytes) {
    std::string path = KeepUnreadableIn(files, folder, name, bytes);
    kept.push_back(name);
    return path;
}

std::string PartFileSet::PathOf(std::string_view name) const {
    return folder + "/" + std::string(name);
}

void PartFileSet::Known(const std::string& name, std::string bytes) {
    std::lock_guard hold(shared);
    known[name] = std::move(bytes);
}

void PartFileSet::Forget(const std::string& name) {
    std::lock_guard hold(shared);
    known.erase(name);
}

void PartFileSet::ForgetAll() {
    std::lock_guard hold(shared);
    known.clear();
}

void PartFileSet::WaitMade() const {
    std::unique_lock hold(shared);
    made.wait(hold, [this] { return makers.empty() && !making; });
}

std::optional<std::string> PartFileSet::Read(const std::string& name) const {
    {
        std::unique_lock hold(shared);
        // A set still to be made is newer than anything below.
        made.wait(hold, [this] { return makers.empty() && !making; });
        for (const auto* set : {&queued, &inFlight})
            for (const auto& file : *set)
                if (file.name == name) return file.bytes;
    }
    if (pending)
        for (const auto& file : *pending)
            if (file.name == name) return file.bytes;
    return files.Read(PathOf(name));
}

bool PartFileSet::Holds(const File& file) {
    {
        std::lock_guard hold(shared);
        if (auto it = known.find(file.name); it != known.end()) return it->second == file.bytes;
    }
    auto bytes = Read(file.name);
    if (!bytes) return false;
    bool same = *bytes == file.bytes;
    Known(file.name, std::move(*bytes));
    return same;
}

std::vector<PartFileSet::File> PartFileSet::Changed(std::vector<File> set) {
    std::vector<File> changed;
    for (auto& file : set) {
        std::unique_lock hold(shared);
        auto it = known.find(file.name);
        if (it == known.end()) {
            // Between its sets the worker has nothing in flight or queued: the folder holds what was saved.
            hold.unlock();
            auto bytes = files.Read(PathOf(file.name));
            hold.lock();
            if (bytes) it = known.emplace(file.name, std::move(*bytes)).first;
        }
        if (it != known.end() && it->second == file.bytes) continue;
        // What the folder is to hold once the set is written, as Write remembers it.
        known[file.name] = file.bytes;
        changed.push_back(std::move(file));
    }
    return changed;
}

void PartFileSet::PutInPlace(const std::vector<File>& journal) {
    for (const auto& file : journal)
        files.Write(PathOf(file.name), file.bytes);
    files.Delete(PathOf(JournalName));
}

PartFileSet::Outcome PartFileSet::WriteSet(const std::vector<File>& set) {
    Outcome outcome;
    std::string journal = PathOf(JournalName);
    try {
        if (set.size() == 1) {
            files.Write(PathOf(set.front().name), set.front().bytes);
            outcome.saved = true;
            return outcome;
        }
        files.Write(journal, WriteJournal(set));
        // The set is saved from here on; putting the files in place can be redone by Recover.
        outcome.saved = true;
        std::vector<std::string> paths;
        for (const auto& file : set) {
            files.WriteUnflushed(PathOf(file.name), file.bytes);
            paths.push_back(PathOf(file.name));
        }
        files.Flush(paths);
        files.Delete(journal);
    } catch (const std::exception& error) {
        outcome.failure = error.what();
    }
    return outcome;
}

void PartFileSet::WriteInBackground(std::vector<File> set) {
    {
        std::lock_guard hold(shared);
        inFlight = std::move(set);
        running = true;
        outcome = {};
    }
    handed = true;
    worker_thread::WakeOrStart(worker, wake, [this] { Work(); });
}

void PartFileSet::Work() {
    std::unique_lock hold(shared);
    for (;;) {
        wake.wait(hold, [this] { return running || stopping; });
        if (!running) return;
        Outcome met;
        for (;;) {
            if (inFlight.empty()) inFlight = std::exchange(queued, {});
            if (inFlight.empty() && !makers.empty()) {
                // The sets handed over as work since the last, made in order and merged as queued changes are:
                // a file changed twice keeps its newest bytes.
                auto work = std::exchange(makers, {});
                making = true;
                hold.unlock();
                std::vector<File> merged;
                std::string failure;
                try {
                    for (auto& make : work)
                        for (auto& file : Changed(make())) {
                            auto same = std::find_if(merged.begin(), merged.end(),
                                                     [&](const File& other) { return other.name == file.name; });
                            if (same == merged.end())
                                merged.push_back(std::move(file));
                            else
                                same->bytes = std::move(file.bytes);
                        }
                } catch (const std::exception& error) {
                    failure = error.what();
                }
                work.clear();
                hold.lock();
                making = false;
                inFlight = std::move(merged);
                if (!failure.empty()) {
                    // Not saved: what it remembered is forgotten again when the failure is taken.
                    met = {};
                    met.failure = std::move(failure);
                    makers.clear();
                    made.notify_all();
                    break;
                }
                made.notify_all();
                continue;
            }
            if (inFlight.empty()) break;
            std::vector<File> set = inFlight;
            hold.unlock();
            met = WriteSet(set);
            hold.lock();
            if (!met.failure.empty()) {
                makers.clear();
                made.notify_all();
                break;
            }
            // The set is whole on disk; the changes made meanwhile follow as one set.
            inFlight.clear();
        }
        outcome = std::move(met);
        running = false;
        done.notify_all();
    }
}

void PartFileSet::Recover() {
    Settle();
    ForgetAll();
    if (!pending) {
        auto journal = files.Read(PathOf(JournalName));
        // The journal is replaced whole, so one that does not read was never this layer's; it saved nothing. It is
        // kept where a person can find it and goes, so that the saves after it are not held up by it.
        if (journal) try {
                pending = ReadJournal(*journal);
            } catch (const FormatError&) {
                KeepUnreadable(std::string(JournalName), *journal);
                files.Delete(PathOf(JournalName));
            }
    }
    if (pending) {
        PutInPlace(*pending);
        pending.reset();
    }
    // Temporaries of single replacements that a kill interrupted.
    for (const auto& name : files.ListFiles(folder))
        if (name.find(".tmp-") != std::string::npos) files.Delete(PathOf(name));
}

int PartFileSet::Write(std::vector<File> set) {
    if (background) WaitMade();
    Reap();
    if (pending) Recover();
    // The changed files are moved out of the set; `changedAt` tells where each came from.
    std::vector<File> written;
    std::vector<std::size_t> changedAt;
    for (std::size_t i = 0; i < set.size(); ++i)
        if (!Holds(set[i])) {
            written.push_back(std::move(set[i]));
            changedAt.push_back(i);
        }
    if (written.empty()) return 0;
    for (const auto& file : written)
        Forget(file.name);
    int count = static_cast<int>(written.size());
    if (background) {
        // What the folder is to hold once the worker is done; the worker takes the bytes themselves.
        for (const auto& file : written)
            Known(file.name, file.bytes);
        if (Queue(written)) return count; // joined the changes the running worker writes next
        // The worker, if any, ended after the first look: what it met may change what the folder holds.
        if (Reap()) {
            for (std::size_t k = 0; k < written.size(); ++k) {
                Forget(written[k].name);
                set[changedAt[k]] = std::move(written[k]);
            }
            return Write(std::move(set));
        }
        WriteInBackground(std::move(written));
        return count;
    }
    if (written.size() == 1) {
        files.Write(PathOf(written.front().name), written.front().bytes);
    } else {
        files.Write(PathOf(JournalName), WriteJournal(written));
        // The set is saved from here on; putting the files in place can be redone by Recover.
        try {
            PutInPlace(written);
        } catch (const platform::PlatformError&) {
            pending = written;
            Recover();
        }
    }
    for (auto& file : written)
        Known(file.name, std::move(file.bytes));
    return count;
}

void PartFileSet::WriteLater(Maker make) {
    if (!background) {
        Write(make());
        return;
    }
    for (;;) {
        Reap();
        if (pending) Recover();
        std::lock_guard hold(shared);
        if (running) {
            makers.push_back(std::move(make));
            return; // made after what the running worker writes
        }
        // The worker ended after the look above: what it met is taken first.
        if (handed) continue;
        makers.push_back(std::move(make));
        running = true;
        outcome = {};
        break;
    }
    handed = true;
    worker_thread::WakeOrStart(worker, wake, [this] { Work(); });
}

bool PartFileSet::Queue(std::vector<File>& set) {
    std::lock_guard hold(shared);
    if (!running) return false;
    for (auto& file : set) {
        auto same =
            std::find_if(queued.begin(), queued.end(), [&](const File& other) { return other.name == file.name; });
        if (same == queued.end())
            queued.push_back(std::move(file));
        else
            same->bytes = std::move(file.bytes);
    }
    return true;
}
