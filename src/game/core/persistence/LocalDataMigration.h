#pragma once
#include "game/core/persistence/GameData.h"

#include <optional>
#include <string>

namespace platform {
class FileStore;
}

class SaveEnvironment;

/// The one-time migration of an older save: part files "<part>.vbkv" directly in the data folder, each holding
/// one serialized string. It acts only when no current save exists and the older player file does.
///
/// Construct it after the save system (which finishes an interrupted save first). A part whose older file is
/// missing, unreadable or not its record's JSON gets its default record; the event file's text becomes the root's
/// `PlayerEventsProgression`, which the facade hands to the live-event manager before its first save.
class LocalDataMigration {
public:
    /// Runs the migration.
    LocalDataMigration(platform::FileStore& files, SaveEnvironment& environment);

    /// The migrated root, when an older save was found.
    const std::optional<GameData>& OldGameData() const { return gameData; }
    std::optional<GameData> TakeOldGameData() { return std::move(gameData); }

    bool CheckForNewData() const;
    bool CheckForOldData() const;
    static std::string LegacyPath(GameDataEnum part);

private:
    void LoadOldData();
    std::string LoadOldLocalFile(GameDataEnum part);
    void ResetGameData(GameDataEnum part);

    platform::FileStore& files;
    SaveEnvironment& environment;
    std::optional<GameData> gameData;
};
