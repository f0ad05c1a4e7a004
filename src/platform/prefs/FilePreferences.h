#pragma once
#include "platform/prefs/KeyValueText.h"
#include "platform/prefs/Preferences.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

class FileStore;

/// Preferences kept in one file of a FileStore, replaced atomically on Save.
///
/// A damaged file does not stop the game and loses nothing: every entry that can be read is kept, the damaged
/// file is kept aside under a new name, and Problem() says what happened so that the caller can tell the player.
class FilePreferences : public Preferences {
public:
    /// Reads the file now. Throws PlatformError when it exists but cannot be read, or is damaged and cannot be kept
    /// aside.
    FilePreferences(FileStore& store, std::string fileName);
    /// Writes what is still to be written before it goes.
    ~FilePreferences() override;
    FilePreferences(const FilePreferences&) = delete;
    FilePreferences& operator=(const FilePreferences&) = delete;

    /// Off at first. On, Save hands the changes to a worker thread, which replaces the file as Save does, so that
    /// the caller never waits for the disk: a kill leaves the file from before or one that a Save wrote, whole.
    /// Saves made while the worker writes leave only the newest to write after it. A write the worker could not make
    /// is thrown by the next Save, which writes the values again. The store must allow writing on another thread.
    void WriteInBackground(bool on);
    /// Waits until the worker has written every Save so far. Throws PlatformError when the last could not be.
    void Settle();

    int GetInt(std::string_view key, int fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;

    /// Empty unless the file was damaged when it was read: then a message naming the file kept aside.
    const std::string& Problem() const { return problem; }

private:
    const StoredValue* Find(std::string_view key) const;
    void Set(std::string_view key, StoredValue value);
    void Load();
    void WriteLoop();
    void ThrowFailure();

    FileStore& store;
    std::string fileName;
    std::vector<KeyValueText::Entry> entries;
    std::string problem;
    bool dirty = false;

    // The worker and what it shares with the caller, guarded by `shared`: the newest entries still to write (the
    // worker turns them into the file's text), whether it is writing some, the failure it met, and whether it must
    // end.
    std::thread writer;
    std::mutex shared;
    std::condition_variable changed;
    std::optional<std::vector<KeyValueText::Entry>> next;
    /// The entries the worker wrote last, whose storage the next copy reuses.
    std::vector<KeyValueText::Entry> spare;
    bool writing = false;
    bool stopping = false;
    std::string failure;
};

} // namespace platform
