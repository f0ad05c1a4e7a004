#pragma once
#include <string>

namespace Tarvo {

/// Store links and the quit of the developer tools.
struct TarvoUtilities {
    static void QuitGameCheat();
    /// The platform's in-app review when `native`, else the game's store page.
    static void RequestStoreReview(bool native);
    /// The game's details page in the app store, with all reviews shown.
    static std::string GetStoreURL();
    static std::string GetCommonPlatformDownloadUrl();
};

} // namespace Tarvo
