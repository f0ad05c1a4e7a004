/*
 * Compile-time text constants that give callers one place for store keys and event names; there is
 * no state and no instance is needed. Each view points at a string literal, so it stays valid for
 * the whole run and can be copied freely. The texts, not the identifiers, are what data is matched
 * by: an identifier can be renamed without effect, while a changed text no longer matches anything
 * kept under the old one.
 */
#pragma once
#include <string_view>

namespace Kelvane::RemoteConfig {

/// Names of the maker's framework: store keys and event names.
struct FrameworkKeys {
    static constexpr std::string_view dbDefaultName = "Framework";
    static constexpr std::string_view keyDailyChallengeData = "DailyChallenge";
    static constexpr std::string_view keyDailyChallengeConfig = "DailyChallengeConfig";
    static constexpr std::string_view keyDailyRewardData = "DailyReward";
    static constexpr std::string_view keyDailyRewardConfig = "DailyRewardConfig";
    static constexpr std::string_view keyTriggerData = "TriggerDataKey";
    static constexpr std::string_view keyRateUsConfig = "RateUsConfig";
    static constexpr std::string_view keyWhatsNewUpdateData = "WhatsNewUpdate";
    static constexpr std::string_view keyAdsPlacementInfo = "AdsPlacementInfo";
    static constexpr std::string_view eventDailyChallengeUnlocked = "Daily_Challenge_Unlocked";
    static constexpr std::string_view eventDailyChallengeRefreshed = "Daily_Challenge_Refreshed";
    static constexpr std::string_view eventDailyChallengeCompleted = "Daily_Challenge_Completed";
    static constexpr std::string_view eventDailyChallengeRewardClaimed = "Daily_Challenge_Reward_Claimed";
    static constexpr std::string_view eventDailyChallengeReRoll = "Daily_Challenge_Reroll";
    static constexpr std::string_view eventRateUsInitiated = "Rate_Us_Initiated";
    static constexpr std::string_view eventRateUsShown = "Rate_Us_Shown";
    static constexpr std::string_view eventRateUsRated = "Rate_Us_Rated";
    static constexpr std::string_view eventRateUsFeedback = "Rate_Us_Feedback";
    // The text has no Daily prefix, unlike the identifier, and the next two follow the same
    // pattern, so look for Reward_Initiated rather than the constant's name when matching events.
    static constexpr std::string_view eventDailyRewardInitiated = "Reward_Initiated";
    static constexpr std::string_view eventDailyRewardShown = "Reward_Shown";
    static constexpr std::string_view eventDailyRewardClaimed = "Reward_Claimed";
    static constexpr std::string_view eventUpdatePopUpShown = "Update_PopUp_Shown";
    static constexpr std::string_view eventUpdateSuccesfulPopUpShown = "Update_Succesful_PopUp_Shown";
    static constexpr std::string_view eventUpdateStatus = "Update_Status";
};

} // namespace Kelvane::RemoteConfig
