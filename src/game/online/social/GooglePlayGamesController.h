#pragma once
#include "engine/scene/Object.h"

#include <string>

/// The games-service link: a silent sign-in at start-up when the games service is the current login, the
/// interactive sign-in of the connect panel and the guest confirmation, and the sign-out. Keeps the account's id
/// and display name (device preferences), which the backend login sends, and hands a fresh sign-in to the cloud
/// save as the social network link does. Its id token is neither logged nor stored. A component kept across scene
/// loads; the first is `Instance`.
class GooglePlayGamesController : public Component {
public:
    static constexpr const char* GpgsUserIdKey = "QELGpgsUserId";
    static constexpr const char* GpgsDisplayNameKey = "QELGpgsUserDisplayName";

    static inline Ref<GooglePlayGamesController> Instance;

    static std::string GpgsUserId();
    /// The games service's proof of its player for the backend's login; empty without the service.
    static std::string GpgsAuthToken();
    static void SetGpgsUserId(const std::string& id);
    static std::string GpgsDisplayName();
    static void SetGpgsDisplayName(const std::string& name);

    void SignIn();
    void SignOut();
    void SilentSignIn();
    void SilentSignout();

private:
    void Awake() override;
    void OnDestroy() override;
    void SignInSucceeded();
    void SignInFailed(const std::string& reason);

    AUTHORED(GooglePlayGamesController)
};

/// The platform account's stored id and display name. Nothing in the game signs in to one, so its id stays empty
/// and its login falls back to the device.
class AppleLoginController {
public:
    static constexpr const char* AppleUserIdKey = "QELAppleUserId";
    static constexpr const char* AppleDisplayNameKey = "QELAppleUserDisplayName";

    static std::string AppleUserId();
    static void SetAppleUserId(const std::string& id);
    static std::string AppleDisplayName();
    static void SetAppleDisplayName(const std::string& name);
};
