#pragma once
#include "base/Containers.h"
#include "game/core/persistence/SaveableObject.h"
#include "game/online/remote/FileInfo.h"

#include <string>

namespace SaveSpace {

/// One stored level table: the table of that cuisine id and version is at that path.
struct LevelDirectoryData {
    std::string cuisineID;
    std::string versionID;
    std::string savePath;

    RECORD(LevelDirectoryData, cuisineID, versionID, savePath)
};

struct SavedLevelsDirectory {
    List<LevelDirectoryData> directory;

    RECORD(SavedLevelsDirectory, directory)
};

struct SavedNarrativeLinkData {
    List<GameRemoteData::NarrativeLinkData> directory;

    RECORD(SavedNarrativeLinkData, directory)
};

/// The content storage directory in memory. It has a part key but is never written as a part.
class StorageData : public SaveableObject {
public:
    SAVE_PART_KEY(UISAVE_DATA)

    SavedLevelsDirectory directoryData;
    SavedNarrativeLinkData narrativeDirectory;

    RECORD(StorageData, directoryData, narrativeDirectory)
};

/// The directory file's record: each member is the JSON text of one directory, stored as a string.
struct Storage {
    std::string directoryJson;
    std::string narrativeJson;

    RECORD(Storage, directoryJson, narrativeJson)
};

} // namespace SaveSpace
