/*
 * Keeps linked account ids and display names in device preferences, each class passing its own
 * keys to the shared Read and Write. No copy is held in memory, so a getter reflects a wipe or a
 * write made elsewhere at its next call.
 */
#include "game/online/backend/signin/StoredAccounts.h"

#include "game/core/foundation/GameServices.h"
#include "platform/prefs/Preferences.h"

namespace {

std::string Read(const char* key) {
    return GameServices::Preferences().GetString(key);
}

void Write(const char* key, const std::string& value) {
    GameServices::Preferences().SetString(key, value);
}

} // namespace

std::string FacebookMain::FacebookUserId() {
    return Read(FacebookUserIdKey);
}
void FacebookMain::SetFacebookUserId(const std::string& id) {
    Write(FacebookUserIdKey, id);
}

std::string GooglePlayGamesController::GpgsUserId() {
    return Read(GpgsUserIdKey);
}
void GooglePlayGamesController::SetGpgsUserId(const std::string& id) {
    Write(GpgsUserIdKey, id);
}
std::string GooglePlayGamesController::GpgsDisplayName() {
    return Read(GpgsDisplayNameKey);
}
// Separate from the id: a caller that changes the account has to set both, or the old name stays
// beside the new id.
void GooglePlayGamesController::SetGpgsDisplayName(const std::string& name) {
    Write(GpgsDisplayNameKey, name);
}

std::string AppleLoginController::AppleUserId() {
    return Read(AppleUserIdKey);
}
void AppleLoginController::SetAppleUserId(const std::string& id) {
    Write(AppleUserIdKey, id);
}
std::string AppleLoginController::AppleDisplayName() {
    return Read(AppleDisplayNameKey);
}
void AppleLoginController::SetAppleDisplayName(const std::string& name) {
    Write(AppleDisplayNameKey, name);
}
