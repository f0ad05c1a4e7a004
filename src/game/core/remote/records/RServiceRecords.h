/*
 * Declares the remote settings of the services around the game, from story files, popups and
 * sprites to notifications, social login, avatars and the inbox. The records are plain data and
 * leave decisions to their readers. `Term` and `FoodTruckSpriteData` have no `RBaseData` base and
 * serve as list elements of the record that follows each. The inbox is the one feature whose
 * switch starts on; the others have to be turned on by data.
 */
#pragma once
#include "base/Containers.h"
#include "game/core/remote/RBaseData.h"
#include "game/core/remote/sprites/SpriteDownloadURL.h"
#include "game/online/notifications/LocalNotificationData.h"
#include "game/online/remote/FileInfo.h"
#include "game/online/social/SocialLoginReward.h"
#include "game/ui/popups/PopupDetails.h"

namespace GameRemoteData {

/// Names of chest rewards.
struct RRewardData : RBaseData {
    std::string storyChest;
    std::string leaderboardChest;
    std::string fameChest;
    RECORD(RRewardData, storyChest, leaderboardChest, fameChest)
};

/// Links of story content files; only `narrativeData` is read.
struct RNarrativeData : RBaseData {
    // The five lists share one element type, so the compiler does not notice when one is used in
    // place of another; only the field name tells them apart.
    List<NarrativeLinkData> narrativeData;
    List<NarrativeLinkData> uIData;
    List<NarrativeLinkData> tooltipsData;
    List<NarrativeLinkData> episodeData;
    List<NarrativeLinkData> storypointData;
    RECORD(RNarrativeData, narrativeData, uIData, tooltipsData, episodeData, storypointData)
};

/// The community popup.
struct RCommunityData : RBaseData {
    bool visibility = false;
    std::string buttonTapURL;
    std::string titleText;
    std::string bodyText;
    std::string buttonText;
    std::string imageURL;
    std::string fbPageID;
    List<std::string> levelsIDsToShow;
    RECORD(RCommunityData, visibility, buttonTapURL, titleText, bodyText, buttonText, imageURL, fbPageID,
           levelsIDsToShow)
};

/// The consent popup texts.
struct RGdprData : RBaseData {
    bool isGdprPopup = false;
    std::string termsofService;
    std::string privacyPolicy;
    std::string textMessage;
    RECORD(RGdprData, isGdprPopup, termsofService, privacyPolicy, textMessage)
};

// The update prompt's texts in one language. `RForceUpdateData` keeps a list of them, so one
// record can serve several languages.
struct Term {
    std::string Language;
    std::string Title;
    std::string Message;
    std::string Button;
    RECORD(Term, Language, Title, Message, Button)
};

/// The forced or optional update prompt.
struct RForceUpdateData : RBaseData {
    bool Visibility = false;
    std::string AndroidUpdateURL;
    std::string IOSUpdateURL;
    // Separate from `Visibility` and false by default, so a record that sets only `Visibility`
    // describes the forced prompt, not the optional one.
    bool OptionalUpdate = false;
    List<Term> Terms;
    RECORD(RForceUpdateData, Visibility, AndroidUpdateURL, IOSUpdateURL, OptionalUpdate, Terms)
};

// The sprites of one object group. The id sits beside a list, so one group can bring several
// downloads.
struct FoodTruckSpriteData {
    std::string objectGroupID;
    List<SpriteDownloadURL> spriteDownloadInfo;
    RECORD(FoodTruckSpriteData, objectGroupID, spriteDownloadInfo)
};

/// Downloadable food-truck sprites.
struct RFoodTruckSpriteData : RBaseData {
    List<GameRemoteData::FoodTruckSpriteData> foodTruckSpriteData;
    RECORD(RFoodTruckSpriteData, foodTruckSpriteData)
};

/// The local notifications.
struct RNotificationData : RBaseData {
    List<LocalNotificationData> localNotificationData;
    RECORD(RNotificationData, localNotificationData)
};

/// Social login switches, promotion and reward.
struct RSocialLoginConfig : RBaseData {
    // Android and iOS have a general switch each, and Facebook sign-in has a further one for each
    // platform. Google and Apple sign-in have a single switch without a platform. All start off,
    // so enabling a platform alone turns on no sign-in method in this record.
    bool isEnabledForAndroid = false;
    bool isEnabledForiOS = false;
    bool isGoogleSignInEnabled = false;
    bool isAppleSignInEnabled = false;
    bool isFBSignInEnabledForiOS = false;
    bool isFBSignInEnabledForAndroid = false;
    std::string socialUnlockLvl;
    int socialPromoFreq = 0;
    int socialTooltipFreq = 0;
    FacebookLoginSystem::SocialLoginReward socialLoginReward;
    RECORD(RSocialLoginConfig, isEnabledForAndroid, isEnabledForiOS, isGoogleSignInEnabled, isAppleSignInEnabled,
           isFBSignInEnabledForiOS, isFBSignInEnabledForAndroid, socialUnlockLvl, socialPromoFreq, socialTooltipFreq,
           socialLoginReward)
};

/// Avatar customization.
struct RPlayerCustomizationConfigData : RBaseData {
    bool isFeatureEnabled = false;
    std::string marketUnlockLevel;
    std::string wardrobeUnlockLevel;
    // A float, so fractions such as 0.5 fit, while the interval below takes whole numbers only.
    float costumeLoadDelayInPopup = 0;
    int wearApiCallInterval = 10;
    RECORD(RPlayerCustomizationConfigData, isFeatureEnabled, marketUnlockLevel, wardrobeUnlockLevel,
           costumeLoadDelayInPopup, wearApiCallInterval)
};

} // namespace GameRemoteData

namespace Kelvane::Popup {

/// The popup definitions.
struct PopupDetailList : GameRemoteData::RBaseData {
    List<PopupDetails> popups;
    RECORD(PopupDetailList, popups)
};

} // namespace Kelvane::Popup

namespace TarvoConnect::Inbox {

/// The inbox switch, catalog paths and unlock level.
struct RInboxConfig : GameRemoteData::RBaseData {
    // With the defaults alone the inbox is on but all three paths are empty, so a reader has to
    // handle an empty path even when this is true.
    bool Enabled = true;
    std::string Android_URL;
    std::string iOS_URL;
    std::string Editor_URL;
    // Other unlock levels in these records start empty; this one has a usable level id from the
    // start.
    std::string UnlockAt = "W01_C01_L003";
    // Returns a reference into the record, not a copy: it must not be kept longer than the record,
    // and it shows later changes of `Android_URL`.
    const std::string& pURL() const { return Android_URL; }
    RECORD(RInboxConfig, Enabled, Android_URL, iOS_URL, Editor_URL, UnlockAt)
};

} // namespace TarvoConnect::Inbox
