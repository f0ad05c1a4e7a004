#pragma once

namespace platform {
class SocialNetwork;
class GamesSignIn;
class CredentialStore;
} // namespace platform

class Object;

/// Hands the platform's social network, games-service sign-in and credential store to the account links. Each may
/// be missing (a platform without it, the unit tests): the links then behave as if the account were never linked.
class SignInServices {
public:
    static void Install(platform::SocialNetwork* social, platform::GamesSignIn* games,
                        platform::CredentialStore* credentials);
    static void Remove() { Install(nullptr, nullptr, nullptr); }

    static platform::SocialNetwork* Social();
    static platform::GamesSignIn* Games();
    static platform::CredentialStore* Credentials();

    /// The long-lived components of the account links, beside the cloud save: the network watch, the social
    /// network and games-service links, the connect panels' relay, the promotion and the reward handler.
    static void AddComponents(Object& holder);
};
