#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

/// The social network's account service. Every answer comes in a later frame, from Poll.
class SocialNetwork {
public:
    struct LoginResult {
        /// Empty unless the login failed.
        std::string error;
        bool cancelled = false;
        std::string rawResult;
        std::string accessToken;
        std::string userId;
    };

    virtual ~SocialNetwork() = default;
    virtual void Initialize(const std::string& appId, std::function<void()> onReady) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    /// Shows the network's login dialogue.
    virtual void LogIn(const std::vector<std::string>& readPermissions,
                       std::function<void(const LoginResult&)> onDone) = 0;
    /// Restores a remembered login without a dialogue.
    virtual void RestoreLogin(std::function<void(const LoginResult&)> onDone) = 0;
    virtual void LogOut() = 0;
    /// The profile picture of the logged-in account as image bytes, or an error.
    virtual void
    ProfilePicture(std::function<void(const std::string& error, const std::string& imageBytes)> onDone) = 0;
    virtual void Poll() = 0;
};

/// The games service's sign-in.
class GamesSignIn {
public:
    enum class Status { Success, Canceled, Failed };

    virtual ~GamesSignIn() = default;
    /// Silent when mayPrompt is false: then no dialogue appears and a player who never signed in fails.
    virtual void Authenticate(bool mayPrompt, std::function<void(Status)> onDone) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void SignOut() = 0;
    virtual std::string UserId() const = 0;
    virtual std::string DisplayName() const = 0;
    /// A token that proves the signed-in player to the game's backend, which checks it at the login; empty when no
    /// player is signed in, or remembered from an earlier sign-in, or when the service gives none.
    virtual std::string IdToken() const { return {}; }
    virtual void Poll() = 0;
};

} // namespace platform
