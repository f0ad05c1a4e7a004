#pragma once
#include "engine/scene/Object.h"

#include <functional>
#include <string>

class Label;
class Image;
class CuisineSpriteData;

/// The four popups that follow the download of a cuisine's or a world's content. They hold no download logic:
/// whoever runs the download fills the popup link's texts, opens them through the global popups and hears their
/// buttons through the single callback slots below, which it sets and clears through the popup link's register
/// operations. Each popup registers itself with the link when it is enabled (the link keeps the last shown
/// instance) and takes the slots' callbacks from it.

/// What the content is, its size, and a download button or a pair of consent buttons. Every way the popup is
/// hidden counts as a close.
class AssetBundleCuisineInfoPopup : public Component {
public:
    std::function<void()> _cuisineInfoPopupDownloadClicked;
    std::function<void()> _cuisineInfoPopupCloseClicked;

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
    Ref<CuisineSpriteData> cuisineSpriteData;

    void InitFillData() { UpdatePopup(); }
    /// Refills texts, buttons and picture from the popup link.
    void UpdatePopup();
    void OnDownloadClicked();
    void BtnClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;

public:
    AUTHORED(AssetBundleCuisineInfoPopup, _cuisineInfoPopupText, _cuisineInfoPopupTitleText, _cuisineInfoPopupSizeText,
             mainImage, _downloadButton, _consentButtonsRoot, cuisineSpriteData)
    OPERATIONS(AssetBundleCuisineInfoPopup, OnDownloadClicked, BtnClicked)
};

/// The filling bar and percentage of a running download.
class AssetDownloadProgressionPopupController : public Component {
public:
    Ref<Label> _downloadProgressText;
    /// Its horizontal scale shows the progress, so it fills from its pivot.
    Ref<Object> _progressBar;
    Ref<Object> _progressParentMaxWidth;
    float assetDownloadCurrentProgression = 0;
    std::string assetDownloadProgressText;
    Ref<Image> mainImage;
    Ref<CuisineSpriteData> cuisineSpriteData;

    void InitFillData();
    /// The link's text as it stands; the bar only for a progress that is a number.
    void UpdateProgress();

protected:
    void OnEnable() override;
    void OnDisable() override;

public:
    AUTHORED(AssetDownloadProgressionPopupController, _downloadProgressText, _progressBar, _progressParentMaxWidth,
             mainImage, cuisineSpriteData)
};

/// Offers to enter the restaurant or the world once the content is there.
class AssetDownloadSuccessPopupController : public Component {
public:
    std::function<void()> _assetBundleDownloadSuccessPopupClosed;
    std::function<void()> _assetBundleDownloadSuccessEnterRestaurantClicked;

    Ref<Label> descText;
    Ref<Label> enterButtonText;
    Ref<Image> mainImage;
    Ref<CuisineSpriteData> cuisineSpriteData;

    void InitFillData();
    void OnClosedClicked();
    void OnEnterRestaurantClicked();
    void PlayButtonClickedSound();

protected:
    void OnEnable() override;

public:
    AUTHORED(AssetDownloadSuccessPopupController, descText, enterButtonText, mainImage, cuisineSpriteData)
    OPERATIONS(AssetDownloadSuccessPopupController, OnClosedClicked, OnEnterRestaurantClicked, PlayButtonClickedSound)
};

/// A failed download: close, or try again.
class AssetDownloadFailedPopupController : public Component {
public:
    std::function<void()> _assetBundleDownloadFailedPopupClosed;
    std::function<void()> _assetBundleDownloadFailedTryAgainClicked;

    Ref<Label> remainingSizeText;
    Ref<Image> mainImage;
    Ref<CuisineSpriteData> cuisineSpriteData;

    void InitFillData();
    void OnClosedClicked();
    void OnTryAgainClicked();
    /// Only the two buttons close it from now on.
    void DisableBgTapCancel();

protected:
    void OnEnable() override;

public:
    AUTHORED(AssetDownloadFailedPopupController, remainingSizeText, mainImage, cuisineSpriteData)
    OPERATIONS(AssetDownloadFailedPopupController, OnClosedClicked, OnTryAgainClicked, DisableBgTapCancel)
};

/// Placed on the unlock popup; it has no behaviour of its own.
class AssetBundleUnlockPopupController : public Component {
public:
    AUTHORED(AssetBundleUnlockPopupController)
};
