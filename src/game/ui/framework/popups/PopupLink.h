#pragma once
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

#include <functional>
#include <string>

enum class UpgradeTab { Kitchen = 0, Interior = 1, Decor = 2, any = 3 };

/// Connects popups with the rest of the game: the popups that triggers ask for, what the download popups read when
/// they open, and the restaurant camera's input, which is off while any popup is open. One per game.
class PopupLink : public Component {
public:
    static inline Ref<PopupLink> instance;

    bool ifDeliveryPopupShowing = false;
    /// No popup is open.
    bool allPopupClosed = true;
    UpgradeTab currentUpgradeTab = UpgradeTab::any;
    bool IsItemDeliveryVFXPending = false;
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
    void HideOfferPopup(std::function<void()> callback);
    void UpdateDownloadProgress(const std::string& status, float progress, int part);
    void InitVariables() { allPopupClosed = true; }
    void RegisterAssetBundleDownloadProgressUpdatedCallback(std::function<void()> callback);
    void UnRegisterAssetBundleDownloadProgressUpdatedCallback();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine WaitingScreenChange(std::string triggerId);

public:
    AUTHORED(PopupLink)
};
