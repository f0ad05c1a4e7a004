/*
 * Connects game triggers, offers and asset downloads with the popups that present them. Triggers
 * arrive through TriggerManager and are handled in a coroutine that first lets a running screen
 * switch finish; offers take a similar waiting path before the global popup controller opens them.
 * For downloads, callbacks are kept in one set of slots and copied into the download popups
 * whenever a slot changes or a popup registers, so either side may come first. The popup flow
 * reports openings and closings here, which drives camera input and the answer PopupLinkState
 * gives.
 */
#include "game/ui/framework/popups/PopupLink.h"
#include "game/ui/framework/popups/PopupLinkState.h"

#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/singletons/SingleInstance.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/kitchen/level/GameManager.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/store/offers/CurrentOfferDetails.h"
#include "game/store/offers/OfferManager.h"
#include "game/store/offers/OffersPopupController.h"
#include "game/store/offers/TriggeredTimedOfferManager.h"
#include "game/tutorials/triggers/TriggerManager.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/worldmap/downloads/AssetDownloadPopups.h"
#include "platform/prefs/Preferences.h"

REGISTER(PopupLink)

namespace {
constexpr const char* CommunityIndexKey = "COMMUNITY_POPUP_NEXT_APPEAR_INDEX";

// True unless the stored level equals the current one. With 12 stored, level 12 answers false and
// level 13 true; a missing key reads as -1 and counts as due, as does having no data provider to
// compare with.
bool DueAtThisLevel(const char* key) {
    int shownAt = GameServices::Preferences().GetInt(key, -1);
    return shownAt == -1 || !DataProvider::instance || shownAt != DataProvider::instance->levelNumber();
}
} // namespace

void PopupLink::Awake() {
    ClaimSingleInstance(instance, *this);
}

void PopupLink::OnDestroy() {
    ReleaseSingleInstance(instance, *this);
}

void PopupLink::Start() {
    // An instance that did not win the claim in Awake must not subscribe, or every trigger and
    // popup change would be handled twice.
    if (instance.TryGet() != this) return;
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance())
        popups->isAnyPopupOpenCallback.Add(this, &PopupLink::PopupOpenCloseHappened);
    if (auto triggers = TriggerManager::instance.TryGet())
        triggers->onTriggerFired.Add(this, [this](const std::string& id, const std::string& group, float delay) {
            TriggerListener(id, group, delay);
        });
}

// The work goes on in a routine because it may have to wait for a screen switch; group and delay
// play no part in it.
bool PopupLink::TriggerListener(const std::string& triggerId, const std::string&, float) {
    StartRoutine(WaitingScreenChange(triggerId));
    return false;
}

// The id is taken by value because the coroutine outlives the caller's string across its waits.
// With no screen flow the first wait ends at once.
Routine PopupLink::WaitingScreenChange(std::string triggerId) {
    co_await WaitWhile([] {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow;
        return flow && flow->isSwitchAnimPending;
    });
    if (triggerId == "ResturantEnterTrigger") {
        // The check also moves the stored index on, so it must be called once per showing and be
        // followed directly by the popup.
        if (CanShowCommunityPopup()) ShowCommunityPopup();
    } else if (triggerId == "FacebookConnectTrigger") {
        if (!CanShowFacebookPopup()) co_return;
        auto flow = UI::VxScreenFlow::_sMyscreenFlow;
        // A tour gets until the end of the frame to finish; if it is still active then, the
        // trigger is dropped and no level is stored.
        if ((flow && flow->isSwitchAnimPending) || UITutorialManager::TourActive()) {
            co_await WaitEndOfFrame();
            if (UITutorialManager::TourActive()) co_return;
        }
        // Storing the level makes CanShowFacebookPopup answer false for as long as the level
        // number stays the same. Logged-in players leave the key untouched.
        if (!com::tarvo::qel::server::core::CloudSaveController::IsLoggedIn() && DataProvider::instance)
            GameServices::Preferences().SetInt("FBPopupShowLevel", DataProvider::instance->levelNumber());
    } else if (triggerId == "ChefRushTutorial_PopupTrigger")
        QelDebug::Log("Trigger Test : ********************************************");
}

void PopupLink::PopupOpenCloseHappened(bool allClosed) {
    // Set before the early return, so that PopupLinkState stays right even where no GameLink
    // exists.
    allPopupClosed = allClosed;
    auto game = GameLink::instance;
    if (!game) return;
    auto flow = UI::VxScreenFlow::_sMyscreenFlow;
    bool panning =
        flow && (flow->currentActiveScreen == Screens::Resturant || flow->currentActiveScreen == Screens::World);
    // Camera input comes back when the last popup has closed, and then just on the two screens
    // above or with the decor tab selected. In any other case, including each popup opening, it is
    // switched off.
    if (allClosed && (panning || currentUpgradeTab == UI::UpgradeTab::Decor))
        game->EnableCameraInput(true);
    else
        game->DisableCameraInput();
}

bool PopupLink::CanShowFacebookPopup() const {
    return DueAtThisLevel("FBPopupShowLevel");
}

bool PopupLink::CanShowRateUsPopup() const {
    return DueAtThisLevel("RateUsPopupShowLevel");
}

// Not a plain query: a true answer uses up the current entry of the level list. With 2 stored,
// entry 2 must match the current level, and 3 is stored on success.
bool PopupLink::CanShowCommunityPopup() {
    auto facade = DataProvider::instance;
    if (!facade || !facade->remoteDataHandler) return false;
    auto community = facade->remoteDataHandler->GetCommunityData();
    if (!community) return false;
    int stored = facade->GetPlayer_PrefNew(CommunityIndexKey);
    int index = stored == -1 ? 0 : stored;
    // The index grows with each showing and can pass the end of the list, hence the range check
    // before reading.
    std::string due = index >= 0 && index < community->levelsIDsToShow.Count() ? community->levelsIDsToShow[index] : "";
    if (due != facade->GetCurrentLevelID() || !community->visibility || GameLink::IsBackBlockedByTutorial())
        return false;
    // Reached after every condition has passed, so an entry blocked by a tutorial or by the
    // visibility switch keeps its turn.
    facade->SetPlayer_PrefNew(CommunityIndexKey, index + 1);
    return true;
}

void PopupLink::ShowCommunityPopup() {
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance(); popups && popups->_globalPopups)
        popups->_globalPopups->ShowCommunityPopup(true);
}

void PopupLink::ShowOfferPopup(OfferPopup, const GameRemoteData::OffersData& offer, const std::string&) {
    if (auto* manager = GameManager::instance.TryGet(); manager && manager->ignoreBackForTutorial) return;
    // An early test that avoids starting a routine for an unknown bundle; the routine looks the
    // bundle up again after its wait.
    if (!Offers::OfferManager::Instance().CheckIfBundleDataExists(offer.offerBundleId)) return;
    StartRoutine(OpenOfferPopup(offer));
}

Routine PopupLink::OpenOfferPopup(GameRemoteData::OffersData offer) {
    // Polls every half second, so the offer may open up to that long after the delivery effect has
    // ended.
    while (IsItemDeliveryVFXPending)
        co_await WaitSeconds(0.5f);
    auto& manager = Offers::OfferManager::Instance();
    auto bundle = manager.CheckIfBundleDataExists(offer.offerBundleId);
    if (!bundle) co_return;
    Offers::CurrentOfferDetails details;
    details.currentBundleData = *bundle;
    details.currentOffer = offer;
    if (offer.triggerTimeOffer) {
        auto name = Offers::TriggeredTimedOfferManager::GetOfferDataUniqueID(offer);
        // Copies the first running timer whose name matches the offer's unique id. Without a match
        // the details keep their default timer and the popup is still requested.
        for (const auto& entry : manager.SaveData().runningTimers)
            if (entry.timerName == name) {
                details.currentOfferTimer = entry;
                break;
            }
    }
    if (auto* game = GameManager::instance.TryGet(); game && game->postLevelStarTransition) co_await WaitSeconds(2);
    // The popup flow is fetched after the last wait, since it could have gone away during the
    // waits.
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance(); popups && popups->_globalPopups)
        popups->_globalPopups->ShowOfferPackPannel(std::move(details));
}

// The listener attaches to the offer popup that exists at this moment; without one it is logged
// and not kept for a later popup.
void PopupLink::RegisterPurchaseStatusCallback(PurchaseStatusListener listener) {
    if (auto* popup = currentOfferPopup.TryGet())
        popup->_purchaseStatus.Add(std::move(listener));
    else
        QelDebug::Log("_currentOfferPopup is NULL");
}

void PopupLink::UnRegisterPurchaseStatusCallback(const PurchaseStatusListener& listener) {
    if (auto* popup = currentOfferPopup.TryGet())
        popup->_purchaseStatus.Remove(listener);
    else
        QelDebug::Log("_currentOfferPopup is NULL");
}

// The callback is passed on to the popup controller; without a controller it is not run.
void PopupLink::HideOfferPopup(std::function<void()> callback) {
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance(); popups && popups->_globalPopups)
        popups->_globalPopups->HideOfferPackPannel(std::move(callback));
}

void PopupLink::UpdateDownloadProgress(const std::string& status, float progress, int) {
    // Both values are stored before the callback runs, because it takes no arguments and its
    // receiver has to read them from here.
    assetDownloadProgressText = status;
    assetDownloadCurrentProgression = progress;
    if (_assetBundleDownloadProgressUpdated) _assetBundleDownloadProgressUpdated();
}

void PopupLink::UpdateCuisineInfoPopup(const std::string& title, const std::string& info,
                                       const std::string& cuisineId) {
    _cuisineInfoTitleText = title;
    _cuisineInfoText = info;
    _currentPopupCuisineID = cuisineId;
    // The popup is told to refresh without being handed the texts, so the fields above must be set
    // first.
    if (assetBundleCuisineInfoPopup) assetBundleCuisineInfoPopup->UpdatePopup();
}

// Overwrites the callbacks of each registered popup with the current slots, empty ones included;
// that is how clearing a slot reaches a popup already registered.
void PopupLink::PassSlotsToPopups() {
    if (assetDownloadFailed) {
        assetDownloadFailed->_assetBundleDownloadFailedPopupClosed = downloadSlots.failedClosed;
        assetDownloadFailed->_assetBundleDownloadFailedTryAgainClicked = downloadSlots.failedTryAgain;
    }
    if (assetDownloadSuccess) {
        assetDownloadSuccess->_assetBundleDownloadSuccessPopupClosed = downloadSlots.successClosed;
        assetDownloadSuccess->_assetBundleDownloadSuccessEnterRestaurantClicked = downloadSlots.successEnter;
    }
    if (assetBundleCuisineInfoPopup) {
        assetBundleCuisineInfoPopup->_cuisineInfoPopupDownloadClicked = downloadSlots.infoDownload;
        assetBundleCuisineInfoPopup->_cuisineInfoPopupCloseClicked = downloadSlots.infoClose;
    }
}

// The member pointer picks the slot. Each slot holds one callback, so a new registration replaces
// the previous one.
void PopupLink::SetSlot(std::function<void()> DownloadSlots::* slot, std::function<void()> callback) {
    downloadSlots.*slot = std::move(callback);
    PassSlotsToPopups();
}

// Passing the slots at once gives the popup callbacks that were registered before it existed.
// Later slot changes reach the popup registered last.
void PopupLink::RegisterPopup(AssetDownloadFailedPopupController& popup) {
    assetDownloadFailed = Ref(&popup);
    PassSlotsToPopups();
}

void PopupLink::RegisterPopup(AssetDownloadSuccessPopupController& popup) {
    assetDownloadSuccess = Ref(&popup);
    PassSlotsToPopups();
}

// Takes no slots: progress is reported through the single callback that UpdateDownloadProgress
// calls.
void PopupLink::RegisterPopup(AssetDownloadProgressionPopupController& popup) {
    assetDownloadProgression = Ref(&popup);
}

void PopupLink::RegisterPopup(AssetBundleCuisineInfoPopup& popup) {
    assetBundleCuisineInfoPopup = Ref(&popup);
    PassSlotsToPopups();
}

void PopupLink::RegisterAssetBundleDownloadFailedPopupClosedCallback(std::function<void()> callback) {
    SetSlot(&DownloadSlots::failedClosed, std::move(callback));
}
// The argument is not compared with what is stored: whichever callback holds the slot is cleared.
// The other slot-based unregister methods work the same way.
void PopupLink::UnRegisterAssetBundleDownloadFailedPopupClosedCallback(std::function<void()>) {
    SetSlot(&DownloadSlots::failedClosed, nullptr);
}

void PopupLink::RegisterAssetBundleDownloadFailedTryAgainClickedCallback(std::function<void()> callback) {
    SetSlot(&DownloadSlots::failedTryAgain, std::move(callback));
}
void PopupLink::UnRegisterAssetBundleDownloadFailedTryAgainClickedCallback(std::function<void()>) {
    SetSlot(&DownloadSlots::failedTryAgain, nullptr);
}

void PopupLink::RegisterAssetBundleDownloadSuccessPopupClosedCallback(std::function<void()> callback) {
    SetSlot(&DownloadSlots::successClosed, std::move(callback));
}
void PopupLink::UnRegisterAssetBundleDownloadSuccessPopupClosedCallback(std::function<void()>) {
    SetSlot(&DownloadSlots::successClosed, nullptr);
}

void PopupLink::RegisterAssetBundleDownloadSuccessEnterRestaurantClickedCallback(std::function<void()> callback) {
    SetSlot(&DownloadSlots::successEnter, std::move(callback));
}
void PopupLink::UnRegisterAssetBundleDownloadSuccessEnterRestaurantClickedCallback(std::function<void()>) {
    SetSlot(&DownloadSlots::successEnter, nullptr);
}

void PopupLink::RegisterCuisineInfoPopupDownloadClickCallback(std::function<void()> callback) {
    SetSlot(&DownloadSlots::infoDownload, std::move(callback));
}
void PopupLink::UnRegisterCuisineInfoPopupDownloadClickCallback(std::function<void()>) {
    SetSlot(&DownloadSlots::infoDownload, nullptr);
}

void PopupLink::RegisterCuisineInfoPopupCloseClickCallback(std::function<void()> callback) {
    SetSlot(&DownloadSlots::infoClose, std::move(callback));
}
void PopupLink::UnRegisterCuisineInfoPopupCloseClickCallback(std::function<void()>) {
    SetSlot(&DownloadSlots::infoClose, nullptr);
}

// Held by the link itself rather than in the slots, so no popup needs updating when it changes.
void PopupLink::RegisterAssetBundleDownloadProgressUpdatedCallback(std::function<void()> callback) {
    _assetBundleDownloadProgressUpdated = std::move(callback);
}

void PopupLink::UnRegisterAssetBundleDownloadProgressUpdatedCallback() {
    _assetBundleDownloadProgressUpdated = nullptr;
}

bool PopupLinkState::AllPopupClosed() {
    auto link = PopupLink::instance;
    // Without a link, popups count as closed, so callers are not held back before it exists or
    // after it is gone.
    return !link || link->allPopupClosed;
}
