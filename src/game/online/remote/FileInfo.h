#pragma once
#include "base/Reflect.h"

#include <cstdint>
#include <string>

namespace GameRemoteData {

enum class RemoteDataType : std::int32_t {
    None = 0,
    UpgradeMarket = 1,
    DailyChallenge = 2,
    Achievement = 3,
    Level = 4,
    Reward = 5,
    Event = 6,
    GlobalInventory = 7,
};
ENUM_NAMES(RemoteDataType, None, UpgradeMarket, DailyChallenge, Achievement, Level, Reward, Event, GlobalInventory)

enum class FileExtension : std::int32_t { None = 0, stg = 1, csl = 2, csv = 3, json = 4, txt = 5 };
ENUM_NAMES(FileExtension, None, stg, csl, csv, json, txt)

/// One remote file: its kind, the cuisine id (or reward name) it belongs to, version, address and extension.
struct FileInfo {
    RemoteDataType remoteDataType = RemoteDataType::None;
    std::string cuisineID;
    std::string versionID;
    std::string url;
    FileExtension fileExtension = FileExtension::None;

    /// The stored file's name: kind, cuisine id, version and extension, "Level_W01_C01_3.csv".
    std::string FileName() const {
        return EnumName(remoteDataType) + "_" + cuisineID + "_" + versionID + "." + EnumName(fileExtension);
    }

    /// The name in technical events: kind, cuisine id and version, "Level_W01_C01_3".
    std::string EventName() const { return EnumName(remoteDataType) + "_" + cuisineID + "_" + versionID; }

    RECORD(FileInfo, remoteDataType, cuisineID, versionID, url, fileExtension)
};

/// One downloaded story link.
struct NarrativeLinkData {
    std::string id;
    std::string version;
    std::string URL;

    RECORD(NarrativeLinkData, id, version, URL)
};

} // namespace GameRemoteData
