/*
 * Hands save, load and remote-configuration requests from the player-state facade on to the
 * handlers that hold the data. File calls go straight to the save system, while balance values are
 * read from the remote data handler at each call. The lookups treat absent data differently: some
 * fall back to a neutral value, one returns an empty optional and one throws, so a caller must
 * know which kind it is using.
 */
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/PlayerStateLog.h"
#include "game/core/persistence/SaveSystem.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/upgrades/market/UpgradeMarketHandler.h"

#include <algorithm>

std::optional<std::string> DataProvider::SaveFileByName(const std::string& text, const std::string& fileName) {
    return saveSystem().SaveFileByName(text, fileName);
}

std::string DataProvider::LoadFileByName(const std::string& fileName) {
    return saveSystem().LoadFileByName(fileName);
}

std::optional<std::string> DataProvider::SaveLevelFile(const std::string& text, const std::string& fileName) {
    return saveSystem().SaveLevelFile(text, fileName);
}

bool DataProvider::SaveFileAtPath(const std::string& text, const std::string& path) {
    return saveSystem().SaveFile(text, path);
}

std::string DataProvider::LoadFileAtPath(const std::string& path) {
    return saveSystem().LoadFileAtPath(path);
}

void DataProvider::SaveStorage() {
    saveSystem().SaveStorageDirectory();
}

void DataProvider::DeleteStorageData() {
    saveSystem().DeleteStorage();
}

void DataProvider::SetEventProgression(const std::string& json) {
    saveSystem().SetEventProgression(json);
    // The in-memory object is refreshed after the new text has been handed to the save system; in
    // the other order it could keep the old progression.
    eventProgressData->eventProgressionObj = GetProgressionString();
}

float DataProvider::customerWalkTime() const {
    try {
        // Two seconds is the floor: a remote 1.5 becomes 2.0, while 3.5 stays 3.5.
        return std::max(2.0f, remoteDataHandler->GetFunctionalityControls()->customerWalkTime);
    } catch (const std::exception&) {
        return 2.0f;
    }
}

namespace {

/// Retry r of n offers: r - 1 within 1 ... n, the first below, the last above.
int OfferIndex(int retryCount, int count) {
    // With three offers, retry 1 gives index 0, retry 3 gives 2 and retry 7 stays at 2. The inner
    // max keeps the upper bound at 0 for an empty list, because std::clamp needs a lower bound
    // that is not above the upper one.
    return std::clamp(retryCount - 1, 0, std::max(count - 1, 0));
}

} // namespace

GameRemoteData::AttemptCount DataProvider::GetLevelFailContinueCost(int retryCount) const {
    const auto& offers = remoteDataHandler->GetLevelData()->mainGoalFailData.attemptData;
    // OfferIndex gives 0 even for an empty list, so emptiness has to be ruled out before indexing.
    if (offers.empty()) throw InvalidOperationError("The remote level data has no continue offers");
    return offers[OfferIndex(retryCount, offers.Count())];
}

GameRemoteData::AttemptCount DataProvider::GetSubGoalFailContinueCost(int retryCount) const {
    const auto& offers = remoteDataHandler->GetLevelData()->subGoalFailData.attemptData;
    if (offers.empty()) {
        // Unlike the level-fail lookup, an empty list is no error here: the caller gets a default
        // record and can recognise it by its costType text.
        GameRemoteData::AttemptCount none;
        none.costType = "No Remote Data";
        return none;
    }
    return offers[OfferIndex(retryCount, offers.Count())];
}

float DataProvider::GetCoinMultiplierOnLevelCompleted() const {
    auto property = remoteDataHandler->GetAdProperty("LevelCompleteCoinMultiply");
    return property ? property->videoAdsInventory.coinMultiplyValue : 1.0f;
}

std::optional<GameRemoteData::VideoAdsInventory> DataProvider::GetAdsInventory(const std::string& adPropertyId) const {
    auto property = remoteDataHandler->GetAdProperty(adPropertyId);
    if (!property) return std::nullopt;
    return property->videoAdsInventory;
}

int DataProvider::GetNumberOfLivesToAdd() const {
    return remoteDataHandler->GetLifeData()->videoLifeReward.rewardValue;
}

// Both arguments are ignored; one remote pattern serves every world and cuisine.
List<int> DataProvider::GetEndlessIndexPattern(int, int) const {
    return remoteDataHandler->GetCuisineData()->endlessPatter.pattern;
}

float DataProvider::GetTrashValue() const {
    return remoteDataHandler->GetCuisineData()->trashData.GetCuisineTrashItemValue(GetCurrentCuisineID());
}

Shared<UI::UpgradeData> DataProvider::GetUpgradeData() const {
    return GetUpgradeData(worldNumber(), cuisineNumber());
}

Shared<UI::UpgradeData> DataProvider::GetUpgradeData(int world, int cuisine) const {
    if (upgradeMarketHandler) {
        // The market is looked up by the cuisine's own id, so a live event does not change which
        // upgrades are returned.
        auto market = upgradeMarketHandler->GetUpgradeMarketData(OwnCuisineID(world, cuisine));
        if (market->upgradeJson) return market->upgradeJson;
    }
    return MakeShared<UI::UpgradeData>();
}
