#pragma once
#include "game/core/persistence/PartFile.h"
#include "game/core/persistence/SaveEnvironment.h"
#include "game/core/persistence/SaveSystem.h"
#include "platform/PlatformError.h"
#include "platform/files/DiskFileStore.h"
#include "platform/prefs/FilePreferences.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace save_testing {

/// Records every log line and event, and stands in for the live-event manager's progression text.
class RecordingEnvironment : public SaveEnvironment {
public:
    void Log(std::string_view text) override { lines.emplace_back(text); }
    void LogError(std::string_view text) override { errors.emplace_back(text); }
    void LogWarning(std::string_view text) override { warnings.emplace_back(text); }
    void FireEvent(std::string_view name, std::string_view info) override {
        events.push_back(std::string(name) + "|" + std::string(info));
    }
    std::string GetProgressionString() override { return progression; }
    void SetProgressionString(const std::string& text) override {
        progression = text;
        ++progressionSets;
    }
    void ResetPlayerProgression() override {
        progression.clear();
        ++progressionResets;
    }

    bool Logged(std::string_view part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    std::vector<std::string> lines, errors, warnings, events;
    std::string progression;
    int progressionSets = 0;
    int progressionResets = 0;
};

/// A disk store that fails (as a full disk would) once a given number of changes have been made, and counts
/// the changes.
class FailingFileStore : public platform::DiskFileStore {
public:
    explicit FailingFileStore(std::string root) : DiskFileStore(std::move(root), Access::Writable) {}

    void Write(std::string_view path, std::string_view bytes) override {
        if (beforeWrite) beforeWrite();
        Change();
        ++writes;
        DiskFileStore::Write(path, bytes);
    }
    void WriteUnflushed(std::string_view path, std::string_view bytes) override {
        if (beforeWrite) beforeWrite();
        Change();
        ++writes;
        DiskFileStore::WriteUnflushed(path, bytes);
    }
    bool Delete(std::string_view path) override {
        if (failDeletes) Change();
        return DiskFileStore::Delete(path);
    }

    /// Called before each write, on the writing thread, ahead of the failure that write may meet.
    std::function<void()> beforeWrite;
    int changes = 0;
    int writes = 0;
    int failAfter = -1;
    bool failDeletes = true;

private:
    void Change() {
        if (failAfter >= 0 && changes >= failAfter) throw platform::PlatformError("No space left on device");
        ++changes;
    }
};

/// A data folder with a save system's stores: the failing store over it, platform preferences and a recording
/// environment. PartText reads a part file's text back.
class SaveFolderTest : public testing::Test {
protected:
    SaveFolderTest()
        : store(temp.Path()), platformStore(temp / ".platform", platform::DiskFileStore::Access::Writable),
          preferences(platformStore, "prefs.txt") {}

    std::string PartText(GameDataEnum part) {
        auto bytes = store.Read(SaveSystem::PartPath(part));
        return bytes ? DecodePartFile(*bytes) : std::string("(missing)");
    }

    testing_support::TempFolder temp;
    FailingFileStore store;
    platform::DiskFileStore platformStore;
    platform::FilePreferences preferences;
    RecordingEnvironment environment;
};

} // namespace save_testing
