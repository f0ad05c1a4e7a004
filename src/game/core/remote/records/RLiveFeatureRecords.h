/*
 * Holds the remote settings of the daily challenges, the achievements, the chef streak, the daily
 * login calendar and the rate-us prompt. They are plain records whose defaults stand until a field
 * is set. The one rule worked out in code is the daily quest limit; the rest is data for its
 * readers. Achievements start switched on, while the chef streak, the calendar and the rate-us
 * prompt start off. A field is listed again in the RECORD line of its struct, so both places have
 * to change together.
 */
#pragma once
#include "base/Containers.h"
#include "game/core/remote/RBaseData.h"
#include "game/meta/challenges/DCM_Progression.h"
#include "game/meta/challenges/RerollCost.h"
#include "game/meta/streak/ChefStreakLayersData.h"
#include "game/store/rewards/RewardCollection.h"

namespace DailyChallengeSystem {

/// The daily challenge rules.
struct RDCData : GameRemoteData::RBaseData {
    int worldDragThreshold = 4;
    // With the default 9, `AreQuestsPerDayCompleted` is false at 6 collected quests and true at 7,
    // since 7 >= 9 - 2. A value of 2 or less makes it true before the first quest is collected.
    int maxQuestPerDay = 9;
    int resetTime = 100;
    // The difficulty of a slot is free text, not an enum. The defaults use the same three names as
    // the reroll costs below, but nothing in this record ties a slot to a cost.
    std::string slotOne = "Easy";
    std::string slotTwo = "Medium";
    std::string slotThree = "Hard";
    int freeRerollCount = 2;
    RerollCost easyRerollCost;
    RerollCost mediumRerollCost;
    RerollCost hardRerollCost;
    DailyChallengeMilestoneData milestoneData;
    List<RewardFramework::DailyQuestRewardCollection> RewardCollectionMap;
    /// The day's limit: after `maxQuestPerDay` - 2 collections no new quest is drawn, so that with three slots at
    /// most `maxQuestPerDay` are collected in a day.
    bool AreQuestsPerDayCompleted(int completedToday) const { return completedToday >= maxQuestPerDay - 2; }
    RECORD(RDCData, worldDragThreshold, maxQuestPerDay, resetTime, slotOne, slotTwo, slotThree, freeRerollCount,
           easyRerollCost, mediumRerollCost, hardRerollCost, milestoneData, RewardCollectionMap)
};

} // namespace DailyChallengeSystem

namespace AchievementSystem {

/// The achievement rules.
struct RACData : GameRemoteData::RBaseData {
    int firstAppearLevel = 5;
    // This threshold and `resetTime` share name and default with those of `RDCData` but are
    // separate values: changing one record leaves the other as it is.
    int worldDragThreshold = 4;
    bool isAchievementEnabled = true;
    int resetTime = 100;
    RECORD(RACData, firstAppearLevel, worldDragThreshold, isAchievementEnabled, resetTime)
};

} // namespace AchievementSystem

/// The chef streak feature.
struct RChefStreakData : GameRemoteData::RBaseData {
    bool isChefStreakActive = false;
    bool isPreStartTimerActive = false;
    bool showTeaserPopupEveryday = false;
    bool showStartPopupEveryday = false;
    List<ChefStreakLayersData> chefStreakLayers;
    RewardFramework::RewardCollectionList _rewardList;
    std::string streakPopupText;
    std::string eventCompletionPopupText;
    std::string eventGiveupPopupText;
    std::string unlockedAtLevelID;
    // The record stores the four times as given and does not compare them, so their order rests on
    // the data.
    TimeData preStartTime;
    TimeData startTime;
    TimeData endTime;
    TimeData postEnd;
    RECORD(RChefStreakData, isChefStreakActive, isPreStartTimerActive, showTeaserPopupEveryday, showStartPopupEveryday,
           chefStreakLayers, _rewardList, streakPopupText, eventCompletionPopupText, eventGiveupPopupText,
           unlockedAtLevelID, preStartTime, startTime, endTime, postEnd)
};

/// The daily login calendar; `Json` is the calendar document.
struct RDailyRewardData : GameRemoteData::RBaseData {
    bool IsFeatureEnable = false;
    bool IsAdEnabled = false;
    // The calendar is carried as text inside this record, so it takes a parse of its own before
    // its content can be used.
    std::string Json;
    int AdMultiplier = 0;
    std::string MileStones;
    std::string UnlockAt;
    RECORD(RDailyRewardData, IsFeatureEnable, IsAdEnabled, Json, AdMultiplier, MileStones, UnlockAt)
};

namespace GameRemoteData {

/// Earlier rate-us settings.
struct RateUsData : RBaseData {
    int starThreshold = 0;
    bool useInAppReviewInSettingsScreen = false;
    bool useInAppReviewInRateusScreen = false;
    RECORD(RateUsData, starThreshold, useInAppReviewInSettingsScreen, useInAppReviewInRateusScreen)
};

// The settings of the rate-us prompt for one user type. The time span is text and the level
// frequency a number; both are always present, whatever the switches say.
struct UserTypeBasedConfig {
    std::string type;
    bool cooldown = false;
    bool IsTime = false;
    std::string timeSpan;
    int LevelFreq = 0;
    RECORD(UserTypeBasedConfig, type, cooldown, IsTime, timeSpan, LevelFreq)
};

/// The rate-us prompt rules.
struct RNewRateUsData : RBaseData {
    std::string featureUnlockLevel;
    bool featureEnabled = false;
    bool useNativeReview = false;
    List<std::string> enabledCuisines;
    // The list has the same name as its element type, so inside this struct the bare name means
    // the list. The `GameRemoteData::` prefix is what still reaches the type.
    List<GameRemoteData::UserTypeBasedConfig> UserTypeBasedConfig;
    RECORD(RNewRateUsData, featureUnlockLevel, featureEnabled, useNativeReview, enabledCuisines, UserTypeBasedConfig)
};

} // namespace GameRemoteData
