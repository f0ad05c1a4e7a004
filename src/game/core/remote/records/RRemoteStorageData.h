/*
 * Groups the lists of remote files by the content they belong to. Each group is a small struct
 * around a `List<FileInfo>`, and `RRemoteStorageData` holds one of each. A list starts empty and
 * then names no file for its group.
 */
#pragma once
#include "base/Containers.h"
#include "game/core/remote/RBaseData.h"
#include "game/online/remote/FileInfo.h"

namespace GameRemoteData {

struct UpgradeMarketStorageData {
    int videoAdReduceDeliveryTime = 0;
    bool enableAdsInUpgradeMarket = false;
    List<FileInfo> baseUpgradeDataJson;
    RECORD(UpgradeMarketStorageData, videoAdReduceDeliveryTime, enableAdsInUpgradeMarket, baseUpgradeDataJson)
};

/// Listed and carried, but neither downloaded nor read.
struct GlobalInventoryStorageData {
    // This field and the next have the same names and defaults as in `UpgradeMarketStorageData`
    // but are stored apart, so setting them there has no effect here.
    int videoAdReduceDeliveryTime = 0;
    bool enableAdsInUpgradeMarket = false;
    List<FileInfo> baseGlobalInventoryDataJson;
    RECORD(GlobalInventoryStorageData, videoAdReduceDeliveryTime, enableAdsInUpgradeMarket, baseGlobalInventoryDataJson)
};

// This struct and the four after it have the same shape, a single `data` list, yet are distinct
// types, so the compiler rejects passing one group where another is expected.
struct RewardStorageDataNew {
    List<FileInfo> data;
    RECORD(RewardStorageDataNew, data)
};
struct DCData {
    List<FileInfo> data;
    RECORD(DCData, data)
};
struct AchData {
    List<FileInfo> data;
    RECORD(AchData, data)
};
struct LevelCsvData {
    List<FileInfo> data;
    RECORD(LevelCsvData, data)
};
struct EventJsonData {
    List<FileInfo> data;
    RECORD(EventJsonData, data)
};

/// The lists of remote files to download.
struct RRemoteStorageData : RBaseData {
    UpgradeMarketStorageData upgradeMarketStorageData;
    RewardStorageDataNew rewardStorageDataNew;
    DCData dcStorageData;
    AchData achStorageData;
    LevelCsvData levelCsvData;
    EventJsonData eventJsonData;
    GlobalInventoryStorageData globalInventoryStorageData;
    RECORD(RRemoteStorageData, upgradeMarketStorageData, rewardStorageDataNew, dcStorageData, achStorageData,
           levelCsvData, eventJsonData, globalInventoryStorageData)
};

} // namespace GameRemoteData
