#pragma once
#include "base/Containers.h"
#include "game/core/remote/RBaseData.h"
#include "game/meta/hub/LevelCompleteRewardStructure.h"
#include "game/meta/leaderboard/CuisineLeaderboard.h"

/// Remaining level time at or below which the level timer animates, and at or below which it ticks.
struct RKitchenScreenData : GameRemoteData::RBaseData {
    int TimerAnimationThreshold = 0;
    int TimerTickSFXThreshold = 0;
    RECORD(RKitchenScreenData, TimerAnimationThreshold, TimerTickSFXThreshold)
};

namespace GameRemoteData {

/// The reward kinds of a completed level by difficulty.
struct RLevelCompletedRewardsData : RBaseData {
    List<LevelCompleteRewardStructure> levelCompleteRewards;
    RECORD(RLevelCompletedRewardsData, levelCompleteRewards)
};

struct RAnalyticsData : RBaseData {
    int isTester = 0;
    RECORD(RAnalyticsData, isTester)
};

/// Thresholds of the cloud-save conflict rules.
struct RCloudSaveData : RBaseData {
    int gemThreshold = 0;
    int levelThreshold = 0;
    int bankNotesThreshold = 0;
    int coinsThreshold = 0;
    RECORD(RCloudSaveData, gemThreshold, levelThreshold, bankNotesThreshold, coinsThreshold)
};

/// The master (test) devices, ids separated by commas.
struct RMasterDeviceData : RBaseData {
    bool isFeatureEnable = false;
    std::string devicesCsv;
    RECORD(RMasterDeviceData, isFeatureEnable, devicesCsv)
};

/// Feature switches and single tuning values.
struct RFunctionalityControl : RBaseData {
    bool famePointResetFunctionality = false;
    bool disablePopupQueue = true;
    bool mapleSyrupHotfix151Enable = true;
    /// Readers never use less than 2.
    float customerWalkTime = 2;
    /// The level of the current cuisine from which the next cuisine's content downloads in the background.
    int startBundleLazyLoadingAfterLevel = 15;
    bool iapPriceTrim = false;
    RECORD(RFunctionalityControl, famePointResetFunctionality, disablePopupQueue, mapleSyrupHotfix151Enable,
           customerWalkTime, startBundleLazyLoadingAfterLevel, iapPriceTrim)
};

/// The frame-rate audit.
struct RFpsAuditConfig : RBaseData {
    int fpsCriticalThreshold = 25;
    int fpsCriticalThresholdInterval = 20;
    int fpsInterval = 1;
    bool isFpsAuditEnabled = false;
    RECORD(RFpsAuditConfig, fpsCriticalThreshold, fpsCriticalThresholdInterval, fpsInterval, isFpsAuditEnabled)
};

struct AssistantUnlockParams {
    std::string cuisineData;
    int levelID = 0;
    RECORD(AssistantUnlockParams, cuisineData, levelID)
};

struct NoBurnItemParams {
    std::string cuisineData;
    int levelID = 0;
    bool isBurnTutRepeatable = false;
    RECORD(NoBurnItemParams, cuisineData, levelID, isBurnTutRepeatable)
};

/// Global settings of the first-time tutorials.
struct RFTUEGlobalData : RBaseData {
    AssistantUnlockParams assistantUnlockParams;
    std::string defaultBurnTutorialLevel;
    NoBurnItemParams noBurnItemParams;
    bool tapToContinueTextTutorialData = false;
    bool tapToContinueTextTutorialSteps = false;
    float tapToContinueTextSizeMultiplier = 1;
    float tutorialTooltipTextSizeMultiplier = 1;
    float tutorialPanelScaleMultiplier = 1;
    RECORD(RFTUEGlobalData, assistantUnlockParams, defaultBurnTutorialLevel, noBurnItemParams,
           tapToContinueTextTutorialData, tapToContinueTextTutorialSteps, tapToContinueTextSizeMultiplier,
           tutorialTooltipTextSizeMultiplier, tutorialPanelScaleMultiplier)
};

/// Localization control: a record without fields of its own.
struct RI2LocalizationControl : RBaseData {
    RECORD(RI2LocalizationControl)
};

/// The locally simulated leaderboards per cuisine.
struct RLeaderBoardData : RBaseData {
    List<Leaderboard::CuisineLeaderboard> cuisineLeaderboard;
    RECORD(RLeaderBoardData, cuisineLeaderboard)
};

/// The switch of the level-fail reward.
struct RLevelFailRewardsData : RBaseData {
    bool isLevelFailRewardEnabled = true;
    RECORD(RLevelFailRewardsData, isLevelFailRewardEnabled)
};

} // namespace GameRemoteData
