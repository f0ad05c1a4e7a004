/*
 * Holds the ad settings as plain records that carry data and no logic. The RBaseData types are the
 * documents; the other structs are parts nested in them by value, so each placement owns its own
 * grant. A member belongs to the document through its RECORD list, so a new field must be added
 * there as well as declared.
 */
#pragma once
#include "base/Containers.h"
#include "game/core/remote/RBaseData.h"
#include "game/store/rewards/RewardItem.h"

namespace GameRemoteData {

struct VideoAdsControl {
    bool visibility = false;
    bool cap = false;
    int capTime = 0;
    int capAmount = 0;
    int gemsGiven = 0;
    RECORD(VideoAdsControl, visibility, cap, capTime, capAmount, gemsGiven)
};

/// The main-menu video-ad control.
struct RAdsData : RBaseData {
    VideoAdsControl mainMenuAdsData;
    RECORD(RAdsData, mainMenuAdsData)
};

struct AdId {
    std::string interstitialAdID;
    std::string rewardedVideoAdID;
    RECORD(AdId, interstitialAdID, rewardedVideoAdID)
};

/// Ad unit ids per platform and the wait for a video ad.
struct RAdIdData : RBaseData {
    AdId _android;
    AdId _ios;
    // Starts at 4 seconds' worth of the field's unit, not at 0 like the other numbers here.
    float videoAdWaitingTime = 4;
    RECORD(RAdIdData, _android, _ios, videoAdWaitingTime)
};

/// What a rewarded video grants.
struct VideoAdsInventory {
    int gems = 0;
    int coins = 0;
    int lives = 0;
    // A fresh record holds 0, not a neutral 1, so a reader that multiplies by it must first tell
    // whether it was set.
    float coinMultiplyValue = 0;
    float percentageToSkip = 0;
    float timeLeftAtSkip = 0;
    int numberOfUpgrades = 0;
    RECORD(VideoAdsInventory, gems, coins, lives, coinMultiplyValue, percentageToSkip, timeLeftAtSkip, numberOfUpgrades)
};

// Both equals Left | Right (1 | 2 = 3), so the values also work as bits. Keep the numbers stable
// and the name list below in step with them.
enum class Directions : std::int32_t { None = 0, Left = 1, Right = 2, Both = 3 };
ENUM_NAMES(Directions, None, Left, Right, Both)

/// One rewarded-video placement, found by `adID`.
struct videoAdProperty {
    std::string adID;
    bool visibility = false;
    std::string UnlockAt;
    bool isCappingAd = false;
    bool isShowIconWithCDInfo = false;
    int frequency = 0;
    int maxAdsPerCycle = 0;
    int timeBetweenAds = 0;
    Directions side = Directions::None;
    std::string labelKey;
    std::string buttonColor;
    std::string placementID;
    bool prioritise = false;
    bool hiddenDuringCooldown = false;
    VideoAdsInventory videoAdsInventory;
    RECORD(videoAdProperty, adID, visibility, UnlockAt, isCappingAd, isShowIconWithCDInfo, frequency, maxAdsPerCycle,
           timeBetweenAds, side, labelKey, buttonColor, placementID, prioritise, hiddenDuringCooldown,
           videoAdsInventory)
};

/// The rewarded-video placements.
struct RVideoAdVisibility : RBaseData {
    // The element type is written with its namespace because the member takes the same name, which
    // would otherwise change its meaning inside the struct.
    List<GameRemoteData::videoAdProperty> videoAdProperty;
    RECORD(RVideoAdVisibility, videoAdProperty)
};

/// One step of the rewarded-video streak; a new one has four empty reward slots.
struct StreakAdReward {
    std::string name;
    // The parentheses make this a count of four default items.
    List<RewardFramework::RewardItem> rewards = List<RewardFramework::RewardItem>(4);
    RECORD(StreakAdReward, name, rewards)
};

struct RStreakAdRewards : RBaseData {
    List<StreakAdReward> streakRewards;
    RECORD(RStreakAdRewards, streakRewards)
};

} // namespace GameRemoteData
