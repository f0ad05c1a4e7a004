/*
 * Gives the common popups named calls that pass a shared record of the popup flow on to be shown
 * or hidden, with its close action and parameters. What a popup reads while opening, such as the
 * download texts in the popup link or the selected power-up, is stored before the show. The
 * low-gems popup and the gem store share one return callback: it is kept with a token of its
 * owner, survives the step from one popup to the other and is consumed by InvokeReturnCallback.
 * Two of the popups can be held back by a routine until a condition ends.
 */
#include "game/ui/framework/popups/GlobalPopupController.h"

#include "engine/core/Engine.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/ui/framework/popups/PopupLink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

namespace Kelvane::Popup {

REGISTER(GlobalPopupController)

namespace {
// Looks the flow up at each call and throws when there is none, so callers can reach straight for
// a record without a null test.
VxPopupFlow& Flow() {
    auto flow = VxPopupFlow::Instance();
    if (!flow) throw InvalidOperationError("The popup flow does not exist");
    return *flow;
}

// Popup parameters travel as a shared list, so a single value is wrapped in a list of one.
Shared<List<std::any>> ListOf(std::any item) {
    auto list = MakeShared<List<std::any>>();
    list->push_back(std::move(item));
    return list;
}
} // namespace

void GlobalPopupController::Show(const Shared<Popup>& record, PopupAction action, Shared<List<std::any>> params) {
    Flow().ShowPopup(record, std::move(action), std::move(params));
}

// There is one slot: a new callback replaces one that has not run yet. Only a token of the owner
// is kept, which can later be asked whether the owner is still alive.
void GlobalPopupController::StoreReturnCallback(const Lifetime& owner, std::function<void()> callback) {
    _returnCallBackMethod = std::move(callback);
    returnCallbackOwner = owner.Token();
}

void GlobalPopupController::InvokeReturnCallback() {
    // The slot is emptied before the call, so the callback runs at most once and may itself store
    // a new one that stays. A moved-from std::function has an unspecified content, hence the
    // explicit null on the next line.
    auto callback = std::move(_returnCallBackMethod);
    _returnCallBackMethod = nullptr;
    // The screen or popup that asked for it may be gone; then the callback is dropped unrun.
    if (callback && returnCallbackOwner.Alive()) callback();
}

void GlobalPopupController::ShowNoInternetPopup(PopupAction close) {
    Show(Flow().noInternetPopup, std::move(close));
    noInternetPopupOpened();
}

void GlobalPopupController::ShowAdFailedPopup() {
    Show(Flow().noAdsPopup);
}

void GlobalPopupController::ShowIapPopup(const Lifetime& owner, std::function<void()> returnCallback,
                                         PopupAction action) {
    Show(Flow().gemStorePopup, std::move(action));
    // Replaces a return callback left from an earlier request, so a purchase answers the latest
    // caller only.
    StoreReturnCallback(owner, std::move(returnCallback));
}

// Stores no return callback, unlike the overload with an owner, and leaves one stored earlier in
// place.
void GlobalPopupController::ShowIapPopup() {
    Show(Flow().gemStorePopup);
}

void GlobalPopupController::ShowIapFailedPopup(PopupAction action) {
    Show(Flow().iapFailedPopup, std::move(action));
}
void GlobalPopupController::ShowIapPendingPopup(PopupAction action) {
    Show(Flow().iapPendingPopup, std::move(action));
}
void GlobalPopupController::ShowPreRegisterPopup(PopupAction action) {
    Show(Flow().preRegisterPopup, std::move(action));
}
void GlobalPopupController::ShowPurchaseProcessingPopup() {
    Show(Flow().purchaseProcessingPopup);
}
void GlobalPopupController::HidePurchaseProcessingPopup() {
    Flow().HidePopup(Flow().purchaseProcessingPopup);
}

// The callback is stored before the show, so it is in place when button 1 leads on to the gem
// store. The action holds a Ref and tests it, since the popup may outlast this component.
void GlobalPopupController::ShowLowGemsPopup(const Lifetime& owner, std::function<void()> returnCallback) {
    StoreReturnCallback(owner, std::move(returnCallback));
    Show(Flow().lowGemsPopup, [self = Ref(this)](int action) {
        if (self) self->LowGemsPopupCallback(action);
    });
}

void GlobalPopupController::HideLowGemsPopup() {
    Flow().HidePopup(Flow().lowGemsPopup);
}
void GlobalPopupController::ShowLowCoinsPopup() {
    Show(Flow().lowCoinsPopup);
}
void GlobalPopupController::ShowLowBankNotesPopup() {
    Show(Flow().lowBankNotesPopup);
}
void GlobalPopupController::ShowLowLifePopup() {
    Show(Flow().lowLifePopup);
}
void GlobalPopupController::ShowLevelFailUpgradePopup() {
    Show(Flow().levelFailUpgradePopup);
}
void GlobalPopupController::ShowPausePopup() {
    Show(Flow().pausePopup);
}
void GlobalPopupController::ShowOfferPackPannel(std::any offer) {
    Show(Flow().offerPackPannelPopup, nullptr, ListOf(std::move(offer)));
}

void GlobalPopupController::HideOfferPackPannel(std::function<void()> callback) {
    // The completion's action number is of no use to this callback and is dropped. The wrapper
    // itself is never empty, so the test for a missing callback has to sit inside it.
    Flow().HidePopup(Flow().offerPackPannelPopup, [callback](int) {
        if (callback) callback();
    });
}

// The condition is asked once right away: with nothing to wait for, the popup is shown within this
// call, otherwise a routine waits until the condition gives false. An empty function counts as
// nothing to wait for.
void GlobalPopupController::ShowCloudSaveComparisionPopup(std::function<bool()> holdWhile) {
    if (holdWhile && holdWhile())
        StartRoutine(ShowCloudSaveComparisionAfter(std::move(holdWhile)));
    else
        Show(Flow().cloudDataComparePopup);
}

// Takes the condition by value, because the routine outlives the call that started it and a
// reference would dangle.
Routine GlobalPopupController::ShowCloudSaveComparisionAfter(std::function<bool()> holdWhile) {
    co_await WaitWhile(holdWhile);
    Show(Flow().cloudDataComparePopup);
}
void GlobalPopupController::HideCloudSaveComparisionPopup(PopupAction completion) {
    Flow().HidePopup(Flow().cloudDataComparePopup, std::move(completion));
}
void GlobalPopupController::ShowRateUsPopup() {
    Show(Flow().rateUsPopup);
}

void GlobalPopupController::ShowCommunityPopup(bool automatic) {
    // Sent on the request itself, before the popup is shown.
    AnalyticsMediator::CommunityTabPopupEvent(automatic);
    Show(Flow().communityPopup);
}

void GlobalPopupController::ShowGemToCoinPopup() {
    Show(Flow().gemToCoinPopup);
}

void GlobalPopupController::ShowGameQuitPopup() {
    Show(Flow().gameQuitPopup, [self = Ref(this)](int action) {
        if (self) self->GameQuitAction(action);
    });
}

// Cancels through the button component of the live instance and not through the flow's hide.
// Nothing happens when the loading popup is not open or carries no Popup1Btn.
void GlobalPopupController::HideLoadingPopup() {
    if (auto instance = Flow().loadingPopup->popupObject)
        if (auto ui = instance->GetComponent<Popup1Btn>()) ui->CancelPopUp();
}

void GlobalPopupController::AssetDownloadFailedPopup(const std::string& message) {
    // The message goes into the link first, because the popup reads it while filling itself. A
    // live instance means the popup is already open, and then it is not shown a second time.
    if (auto link = PopupLink::instance) link->assetDownloadFailedRemainingString = message;
    if (!Flow().assetBundleDownloadFailedPopup->popupObject) Show(Flow().assetBundleDownloadFailedPopup);
}

void GlobalPopupController::AssetDownloadSuccessPopup() {
    if (!Flow().assetBundleDownloadSuccessPopup->popupObject) Show(Flow().assetBundleDownloadSuccessPopup);
}

void GlobalPopupController::AssetDownloadProgressPopup(const std::string& status, float progress) {
    // Text and progress have to be in the link before the show, since the progress popup reads
    // both as soon as it is enabled.
    if (auto link = PopupLink::instance) {
        link->assetDownloadProgressText = status;
        link->assetDownloadCurrentProgression = progress;
    }
    Show(Flow().assetBundleDownloadProgressPopup);
}

void GlobalPopupController::ShowCuisineInfoPopup(const std::string& title, const std::string& info,
                                                 const std::string& cuisineId, bool showDownloadButton,
                                                 const std::string& sizeText, bool showConsentButtons) {
    // All six values are in place before the show, because the popup reads them on being enabled.
    // The cuisine id stays in the link afterwards, where the progress, success and failed popups
    // read it. The consent flag has an effect only together with the download flag.
    if (auto link = PopupLink::instance) {
        link->_cuisineInfoTitleText = title;
        link->_cuisineInfoText = info;
        link->_currentPopupCuisineID = cuisineId;
        link->_showDownloadButton = showDownloadButton;
        link->_cuisineInfoSizeText = sizeText;
        link->_showConsentButton = showConsentButtons;
    }
    Show(Flow().assetBundleCuisineInfoPopup);
}

void GlobalPopupController::HideCuisineInfoPopup(PopupAction completion) {
    Flow().HidePopup(Flow().assetBundleCuisineInfoPopup, std::move(completion));
}

void GlobalPopupController::ShowPowerUpPurchasepopup(std::any item) {
    SelectedpowerUpUiRef_ = std::move(item);
    Show(Flow().purchasePowerUpPopup);
}

void GlobalPopupController::ShowPowerUpInfopopup() {
    Show(Flow().powerUpInfoPopup);
}
void GlobalPopupController::ShowPowerUpInfopopupOnPause() {
    Show(Flow().pausePowerUpInfoPopup);
}
void GlobalPopupController::ShowLanguageSelectPopup() {
    Show(Flow().languageSelectPopup);
}
void GlobalPopupController::HideLanguageSelectPopup() {
    Flow().HidePopup(Flow().languageSelectPopup);
}

void GlobalPopupController::ShowEventLaunchPopupAfterNarration() {
    StartRoutine(ShowAfterSwitch());
}

Routine GlobalPopupController::ShowAfterSwitch() {
    // The screen flow is looked up again at every check, so the wait also ends when the flow no
    // longer exists.
    co_await WaitWhile([] {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow;
        return flow && flow->isSwitchAnimPending;
    });
    Show(Flow().eventLaunchPopup, nullptr, ListOf(true));
}

// Button 1 leads on to the gem store and 0 only plays the click. The -1 of a back, a background
// tap or a hide from code does nothing beyond the log line.
void GlobalPopupController::LowGemsPopupCallback(int action) {
    QelDebug::Log("Low Gems Popup Closed......");
    if (action == 1) {
        QelDebug::Log("Low Gems Popup click 1");
        AnalyticsMediator::Fire_IAP_Shop_NotEnoughGems();
        Show(Flow().gemStorePopup); // the stored return callback stays for the store's purchase
    } else if (action == 0) {
        QelDebug::Log("Low Gems Popup click 0");
        if (auto audio = AudioController::instance) audio->PlayClickSound();
    }
}

// Every other action, the -1 of a back or a background tap included, leaves the game running.
void GlobalPopupController::GameQuitAction(int action) {
    if (action == 1) Engine::Quit();
}

void GlobalPopupController::PausePopupCallback(int action) {
    QelDebug::Log("Popup Closed......");
    QelDebug::Log(action == 1 ? "Popup click 1" : "Popup click 0");
}

void GlobalPopupController::OnInAppPopupComplete() {
    QelDebug::Log("On IAP Completed........");
}

} // namespace Kelvane::Popup
