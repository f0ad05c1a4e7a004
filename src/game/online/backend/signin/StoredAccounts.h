#pragma once
#include <string>

/// The ids of the accounts the player linked, as the sign-ins store them in device preferences. The backend
/// login sends them; the cloud-save logout keeps them across its wipe of the preferences.
class FacebookMain {
public:
    static constexpr const char* FacebookUserIdKey = "QELFacebookUserId";

    static std::string FacebookUserId();
    static void SetFacebookUserId(const std::string& id);
    // TODO(social-login): FacebookAccessToken in the device's credential store, entry "QELFacebookAccessToken".
};

class GooglePlayGamesController {
public:
    static constexpr const char* GpgsUserIdKey = "QELGpgsUserId";
    static constexpr const char* GpgsDisplayNameKey = "QELGpgsUserDisplayName";

    static std::string GpgsUserId();
    static void SetGpgsUserId(const std::string& id);
    static std::string GpgsDisplayName();
    static void SetGpgsDisplayName(const std::string& name);
};

/// Nothing in the game signs in to a platform account, so its id stays empty and its login falls back to the
/// device.
class AppleLoginController {
public:
    static constexpr const char* AppleUserIdKey = "QELAppleUserId";
    static constexpr const char* AppleDisplayNameKey = "QELAppleUserDisplayName";

    static std::string AppleUserId();
    static void SetAppleUserId(const std::string& id);
    static std::string AppleDisplayName();
    static void SetAppleDisplayName(const std::string& name);
};
