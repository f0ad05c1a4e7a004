/*
 * Holds the preferences in memory as a list of entries, read from the store at construction and
 * written back whole by Save when something changed. With background writing on, Save copies the
 * entries into `next` and WriteLoop takes them from there, so the worker never touches `entries`
 * or `dirty`, which belong to the calling thread. A failed background write waits in `failure`
 * until Save, Settle or switching the worker off throws it.
 */
#include "platform/prefs/FilePreferences.h"
#include "base/WorkerThread.h"

#include "platform/PlatformError.h"
#include "platform/files/FileStore.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace platform {

namespace {

constexpr std::string_view Header = "pantrova preferences 1";

// No conversion between types: a key stored as int 1 gives GetFloat its fallback, not 1.0.
template <typename T>
T ValueOr(const StoredValue* value, T fallback) {
    if (value == nullptr) return fallback;
    if (const T* typed = std::get_if<T>(value)) return *typed;
    return fallback;
}

} // namespace

FilePreferences::FilePreferences(FileStore& store, std::string fileName) : store(store), fileName(std::move(fileName)) {
    Load();
}

// Changes made since the last Save are not written here.
FilePreferences::~FilePreferences() {
    worker_thread::Stop(writer, shared, stopping, changed);
}

void FilePreferences::WriteInBackground(bool on) {
    if (on == writer.joinable()) return;
    if (on) {
        // Left set from an earlier stop, it would end the new WriteLoop as soon as nothing is
        // queued.
        stopping = false;
        writer = std::thread([this] { WriteLoop(); });
        return;
    }
    worker_thread::Stop(writer, shared, stopping, changed);
    ThrowFailure();
}

void FilePreferences::WriteLoop() {
    std::unique_lock hold(shared);
    for (;;) {
        changed.wait(hold, [&] { return next || stopping; });
        // Tested on `next`, not on `stopping`, so that entries queued before the stop are still
        // written.
        if (!next) return;
        auto written = std::move(*next);
        next.reset();
        writing = true;
        // Unlocked for the slow part, so that a Save meanwhile can queue newer entries without
        // waiting for the disk.
        hold.unlock();
        std::string met;
        try {
            store.Write(fileName, KeyValueText::Write(Header, written));
        } catch (const std::exception& error) {
            met = error.what();
        }
        hold.lock();
        writing = false;
        // A newer text queued meanwhile replaces the file anyway; its own outcome counts.
        if (!next) failure = std::move(met);
        // The entries written are handed back: the next copy is made over their storage.
        spare = std::move(written);
        changed.notify_all();
    }
}

void FilePreferences::Settle() {
    if (writer.joinable()) {
        std::unique_lock hold(shared);
        // Both are needed: `next` is already empty while its entries are being written.
        changed.wait(hold, [&] { return !next && !writing; });
    }
    ThrowFailure();
}

void FilePreferences::ThrowFailure() {
    std::string met;
    {
        std::lock_guard hold(shared);
        met = std::exchange(failure, {});
    }
    if (met.empty()) return;
    // The failed Save had cleared this; setting it again makes the next Save write the values once
    // more.
    dirty = true;
    throw PlatformError(met);
}

void FilePreferences::Load() {
    auto text = store.Read(fileName);
    if (!text) return;
    auto parsed = KeyValueText::Read(Header, *text);
    // A key that occurs twice keeps its last value, since Set replaces the earlier one.
    for (auto& entry : parsed.entries)
        Set(entry.key, std::move(entry.value));
    dirty = false;
    if (parsed.problems.empty()) return;
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    std::string aside = fileName + ".damaged-" + std::to_string(stamp.count());
    // Written before anything can replace the original; if this throws, construction fails and the
    // damaged file stays where it was.
    store.Write(aside, *text);
    problem = "The preferences file \"" + store.FullPath(fileName) + "\" was damaged (" + parsed.problems.front() +
              "); " + std::to_string(parsed.entries.size()) +
              " settings were kept and the damaged file was saved as \"" + store.FullPath(aside) + "\".";
    // Makes the next Save replace the damaged file even when no value changes.
    dirty = true;
}

const StoredValue* FilePreferences::Find(std::string_view key) const {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.key == key; });
    return it == entries.end() ? nullptr : &it->value;
}

void FilePreferences::Set(std::string_view key, StoredValue value) {
    // Setting an equal value leaves `dirty` alone, so a Save every frame costs nothing until
    // something differs. The type counts too: int 1 and float 1.0 are different values.
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.key == key; });
    if (it == entries.end())
        entries.push_back({std::string(key), std::move(value)});
    else if (it->value != value)
        it->value = std::move(value);
    else
        return;
    dirty = true;
}

int FilePreferences::GetInt(std::string_view key, int fallback) const {
    return ValueOr(Find(key), fallback);
}

float FilePreferences::GetFloat(std::string_view key, float fallback) const {
    return ValueOr(Find(key), fallback);
}

std::string FilePreferences::GetString(std::string_view key, std::string_view fallback) const {
    return ValueOr(Find(key), std::string(fallback));
}

void FilePreferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void FilePreferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void FilePreferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool FilePreferences::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void FilePreferences::DeleteKey(std::string_view key) {
    auto removed = std::erase_if(entries, [&](const auto& entry) { return entry.key == key; });
    if (removed > 0) dirty = true;
}

void FilePreferences::DeleteAll() {
    if (entries.empty()) return;
    entries.clear();
    dirty = true;
}

void FilePreferences::Save() {
    // Comes before the `dirty` test, so an earlier failure is reported even when nothing has
    // changed since.
    if (writer.joinable()) ThrowFailure();
    if (!dirty) return;
    dirty = false;
    if (!writer.joinable()) {
        try {
            store.Write(fileName, KeyValueText::Write(Header, entries));
        } catch (...) {
            dirty = true;
            throw;
        }
        return;
    }
    {
        // A copy of the entries costs the caller a fraction of their text, which the worker makes.
        std::lock_guard hold(shared);
        // An entry list still waiting in `next` is simply overwritten, so only the newest gets
        // written.
        if (!next) next.emplace(std::move(spare));
        *next = entries;
    }
    changed.notify_all();
}

} // namespace platform
