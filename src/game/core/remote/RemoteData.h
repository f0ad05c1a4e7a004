/*
 * Gathers the remote-configuration records behind one type, so that code can pass the whole set
 * around or walk it field by field. The members are shared handles: copying this struct copies the
 * handles, and both copies then refer to the same records. A handle can be empty, so code that may
 * run before a record is filled has to test it first. RemoteDataHandler reads single records from
 * here and compares two sets by walking their fields in parallel.
 */
#pragma once
#include "base/Handle.h"
#include "game/core/remote/records/RAdRecords.h"
#include "game/core/remote/records/RAssetBundlesLinkData.h"
#include "game/core/remote/records/RComboBarData.h"
#include "game/core/remote/records/RCuisineData.h"
#include "game/core/remote/records/RCustomerTypeData.h"
#include "game/core/remote/records/RDynamicTutData.h"
#include "game/core/remote/records/REconomyData.h"
#include "game/core/remote/records/REventRecords.h"
#include "game/core/remote/records/RGlobalGameData.h"
#include "game/core/remote/records/RLevelData.h"
#include "game/core/remote/records/RLifeData.h"
#include "game/core/remote/records/RLiveFeatureRecords.h"
#include "game/core/remote/records/RPowerupData.h"
#include "game/core/remote/records/RRemoteStorageData.h"
#include "game/core/remote/records/RServerLogData.h"
#include "game/core/remote/records/RServiceRecords.h"
#include "game/core/remote/records/RSettingsRecords.h"
#include "game/core/remote/records/RStoreRecords.h"
#include "game/core/remote/records/RUnlockRecords.h"
#include "game/core/remote/records/RVersionKeyData.h"

namespace GameRemoteData {

/// The whole remote-configuration set: one shared record per topic, in the order in which fetched documents
/// overwrite them. A record the built-in data leaves out stays empty. Records are changed in place, so every
/// holder of one sees new values at once; features treat them as read-only.
struct RemoteData {
    Shared<RVersionKeyData> dataVersion;
    // RemoteDataHandler::SetLifeData replaces this handle instead of changing the record in place,
    // so code that kept the earlier handle goes on seeing the earlier record.
    Shared<RLifeData> lifeData;
    // Must be set before RemoteDataHandler::GetEventLifeData runs, because that lookup goes
    // straight to the list inside.
    Shared<REventLifeDataList> eventLifeListData;
    Shared<REventSchedulesListData> eventSchedulesListData;
    Shared<Pantrova::EventSystem::RDideziviEventProgression> carnivelEventProgression;
    Shared<RLevelData> levelData;
    Shared<RIAPData> iapData;
    Shared<RAdsData> adsData;
    Shared<RCuisineData> cuisineData;
    // RemoteDataHandler::GetComboBarData hands out a separate copy of this record, so its callers
    // do not see later changes made in place.
    Shared<RComboBarData> comboBarData;
    Shared<RRewardData> rewardData;
    Shared<RPowerupData> powerupData;
    // CompareRemoteData skips this record by the text of its field name; renaming the field
    // without changing that text would bring it into the comparison.
    Shared<RAssetBundlesLinkData> assetBundleLinks;
    Shared<REconomyData> economyData;
    Shared<RGlobalGameData> globalGameData;
    Shared<RNarrativeData> narrativeData;
    Shared<RAdIdData> adIdData;
    Shared<RCommunityData> communityPopupData;
    // May be empty: RemoteDataHandler::GetOffersData then returns a new default record and leaves
    // this handle as it is.
    Shared<ROffersData> offersData;
    Shared<DailyChallengeSystem::RDCData> dcData;
    Shared<AchievementSystem::RACData> acData;
    Shared<RateUsData> rateUsData;
    // A separate record with its own type, so a change to rateUsData does not show up here.
    Shared<RNewRateUsData> newRateUsData;
    Shared<RRemoteStorageData> remoteStorageData;
    Shared<RChefStreakData> chefStreakData;
    Shared<RGdprData> gdprPopupData;
    Shared<RForceUpdateData> forceUpdateData;
    Shared<RDailyRewardData> rDailyRewardData;
    Shared<RKitchenScreenData> rKitchenScreenData;
    Shared<RDynamicTutData> dynamicTutData;
    Shared<RLevelCompletedRewardsData> levelCompletedRewardsData;
    // Must be set before RemoteDataHandler::GetAdProperty runs, which searches the list inside by
    // placement id.
    Shared<RVideoAdVisibility> videoAdVisibility;
    Shared<RStreakAdRewards> streakAdRewards;
    Shared<RAnalyticsData> analyticsData;
    Shared<RCloudSaveData> cloudSaveData;
    Shared<RFoodTruckSpriteData> foodTruckSpriteData;
    Shared<RMasterDeviceData> masterDeviceData;
    // The spelling is part of the field name that a walk over the record passes on as text, so
    // renaming the member changes that text as well.
    Shared<RForceEnableButtonData> forceEanbleButtonData;
    Shared<RFunctionalityControl> functionalityControl;
    Shared<Kelvane::Popup::PopupDetailList> popupDetails;
    Shared<RCTAUnlockControl> ctaUnlockData;
    Shared<RNotificationData> notificationData;
    Shared<RSocialLoginConfig> socialLoginConfig;
    Shared<TarvoConnect::Inbox::RInboxConfig> inboxConfig;
    Shared<RFpsAuditConfig> fpsAuditConfig;
    Shared<RButtonsConfig> buttonConfig;
    Shared<RFTUEGlobalData> ftueGlobalData;
    Shared<RCustomerTypeData> customerTypeData;
    Shared<RStationControlData> stationControlData;
    Shared<RI2LocalizationControl> i2Config;
    Shared<RServerLogData> serverLogData;
    // This record and the three after it are also skipped by CompareRemoteData through their field
    // names, so differences in them are not logged.
    Shared<RMilestoneSystemData> milestoneSystemData;
    Shared<RAnticipationData> anticipationData;
    Shared<RLeaderBoardData> leaderBoardData;
    Shared<RPlayerCustomizationConfigData> playerCustomizationConfigData;
    // Unlike the four records before it, this one does take part in the comparison.
    Shared<RLevelFailRewardsData> levelFailRewardsConfigData;

    // A field missing from this list is not visited by ForEachField, so CompareRemoteData would
    // not notice a difference in it.
    RECORD(RemoteData, dataVersion, lifeData, eventLifeListData, eventSchedulesListData, carnivelEventProgression,
           levelData, iapData, adsData, cuisineData, comboBarData, rewardData, powerupData, assetBundleLinks,
           economyData, globalGameData, narrativeData, adIdData, communityPopupData, offersData, dcData, acData,
           rateUsData, newRateUsData, remoteStorageData, chefStreakData, gdprPopupData, forceUpdateData,
           rDailyRewardData, rKitchenScreenData, dynamicTutData, levelCompletedRewardsData, videoAdVisibility,
           streakAdRewards, analyticsData, cloudSaveData, foodTruckSpriteData, masterDeviceData, forceEanbleButtonData,
           functionalityControl, popupDetails, ctaUnlockData, notificationData, socialLoginConfig, inboxConfig,
           fpsAuditConfig, buttonConfig, ftueGlobalData, customerTypeData, stationControlData, i2Config, serverLogData,
           milestoneSystemData, anticipationData, leaderBoardData, playerCustomizationConfigData,
           levelFailRewardsConfigData)
};

} // namespace GameRemoteData
