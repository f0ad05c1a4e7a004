#pragma once
#include "game/core/remote/RemoteData.h"

#include <optional>
#include <string>
#include <string_view>

namespace GameRemoteData {

/// The one way features read remote-configuration records: typed getters over the installed set. A getter
/// hands out the shared record itself, so a record taken earlier shows later overwrites; only the combo bar
/// comes as a copy of its own. Every getter but GetIAPData and GetOffersData expects the set (and for the
/// storage getters its remote-files record) to be present and throws NullReferenceError otherwise.
class RemoteDataHandler {
public:
    explicit RemoteDataHandler(Shared<RemoteData> remoteData) : remoteData(std::move(remoteData)) {}

    const Shared<RemoteData>& GetRemoteData() const { return remoteData; }
    Shared<RVersionKeyData> GetDataVersion() const { return Set().dataVersion; }
    Shared<RLifeData> GetLifeData() const { return Set().lifeData; }
    Shared<REventSchedulesListData> GetEventSchedulesListData() const { return Set().eventSchedulesListData; }
    Shared<Pantrova::EventSystem::RDideziviEventProgression> GetCarnivelEventProgression() const {
        return Set().carnivelEventProgression;
    }
    Shared<RLevelData> GetLevelData() const { return Set().levelData; }
    /// Empty when no set is held.
    Shared<RIAPData> GetIAPData() const { return remoteData ? remoteData->iapData : nullptr; }
    Shared<RAdsData> GetAdsData() const { return Set().adsData; }
    Shared<RCuisineData> GetCuisineData() const { return Set().cuisineData; }
    /// A copy of the combo-bar record of its own, which the caller may change.
    RComboBarData GetComboBarData() const;
    Shared<RRewardData> GetRewardData() const { return Set().rewardData; }
    Shared<RPowerupData> GetPowerUpData() const { return Set().powerupData; }
    Shared<RAssetBundlesLinkData> GetAssetBundlesLinkData() const { return Set().assetBundleLinks; }
    Shared<REconomyData> GetEconomyData() const { return Set().economyData; }
    Shared<RGlobalGameData> GetGlobalGameData() const { return Set().globalGameData; }
    Shared<RNarrativeData> GetNarrativeData() const { return Set().narrativeData; }
    Shared<RAdIdData> GetAdIdData() const { return Set().adIdData; }
    Shared<RCommunityData> GetCommunityData() const { return Set().communityPopupData; }
    /// A new empty record when no set or no offers record is held.
    Shared<ROffersData> GetOffersData() const;
    Shared<DailyChallengeSystem::RDCData> GetDCData() const { return Set().dcData; }
    Shared<AchievementSystem::RACData> GetACData() const { return Set().acData; }
    Shared<RateUsData> GetRateUsData() const { return Set().rateUsData; }
    Shared<RNewRateUsData> GetNewRateUsData() const { return Set().newRateUsData; }
    Shared<RRemoteStorageData> GetRemoteStorageData() const { return Set().remoteStorageData; }
    Shared<RChefStreakData> GetChefStreakData() const { return Set().chefStreakData; }
    Shared<RGdprData> GetGdprData() const { return Set().gdprPopupData; }
    Shared<RForceUpdateData> GetForceUpdateData() const { return Set().forceUpdateData; }
    Shared<RDailyRewardData> GetRDailyRewardData() const { return Set().rDailyRewardData; }
    Shared<RKitchenScreenData> GetRKitchenScreenData() const { return Set().rKitchenScreenData; }
    Shared<RDynamicTutData> GetDynamicTutData() const { return Set().dynamicTutData; }
    Shared<RLevelCompletedRewardsData> GetLevelCompletedRewardsData() const { return Set().levelCompletedRewardsData; }
    /// The whole placement record.
    Shared<RVideoAdVisibility> GetVideoAdProperty() const { return Set().videoAdVisibility; }
    Shared<RStreakAdRewards> GetStreakAdRewards() const { return Set().streakAdRewards; }
    Shared<RAnalyticsData> GetAnalyticsData() const { return Set().analyticsData; }
    Shared<RCloudSaveData> GetCloudSaveData() const { return Set().cloudSaveData; }
    Shared<RFoodTruckSpriteData> GetFoodTruckSpriteData() const { return Set().foodTruckSpriteData; }
    Shared<RForceEnableButtonData> GetForceButtonEnableData() const { return Set().forceEanbleButtonData; }
    Shared<RFunctionalityControl> GetFunctionalityControls() const { return Set().functionalityControl; }
    Shared<Kelvane::Popup::PopupDetailList> GetPopupDetails() const { return Set().popupDetails; }
    Shared<RCTAUnlockControl> GetCTAUnlockData() const { return Set().ctaUnlockData; }
    Shared<RNotificationData> GetNotificationData() const { return Set().notificationData; }
    Shared<RSocialLoginConfig> GetSocialLoginConfig() const { return Set().socialLoginConfig; }
    Shared<TarvoConnect::Inbox::RInboxConfig> GetInboxConfig() const { return Set().inboxConfig; }
    Shared<RFpsAuditConfig> GetFpsAuditConfig() const { return Set().fpsAuditConfig; }
    Shared<RButtonsConfig> GetButtonConfig() const { return Set().buttonConfig; }
    Shared<RFTUEGlobalData> GetFTUEGlobalData() const { return Set().ftueGlobalData; }
    Shared<RCustomerTypeData> GetCustomerTypeData() const { return Set().customerTypeData; }
    Shared<RStationControlData> GetStationControlData() const { return Set().stationControlData; }
    Shared<RI2LocalizationControl> GetI2RemoteConfig() const { return Set().i2Config; }
    Shared<RServerLogData> GetServerLogConfig() const { return Set().serverLogData; }
    Shared<RMilestoneSystemData> GetMilestoneSystemConfig() const { return Set().milestoneSystemData; }
    Shared<RAnticipationData> GetAnticipationData() const { return Set().anticipationData; }
    Shared<RLeaderBoardData> GetLeaderBoardData() const { return Set().leaderBoardData; }
    Shared<RPlayerCustomizationConfigData> GetPlayerCustomizationConfigData() const {
        return Set().playerCustomizationConfigData;
    }
    Shared<RLevelFailRewardsData> GetLevelFailRewardsData() const { return Set().levelFailRewardsConfigData; }

    // Parts of the remote-files record, as they stand now.
    UpgradeMarketStorageData GetUpgradeMarketStorageData() const { return Storage().upgradeMarketStorageData; }
    GlobalInventoryStorageData GetGlobalInventoryStorageData() const { return Storage().globalInventoryStorageData; }
    DCData GetDailyChallengeStorageData() const { return Storage().dcStorageData; }
    AchData GetAchievementStorageData() const { return Storage().achStorageData; }
    LevelCsvData GetLevelCsvStorageData() const { return Storage().levelCsvData; }
    RewardStorageDataNew GetRewardStorageData() const { return Storage().rewardStorageDataNew; }
    EventJsonData GetEventJsonStorageData() const { return Storage().eventJsonData; }

    /// The lives of the first event entry with the id; nothing when none.
    std::optional<REventLifeData> GetEventLifeData(std::string_view eventId) const;
    /// The first placement with the id; nothing when none.
    std::optional<videoAdProperty> GetAdProperty(std::string_view placementId) const;
    /// Puts the record into the set, making an empty set first when none is held.
    void SetLifeData(Shared<RLifeData> record);

    /// Logs which records differ from `other` (five records are left out of the comparison).
    void CompareRemoteData(const Shared<RemoteData>& other) const;
    /// Empty when both write the same JSON; otherwise the record type's name.
    template <class T>
    static std::string CompareRemoteParameterData(const Shared<T>& local, const Shared<T>& remote) {
        if (ToJson(local) == ToJson(remote)) return {};
        return std::string(TypeName<T>());
    }

private:
    RemoteData& Set() const { return *remoteData; }
    RRemoteStorageData& Storage() const { return *Set().remoteStorageData; }

    Shared<RemoteData> remoteData;
};

} // namespace GameRemoteData
