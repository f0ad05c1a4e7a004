/*
 * Keeps three borrowed platform pointers, which Install sets together and the accessors hand out
 * unchanged, and adds the account links' components to a holder object. The pointers start as null
 * and become null again through Remove, so a caller has to check what an accessor returns. Nothing
 * here deletes them.
 */
#include "game/online/social/SignInServices.h"

#include "engine/scene/Object.h"
#include "game/online/backend/InternetChecker.h"
#include "game/online/social/FacebookMain.h"
#include "game/online/social/FacebookPromotionHandler.h"
#include "game/online/social/FacebookRewardHandler.h"
#include "game/online/social/FacebookUIController.h"
#include "game/online/social/GooglePlayGamesController.h"

namespace {
platform::SocialNetwork* social = nullptr;
platform::GamesSignIn* games = nullptr;
platform::CredentialStore* credentials = nullptr;
} // namespace

void SignInServices::Install(platform::SocialNetwork* s, platform::GamesSignIn* g, platform::CredentialStore* c) {
    social = s;
    games = g;
    credentials = c;
}

platform::SocialNetwork* SignInServices::Social() {
    return social;
}
platform::GamesSignIn* SignInServices::Games() {
    return games;
}
platform::CredentialStore* SignInServices::Credentials() {
    return credentials;
}

void SignInServices::AddComponents(Object& holder) {
    holder.AddComponent<com::tarvo::qel::server::core::InternetChecker>();
    // Created before FacebookMain, because the next line stores this reference in that component's
    // facebookRewardHandler field.
    auto rewards = holder.AddComponent<FacebookLoginSystem::FacebookRewardHandler>();
    holder.AddComponent<FacebookMain>()->facebookRewardHandler = rewards;
    holder.AddComponent<FacebookUIController>();
    holder.AddComponent<GooglePlayGamesController>();
    holder.AddComponent<FacebookLoginSystem::FacebookPromotionHandler>();
}
