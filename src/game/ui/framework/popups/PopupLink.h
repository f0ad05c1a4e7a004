#pragma once
#include "base/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/persistence/records/OfferSaveData.h"
#include "game/core/remote/records/RStoreRecords.h"
#include "game/upgrades/market/UpgradeMarket.h"

#include <functional>
#include <string>

class AssetDownloadFailedPopupController;
class AssetDownloadSuccessPopupController;
class AssetDownloadProgressionPopupController;
class AssetBundleCuisineInfoPopup;
namespace Offers {
class OffersPopupController;
}

/// Connects popups with the rest of the game: the popups that triggers ask for, what the download popups read when
/// they open, and the restaurant camera's input, which is off while any popup is open. One per game.
class PopupLink : public Component {
public:
    static inline Ref<PopupLink> instance;

    bool ifDeliveryPopupShowing = false;
    /// No popup is open.
    bool allPopupClosed = true;
    UI::UpgradeTab currentUpgradeTab = UI::UpgradeTab::any;
    bool IsItemDeliveryVFXPending = false;
    /// The download popups' controllers, each the last shown instance; each registers itself when it is enabled.
    Ref<AssetDownloadFailedPopupController> assetDownloadFailed;
    Ref<AssetDownloadSuccessPopupController> assetDownloadSuccess;
    Ref<AssetDownloadProgressionPopupController> assetDownloadProgression;
    Ref<AssetBundleCuisineInfoPopup> assetBundleCuisineInfoPopup;
    std::string assetDownloadFailedRemainingString;
    std::string _cuisineInfoTitleText, _cuisineInfoSizeText, _cuisineInfoText, _currentPopupCuisineID;
    bool _showDownloadButton = false;
    bool _showConsentButton = false;
    std::string assetDownloadProgressText;
    float assetDownloadCurrentProgression = 0;
    std::function<void()> _assetBundleDownloadProgressUpdated;

    /// A fired trigger: shows its popup once no switch animation runs. Answers false.
    bool TriggerListener(const std::string& triggerId, const std::string& groupId, float delay);
    void PopupOpenCloseHappened(bool allClosed);
    bool CanShowFacebookPopup() const;
    bool CanShowRateUsPopup() const;
    /// Each listed level shows the community popup once, in list order, while it is the current level.
    bool CanShowCommunityPopup();
    void ShowCommunityPopup();
    /// (purchased, kind, offer key): what an offer popup tells after a purchase attempt.
    using PurchaseStatusListener = Delegate<bool, OfferPopup, const std::string&>;
    /// The open offer popup's content; set by its Init.
    Ref<Offers::OffersPopupController> currentOfferPopup;
    /// Opens the offer pack popup for that offer, unless a tour holds the navigation or the offer's bundle is
    /// unknown; waits for a pending delivery effect and after a level's star transition.
    void ShowOfferPopup(OfferPopup kind, const GameRemoteData::OffersData& offer, const std::string& triggerName);
    void HideOfferPopup(std::function<void()> callback);
    void RegisterPurchaseStatusCallback(PurchaseStatusListener listener);
    void UnRegisterPurchaseStatusCallback(const PurchaseStatusListener& listener);
    void UpdateDownloadProgress(const std::string& status, float progress, int part);
    void InitVariables() { allPopupClosed = true; }
    /// Stores the texts and the cuisine of the cuisine-download popup and refreshes it when it is open.
    void UpdateCuisineInfoPopup(const std::string& title, const std::string& info, const std::string& cuisineId);
    void RegisterAssetBundleDownloadProgressUpdatedCallback(std::function<void()> callback);
    void UnRegisterAssetBundleDownloadProgressUpdatedCallback();

    // Single-slot callbacks of the download popups: a Register replaces the slot's callback on the registered
    // controller, an UnRegister clears it whatever it is given. The popup flow makes a new instance of a popup for
    // each showing, and opens it only after the popup before it has finished its animation: the link therefore
    // keeps each slot's callback too and hands it to each instance that registers, so that a callback registered
    // just after asking for a popup, or at an earlier showing, is heard as the popup's own.
    void RegisterAssetBundleDownloadFailedPopupClosedCallback(std::function<void()> callback);
    void UnRegisterAssetBundleDownloadFailedPopupClosedCallback(std::function<void()> callback = {});
    void RegisterAssetBundleDownloadFailedTryAgainClickedCallback(std::function<void()> callback);
    void UnRegisterAssetBundleDownloadFailedTryAgainClickedCallback(std::function<void()> callback = {});
    void RegisterAssetBundleDownloadSuccessPopupClosedCallback(std::function<void()> callback);
    void UnRegisterAssetBundleDownloadSuccessPopupClosedCallback(std::function<void()> callback = {});
    void RegisterAssetBundleDownloadSuccessEnterRestaurantClickedCallback(std::function<void()> callback);
    void UnRegisterAssetBundleDownloadSuccessEnterRestaurantClickedCallback(std::function<void()> callback = {});
    void RegisterCuisineInfoPopupDownloadClickCallback(std::function<void()> callback);
    void UnRegisterCuisineInfoPopupDownloadClickCallback(std::function<void()> callback = {});
    void RegisterCuisineInfoPopupCloseClickCallback(std::function<void()> callback);
    void UnRegisterCuisineInfoPopupCloseClickCallback(std::function<void()> callback = {});

    /// A download popup that has been enabled: it becomes the registered one and takes the slots' callbacks.
    void RegisterPopup(AssetDownloadFailedPopupController& popup);
    void RegisterPopup(AssetDownloadSuccessPopupController& popup);
    void RegisterPopup(AssetDownloadProgressionPopupController& popup);
    void RegisterPopup(AssetBundleCuisineInfoPopup& popup);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine WaitingScreenChange(std::string triggerId);
    Routine OpenOfferPopup(GameRemoteData::OffersData offer);

    /// The callbacks of the download popups' slots, as last registered.
    struct DownloadSlots {
        std::function<void()> failedClosed, failedTryAgain, successClosed, successEnter, infoDownload, infoClose;
    } downloadSlots;
    void PassSlotsToPopups();
    void SetSlot(std::function<void()> DownloadSlots::* slot, std::function<void()> callback);

public:
    AUTHORED(PopupLink)
};
