/*
 * Holds one parsed save, the downloaded copy, and answers questions about it: balances, level
 * totals, furthest progress, a display time and whether a forced update is pending. InitCloudData
 * has to run first, because the getters reach the save through Data(), which throws while nothing
 * is held. Forced updates join two stores: the id comes from the copy, while the mark that it was
 * handled lives in the device preferences. The static reward writers at the end leave the copy
 * alone and turn chest-table collections into JSON preferences.
 */
#include "game/online/backend/CloudSaveDataProvider.h"

#include "base/Text.h"

#include "base/Errors.h"
#include "base/Json.h"
#include "base/time/DateTime.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/GamePrefHandler.h"
#include "game/store/iap/StorePopups.h"
#include "game/store/rewards/RewardManager.h"
#include "platform/device/Device.h"
#include "platform/prefs/Preferences.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace com::tarvo::qel::server::core {

REGISTER(CloudSaveDataProvider)

void CloudSaveDataProvider::Awake() {
    Instance = Ref<CloudSaveDataProvider>(this);
}

void CloudSaveDataProvider::InitCloudData(GameData copy) {
    gameData = std::move(copy);
    // The handler was built from the previous copy's preference data, so it is dropped here and
    // GetPrefHandler builds a new one on demand. A reference obtained from GetPrefHandler must not
    // be kept across this call.
    gamePrefHandler.reset();
}

GameData& CloudSaveDataProvider::Data() {
    if (!gameData) throw InvalidOperationError("no cloud copy is held");
    return *gameData;
}

std::string CloudSaveDataProvider::GetPlayerName() {
    return Data().playerData->playerName;
}

int CloudSaveDataProvider::GetGems() {
    return Data().economyData->GetOverallGems();
}

int CloudSaveDataProvider::GetBankNotes() {
    return Data().economyData->GetWorldBankNotes();
}

int CloudSaveDataProvider::GetWorldCoins(int worldIndex) {
    auto* cell = Data().economyData->GetKeyValueData(EconomyData::WorldCoinsKey(worldIndex));
    return cell ? cell->value.GetVal() : 0;
}

int CloudSaveDataProvider::GetCurrency(int worldIndex) {
    return GetWorldCoins(worldIndex);
}

int CloudSaveDataProvider::GetTotalLevelsPlayed() {
    int total = 0;
    // Adds up the level of every entry, so entries at levels 12 and 5 give 17, and an empty list
    // gives 0.
    for (const auto& completion : Data().progressionData->completionData)
        total += completion.level;
    return total;
}

CompletionData CloudSaveDataProvider::HighestOf(const List<CompletionData>& completions) {
    // An empty list yields a default-constructed entry. Otherwise world is compared before
    // cuisine: world 1, cuisine 0 beats world 0, cuisine 4.
    CompletionData highest = completions.empty() ? CompletionData{} : completions[0];
    for (const auto& entry : completions)
        if (entry.world > highest.world || (entry.world == highest.world && entry.cuisine > highest.cuisine))
            highest = entry;
    return highest;
}

CompletionData CloudSaveDataProvider::GetHighestCuisine() {
    return HighestOf(Data().progressionData->completionData);
}

std::string CloudSaveDataProvider::GetHighestProgressString() {
    auto highest = GetHighestCuisine();
    // The stored indexes count from zero and the text counts from one: world 0, cuisine 2 becomes
    // "W01_C03". The two getters below return the unshifted index instead.
    return "W0" + std::to_string(highest.world + 1) + "_C0" + std::to_string(highest.cuisine + 1);
}

std::string CloudSaveDataProvider::GetHighestProgressCuisineString() {
    return std::to_string(GetHighestCuisine().cuisine);
}

std::string CloudSaveDataProvider::GetHighestProgressWorldString() {
    return std::to_string(GetHighestCuisine().world);
}

bool CloudSaveDataProvider::Is24HourFormate() {
    return GameServices::Device().Uses24HourClock();
}

std::string CloudSaveDataProvider::GetTimestamp() {
    const auto& stored = Data().playerData->lastActiveTime;
    QelDebug::Log("Time tring " + stored);
    auto time = DateTime::TryParseExact(stored, "dd-MM-yyyy HH:mm:ss");
    if (!time) {
        QelDebug::LogError(Format("in catch Is24HourFormat : {0}", stored + " is not dd-MM-yyyy HH:mm:ss"));
        return stored;
    }
    if (Is24HourFormate()) {
        QelDebug::Log("in if Is24HourFormate");
        return time->ToString("dd-MM-yyyy HH:mm:ss");
    }
    QelDebug::Log("in else Is24HourFormate");
    // The stored text is in 24-hour form, so on a 12-hour device 14:30:00 is shown as 02:30:00
    // with the AM/PM marker.
    return time->ToString("dd-MM-yyyy hh:mm:ss tt");
}

GamePrefHandler& CloudSaveDataProvider::GetPrefHandler() {
    if (!gamePrefHandler) gamePrefHandler = std::make_shared<GamePrefHandler>(Data().prefData);
    return *gamePrefHandler;
}

int CloudSaveDataProvider::GetIapCounter() {
    return Data().playerData->IAPCounter;
}

namespace {
/// The device preference that remembers a forced update was handled: a fixed prefix and the id, so that text from
/// a save or the server can never name another setting.
constexpr std::string_view ForceUpdatePrefix = "ForceUpdateDone_";

/// Letters, digits, '_', '-' and '.', at most 64 of them.
bool IsPlainToken(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    // The lambda takes unsigned char because std::isalnum is undefined for negative values, which
    // non-ASCII bytes can be as plain char.
    return std::all_of(id.begin(), id.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0 || c == '_' || c == '-' || c == '.'; });
}

/// The preference key of a forced-update id, or nothing (logged) for an id that is not a plain token.
std::optional<std::string> ForceUpdateKey(const std::string& id) {
    // An empty id means the copy carries no forced update, so it is turned away without the
    // warning.
    if (id.empty()) return std::nullopt;
    if (!IsPlainToken(id)) {
        QelDebug::LogWarning("The cloud copy's forced-update id is not a plain token and is ignored");
        return std::nullopt;
    }
    return std::string(ForceUpdatePrefix) + id;
}
} // namespace

bool CloudSaveDataProvider::IsForceUpdate() {
    auto key = ForceUpdateKey(Data().playerData->forceUpdateId);
    // DisableForceUpdate stores the id under this key, so any non-empty value means handled. For
    // the id "u7" the key is "ForceUpdateDone_u7".
    return key && GameServices::Preferences().GetString(*key).empty();
}

void CloudSaveDataProvider::DisableForceUpdate() {
    // This is a reference into the copy, so the key and the stored value must both be taken before
    // the clear. Clearing settles the held copy; the preference settles later copies that bring
    // the same id.
    auto& id = Data().playerData->forceUpdateId;
    auto key = ForceUpdateKey(id);
    if (!key) return;
    GameServices::Preferences().SetString(*key, id);
    id.clear();
}

void CloudSaveDataProvider::SetPreRegisterRewardGiven(bool given) {
    // Works without a held copy, unlike the getters, and updates whichever of the copy and the
    // local save exists.
    if (gameData) gameData->playerData->preRegisterRewardGiven = given;
    if (auto provider = DataProvider::instance) provider->SetPreRegisterRewardGiven(given);
}

} // namespace com::tarvo::qel::server::core

namespace com::tarvo::qel::server::core {

namespace {

/// The JSON of the chest table's collection of that name, when the current table text names it.
std::optional<std::string> StoredCollection(const char* name) {
    auto manager = RewardFramework::RewardManager::instance;
    std::string storage = manager && manager->chestTableText ? manager->chestTableText() : std::string();
    // Without a manager the text is empty and the name is not found, so this return also guards
    // the manager call below.
    if (storage.find(name) == std::string::npos) return std::nullopt;
    const auto* collection = manager->GetRewardCollection(name, false);
    if (!collection) return std::nullopt;
    return ToJson(*collection);
}

} // namespace

void CloudSaveDataProvider::SetFacebookRewardData() {
    // Writes even when there is no collection, so that a reward stored from an earlier table does
    // not linger.
    GameServices::Preferences().SetString("facebookloginreward", StoredCollection("FacebookLogin").value_or(""));
}

void CloudSaveDataProvider::SetPreRegisterRewardData() {
    auto stored = StoredCollection(UIPreRegisterPopupController::PreRegisterChest);
    if (!stored) return;
    GameServices::Preferences().SetString("preRegisterReward01", *stored);
    QelDebug::Log("preRegisterReward01 : " + *stored);
}

} // namespace com::tarvo::qel::server::core
