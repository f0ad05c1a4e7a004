#pragma once
#include "base/Containers.h"
#include "game/core/persistence/SaveableObject.h"
#include "game/core/persistence/records/SerializableMaps.h"

#include <string>
#include <vector>

namespace SaveSpace {

/// The recommended upgrade item of a cuisine.
struct RecommendationData {
    std::string cuisineID;
    int recommIndex = 0;

    RecommendationData() = default;
    explicit RecommendationData(std::string id) : cuisineID(std::move(id)) {}

    RECORD(RecommendationData, cuisineID, recommIndex)
};

/// The local leaderboard standing of a cuisine.
struct LeaderboardStatus {
    std::string cuisineID;
    int tier = 0;
    int rank = 0;
    int lastSavedPatience = 0;

    LeaderboardStatus() = default;
    explicit LeaderboardStatus(std::string id) : cuisineID(std::move(id)) {}

    RECORD(LeaderboardStatus, cuisineID, tier, rank, lastSavedPatience)
};

/// The highest level of a cuisine for which new upgrades were looked up.
struct CTAUpgLevelCheckData {
    std::string cuisineID;
    int level = 0;

    CTAUpgLevelCheckData() = default;
    explicit CTAUpgLevelCheckData(std::string id) : cuisineID(std::move(id)) {}

    RECORD(CTAUpgLevelCheckData, cuisineID, level)
};

/// The highest fame level already announced for a cuisine.
struct FameLevelData {
    std::string cuisineID;
    int level = 0;

    RECORD(FameLevelData, cuisineID, level)
};

/// UI state: shown tutorials, trigger states, recommendations, spin counters and per-cuisine lists.
class UiSaveData : public SaveableObject {
public:
    SAVE_PART_KEY(UISAVE_DATA)

    SerializableDictionaryStringBool uiAppearDictionary;
    std::vector<bool> triggerStates;
    int leaderboardTier = 0;
    int fameLevel = 0;
    int kitchenRecoIndex = 0;
    int interiorRecoIndex = 0;
    /// -1 until a spin of the day is counted.
    int spinWheelCounterOfTheDay = -1;
    int totalSpinWheelCounter = 0;
    SerializableDictionaryStringBool tutStatusDictionary;
    List<RecommendationData> recommendationDataList;
    List<LeaderboardStatus> leaderboardStatuses;
    List<CTAUpgLevelCheckData> ctaUpgLevelCheckDataList;
    List<FameLevelData> fameLevelDataList;

    RECORD(UiSaveData, uiAppearDictionary, triggerStates, leaderboardTier, fameLevel, kitchenRecoIndex,
           interiorRecoIndex, spinWheelCounterOfTheDay, totalSpinWheelCounter, tutStatusDictionary,
           recommendationDataList, leaderboardStatuses, ctaUpgLevelCheckDataList, fameLevelDataList)
};

} // namespace SaveSpace
