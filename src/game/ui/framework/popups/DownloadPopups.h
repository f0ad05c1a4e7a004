#pragma once
#include "engine/scene/Object.h"

#include <functional>
#include <string>

class Image;
class Label;

/// The popups of a cuisine's or a world's download. They hold no download logic: the screens that download fill
/// what they show into the popup link and register their button callbacks there; each popup registers itself in
/// the link whenever it is shown and reads its content from it.

/// What a download holds: its title and text, and either a download button or, with the size, a pair of consent
/// buttons. Every way of hiding it counts as a close.
class AssetBundleCuisineInfoPopup : public Component {
public:
    Ref<Label> _cuisineInfoPopupText;
    std::string _cuisineInfoText;
    Ref<Label> _cuisineInfoPopupTitleText;
    Ref<Label> _cuisineInfoPopupSizeText;
    std::string _cuisineInfoTitleText;
    std::string _cuisineInfoSizeText;
    Ref<Image> mainImage;
    bool _showDownloadButton = false;
    bool _showConsentButtons = false;
    Ref<Object> _downloadButton;
    Ref<Object> _consentButtonsRoot;
    std::function<void()> _cuisineInfoPopupDownloadClicked;
    std::function<void()> _cuisineInfoPopupCloseClicked;

    void InitFillData();
    /// Takes the texts and the button choice from the popup link again.
    void UpdatePopup();
    void OnDownloadClicked();
    void BtnClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;

public:
    AUTHORED(AssetBundleCuisineInfoPopup, _cuisineInfoPopupText, _cuisineInfoPopupTitleText, _cuisineInfoPopupSizeText,
             mainImage, _downloadButton, _consentButtonsRoot)
    OPERATIONS(AssetBundleCuisineInfoPopup, OnDownloadClicked, BtnClicked)
    FIELD_MARKS(AssetBundleCuisineInfoPopup, Required(_cuisineInfoPopupText), Required(_cuisineInfoPopupTitleText),
                Required(_cuisineInfoPopupSizeText), Required(_downloadButton), Required(_consentButtonsRoot))
};

/// A download's progress: the text the screen passes and a bar scaled from its pivot.
class AssetDownloadProgressionPopupController : public Component {
public:
    Ref<Label> _downloadProgressText;
    Ref<Object> _progressBar;
    float assetDownloadCurrentProgression = 0;
    std::string assetDownloadProgressText;
    Ref<Image> mainImage;

    void InitFillData();
    /// A progress that is not a number changes the text only.
    void UpdateProgress();

protected:
    void OnEnable() override;
    void OnDisable() override;

public:
    AUTHORED(AssetDownloadProgressionPopupController, _downloadProgressText, _progressBar, mainImage)
    FIELD_MARKS(AssetDownloadProgressionPopupController, Required(_downloadProgressText), Required(_progressBar))
};

/// A finished download: enter the restaurant (or the world), or close.
class AssetDownloadSuccessPopupController : public Component {
public:
    std::function<void()> _assetBundleDownloadSuccessPopupClosed;
    std::function<void()> _assetBundleDownloadSuccessEnterRestaurantClicked;
    Ref<Label> descText;
    Ref<Label> enterButtonText;
    Ref<Image> mainImage;

    void InitFillData();
    void OnClosedClicked();
    void OnEnterRestaurantClicked();
    void PlayButtonClickedSound();

protected:
    void OnEnable() override;

public:
    AUTHORED(AssetDownloadSuccessPopupController, descText, enterButtonText, mainImage)
    OPERATIONS(AssetDownloadSuccessPopupController, OnClosedClicked, OnEnterRestaurantClicked)
    FIELD_MARKS(AssetDownloadSuccessPopupController, Required(descText), Required(enterButtonText))
};

/// A failed download: go back to where the player was, or try again.
class AssetDownloadFailedPopupController : public Component {
public:
    Ref<Label> remainingSizeText;
    std::function<void()> _assetBundleDownloadFailedPopupClosed;
    std::function<void()> _assetBundleDownloadFailedTryAgainClicked;
    Ref<Image> mainImage;

    void InitFillData();
    void OnClosedClicked();
    void OnTryAgainClicked();
    /// Only the two buttons close it then.
    void DisableBgTapCancel();

protected:
    void OnEnable() override;

public:
    AUTHORED(AssetDownloadFailedPopupController, remainingSizeText, mainImage)
    OPERATIONS(AssetDownloadFailedPopupController, OnClosedClicked, OnTryAgainClicked)
    FIELD_MARKS(AssetDownloadFailedPopupController, Required(remainingSizeText))
};

/// Marks the unlock popup; it has no behaviour of its own.
class AssetBundleUnlockPopupController : public Component {
public:
    AUTHORED(AssetBundleUnlockPopupController)
};
