#pragma once
#include "engine/scene/Object.h"
#include "game/ui/framework/loading/TransitionHandler.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class ContentDownload;
}

/// The asset-loader screen: makes sure the next scene group's content is on the device, downloading it when
/// needed, shows the progress on the loading overlay and switches to the first screen of the new group. A failed
/// download offers going back to where the player was, or trying again.
class AssetLoaderScreenLoader : public Component {
public:
    /// The download-failed popup's buttons.
    void AssetBundleDownloadFailedClosedClicked();
    void AssetBundleDownloadFailedTryAgainClicked();
    /// The optional size confirmation before a download (the automatic sequence goes without it): a scene of 1 MB
    /// or more shows the cuisine-information popup with its size; Download goes on, Close plans the first scene
    /// again.
    void IntializeAssetBundleSizeCheck();
    /// Takes the plan in force; when the cuisine-information popup is wired, unwires and closes it first.
    void StartDownload();
    void CancelDownload();
    void StartDownloadAfterCuisinePopupClosed();
    /// The scene the sequence would load if it chose now (the next one planned, else the first one it would
    /// plan), without planning it.
    static std::string SceneItWouldLoad();
    /// At a returning player's launch, once the save is loaded: when the sequence would take the player to the hub
    /// of a downloaded kitchen, starts reading the pages of that kitchen's front from the catalog kept at the last
    /// load (AddressableService::ReadKeptScenePicturesAhead), and with `screen` those of its skeletons and of the
    /// hub's screen too, to go up while the login and the loading screens are drawn (ReadKeptSceneScreenAhead).
    static void ReadHubAhead(bool screen);

    std::optional<TransitionData> transitionData;
    bool popupDownloadInfoCallbackRegistered = false;
    std::string currentCuisineID;

protected:
    void Start() override;
    void OnDisable() override;

private:
    Routine StartLoadSceneSequence();
    void CheckLoadBundlesIfRequired();
    void ShowDownloadInfo(float megabytes);
    /// Unwires and hides the cuisine-information popup; `closed` runs once it has closed.
    void HideDownloadInfo(std::function<void()> closed);
    void TryAgainAfterCancel();
    /// The failed popup has closed after Try again: the same scene is downloaded again.
    void OnRetryDownload();
    /// Close on the download-failed popup: the group loaded before, or the planned one again when there is none.
    void LoadTheGroupBefore();
    /// Hides the download-failed popup, then goes on with `next` (at once when it is not up).
    void OnceTheFailedPopupHides(void (AssetLoaderScreenLoader::*next)());
    Routine RetryAfterTheFailedPopup();
    Routine TryAgain();
    void StartSequentialDownlod();
    /// Sizes the next scene and downloads it when needed.
    void DownloadScene();
    void OnAddressableLoad(int status);
    void OnBundleLoadingCompleted();
    void OnDownloadFailed();
    void LoadGameScene();
    /// The game step without the onboarding: the hub, or the narrative screen when a conversation is pending.
    void LoadGameSceneAfterOnBoarding();
    void LoadWorldScene();
    Routine LoadEventSceneWithDelay();
    TransitionHandler& Transitions() const;

    std::shared_ptr<const platform::ContentDownload> download;

    AUTHORED(AssetLoaderScreenLoader)
    OPERATIONS(AssetLoaderScreenLoader, AssetBundleDownloadFailedClosedClicked,
               AssetBundleDownloadFailedTryAgainClicked)
};
