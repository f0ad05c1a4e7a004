/*
 * Passes reads and writes of the player's wallet, counters and preferences on to the economy, the
 * player record and two preference stores. Overloads without a world or cuisine fill in the
 * current ones. Changes to the player record are made in memory first; some methods then request
 * an asynchronous save and others only change memory. The PlayerPref methods use the platform
 * preferences and the Player_Pref ones use prefHandler, so a key should be read through the same
 * family that wrote it.
 */
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/GamePrefHandler.h"
#include "game/core/persistence/InventoryHandler.h"
#include "platform/prefs/Preferences.h"

int DataProvider::GetCurrency() const {
    return economy->GetCurrency(worldNumber());
}
int DataProvider::GetCurrency(int world) const {
    return economy->GetCurrency(world);
}
int DataProvider::GetGenericCurrency(const std::string& name) const {
    return economy->GetGenericCurrency(name);
}
bool DataProvider::Currenyexist(int world) const {
    return economy->Currenyexist(world);
}
int DataProvider::GetStars() const {
    return economy->GetStars(worldNumber(), cuisineNumber());
}
int DataProvider::GetGlobalPatience() const {
    return economy->GetGlobalPatienceCollected();
}
int DataProvider::GetCuisinePatience() const {
    return GetCuisinePatience(worldNumber(), cuisineNumber());
}
int DataProvider::GetCuisinePatience(int world, int cuisine) const {
    return economy->GetCuisinePatience(world, cuisine);
}
int DataProvider::GetHappyCustomer() const {
    return GetHappyCustomer(worldNumber(), cuisineNumber());
}
int DataProvider::GetHappyCustomer(int world, int cuisine) const {
    return economy->GetCuisineHappyCustomer(world, cuisine);
}

std::string DataProvider::GetSelectedID(INVENTORYTYPE type, int place) const {
    // Without selection data the answer is the text "NULL", not an empty string, so callers must
    // compare with that text.
    if (!selectionData) return "NULL";
    return selectionData->GetSelectedItem(type, place);
}

std::string DataProvider::GetPlayerName() const {
    return playerData->playerName;
}
void DataProvider::SetFacebookRewardGiven(bool given) {
    // Only memory changes here; this setter requests no save.
    playerData->FBLoginRewardGiven = given;
}
void DataProvider::SetPreRegisterRewardGiven(bool given) {
    playerData->preRegisterRewardGiven = given;
}
bool DataProvider::GetPreRegisterRewardGiven() const {
    return playerData->preRegisterRewardGiven;
}
int DataProvider::GetIAPCount() const {
    return playerData->IAPCounter;
}
void DataProvider::incremetIAPCounter() {
    // The count is raised before the save request and the analytics call, so both can pick up the
    // new value.
    ++playerData->IAPCounter;
    SaveGameAsync(GameDataEnum::PLAYER_DATA);
    AnalyticsMediator::SetCountIap();
}
int DataProvider::GetADCount() const {
    return playerData->ADCounter;
}
void DataProvider::incremetADCounter() {
    ++playerData->ADCounter;
    SaveGameAsync(GameDataEnum::PLAYER_DATA);
    AnalyticsMediator::SetCountAds();
}
float DataProvider::GetDollarsSpent() const {
    return playerData->dollarSpent;
}
void DataProvider::AddDollarsSpent(float amount) {
    playerData->dollarSpent += amount;
    SaveGameAsync(GameDataEnum::PLAYER_DATA);
}
void DataProvider::AddPendingPurchase(const iap::ProductPendingReward& purchase) {
    // The entry joins the list before the save is requested, so that the save can include it.
    playerData->pendingPurchases.Add(purchase);
    SaveGameAsync(GameDataEnum::PLAYER_DATA);
}
List<iap::ProductPendingReward>& DataProvider::GetPendingPurchase() const {
    // This is a reference to the live list, even from a const facade. Whatever a caller adds or
    // removes changes the player data at once, with no save requested.
    return playerData->pendingPurchases;
}
int DataProvider::GetSessionNumber() {
    // Goes through the shared instance and tests both it and its player data, so asking before
    // either exists gives 0.
    auto* facade = instance.TryGet();
    if (!facade || !facade->playerData) return 0;
    return facade->playerData->sessionNumber;
}

void DataProvider::SetPlayerPref(const std::string& key, int value) {
    GameServices::Preferences().SetInt(key, value);
}
int DataProvider::GetPlayerPref(const std::string& key) const {
    const auto& prefs = GameServices::Preferences();
    // A missing key reads as -1 and cannot be told apart from a stored -1.
    return prefs.HasKey(key) ? prefs.GetInt(key, -1) : -1;
}
void DataProvider::DeletePlayerPref(const std::string& key) {
    auto& prefs = GameServices::Preferences();
    // Deleting a key that does not exist does nothing.
    if (prefs.HasKey(key)) prefs.DeleteKey(key);
}
int DataProvider::GetPlayer_PrefNew(const std::string& key) const {
    return prefHandler->GetInt(key);
}
void DataProvider::SetPlayer_PrefNew(const std::string& key, int value) {
    prefHandler->SetInt(key, value);
}
std::string DataProvider::GetPlayer_PrefString(const std::string& key) const {
    return prefHandler->GetString(key);
}
void DataProvider::SetPlayer_PrefString(const std::string& key, const std::string& value) {
    prefHandler->SetString(key, value);
}
bool DataProvider::KeyExists(const std::string& key) const {
    // Asks prefHandler, so the answer covers keys of the Player_Pref methods and says nothing
    // about those written with SetPlayerPref.
    return prefHandler->keyExists(key);
}
