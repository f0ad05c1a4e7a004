#pragma once
#include "game/core/persistence/GameData.h"
#include "game/core/persistence/GameDataHandlerAsync.h"
#include "game/core/persistence/PartFileSet.h"
#include "game/core/persistence/StorageData.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
class FileStore;
class Preferences;
} // namespace platform

class SaveEnvironment;

/// The file layer of the local save and of downloaded content.
///
/// Each part is a file tarvo/save/<part>.tarvo holding one serialized string, the record's JSON. A save writes
/// the parts whose bytes changed as one set: a kill or a full disk at any point leaves all parts from before the
/// save or all from after it, and the next start (this constructor) finishes or discards a set it finds half
/// done. Content files lie directly in the data folder, each written whole or not at all.
///
/// The files, preferences and environment must outlive the save system. Main thread only.
class SaveSystem {
public:
    static constexpr const char* SaveFolder = "tarvo/save";
    static constexpr const char* PartExtension = ".tarvo";
    static constexpr const char* LegacyExtension = ".vbkv";
    static constexpr const char* StorageFileName = "storage.vbkg";
    static constexpr const char* LevelFileExtension = ".stg";

    /// Finishes or discards an interrupted save set.
    SaveSystem(platform::FileStore& files, platform::Preferences& preferences, SaveEnvironment& environment);

    /// tarvo/save/<part>.tarvo.
    static std::string PartPath(GameDataEnum part);
    /// The current save exists: its player part file is there.
    bool HasCurrentSave() const;
    bool FileExistCheck(GameDataEnum part) const;

    // ---- Parts ----

    /// Loads parts 0 to 16 into the root (the rate-us and tutorial parts come inside the player and progression
    /// parts). A missing file gives the default record; a part that cannot be read is reset alone and the others
    /// load. The event part's progression text goes to the live-event manager.
    void LoadGameFile(GameData& root);
    /// Writes all 19 parts as one set, skipping files that already hold the right bytes; first takes the live-event
    /// progression into the event part. Throws PlatformError when the set could not be written; the files then
    /// hold the set from before.
    void SaveAllFiles(GameData& root);
    /// Leaves the writing of a set's part files to a worker thread (see PartFileSet): a save then costs the frame
    /// no write to disk, and reads answer the set at once. The game turns it on; the files must allow writing on
    /// another thread.
    void FlushInBackground(bool on) { partFiles.FlushInBackground(on); }
    /// Waits for the background write of the last set: the last save is on disk, or its failure is logged. Call it
    /// before telling anyone outside the game that something is saved, and before the files go.
    void Settle();
    /// At the game's end, once the background write is settled: when a write of this run was refused (the disk full,
    /// or the folder made read-only while the game ran), writes the save once more, in the foreground, so that a disk
    /// that takes writes again by then holds the newest save. A set that failed otherwise reaches the disk only with
    /// the next change, which a player who quits at once never makes. Writes only the files that differ, nothing after
    /// a wipe, and never throws: a refusal again is logged.
    void SaveAgainAtEndIfRefused(GameData& root);
    /// The files of the save that did not read since the last call (part files such as "ECONOMY_DATA.tarvo", or
    /// the journal), in the order met: each was kept in the save folder's "unreadable" folder and, for a part,
    /// reset. For telling the player.
    std::vector<std::string> TakeUnreadable() { return std::exchange(unreadable, {}); }
    bool HasUnreadable() const { return !unreadable.empty(); }
    /// Whether the last load reset the part because its file did not read (a missing file is no reset).
    bool ResetOnLoad(GameDataEnum part) const;
    /// The same, once: the part is then no longer counted as reset.
    bool TakeResetOnLoad(GameDataEnum part);
    /// The part reset: a default record (for the event part also an empty progression).
    void ResetGameData(GameData& root, GameDataEnum part);
    /// The whole reset: a new root, saved.
    void ResetGameData(GameData& root);

    /// Deletes every part file, the legacy part files and the save folder, then clears the platform preferences.
    void DeleteSave();
    /// After a developer wipe: nothing writes the save again in this run, so that the next launch starts anew.
    void CloseForRun() { closedForRun = true; }
    bool ClosedForRun() const { return closedForRun; }
    /// Deletes one part's file.
    void DeleteSave(GameDataEnum part);

    /// The whole root as one JSON text (the cloud copy), carrying the live-event progression.
    std::string GetPlayerDataJson(GameData& root);
    /// Hands a progression text to the live-event manager.
    void SetEventProgression(const std::string& json);
    /// After a root from elsewhere (a cloud copy or a migrated save) became current: hands its
    /// `PlayerEventsProgression` to the live-event manager before the first save.
    void overridelocalData(GameData& root);

    /// The worker-task layer of single part saves and loads.
    GameDataHandlerAsync& Async() { return async; }
    /// The consumer of asynchronous loads: stores each loaded part into the root, then calls
    /// LoadedDataCallBackRegister when set.
    void LoadedDataCallBack(GameData& root, const GameDataHandlerAsync::Loaded& loaded);
    std::function<void()> LoadedDataCallBackRegister;

    /// Called after each whole save when set; SaveCount is lowered first and the listener runs at 0 or below.
    std::function<void()> SaveDataCallBackRegister;
    int SaveCount = 0;
    /// The wall-clock seconds that whole saves have taken so far, for the frame figures.
    double SavingSeconds() const { return savingSeconds; }
    /// The whole saves made so far (those skipped after a wipe left out), for the frame figures.
    int SavesMade() const { return savesMade; }

private:
    bool closedForRun = false;
    /// A write of this run was refused; the folder may not hold the newest save.
    bool writeRefused = false;

public:
    // ---- Older files ----

    /// The older save's marker file in the data folder; only whether it exists matters.
    static constexpr const char* LegacySaveFile = "pantrova.vbkv";
    /// Writes a text as the older file of a part, "<part>.vbkv" directly in the data folder; nothing in the game
    /// calls it. While the marker file exists the older file is written over without being cut, so a longer file
    /// keeps its bytes past the new ones (which the reader ignores). A failure is logged and reported.
    void SaveDataLocally(std::string_view text, GameDataEnum part);

    // ---- Content files ----

    /// Writes a content file in the data folder. The name must be a plain file name. On failure logs, reports the
    /// analytics event, leaves no partial file and answers nothing; else the file's path.
    std::optional<std::string> SaveFileByName(std::string_view content, std::string_view fileName);
    /// The same at a path relative to the data folder.
    bool SaveFile(std::string_view content, std::string_view path);
    /// Writes <name>.stg; answers its path, or nothing on failure.
    std::optional<std::string> SaveLevelFile(std::string_view content, std::string_view name);

    /// The text of a content file; "" when it is missing or unreadable.
    std::string LoadFileByName(std::string_view fileName);
    std::string LoadDCFile(std::string_view fileName) { return LoadFileByName(fileName); }
    std::string LoadAchFile(std::string_view fileName) { return LoadFileByName(fileName); }
    std::string LoadLevelFile(std::string_view fileName) { return LoadFileByName(fileName); }
    std::string LoadFileAtPath(std::string_view path);
    bool IsFileExist(std::string_view fileName) const;

    /// Reads the content storage directory "storage.vbkg" into a new record, writing the current one first when
    /// the file is missing; a damaged file gives an empty record.
    Shared<SaveSpace::StorageData> LoadStorageDirectory();
    void SaveStorageDirectory();
    std::string GetRemoteLevelDirectoryJson() const;
    std::string GetRemoteNarrativeJson() const;
    /// Deletes every stored level table of the directory, then the directory file.
    void DeleteStorage();
    Shared<SaveSpace::StorageData> Storage() const { return storage; }

private:
    void LoadPart(GameData& root, GameDataEnum part);
    void KeepUnreadablePart(GameDataEnum part, const std::string& why);
    void LoadEventPart(GameData& root);
    void TakeEventProgression(GameData& root);
    std::string ReadContent(const std::string& path, std::string_view shownName);
    void WriteContent(std::string_view content, const std::string& path);
    void DeleteOldFiles();
    void DeleteAll();
    void LogWriteFailure();

    platform::FileStore& files;
    platform::Preferences& preferences;
    SaveEnvironment& environment;
    PartFileSet partFiles;
    GameDataHandlerAsync async;
    Shared<SaveSpace::StorageData> storage = MakeShared<SaveSpace::StorageData>();
    double savingSeconds = 0;
    int savesMade = 0;
    /// The copies of the records that the save worker has encoded, handed back for the next saves to write over,
    /// the latest last. There are two, the second made by the worker from the first: a save made while the worker
    /// still encodes the one before writes over the other.
    struct SpareCopy {
        static constexpr std::size_t Kept = 2;
        std::mutex mutex;
        std::vector<std::shared_ptr<GameData>> copies;
        /// Whether the worker has made the second copy.
        bool second = false;
        /// The copy handed to the worker that it has not yet begun to make a set of, and the number of that work.
        std::shared_ptr<GameData> waiting;
        std::uint64_t waitingWork = 0;
        std::uint64_t handed = 0;
    };
    /// Hands the copy to the worker to make the set of, as the copy later saves write over until it begins.
    void HandToWorker(std::shared_ptr<GameData> copy);
    std::shared_ptr<SpareCopy> spare = std::make_shared<SpareCopy>();
    std::string json;
    std::vector<std::string> unreadable;
    std::vector<GameDataEnum> resetOnLoad;
};
