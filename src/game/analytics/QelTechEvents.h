#pragma once
#include <string>

// The technical events, one row each: the constant and the event name. Rows of features that are not built yet
// stand here too.
// clang-format off
#define PANTROVA_TECH_EVENTS(X) \
    X(EnableFoodNull, "Enable Food Null") \
    X(FoodNullError, "Food Null Error") \
    X(FailsToLoadLevel, "FailsToLoadLevel_") \
    X(LevelCsvNull, "Level_CSV_Null") \
    X(LevelCsvFail, "Level_CSV_Fail") \
    X(DataproviderLoadGame, "Dataprovider Load Game") \
    X(RemoteFileInit, "RS_File_Init") \
    X(RemoteFileSuccess, "RS_File_Sucess") \
    X(RemoteFileFail, "RS_File_Fail") \
    X(RemoteFileFailError, "RS_File_Fail_Error") \
    X(DateTimeParseError, "Date Time Parse Error") \
    X(DailyLoginLastFetchedTime, "DailyLogin_LastFetchedTime") \
    X(DailyQuestPreviousMilestoneTime, "DailyQuest_previousMilestoneCompletionTimee") \
    X(DailyQuestTimerChangeTime, "DailyQuest_timerChangeTime") \
    X(EventUpgradeData, "Event Upgrade data ") \
    X(OfferTriggeredNull, "Offer Triggered null") \
    X(OfferRewardNoInternet, "Customization_OfferReward_NoInternet") \
    X(AvatarBuyFail, "Cust_Buy_Fail") \
    X(AvatarDataFetchError, "CustomisationDataFetchError") \
    X(AvatarDataError, "CustomisationDataError") \
    X(ProfilePicSavingFailed, "FB_ProfilePicSavingFailed") \
    X(GameResume, "FTUE Game Resume") \
    X(BurnAnalyticsError, "Burn Analytics Error") \
    X(UpgradeCountAtLevelStart, "FailToCalculateUpgradeCount_LevelStart") \
    X(UpgradeCountOnUpgrade, "FailToCalculateUpgradeCount_OnUpgrade") \
    X(ScheduleLocalNotificationFails, "ScheduleLocalNotificationFails") \
    X(SetDecorFails, "SetDecorFails") \
    X(PlayOutAnimationFails, "PlayOutAnimationFails") \
    X(SaveDataLocallyFails, "SaveDataLocallyFails") \
    X(SaveFileByName, "SaveFileByName") \
    X(SaveLevelFile, "SaveLevelFile") \
    X(SaveStorageDirectory, "SaveStorageDirectory") \
    X(ScreenElementExitState, "ScreenElement_ExitState") \
    X(FailToProcessPlayerData, "Fail_To_Process_Player_Data")
// clang-format on

struct QelTechEventName {
#define PANTROVA_TECH_EVENT_NAME(Constant, name) static constexpr const char* Constant = name;
    PANTROVA_TECH_EVENTS(PANTROVA_TECH_EVENT_NAME)
#undef PANTROVA_TECH_EVENT_NAME
};

/// The pieces of "event_info" that the reporting features put together: patterns filled in order, and prefixes
/// followed by the feature's own text.
struct QelTechInfo {
    static constexpr const char* FoodProcess = ": Food - {0} : Process - {1} ";
    static constexpr const char* InvariantParseFailed = "InvariantDateTimeParseFailed ";
    static constexpr const char* NormalParseFailed = "Normal DateTime Parse Failed ";
    static constexpr const char* EventUpgradeError = "Error - {0} : Item - {1} : Level - {2}";
    static constexpr const char* TriggerId = "TriggerId - ";
    static constexpr const char* TotalOffers = ": Total Offer - {0}";
    static constexpr const char* OfferClick = "Res_OfferClick_";
    static constexpr const char* OfferBuyClick = "Res_OfferBuyClick_";
    static constexpr const char* EventShopPassBuy = "Event_LS_PassBuy";
    static constexpr const char* EventCartPassBuy = "Event_LC_PassBuy";
    static constexpr const char* AvatarBuyPath = "buyItem/";
    static constexpr const char* AvatarBuyReply = "Eror-";
    static constexpr const char* AvatarFetchFailure = "Customisation Fetched Data failure: ";
    static constexpr const char* AvatarFetchParseFailure = "Customisation Fetched Data Parse failure: ";
    static constexpr const char* WardrobeMissing = "Wardrobe not present in list: ";
    static constexpr const char* StoreCategoryMissing = "Store Category not present in list: ";
    static constexpr const char* WardrobeFailure = "Wardrobe data failure: ";
    static constexpr const char* StoreFailure = "Store data failure: ";
    static constexpr const char* BoosterHintIssue = "Booster DT issue - {0} : Level - {1}";
    static constexpr const char* BurnHintIssue = "Burn DT issue - {0} : Level - {1}";
    static constexpr const char* CoinHintIssue = "Coin DT issue - {0} : Level - {1}";
    static constexpr const char* FoodHintIssue = "Food DT issue - {0} : Level - {1}";
};

/// The entry point for technical events: data that failed to parse or download, missing content, exceptions
/// caught at the edge of a feature. The free text is cut to 90 characters.
class QelTechEvents {
public:
    static constexpr int InfoLength = 90;

    /// Each of the two food reports is made once per run; the reporting code tests and sets its flag.
    static inline bool isEnableFoodNullErrorReported = false;
    static inline bool isFoodErrorAnalyticsReported = false;

    /// eventName with "event_info" = the first 90 characters of info.
    static void FireEvent(const std::string& eventName, const std::string& info);
    /// eventName with "Level_Number" and the text "Cuisine_ID".
    static void FireEvent(const std::string& eventName, int level, const std::string& cuisineID);
    /// The text unchanged when it has at most length characters (UTF-16 units), else its first length.
    static std::string Truncate(const std::string& variable, int length);
};
