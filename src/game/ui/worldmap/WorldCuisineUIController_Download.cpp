/*
 * Takes a tap on a map button through to entering a cuisine or world, with a content download in
 * between when one is needed. CuisineClick filters the tap, PerformCuisineClickedAction picks the
 * route, and the info popup's download button leads to CheckDownloadOrSwitchScene and on to the
 * success or failure popup. The popups answer through callbacks on the shared PopupLink, and two
 * flags record whether the info and success callbacks are pending. previousProgression and
 * currentProgression carry the bar across failed attempts. Callbacks hold a Ref to the button and
 * test it before use, since the button may be gone by then.
 */
#include "base/Text.h"
#include "engine/draw/Camera.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/addressables/AddressableService.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/records/RLiveFeatureRecords.h"
#include "game/kitchen/level/GameManager.h"
#include "game/tutorials/ui/UITutorialAnalytics.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/PopupLink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/camera/CameraController.h"
#include "game/ui/framework/screenflow/SceneSwitch.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/worldmap/WorldCuisineUIController.h"
#include "game/ui/worldmap/downloads/AssetDownloadPopups.h"

#include <algorithm>
#include <cmath>

namespace {

DataProvider& Data() {
    return *DataProvider::instance;
}

TransitionHandler& Transitions() {
    return *DataProvider::instance->transitionHandler;
}

/// The switch to the asset-loader screen that enters a cuisine or world; nothing without the game's flow.
void SwitchToAssetLoader() {
    // Set before the switch, so the flag already holds when SwitchToScreen runs.
    UI::SceneSwitch::ifSwitchingToGameScene = true;
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow) flow->SwitchToScreen(flow->assetLoaderScreen);
}

Kelvane::Popup::VxPopupFlow* PopupFlow() {
    return Kelvane::Popup::VxPopupFlow::Instance().TryGet();
}

Kelvane::Popup::GlobalPopupController* Global() {
    auto* popups = PopupFlow();
    // Null when the popup flow or its global popups are missing. The callers test for it, so a
    // popup that cannot be shown is skipped.
    return popups && popups->_globalPopups ? popups->_globalPopups.TryGet() : nullptr;
}

std::string Translate(const std::string& key) {
    return LocalizationManager::GetTranslation(key, "Common_UI");
}

std::string Replaced(std::string text, const std::string& marker, const std::string& value) {
    // The search goes on behind the inserted value, so a value that itself contains the marker is
    // not replaced again and the loop ends.
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
    return text;
}

/// The three markers of the unlock texts: the level count to win, the previous cuisine and this one.
std::string UnlockText(const std::string& key, int previousMax, const std::string& previousName,
                       const std::string& name) {
    // The level count goes in as a number, while both names are translation keys that are resolved
    // before they are inserted.
    std::string text = Replaced(Translate(key), "{[value1]}", ToText(previousMax));
    text = Replaced(std::move(text), "{[value2]}", Translate(previousName));
    return Replaced(std::move(text), "{[value3]}", Translate(name));
}

Ref<CameraController> SceneCamera() {
    return FindObjectOfType<CameraController>();
}

void UnRegisterCuisineInfoCallbacks() {
    if (auto link = PopupLink::instance) {
        link->UnRegisterCuisineInfoPopupCloseClickCallback();
        link->UnRegisterCuisineInfoPopupDownloadClickCallback();
    }
}

} // namespace

int WorldCuisineUIController::DragThreshold() {
    auto data = DataProvider::instance;
    // 4 applies without a provider and also when there is no DC data; otherwise worldDragThreshold
    // decides.
    if (!data) return 4;
    auto dc = data->remoteDataHandler->GetDCData();
    return dc ? dc->worldDragThreshold : 4;
}

void WorldCuisineUIController::EnableInputs() {
    // Undoes DisableInputs: the back flag and the camera input change as a pair, and whichever
    // object is missing is skipped. A path that disables input has to end here, or the map's
    // camera stays without input.
    if (auto game = GameManager::instance) game->ignoreBackForTutorial = false;
    if (auto camera = SceneCamera()) camera->EnableCameraInput();
}

void WorldCuisineUIController::DisableInputs() {
    if (auto game = GameManager::instance) game->ignoreBackForTutorial = true;
    if (auto camera = SceneCamera()) camera->DisableCameraInput();
}

void WorldCuisineUIController::CuisineClick() {
    QelDebug::Log("Cuisine click :");
    // A tap during a pending popup animation is dropped, so a quick double tap does not run the
    // flow twice.
    if (auto* popups = PopupFlow(); popups && popups->isPopupAnimPending()) {
        QelDebug::Log("Double Cuisine click ");
        return;
    }
    if (auto tours = UITutorialManager::instance.TryGet(); tours && tours->cameraMoveInProgressForTutorial) return;
    auto camera = SceneCamera();
    // The limit itself already counts as a drag: with a threshold of 4, a touch at 3 is still a
    // click and one at 4 is not.
    if (camera && camera->touchThreshold >= DragThreshold()) return;
    PlayButtonClickSound();
    PerformCuisineClickedAction();
}

void WorldCuisineUIController::PerformCuisineClickedAction() {
    if (IsWorldTransitionButton) {
        // Stored before WorldClicked, which can end in ChangeCurrentWorld and so change the number
        // read here.
        Data().setLastEnteredWorldNumber(Data().worldNumber());
        WorldClicked();
        return;
    }
    if (commingSoonCuisine) return;
    auto transition = TransitionHandler::GetTransitionData(SCENETYPE::GAME, Data().worldNumber(), _index);
    bool unlocked = isCuisineUnlocked();
    QelDebug::Log(std::string("cuisineUnlocked = ") + (unlocked ? "True" : "False"));
    Ref<WorldCuisineUIController> self(this);
    std::string scene = transition.sceneName;
    // The answer comes through a callback, so the button is tested first. The unlocked value is
    // the one read at the tap, not at the time of the answer.
    AddressableService::IsDownloadRequiredForAddresable(scene, [self, scene, unlocked](bool required, float size) {
        if (!self) return;
        std::string sizeText = ToText(size);
        if (required) {
            QelDebug::Log("Asset bundle - " + scene + " not available");
            if (self->IsAssetBundleDownloadInProgress) {
                // While transitionData is empty, the progress reached so far moves into
                // previousProgression, and the maximum keeps the bar from falling back: with 0
                // stored and 0.4 reached, the popup opens its bar at 0.4.
                if (!self->transitionData) {
                    self->transitionData = Transitions().nextSceneToLoad;
                    self->previousProgression = std::max(self->previousProgression, self->currentProgression);
                }
                if (auto* global = Global()) global->AssetDownloadProgressPopup("0%", self->previousProgression);
            } else {
                self->OpenCuisineInfo(true, sizeText, unlocked);
            }
            return;
        }
        QelDebug::Log("Asset bundle - " + scene + " available");
        if (unlocked) {
            self->EnterCuisine();
        } else {
            // A locked cuisine whose content is on the device still gets the popup, without a
            // download offer. Camera input stays off until the popup's close handler turns it on
            // again.
            self->DisableInputs();
            self->OpenCuisineInfo(false, sizeText, false);
        }
    });
}

void WorldCuisineUIController::OpenCuisineInfo(bool downloadNeeded, const std::string& sizeText, bool unlocked) {
    int world = Data().worldNumber();
    // Index 0 has no predecessor, so 0 is used rather than a lookup at -1.
    int previousMax = _index > 0 ? Data().GetMaxLevelsCount(_index - 1) : 0;
    std::string text = unlocked ? Translate("AssetBundleCuisineInfo_DownoadToEnter") + " " + Translate(cuisineNameKey)
                                : UnlockText("AssetBundleCuisineInfo_WinToUnlock", previousMax, previousCuisineNameKey,
                                             cuisineNameKey);
    std::string size = Replaced(Translate("AssetBundleCuisineInfo_DownloadSize"), "{[value1]}", sizeText);
    QelDebug::Log(size);
    // Kept in a field because AfterAssetBundleDownloadComplete reads it long after the popup has
    // closed.
    currentCuisineID = IsWorldTransitionButton ? Data().GetWorldID(WorldToMove)
                                               : Data().ConvertCuisineNumberToCuisineID(world, _index);
    if (auto* global = Global())
        global->ShowCuisineInfoPopup(Translate(cuisineNameKey), text, currentCuisineID, downloadNeeded, size, false);
    Ref<WorldCuisineUIController> self(this);
    if (auto link = PopupLink::instance) {
        link->RegisterCuisineInfoPopupCloseClickCallback([self] {
            if (self) self->OnCuisineInfoPopupClosed();
        });
        link->RegisterCuisineInfoPopupDownloadClickCallback([self] {
            if (self) self->OncuisineInfoPopupDownloadClicked();
        });
    }
    // Both click handlers test and clear this flag, so one popup is answered once.
    cusineInfoCallbackRegistered = true;
}

void WorldCuisineUIController::OnCuisineInfoPopupClosed() {
    // Comes before the flag test, so input returns even when the callbacks were already dropped.
    EnableInputs();
    if (!cusineInfoCallbackRegistered) return;
    UnRegisterCuisineInfoCallbacks();
    cusineInfoCallbackRegistered = false;
    if (auto* global = Global()) global->HideCuisineInfoPopup(nullptr);
}

void WorldCuisineUIController::OncuisineInfoPopupDownloadClicked() {
    if (!cusineInfoCallbackRegistered) return;
    // The callbacks go before the popup hides, so another tap while it closes cannot start a
    // second download. The download itself begins from the hide callback.
    UnRegisterCuisineInfoCallbacks();
    cusineInfoCallbackRegistered = false;
    Ref<WorldCuisineUIController> self(this);
    if (auto* global = Global())
        global->HideCuisineInfoPopup([self](int) {
            if (self) self->CheckDownloadOrSwitchScene();
        });
}

void WorldCuisineUIController::CheckDownloadOrSwitchScene() {
    auto transition = IsWorldTransitionButton
                          ? TransitionHandler::GetTransitionData(SCENETYPE::WORLD, WorldToMove, 0)
                          : TransitionHandler::GetTransitionData(SCENETYPE::GAME, Data().worldNumber(), _index);
    ShowProgress("0%", previousProgression);
    Ref<WorldCuisineUIController> self(this);
    // Set before the call, because the completion callback clears it: if that ran within the call,
    // setting the flag afterwards would leave it on for good.
    IsAssetBundleDownloadInProgress = true;
    AddressableService::DownlaodAddressable(
        transition.sceneName,
        [self](float p) {
            if (self) self->OnDownloadProgress(p);
        },
        [self](AsyncOperationStatus status) {
            if (self) self->OnDownloadCompleted(status == AsyncOperationStatus::Succeeded);
        });
}

void WorldCuisineUIController::ShowProgress(const std::string& text, float progress) {
    if (auto* global = Global()) global->AssetDownloadProgressPopup(text, progress);
}

void WorldCuisineUIController::OnDownloadProgress(float p) {
    QelDebug::Log(Format("Downlaod Progress - {0}", p));
    // Maps this attempt's p onto the part of the bar still open: after a stop at 0.2, p = 0.25
    // gives 0.2 + 0.25 x 0.8 = 0.4. The two minimums hold the result at 1 when p overshoots.
    currentProgression = std::min(1.0f, previousProgression + std::min(p, 1.0f) * (1 - previousProgression));
    // A hair below the whole percent still rounds to it: 0.4 + 0.5 x 0.6 is 70%, not 71%.
    std::string text = ToText(static_cast<int>(std::ceil(currentProgression * 100 - 0.001f))) + "%";
    if (auto link = PopupLink::instance) link->UpdateDownloadProgress(text, currentProgression, 0);
}

void WorldCuisineUIController::OnDownloadCompleted(bool succeeded) {
    // Only a failure moves the starting point, so the next attempt continues from the furthest
    // progress reached.
    if (!succeeded) previousProgression = std::max(previousProgression, currentProgression);
    IsAssetBundleDownloadInProgress = false;
    Ref<WorldCuisineUIController> self(this);
    auto* popups = PopupFlow();
    if (!popups) return;
    // The outcome is handled from the hide callback, so the success or failure popup does not open
    // over the progress popup.
    popups->HidePopup(popups->assetBundleDownloadProgressPopup, [self, succeeded](int) {
        if (!self) return;
        if (succeeded) {
            self->AfterAssetBundleDownloadComplete();
            return;
        }
        if (auto* global = Global()) global->AssetDownloadFailedPopup("");
        self->EnableInputs();
        if (auto link = PopupLink::instance) {
            link->RegisterAssetBundleDownloadFailedPopupClosedCallback([self] {
                if (self) self->AssetBundleDownloadFailedClosedClicked();
            });
            link->RegisterAssetBundleDownloadFailedTryAgainClickedCallback([self] {
                if (self) self->AssetBundleDownloadFailedTryAgainClicked();
            });
        }
    });
}

void WorldCuisineUIController::AssetBundleDownloadFailedTryAgainClicked() {
    Ref<WorldCuisineUIController> self(this);
    auto* popups = PopupFlow();
    if (!popups) return;
    popups->HidePopup(popups->assetBundleDownloadFailedPopup, [self](int) {
        if (!self) return;
        if (auto link = PopupLink::instance) {
            // Dropped before the new attempt, since OnDownloadCompleted registers both again if
            // that attempt fails too.
            link->UnRegisterAssetBundleDownloadFailedPopupClosedCallback();
            link->UnRegisterAssetBundleDownloadFailedTryAgainClickedCallback();
        }
        self->CheckDownloadOrSwitchScene();
    });
}

void WorldCuisineUIController::AssetBundleDownloadFailedClosedClicked() {
    QelDebug::Log("Download Cancelled");
    EnableInputs();
}

void WorldCuisineUIController::AfterAssetBundleDownloadComplete() {
    if (IsWorldTransitionButton)
        Transitions().SetNextScene(SCENETYPE::WORLD, WorldToMove, 0);
    else
        Transitions().SetNextScene(SCENETYPE::GAME, Data().worldNumber(), _index);
    if (isCuisineUnlocked()) {
        if (auto* global = Global()) global->AssetDownloadSuccessPopup();
        Ref<WorldCuisineUIController> self(this);
        bool world = IsWorldTransitionButton;
        if (auto link = PopupLink::instance) {
            link->RegisterAssetBundleDownloadSuccessPopupClosedCallback([self] {
                if (self) self->EnableInputs();
            });
            link->RegisterAssetBundleDownloadSuccessEnterRestaurantClickedCallback([self, world] {
                if (!self) return;
                if (world)
                    self->OnEnterWorldClicked();
                else
                    self->OnEnterRestaurantClicked();
            });
        }
        // Tells OnEnterRestaurantClicked that the success popup has to be hidden before the
        // cuisine is entered.
        assetbundleLoadcallbackRegistered = true;
    } else {
        // For a cuisine downloaded while still locked, the tap is replayed: its content is now
        // present, so the route ends in the info popup without a download offer.
        CuisineClick();
    }
    // Matches anywhere in the id, so text around "W01_C02" does not matter.
    if (currentCuisineID.find("W01_C02") != std::string::npos)
        UITutorialAnalytics::FireUITutAnalytics("C2_Asset_pop_up_download_completed");
}

void WorldCuisineUIController::OnEnterRestaurantClicked() {
    EnableInputs();
    Ref<WorldCuisineUIController> self(this);
    // Serves both paths below; the int is ignored, which is why the direct call can pass -1. The
    // lock is tested when this runs, so a cuisine that is not open goes back to its info popup.
    auto carryOn = [self](int) {
        if (!self) return;
        if (self->isCuisineUnlocked())
            self->EnterCuisine();
        else
            self->PerformCuisineClickedAction();
    };
    if (!assetbundleLoadcallbackRegistered) {
        carryOn(-1);
        return;
    }
    // Cleared before the popup hides, so a repeated call does not take the popup path again.
    assetbundleLoadcallbackRegistered = false;
    if (auto link = PopupLink::instance) link->UnRegisterAssetBundleDownloadSuccessEnterRestaurantClickedCallback();
    if (auto* popups = PopupFlow()) popups->HidePopup(popups->assetBundleDownloadSuccessPopup, carryOn);
}

void WorldCuisineUIController::OnEnterWorldClicked() {
    EnableInputs();
    // Goes through WorldClicked rather than straight to EnterWorld, so the gate and the content
    // are checked again.
    WorldClicked();
}

void WorldCuisineUIController::WorldClicked() {
    // The gate comes before the content check: a locked world only explains what is needed and
    // offers no download.
    if (!isWorldUnlocked()) {
        OpenWorldLockInfo();
        return;
    }
    auto transition = TransitionHandler::GetTransitionData(SCENETYPE::WORLD, WorldToMove, 0);
    Ref<WorldCuisineUIController> self(this);
    AddressableService::IsDownloadRequiredForAddresable(transition.sceneName, [self](bool required, float size) {
        if (!self) return;
        if (required) {
            self->EnableInputs();
            self->OpenCuisineInfo(true, ToText(size), true);
            return;
        }
        // EnterWorld does not set the next scene itself, unlike EnterCuisine, so this has to come
        // first.
        Transitions().SetNextScene(SCENETYPE::WORLD, self->WorldToMove, 0);
        self->EnterWorld();
    });
}

void WorldCuisineUIController::OpenWorldLockInfo() {
    DisableInputs();
    int previousMax = Data().GetMaxLevelsCount(_index - 1);
    if (previousMax < 0)
        QelDebug::Log("Maximum levels in " + previousCuisineName + "is unavailable in Cuisne Unlock data");
    std::string id = Data().GetWorldID(WorldToMove);
    std::string text =
        UnlockText("AssetBundleCuisineInfo_CompleteToUnlock", previousMax, previousCuisineNameKey, cuisineNameKey);
    if (auto* global = Global()) global->ShowCuisineInfoPopup(Translate(cuisineNameKey), text, id, false, "", false);
    Ref<WorldCuisineUIController> self(this);
    if (auto link = PopupLink::instance) {
        link->RegisterCuisineInfoPopupCloseClickCallback([self] {
            if (self) self->OnWorldInfoPopupClosed();
        });
        // This popup offers no download, so a handler left from an earlier info popup is removed.
        link->UnRegisterCuisineInfoPopupDownloadClickCallback();
    }
    cusineInfoCallbackRegistered = true;
}

void WorldCuisineUIController::OnWorldInfoPopupClosed() {
    EnableInputs();
    if (!cusineInfoCallbackRegistered) return;
    // Only the close callback is dropped here, because OpenWorldLockInfo registers no download
    // callback.
    if (auto link = PopupLink::instance) link->UnRegisterCuisineInfoPopupCloseClickCallback();
    cusineInfoCallbackRegistered = false;
    if (auto* global = Global()) global->HideCuisineInfoPopup(nullptr);
}

void WorldCuisineUIController::OnBundleRequirement() {
    // Fills the bar at once without going through OnDownloadProgress, and keeps the field in step
    // with what is shown.
    currentProgression = 1;
    if (auto link = PopupLink::instance) link->UpdateDownloadProgress("100%", 1, 0);
}

void WorldCuisineUIController::EnterCuisine() {
    // The transition and the player state must both name this cuisine before the loader screen
    // takes over.
    Transitions().SetNextScene(SCENETYPE::GAME, Data().worldNumber(), _index);
    Data().ChangeCurrentCuisine(Data().worldNumber(), _index);
    SwitchToAssetLoader();
}

void WorldCuisineUIController::EnterWorld() {
    Data().ChangeCurrentWorld(WorldToMove);
    SwitchToAssetLoader();
}
