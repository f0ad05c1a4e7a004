/*
 * Fills the download popups from the shared popup link and passes their button taps on to
 * callbacks. On enabling, a popup first registers with the link and then copies its texts and
 * picture, so the link has to be filled before the popup is shown. The progress popup also listens
 * for updates until it is disabled. The link's cuisine id ties them together: it selects the
 * picture, decides whether tutorial analytics are sent, and is filled in by the failure popup when
 * it is empty.
 */
#include "game/ui/worldmap/downloads/AssetDownloadPopups.h"
#include "game/events/EventManager.h"
#include "game/tutorials/ui/UITutorialAnalytics.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/ui/framework/loading/TransitionHandler.h"
#include "game/ui/framework/popups/PopupLink.h"
#include "game/ui/framework/popups/PopupUI.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/worldmap/CuisineSpriteData.h"

#include <cmath>

REGISTER(AssetBundleCuisineInfoPopup)
REGISTER(AssetDownloadProgressionPopupController)
REGISTER(AssetDownloadSuccessPopupController)
REGISTER(AssetDownloadFailedPopupController)
REGISTER(AssetBundleUnlockPopupController)

namespace {

constexpr const char* tutorialCuisineId = "W01_C02";

// Null while no link exists. The popups then keep the values they already hold instead of failing.
PopupLink* Link() {
    return PopupLink::instance.TryGet();
}

// An empty result covers both a missing link and a link with no cuisine set; the failure popup
// takes it as the sign to look elsewhere.
std::string LinkCuisineId() {
    auto* link = Link();
    return link ? link->_currentPopupCuisineID : std::string();
}

// An id without an entry leaves the picture that is already there.
void ShowMainImage(const Ref<Image>& image, const Ref<CuisineSpriteData>& sprites, const std::string& cuisineId) {
    if (!image || !sprites) return;
    if (auto entry = sprites->GetInfoImages(cuisineId)) image->SetSprite(entry->popUpMainImage);
}

void ClickSound() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Matches the id anywhere in the text, so a longer name that contains W01_C02 counts too. An empty
// id never matches.
bool IsTutorialCuisine(const std::string& cuisineId) {
    return cuisineId.find(tutorialCuisineId) != std::string::npos;
}

// Calling an empty std::function throws, so a slot that nobody has set is skipped here.
void Call(const std::function<void()>& callback) {
    if (callback) callback();
}

} // namespace

// ---- Cuisine info ----

void AssetBundleCuisineInfoPopup::OnEnable() {
    if (auto* link = Link()) link->RegisterPopup(*this);
    UpdatePopup();
}

void AssetBundleCuisineInfoPopup::UpdatePopup() {
    if (auto* link = Link()) {
        _cuisineInfoText = link->_cuisineInfoText;
        _cuisineInfoTitleText = link->_cuisineInfoTitleText;
        _cuisineInfoSizeText = link->_cuisineInfoSizeText;
        _showDownloadButton = link->_showDownloadButton;
        // The two kinds of button exclude each other, and consent wins. Both link flags set gives
        // consent buttons only; the download flag alone gives the download button; the consent
        // flag alone gives neither.
        _showConsentButtons = link->_showDownloadButton && link->_showConsentButton;
        if (_showConsentButtons) _showDownloadButton = false;
    }
    SetText(_cuisineInfoPopupText, _cuisineInfoText);
    SetText(_cuisineInfoPopupTitleText, _cuisineInfoTitleText);
    SetText(_cuisineInfoPopupSizeText, _cuisineInfoSizeText);
    std::string cuisineId = LinkCuisineId();
    ShowMainImage(mainImage, cuisineSpriteData, cuisineId);
    if (_downloadButton) _downloadButton->SetActive(_showDownloadButton);
    if (_consentButtonsRoot) _consentButtonsRoot->SetActive(_showConsentButtons);
    // The size label goes with the consent buttons: its text is filled in either way, but it stays
    // hidden beside a plain download button.
    if (_cuisineInfoPopupSizeText) _cuisineInfoPopupSizeText->object().SetActive(_showConsentButtons);
    if (IsTutorialCuisine(cuisineId)) UITutorialAnalytics::FireUITutAnalytics("C2_Asset_pop_up_appeared");
}

void AssetBundleCuisineInfoPopup::OnDownloadClicked() {
    QelDebug::Log("Asset Bundle Download Clicked.....");
    // Nothing is hidden or started here; both are left to whoever set the callback.
    Call(_cuisineInfoPopupDownloadClicked);
    if (IsTutorialCuisine(LinkCuisineId())) UITutorialAnalytics::FireUITutAnalytics("C2_Asset_pop_up_download_clicked");
}

void AssetBundleCuisineInfoPopup::BtnClicked() {
    ClickSound();
}

void AssetBundleCuisineInfoPopup::OnDisable() {
    // Also runs when the popup is hidden after a download tap, so the receiver can get a close
    // following a download and must not take it for a refusal.
    Call(_cuisineInfoPopupCloseClicked);
}

// ---- Progress ----

void AssetDownloadProgressionPopupController::OnEnable() {
    if (auto* link = Link()) link->RegisterPopup(*this);
    // Filled before subscribing, so the popup shows the present progress even if no further update
    // arrives.
    InitFillData();
    if (auto* link = Link()) {
        Ref<AssetDownloadProgressionPopupController> self(this);
        // The link can outlive this popup, so the callback tests its reference before touching it.
        link->RegisterAssetBundleDownloadProgressUpdatedCallback([self] {
            if (self) self->UpdateProgress();
        });
    }
}

void AssetDownloadProgressionPopupController::InitFillData() {
    if (auto* link = Link()) {
        assetDownloadProgressText = link->assetDownloadProgressText;
        assetDownloadCurrentProgression = link->assetDownloadCurrentProgression;
    }
    ShowMainImage(mainImage, cuisineSpriteData, LinkCuisineId());
    // Reads the link's progress again and draws it, so the first display and later updates go
    // through the same code.
    UpdateProgress();
}

void AssetDownloadProgressionPopupController::UpdateProgress() {
    if (auto* link = Link()) {
        assetDownloadProgressText = link->assetDownloadProgressText;
        assetDownloadCurrentProgression = link->assetDownloadCurrentProgression;
    }
    SetText(_downloadProgressText, assetDownloadProgressText);
    // A progress of 0.4 draws the bar at 40 percent of its full width. NaN, as from dividing zero
    // by zero, must not reach the transform, so the bar keeps its last width while the text is
    // still updated.
    if (_progressBar && !std::isnan(assetDownloadCurrentProgression))
        _progressBar->transform().localScale = Vec3{assetDownloadCurrentProgression, 1, 1};
}

void AssetDownloadProgressionPopupController::OnDisable() {
    // Pairs with the registration in OnEnable. No callback is named, so whichever one the link
    // holds is cleared.
    if (auto* link = Link()) link->UnRegisterAssetBundleDownloadProgressUpdatedCallback();
}

// ---- Success ----

void AssetDownloadSuccessPopupController::OnEnable() {
    if (auto* link = Link()) link->RegisterPopup(*this);
    InitFillData();
}

void AssetDownloadSuccessPopupController::InitFillData() {
    ShowMainImage(mainImage, cuisineSpriteData, LinkCuisineId());
    // The next scene decides the wording: a game scene speaks of the restaurant. A missing data
    // provider, no next scene or another scene type gives the world texts.
    bool game = false;
    if (auto data = DataProvider::instance) {
        // The handler is used without a test, so it must be set whenever the data provider exists;
        // only the next scene may be null.
        const auto& next = data->transitionHandler->nextSceneToLoad;
        game = next && next->sceneType == SCENETYPE::GAME;
    }
    SetText(enterButtonText, LocalizationManager::GetTranslation(
                                 game ? "AssetBundle_EnterRestaurant" : "AssetBundle_EnterWorld", "Common_UI"));
    SetText(descText, LocalizationManager::GetTranslation(
                          game ? "AssetBundleCuisineInfo_done" : "AssetBundle_EnterWorldDesc", "Common_UI"));
}

void AssetDownloadSuccessPopupController::OnClosedClicked() {
    PlayButtonClickedSound();
    Call(_assetBundleDownloadSuccessPopupClosed);
}

void AssetDownloadSuccessPopupController::OnEnterRestaurantClicked() {
    PlayButtonClickedSound();
    Call(_assetBundleDownloadSuccessEnterRestaurantClicked);
    if (IsTutorialCuisine(LinkCuisineId())) UITutorialAnalytics::FireUITutAnalytics("C2_Enter_restaurant_clicked");
}

// Unlike ClickSound, this one logs an error when there is no audio controller.
void AssetDownloadSuccessPopupController::PlayButtonClickedSound() {
    if (auto audio = AudioController::instance)
        audio->PlayClickSound();
    else
        QelDebug::LogError("audio controller does not exsist to play click sound");
}

// ---- Failure ----

void AssetDownloadFailedPopupController::OnEnable() {
    if (auto* link = Link()) link->RegisterPopup(*this);
    InitFillData();
}

// Finds the cuisine for the picture in a fixed order: the link's id, then the current event, then
// the scene waiting to load.
void AssetDownloadFailedPopupController::InitFillData() {
    auto* link = Link();
    if (link) SetText(remainingSizeText, link->assetDownloadFailedRemainingString);
    std::string cuisineId = LinkCuisineId();
    if (cuisineId.empty() && EventManager::IsInsideEvent()) {
        cuisineId = EventManager::CurrentEvent;
        // Written back so that later readers of the link, such as the other popups' picture
        // lookup, get the same id.
        if (link) link->_currentPopupCuisineID = cuisineId;
    } else if (cuisineId.empty() && DataProvider::instance) {
        // Reached only outside an event. With no next scene the id stays empty, and the picture
        // remains as it was unless the sprite data has an entry for an empty id.
        const auto& next = DataProvider::instance->transitionHandler->nextSceneToLoad;
        if (next)
            cuisineId = DataProvider::instance->ConvertCuisineNumberToCuisineID(next->worldNUmber, next->cuisineNumber);
        if (link) link->_currentPopupCuisineID = cuisineId;
    }
    ShowMainImage(mainImage, cuisineSpriteData, cuisineId);
}

void AssetDownloadFailedPopupController::OnClosedClicked() {
    ClickSound();
    Call(_assetBundleDownloadFailedPopupClosed);
}

void AssetDownloadFailedPopupController::OnTryAgainClicked() {
    QelDebug::Log("Asset Download try again.....");
    ClickSound();
    // Only passes the wish on; restarting the download and hiding the popup are up to the
    // receiver.
    Call(_assetBundleDownloadFailedTryAgainClicked);
}

void AssetDownloadFailedPopupController::DisableBgTapCancel() {
    // Needs the PopupUI component on this same object; without it nothing changes. Nothing in this
    // class turns the background tap on again.
    if (auto popup = GetComponent<Kelvane::Popup::PopupUI>()) popup->_isBackgroundTapCancel = false;
}
