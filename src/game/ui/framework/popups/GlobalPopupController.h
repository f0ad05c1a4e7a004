#pragma once
#include "base/Event.h"
#include "base/Lifetime.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/ui/framework/popups/Popup.h"

#include <any>
#include <functional>

namespace Kelvane::Popup {

/// One named operation per common popup (no internet, failed ad, the gem store, purchase states, low currencies and
/// lives, downloads, quitting ...), each showing or hiding the popup flow's shared record with its action and
/// parameters. Reached as the `_globalPopups` of the popup flow.
class GlobalPopupController : public Component {
public:
    /// Told that the no-internet popup was asked for, even when it only queued.
    Event<> noInternetPopupOpened;
    /// The power-up item whose purchase popup is shown; that popup reads it when it opens.
    std::any SelectedpowerUpUiRef_;

    void ShowNoInternetPopup(PopupAction close = nullptr);
    void ShowAdFailedPopup();
    /// Opens the gem store; a purchase there calls `returnCallback` once, unless `owner` has ended by then.
    void ShowIapPopup(const Lifetime& owner, std::function<void()> returnCallback, PopupAction action = nullptr);
    void ShowIapPopup();
    /// The gem store's successful purchase: runs the stored return callback once when its owner still exists.
    void InvokeReturnCallback();
    bool HasReturnCallback() const { return static_cast<bool>(_returnCallBackMethod); }
    void ShowIapFailedPopup(PopupAction action);
    void ShowIapPendingPopup(PopupAction action);
    void ShowPreRegisterPopup(PopupAction action);
    void ShowPurchaseProcessingPopup();
    void HidePurchaseProcessingPopup();
    void ShowLowGemsPopup(const Lifetime& owner, std::function<void()> returnCallback);
    void HideLowGemsPopup();
    void ShowLowCoinsPopup();
    void ShowLowBankNotesPopup();
    void ShowLowLifePopup();
    void ShowLevelFailUpgradePopup();
    void ShowPausePopup();
    void ShowOfferPackPannel(std::any offer);
    void HideOfferPackPannel(std::function<void()> callback = nullptr);
    /// Opens the choice between this device's progress and the progress saved online; while `holdWhile` holds
    /// (something the player must read first is still to be told), it waits for that.
    void ShowCloudSaveComparisionPopup(std::function<bool()> holdWhile = nullptr);
    void HideCloudSaveComparisionPopup(PopupAction completion);
    void ShowRateUsPopup();
    void ShowCommunityPopup(bool automatic);
    void ShowGemToCoinPopup();
    void ShowGameQuitPopup();
    void HideLoadingPopup();
    void AssetDownloadFailedPopup(const std::string& message);
    void AssetDownloadSuccessPopup();
    void AssetDownloadProgressPopup(const std::string& status, float progress);
    void ShowCuisineInfoPopup(const std::string& title, const std::string& info, const std::string& cuisineId,
                              bool showDownloadButton, const std::string& sizeText, bool showConsentButtons);
    void HideCuisineInfoPopup(PopupAction completion);
    void ShowPowerUpPurchasepopup(std::any item);
    void ShowPowerUpInfopopup();
    void ShowPowerUpInfopopupOnPause();
    void ShowLanguageSelectPopup();
    void HideLanguageSelectPopup();
    void ShowEventLaunchPopupAfterNarration();

    void LowGemsPopupCallback(int action);
    void GameQuitAction(int action);
    void PausePopupCallback(int action);
    void OnInAppPopupComplete();

private:
    void Show(const Shared<Popup>& record, PopupAction action = nullptr, Shared<List<std::any>> params = nullptr);
    void StoreReturnCallback(const Lifetime& owner, std::function<void()> callback);
    Routine ShowAfterSwitch();
    Routine ShowCloudSaveComparisionAfter(std::function<bool()> holdWhile);

    std::function<void()> _returnCallBackMethod;
    LifetimeToken returnCallbackOwner;

public:
    AUTHORED(GlobalPopupController)
    OPERATIONS(GlobalPopupController, ShowAdFailedPopup, ShowPausePopup, ShowLanguageSelectPopup, ShowGameQuitPopup)
};

} // namespace Kelvane::Popup
