#pragma once
#include "engine/scene/Scene.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/PopupHandler.h"
#include "game/ui/framework/screenflow/ScreenStack.h"
#include "game/ui/screens/Screens.h"

#include <map>

namespace Kelvane::Popup {

/// The game's popup handler: one shared record per named popup, kept for the whole run. Every scene load drops the
/// open popups (the queue stays); the back key on the last screen asks to quit. One per game, `Instance()`.
class VxPopupFlow : public PopupHandler {
public:
    static Ref<VxPopupFlow> Instance() { return _instance; }
    static void SetInstance(Ref<VxPopupFlow> value) { _instance = std::move(value); }

    Shared<Popup> noAdsPopup;
    Shared<Popup> noInternetPopup;
    Shared<Popup> iapFailedPopup;
    Shared<Popup> iapPendingPopup;
    Shared<Popup> preRegisterPopup;
    Shared<Popup> dummyAdCallbackPopup;
    Shared<Popup> dummyPurchaseCallback;
    Shared<Popup> gemStorePopup;
    Shared<Popup> pausePopup;
    Shared<Popup> lowLifePopup;
    Shared<Popup> lowCoinsPopup;
    Shared<Popup> lowGemsPopup;
    Shared<Popup> changeNamePopup;
    Shared<Popup> gemToCoinPopup;
    Shared<Popup> gameQuitPopup;
    Shared<Popup> assetBundleDownloadFailedPopup;
    Shared<Popup> assetBundleDownloadSuccessPopup;
    Shared<Popup> assetBundleDownloadProgressPopup;
    Shared<Popup> assetBundleCuisineInfoPopup;
    Shared<Popup> communityPopup;
    Shared<Popup> offerPackPannelPopup;
    Shared<Popup> leaderboardRewardPopup;
    Shared<Popup> popUpAdsTest2;
    Shared<Popup> levelFailUpgradePopup;
    Shared<Popup> cloudDataComparePopup;
    Shared<Popup> loadingPopup;
    Shared<Popup> rateUsPopup;
    Shared<Popup> QuitWarningPopUp;
    Shared<Popup> ReplayWarningPopUp;
    Shared<Popup> chefStreakPopup;
    Shared<Popup> chefStreakTeaserPopup;
    Shared<Popup> chefStreakGiveupPopup;
    Shared<Popup> chefStreakInfoPopup;
    Shared<Popup> deliverySystemPopup;
    Shared<Popup> simpleDeliveryPopup;
    Shared<Popup> gdprPopup;
    Shared<Popup> forceUpdatePopup;
    Shared<Popup> powerUpInfoPopup;
    Shared<Popup> pausePowerUpInfoPopup;
    Shared<Popup> purchasePowerUpPopup;
    Shared<Popup> DailyRewards;
    Shared<Popup> userNotLoggedIn;
    Shared<Popup> wheelPopUp;
    Shared<Popup> televisionWatchAdPopUp;
    Shared<Popup> livesBankPopUp;
    Shared<Popup> dialogBoxPopUp;
    Shared<Popup> lowBankNotesPopup;
    Shared<Popup> eventLaunchPopup;
    Shared<Popup> eventNotCompletePopup;
    Shared<Popup> eventCompletePopup;
    Shared<Popup> eventSpecialRewardPopup;
    Shared<Popup> eventInfoPopup;
    Shared<Popup> eventPassPurchasedPopup;
    Shared<Popup> eventPassPurchasedRewardPopup;
    Shared<Popup> eventKeyRewardsPopup;
    Shared<Popup> eventLevelRewardsPopup;
    Shared<Popup> eventLevelRewardsPopupRevamp;
    Shared<Popup> eventQuitWarningPopUp;
    Shared<Popup> eventReplayWarningPopUp;
    Shared<Popup> eventGoalNotMetPopup;
    Shared<Popup> eventPassLevelRewardInfo;
    Shared<Popup> languageSelectPopup;
    Shared<Popup> purchaseProcessingPopup;
    Shared<Popup> storeFreeGemPopup;
    Shared<Popup> inboxPopup;
    Shared<Popup> settingsPopup;
    Shared<Popup> goalNotMetPopup;
    Shared<Popup> facebookConnectPopup;
    Shared<Popup> facebookPromotePopup;
    Shared<Popup> facebookRewardPopup;
    Shared<Popup> facebookLoginSuccessPopup;
    Shared<Popup> facebookLogoutSuccessPopup;
    Shared<Popup> facebookLoginFailedPopup;
    Shared<Popup> cloudDataConflictConfirmationPopup;
    Shared<Popup> facebookLogoutConfirmationPopup;
    Shared<Popup> facebookMultipleDevicePopup;
    Shared<Popup> playerCoustomizationProfilePopup;
    Shared<Popup> dailyLoginPopup;
    Shared<Popup> dailyQuestInfoPopup;
    Shared<Popup> dailyQuestRewardPopup;
    Shared<Popup> questReRollPopUp;
    Shared<Popup> dailyLoginRewardPopup;
    Shared<Popup> milestoneStatusPopup;
    Shared<Popup> milestoneRewardPopup;
    Shared<Popup> SocialLoginConfirmationOnGuestPopUp;
    Shared<Popup> playerCustomisationInfoPopup;
    Shared<Popup> playerCustomisationNameSave;
    Shared<Popup> playerCustomisationNewItem;
    Shared<Popup> playerCustomisationWelcomeBack;
    Shared<Popup> featureAnticipationPopup;
    Shared<Popup> eventAnticipationPopup;
    Shared<Popup> guildCompensationPopup;
    Shared<Popup> leaderboardMainPopup;
    Shared<Popup> localizationNotAvailablePopup;
    Shared<Popup> damagedSavePopup;

    /// The common popups' named operations.
    Ref<GlobalPopupController> _globalPopups;
    /// Told true after a gem-to-coin conversion succeeded.
    Event<bool> gemToCoinCallback;
    /// The records whose names are Popups values (case counts).
    std::map<Popups, Shared<Popup>> popupTriggerDictionary;

    /// A new record; registered in the dictionary when its name is a Popups value.
    static Shared<Popup> CreatePopUp(const std::string& name);
    Shared<Popup> GetPopupFromPopUps(Popups popup) const;
    /// The stack's popup vocabulary: OFFER gives the purchase-failed popup, COMMUNITY the community popup.
    Shared<Popup> GetPopUpFromEnum(PopUpName popup) const;
    Popups GetPopupEnum(const Shared<Popup>& popup) const;
    /// Every record, in creation order.
    List<Shared<Popup>> AllPopups() const;
    void IsThisLastScreen(bool last);
    void PopupOpenClosedTriggerred(bool allClosed);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Also while the asset-loader screen stands: a switch through it goes on to another scene group.
    bool IsSwitchOnTheWay() const override;

private:
    static inline Ref<VxPopupFlow> _instance;
    void OnSceneLoaded(Scene scene, LoadSceneMode mode);

public:
    AUTHORED(VxPopupFlow, _globalPopups)
};

} // namespace Kelvane::Popup
