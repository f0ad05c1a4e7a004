#pragma once
#include "local/services/Deferred.h"
#include "local/services/SignInTokens.h"
#include "platform/services/ServiceDialogs.h"
#include "platform/services/SignIn.h"

#include <memory>

namespace platform {
class CredentialStore;
}

namespace local {

/// The social network of the desktop: a local test account, confirmed in a small dialog; nothing leaves the
/// machine. The account id stays the same on this installation; each login and each restored login hands out a new
/// access token, signed for the account under the local server's key (SignInTokens), which the server checks at
/// the account's login. Both are kept in the credential store, so a remembered login survives a restart until
/// LogOut.
///
/// The ServiceControl under "social" changes it: fail makes logins fail with an error, cancel cancels them as the
/// player would, late delays their answers.
class LocalSocialNetwork : public platform::SocialNetwork {
public:
    /// The credential that holds the test account's id.
    static constexpr const char* UserIdKey = "social.userId";
    /// The account's kind in its tokens.
    static constexpr const char* Kind = "facebook";
    /// Everything given must outlive this object.
    LocalSocialNetwork(platform::ServiceDialogs& dialogs, const platform::ServiceControl& control,
                       platform::CredentialStore& credentials, const SignInTokens& tokens);

    void Initialize(const std::string& appId, std::function<void()> onReady) override;
    bool IsInitialized() const override { return initialized; }
    bool IsLoggedIn() const override { return loggedIn; }
    void LogIn(const std::vector<std::string>& readPermissions,
               std::function<void(const LoginResult&)> onDone) override;
    void RestoreLogin(std::function<void(const LoginResult&)> onDone) override;
    void LogOut() override;
    void ProfilePicture(std::function<void(const std::string& error, const std::string& imageBytes)> onDone) override;
    void Poll() override { answers.Poll(); }
    /// The test account's profile picture (PNG bytes); without one, asking for it answers an error.
    void SetPicture(std::string pngBytes) { picture = std::move(pngBytes); }

private:
    LoginResult LoggedIn();

    std::string picture;

    platform::ServiceDialogs& dialogs;
    const platform::ServiceControl& control;
    platform::CredentialStore& credentials;
    const SignInTokens& tokens;
    bool initialized = false;
    bool loggedIn = false;
    Deferred answers;
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

/// The games service of the desktop: a local player, signed in through a small dialog, remembered in the
/// credential store so that a later silent sign-in succeeds until SignOut. Its IdToken is signed for the player as
/// the social network's tokens are. The ServiceControl under "games" changes it as "social" does for the social
/// network.
class LocalGamesSignIn : public platform::GamesSignIn {
public:
    static constexpr const char* UserIdKey = "games.userId";
    /// The account's kind in its tokens.
    static constexpr const char* Kind = "google";
    /// Everything given must outlive this object.
    LocalGamesSignIn(platform::ServiceDialogs& dialogs, const platform::ServiceControl& control,
                     platform::CredentialStore& credentials, const SignInTokens& tokens);

    void Authenticate(bool mayPrompt, std::function<void(Status)> onDone) override;
    bool IsAuthenticated() const override { return authenticated; }
    void SignOut() override;
    std::string UserId() const override;
    std::string DisplayName() const override { return authenticated ? "Local player" : ""; }
    /// A new token for the player while one is signed in or remembered: the game logs in to its backend with the
    /// remembered player before the silent sign-in has answered.
    std::string IdToken() const override;
    void Poll() override { answers.Poll(); }

private:
    void SignedIn();

    platform::ServiceDialogs& dialogs;
    const platform::ServiceControl& control;
    platform::CredentialStore& credentials;
    const SignInTokens& tokens;
    bool authenticated = false;
    Deferred answers;
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

} // namespace local
