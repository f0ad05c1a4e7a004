// The background download of the next cuisine's content while a level plays.
#include "base/Text.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/addressables/AddressableService.h"
#include "game/core/remote/records/RSettingsRecords.h"
#include "game/kitchen/level/GameManager.h"
#include "game/ui/framework/loading/TransitionHandler.h"
#include "platform/net/Reachability.h"

// Picks the content that follows the current cuisine, asks whether it still has to be fetched, and
// downloads it if so. IsAssetBundleDownloadInProgress spans the size query and the download, so a
// level start in between leaves the running request alone; the callbacks clear it when either
// ends.
void GameManager::CheckAndDownloadCuisineBundle() {
    if (GameServices::Reachability().Status() == platform::NetworkReach::None) {
        IsAssetBundleDownloadInProgress = false;
        return;
    }
    if (IsAssetBundleDownloadInProgress) return;
    auto data = DataProvider::instance;
    if (!data) return;
    int world = data->worldNumber(), cuisine = data->cuisineNumber();
    auto controls = data->remoteDataHandler ? data->remoteDataHandler->GetFunctionalityControls() : nullptr;
    int featureLevel = controls ? controls->startBundleLazyLoadingAfterLevel
                                : GameRemoteData::RFunctionalityControl{}.startBundleLazyLoadingAfterLevel;
    // The id is built from the current world and cuisine, so the threshold counts within each
    // cuisine: a feature level of 3 means level 3 of this one.
    if (!data->CheckUnlockWithLevelID(data->ConvertLevelNumberToLevelID(world, cuisine, featureLevel))) {
        QelDebug::Log("Cuisine bundle feature unlock at level - " + ToText(featureLevel));
        return;
    }
    std::vector<std::string> keys;
    // Cuisine numbers count from zero: in a world of 5, cuisine 3 leads to 4, while cuisine 4
    // moves on to the next world.
    if (cuisine + 1 < data->GetTotalCuisineInWorld(world)) {
        keys.push_back(TransitionHandler::GetTransitionData(SCENETYPE::GAME, world, cuisine + 1).sceneName);
    } else if (data->CheckWorldIsValid(world + 1)) {
        keys.push_back(TransitionHandler::GetTransitionData(SCENETYPE::WORLD, world + 1, 0).sceneName);
        keys.push_back(TransitionHandler::GetTransitionData(SCENETYPE::GAME, world + 1, 0).sceneName);
    } else {
        QelDebug::Log("No download started !!!");
        return;
    }
    std::string joined;
    for (const auto& key : keys)
        joined += (joined.empty() ? "" : " :: ") + key;
    QelDebug::Log("Lazy Cuisine Bundle key found -" + joined);
    // Set before the query, because an answer arriving at once would clear the flag first and
    // leave it stuck at true.
    IsAssetBundleDownloadInProgress = true;
    Ref<GameManager> self(this);
    AddressableService::IsDownloadRequired(keys, [self, keys](bool required, float size) {
        if (!self) return;
        // Written as a negation so that a NaN size also counts as nothing to download, like zero
        // or a negative one.
        if (!required || !(size > 0)) {
            QelDebug::Log("Lazy Cuisine Download not requied");
            self->IsAssetBundleDownloadInProgress = false;
            return;
        }
        AddressableService::DownlaodAddressable(
            keys, MergeMode::Union,
            [self](float progress) {
                if (self) self->UpdateDownloadingProgress(progress);
            },
            [self](AsyncOperationStatus status) {
                QelDebug::Log(status == AsyncOperationStatus::Succeeded ? "Lazy Cuisine Download complete"
                                                                        : "Lazy Cuisine Download Failed");
                // Cleared on failure too, so a later level start can try again.
                if (self) self->IsAssetBundleDownloadInProgress = false;
            });
    });
}

void GameManager::UpdateDownloadingProgress(float progress) {
    QelDebug::Log(Format("Lazy Cuisine Download progress- {0}", progress));
}
