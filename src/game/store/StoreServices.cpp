/*
 * Connects the purchase and ad layers to the platform's services and disconnects them again.
 * Install hands over the services, subscribes to the remote configuration, then deals with the
 * start of ads and creates the reward manager; Remove takes these back, and the installed flag
 * makes a repeated Remove return at once.
 */
#include "game/store/StoreServices.h"

#include "base/Event.h"
#include "engine/scene/Object.h"
#include "game/core/remote/config/RemoteConfigController.h"
#include "game/store/ads/AdManager.h"
#include "game/store/iap/IapManager.h"
#include "game/store/iap/IapService.h"
#include "game/store/rewards/RewardManager.h"

namespace {
ListenerId remoteListener{};
bool installed = false;
Ref<Object> rewards;
} // namespace

void StoreServices::Install(platform::StoreClient* store, platform::RewardedVideoService* video, std::string adAppKey) {
    // Without this a second Install would overwrite remoteListener and rewards, and the earlier
    // listener could no longer be removed.
    Remove();
    installed = true;
    iap::IapManager::UseStore(store);
    // Comes before AdManager::Init below, which starts whatever service and key are set at that
    // moment.
    AdManager::UseService(video, std::move(adAppKey));
    remoteListener = RemoteConfigController::remoteConfigFetched.Add(
        [](bool isLatest) { iap::IapService::RemoteConfigDataFetched(isLatest); });
    // The first launch on a device starts ads only when the hub first shows.
    if (AdManager::IsFirstTimeLoadingOnDevice())
        AdManager::SetIsFirstTimeLoadingOnDevice(false);
    else
        AdManager::Init();
    rewards = Object::Create("RewardManager");
    rewards->AddComponent<RewardFramework::RewardManager>();
}

void StoreServices::Remove() {
    if (!installed) return;
    installed = false;
    RemoteConfigController::remoteConfigFetched.Remove(remoteListener);
    if (rewards) DestroyImmediate(rewards);
    iap::IapService::SetPurchaseListener({}, {}, {});
    iap::IapManager::UseStore(nullptr);
    AdManager::UseService(nullptr, {});
}
