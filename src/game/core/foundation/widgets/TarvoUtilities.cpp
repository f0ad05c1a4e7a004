#include "game/core/foundation/widgets/TarvoUtilities.h"

#include "engine/core/Engine.h"
#include "game/core/foundation/GameServices.h"
#include "platform/device/Device.h"

namespace Tarvo {

void TarvoUtilities::QuitGameCheat() {
    Engine::Quit();
}

void TarvoUtilities::RequestStoreReview(bool native) {
    if (native) {
        // TODO(in-app-review): InAppReviewService.StartReviewSequence once the review service exists.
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
