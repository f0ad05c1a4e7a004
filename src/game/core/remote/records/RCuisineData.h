#pragma once
#include "base/Containers.h"
#include "game/core/remote/RBaseData.h"

#include <string_view>

namespace GameRemoteData {

/// A cuisine and its number of levels.
struct CuisineUnlocks {
    int numberOfLevels = 0;
    std::string cuisineID;
    RECORD(CuisineUnlocks, numberOfLevels, cuisineID)
};

/// The idle payouts of one cuisine: index i pays when i + 1 fame levels are complete.
struct CuisineFameConfig {
    std::string cuisineID;
    List<int> levelWisePayout;
    RECORD(CuisineFameConfig, cuisineID, levelWisePayout)
};

/// Read by the cuisine's position within its world, not by its id.
struct FameConfig {
    List<CuisineFameConfig> cuisineFameConfig;
    RECORD(FameConfig, cuisineFameConfig)
};

struct IdleEarning {
    int time = 0;
    FameConfig fameConfig;
    bool pushNotification = false;
    RECORD(IdleEarning, time, fameConfig, pushNotification)
};

/// Where the older remote storage finds a cuisine's level table.
struct LevelDesign {
    std::string versionID;
    std::string cuisineID;
    std::string csvLink;
    RECORD(LevelDesign, versionID, cuisineID, csvLink)
};

struct VideoAdsData {
    bool visibility = false;
    std::string textToDisplay;
    float moreAmount = 0;
    RECORD(VideoAdsData, visibility, textToDisplay, moreAmount)
};

struct BlancingData {
    std::string json;
    RECORD(BlancingData, json)
};

struct CusineBalancing {
    std::string cuisineID;
    BlancingData data;
    RECORD(CusineBalancing, cuisineID, data)
};

/// The level order of an endless cuisine.
struct EndlessPattern {
    List<int> pattern;
    RECORD(EndlessPattern, pattern)
};

/// Five ascending fame thresholds of one cuisine.
struct CuisineFame {
    std::string cuisineID;
    List<int> thresholdValues;

    /// The fame level 0..5 reached with `value`; 0, with a log line, when no thresholds are set.
    int GetThresholdFor(int value) const;
    /// The next threshold above `value`, -1 at the top; 0, with a log line, when no thresholds are set.
    int GetNextRequiredValue(int value) const;

    RECORD(CuisineFame, cuisineID, thresholdValues)
};

struct FameData {
    List<CuisineFame> cuisineFameData;
    RECORD(FameData, cuisineFameData)
};

struct CuisineTrashData {
    float trashDeductValue = 0;
    std::string cuisineID;
    RECORD(CuisineTrashData, trashDeductValue, cuisineID)
};

/// The value lost on a trashed item.
struct TrashData {
    float defaultTrashValue = 0.5f;
    List<CuisineTrashData> trashDataList;

    /// The value of the given (current) cuisine's entry, else the default, clamped to 0..1.
    float GetCuisineTrashItemValue(std::string_view currentCuisineId) const;

    RECORD(TrashData, defaultTrashValue, trashDataList)
};

struct CuisineDeliveryAdCutoffTimeData {
    float upgradeMarketAdCutoffTime = 0;
    std::string cuisineID;
    RECORD(CuisineDeliveryAdCutoffTimeData, upgradeMarketAdCutoffTime, cuisineID)
};

/// When a rewarded video is offered on an upgrade delivery.
struct DeliveryAdCutoffValueData {
    List<CuisineDeliveryAdCutoffTimeData> cutoffTimesList;
    /// Not part of the document, so data never changes it.
    float defaultCutoffValue = 900;

    /// The cuisine's cut-off, else the fallback 900; unclamped.
    float GetUpgradeMarketAdCutoffTime(std::string_view cuisineId) const;

    RECORD(DeliveryAdCutoffValueData, cutoffTimesList)
};

/// The cuisines: names, levels, idle earning, level-table links, endless pattern, fame, trash value, ad cut-offs.
struct RCuisineData : RBaseData {
    using TrashData = GameRemoteData::TrashData;
    using DeliveryAdCutoffValueData = GameRemoteData::DeliveryAdCutoffValueData;

    /// Keys of the cuisine names in "Common_UI", at world number * 4 + cuisine number (0-based).
    List<std::string> locCuisineName;
    /// Every cuisine of the game, grouped by world in ascending order.
    List<CuisineUnlocks> cuisineUnlockData;
    IdleEarning idleEarning;
    List<LevelDesign> levelDesign;
    VideoAdsData onLevelCompletedCoinMultiplierAdsData;
    List<CusineBalancing> balancingData;
    std::string leaderBoardDataJson;
    EndlessPattern endlessPatter;
    FameData fameData;
    TrashData trashData;
    DeliveryAdCutoffValueData deliveryAdCutoffValueData;

    /// The levels of the first entry with the id; -1 when none.
    int GetNumberOfLevels(std::string_view cuisineId) const;

    RECORD(RCuisineData, locCuisineName, cuisineUnlockData, idleEarning, levelDesign,
           onLevelCompletedCoinMultiplierAdsData, balancingData, leaderBoardDataJson, endlessPatter, fameData,
           trashData, deliveryAdCutoffValueData)
};

} // namespace GameRemoteData
