/*
 * Holds the player's saved identity, counters, purchases and daily-feature state in one flat
 * record whose defaults describe a player who has not yet started. Several defaults are markers
 * rather than real values, so readers must recognise them before parsing or indexing. The rate-us
 * state is held through a shared handle, while the other fields are held by value.
 */
#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "game/core/persistence/SaveableObject.h"
#include "game/core/persistence/records/UserRateUsSaveData.h"
#include "game/meta/challenges/DCM_Progression.h"
#include "game/store/iap/ProductPendingReward.h"

#include <string>

enum class PLAYERGENDER : std::int32_t { MALE = 0, FEMALE = 1, OTHERS = 2 };
ENUM_NAMES(PLAYERGENDER, MALE, FEMALE, OTHERS)

/// The player as a person: name, counters, purchase and login state. `isInitialSave` stays true until the
/// first-run grants are paid.
class PlayerData : public SaveableObject {
public:
    SAVE_PART_KEY(PLAYER_DATA)

    /// The smallest date-time in the general date and time format.
    static constexpr const char* SmallestDateText = "01/01/0001 00:00:00";

    PLAYERGENDER playerGender = PLAYERGENDER::FEMALE;
    std::string playerName;
    std::string macID = "xxxx-sss-yyy";
    int sessionNumber = 0;
    std::string playerUniqueID;
    bool FBLoginRewardGiven = false;
    // The default is a marker, not a date, so a reader has to check for it before parsing the text
    // as a time.
    std::string lastActiveTime = "not available";
    int IAPCounter = 0;
    int ADCounter = 0;
    List<iap::ProductPendingReward> pendingPurchases;
    bool preRegisterRewardGiven = false;
    bool preRegisterRewardGivenIOS = false;
    // A record built without a loaded save starts as true, which is what makes it count as a first
    // run; the cleared flag has to be saved for later sessions to see it.
    bool isInitialSave = true;
    bool isNameSet = false;
    float dollarSpent = 0;
    List<std::string> versions;
    std::string installedVersion;
    std::string deviceTimeData;
    List<std::string> screenSwitchList;
    bool openedMailBox = false;
    std::string forceUpdateId;
    /// The same object as the rate-us part's record.
    Shared<UserRateUsSaveData> userRateUsSaveData = MakeShared<UserRateUsSaveData>();
    // Starting at the smallest date keeps the text parseable and makes a real date compare as
    // later, so a first visit needs no separate empty case.
    std::string DailyRewardLastDateTime = SmallestDateText;
    // -1 lies before the first index, so it cannot be mistaken for reward 0 and must not be used
    // as an index itself.
    int DailyRewardIndex = -1;
    int IsDailyRewardCollectedForToday = 0;
    std::string SpinWheelLastDateTime = SmallestDateText;
    List<std::string> playerCustomisationLocalPurchaseData;
    List<std::string> playerCustomisationRewardsNotificationCountData;
    DCM_Progression dcm_Progression;

    RECORD(PlayerData, playerGender, playerName, macID, sessionNumber, playerUniqueID, FBLoginRewardGiven,
           lastActiveTime, IAPCounter, ADCounter, pendingPurchases, preRegisterRewardGiven, preRegisterRewardGivenIOS,
           isInitialSave, isNameSet, dollarSpent, versions, installedVersion, deviceTimeData, screenSwitchList,
           openedMailBox, forceUpdateId, userRateUsSaveData, DailyRewardLastDateTime, DailyRewardIndex,
           IsDailyRewardCollectedForToday, SpinWheelLastDateTime, playerCustomisationLocalPurchaseData,
           playerCustomisationRewardsNotificationCountData, dcm_Progression)
};
