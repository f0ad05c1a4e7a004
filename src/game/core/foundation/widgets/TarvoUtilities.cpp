/*
 * Quits the engine, and leads the player to rate the game through the in-app review sequence or
 * the store page. The page's address is put together at each call from the store host and package
 * id that GameServices gives.
 */
#include "game/core/foundation/widgets/TarvoUtilities.h"

#include "engine/core/Engine.h"
#include "game/core/foundation/GameServices.h"
#include "game/online/services/support/InAppReviewService.h"
#include "platform/device/Device.h"

namespace Tarvo {

void TarvoUtilities::QuitGameCheat() {
    Engine::Quit();
}

void TarvoUtilities::RequestStoreReview(bool native) {
    if (native) {
        support::InAppReviewService::StartReviewSequence();
        return;
    }
    GameServices::Device().OpenUrl(GetStoreURL());
}

std::string TarvoUtilities::GetStoreURL() {
    return GameServices::StoreHost() + "/store/apps/details?id=" + GameServices::PackageId() + "&showAllReviews=true";
}

std::string TarvoUtilities::GetCommonPlatformDownloadUrl() {
    return GameServices::DownloadUrl();
}

} // namespace Tarvo
