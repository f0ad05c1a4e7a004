/*
 * Fills the download popups from the shared popup link and hands their button taps back to
 * registered callbacks. On being shown, each of the four popups with behaviour stores itself in
 * the link and then copies texts, flags or progress out of it into its own labels and objects, so
 * the link has to be filled before the popup is shown. The progress popup also listens for updates
 * while it is enabled. The success and failed popups look at the planned scene in the transition
 * handler as well, to choose the wording or to derive a cuisine id that is still empty.
 */
#include "game/ui/framework/popups/DownloadPopups.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/ui/framework/loading/TransitionHandler.h"
#include "game/ui/framework/popups/PopupLink.h"
#include "game/ui/framework/popups/PopupUI.h"
#include "game/ui/framework/presentation/audio/AudioController.h"

#include <cmath>

REGISTER(AssetBundleCuisineInfoPopup)
REGISTER(AssetDownloadProgressionPopupController)
REGISTER(AssetDownloadSuccessPopupController)
REGISTER(AssetDownloadFailedPopupController)
REGISTER(AssetBundleUnlockPopupController)

namespace {

// May give null, so every caller tests the result before reading it, and none keeps the pointer
// beyond its own call.
PopupLink* Link() {
    return PopupLink::instance.TryGet();
}

void ClickSound() {
    if (auto audio = AudioController::instance) audio->PlaySoundClip(audio->_click, 1);
}

// Invoking an empty std::function throws std::bad_function_call, so a button for which nothing was
// registered does nothing here instead.
void Call(const std::function<void()>& callback) {
    if (callback) callback();
}

// TODO(cuisine-sprites): the main image of the cuisine's entry in the cuisine sprite data; until it exists the
// popups keep their authored picture.
void ShowCuisineImage(const Ref<Image>&, const std::string&) {}

// TODO(ui-tutorials): the tutorial analytics of the second cuisine (UITutorialAnalytics.FireUITutAnalytics).
void SecondCuisineAnalytics(const std::string&, const std::string&) {}

// Matches anywhere in the id, so text before or after W01_C02 does not matter; an empty id never
// matches.
bool IsSecondCuisine(const std::string& cuisineId) {
    return cuisineId.find("W01_C02") != std::string::npos;
}

// Absence has two levels: a null pointer means there is no data provider or no transition handler,
// while a pointer to an empty optional means that no scene is planned. Callers test both before
// reading the scene.
const std::optional<TransitionData>* NextScene() {
    auto data = DataProvider::instance;
    return data && data->transitionHandler ? &data->transitionHandler->nextSceneToLoad : nullptr;
}

} // namespace

void AssetBundleCuisineInfoPopup::OnEnable() {
    if (auto link = Link()) link->assetBundleCuisineInfoPopup = Ref(this);
    UpdatePopup();
}

// The close callback is tied to disabling and not to a button, so it also follows a download tap
// once the popup goes away.
void AssetBundleCuisineInfoPopup::OnDisable() {
    Call(_cuisineInfoPopupCloseClicked);
}

void AssetBundleCuisineInfoPopup::InitFillData() {
    UpdatePopup();
}

// Without a link the popup keeps the texts and buttons it had.
void AssetBundleCuisineInfoPopup::UpdatePopup() {
    auto link = Link();
    if (!link) return;
    _cuisineInfoText = link->_cuisineInfoText;
    _cuisineInfoTitleText = link->_cuisineInfoTitleText;
    _cuisineInfoSizeText = link->_cuisineInfoSizeText;
    _cuisineInfoPopupText->SetText(_cuisineInfoText);
    _cuisineInfoPopupTitleText->SetText(_cuisineInfoTitleText);
    _cuisineInfoPopupSizeText->SetText(_cuisineInfoSizeText);
    // Consent needs the download: with both, the consent pair stands in for the download button.
    _showDownloadButton = link->_showDownloadButton;
    // Both flags come from the link and not from the fields, so repeated updates start from the
    // same input. Download and consent both true show the consent pair only, download alone shows
    // the button only, and without download neither shows, whatever consent says.
    _showConsentButtons = link->_showDownloadButton && link->_showConsentButton;
    if (_showConsentButtons) _showDownloadButton = false;
    ShowCuisineImage(mainImage, link->_currentPopupCuisineID);
    _downloadButton->SetActive(_showDownloadButton);
    _consentButtonsRoot->SetActive(_showConsentButtons);
    // The size belongs to the consent choice, so it is hidden together with the consent buttons
    // although its text is set either way.
    _cuisineInfoPopupSizeText->ObjectRef()->SetActive(_showConsentButtons);
    if (IsSecondCuisine(link->_currentPopupCuisineID)) SecondCuisineAnalytics("C2_Asset_pop_up_appeared", "");
}

void AssetBundleCuisineInfoPopup::OnDownloadClicked() {
    QelDebug::Log("Asset Bundle Download Clicked.....");
    Call(_cuisineInfoPopupDownloadClicked);
    // The link is looked up after the callback has run, so the cuisine id tested is the one the
    // callback left there.
    if (auto link = Link(); link && IsSecondCuisine(link->_currentPopupCuisineID))
        SecondCuisineAnalytics("C2_Asset_pop_up_download_clicked", "");
}

void AssetBundleCuisineInfoPopup::BtnClicked() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
}

void AssetDownloadProgressionPopupController::OnEnable() {
    auto link = Link();
    if (link) link->assetDownloadProgression = Ref(this);
    // Draws the progress reached so far, so the popup does not stay blank until the next update
    // arrives.
    InitFillData();
    // The link keeps this callback beyond the call, so it captures a Ref and not a bare pointer,
    // and the update is skipped once the popup is gone.
    if (link)
        link->RegisterAssetBundleDownloadProgressUpdatedCallback([self = Ref(this)] {
            if (self) self->UpdateProgress();
        });
}

void AssetDownloadProgressionPopupController::OnDisable() {
    if (auto link = Link()) link->UnRegisterAssetBundleDownloadProgressUpdatedCallback();
}

void AssetDownloadProgressionPopupController::InitFillData() {
    if (auto link = Link()) ShowCuisineImage(mainImage, link->_currentPopupCuisineID);
    UpdateProgress();
}

// Without a link the last known text and progress are drawn again, which are an empty text and 0
// at first.
void AssetDownloadProgressionPopupController::UpdateProgress() {
    if (auto link = Link()) {
        assetDownloadProgressText = link->assetDownloadProgressText;
        assetDownloadCurrentProgression = link->assetDownloadCurrentProgression;
    }
    _downloadProgressText->SetText(assetDownloadProgressText);
    // A ratio such as 0 of 0 in floating point gives NaN, which must not reach the transform. The
    // text is already set by now, and the bar keeps its last scale.
    if (std::isnan(assetDownloadCurrentProgression)) return;
    // The progress is the horizontal scale itself: 0.25 gives a quarter of the full width and 1
    // the whole bar.
    _progressBar->transform().localScale = Vec3{assetDownloadCurrentProgression, 1, 1};
}

void AssetDownloadSuccessPopupController::OnEnable() {
    if (auto link = Link()) link->assetDownloadSuccess = Ref(this);
    InitFillData();
}

void AssetDownloadSuccessPopupController::InitFillData() {
    if (auto link = Link()) ShowCuisineImage(mainImage, link->_currentPopupCuisineID);
    auto next = NextScene();
    // Only a planned GAME scene gets the restaurant wording. A WORLD or EVENT scene, no planned
    // scene and a missing transition handler all get the world wording.
    bool toGame = next && *next && (*next)->sceneType == SCENETYPE::GAME;
    enterButtonText->SetText(LocalizationManager::GetTranslation(
        toGame ? "AssetBundle_EnterRestaurant" : "AssetBundle_EnterWorld", "Common_UI"));
    descText->SetText(LocalizationManager::GetTranslation(
        toGame ? "AssetBundleCuisineInfo_done" : "AssetBundle_EnterWorldDesc", "Common_UI"));
}

void AssetDownloadSuccessPopupController::PlayButtonClickedSound() {
    if (auto audio = AudioController::instance)
        audio->PlaySoundClip(audio->_click, 1);
    else
        QelDebug::LogError("audio controller does not exsist to play click sound");
}

void AssetDownloadSuccessPopupController::OnClosedClicked() {
    PlayButtonClickedSound();
    Call(_assetBundleDownloadSuccessPopupClosed);
}

void AssetDownloadSuccessPopupController::OnEnterRestaurantClicked() {
    PlayButtonClickedSound();
    Call(_assetBundleDownloadSuccessEnterRestaurantClicked);
    if (auto link = Link(); link && IsSecondCuisine(link->_currentPopupCuisineID))
        SecondCuisineAnalytics("C2_Enter_restaurant_clicked", "");
}

void AssetDownloadFailedPopupController::OnEnable() {
    if (auto link = Link()) link->assetDownloadFailed = Ref(this);
    InitFillData();
}

void AssetDownloadFailedPopupController::InitFillData() {
    auto link = Link();
    if (!link) return;
    remainingSizeText->SetText(link->assetDownloadFailedRemainingString);
    // An id already in the link wins. Only an empty one is derived from the planned scene's
    // 0-based world and cuisine, and it is written back to the link, where the other download
    // popups read it too. With no planned scene it stays empty.
    if (link->_currentPopupCuisineID.empty()) {
        // TODO(live-events): inside a live event the id is the entered event's name.
        auto next = NextScene();
        if (next && *next && DataProvider::instance)
            link->_currentPopupCuisineID =
                DataProvider::instance->ConvertCuisineNumberToCuisineID((*next)->worldNUmber, (*next)->cuisineNumber);
    }
    ShowCuisineImage(mainImage, link->_currentPopupCuisineID);
}

void AssetDownloadFailedPopupController::OnClosedClicked() {
    ClickSound();
    Call(_assetBundleDownloadFailedPopupClosed);
}

void AssetDownloadFailedPopupController::OnTryAgainClicked() {
    QelDebug::Log("Asset Download try again.....");
    ClickSound();
    Call(_assetBundleDownloadFailedTryAgainClicked);
}

// Changes the PopupUI on this same object; without one, nothing happens.
void AssetDownloadFailedPopupController::DisableBgTapCancel() {
    if (auto popup = GetComponent<Kelvane::Popup::PopupUI>()) popup->_isBackgroundTapCancel = false;
}
