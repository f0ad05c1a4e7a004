/*
 * Finds the level tables of a cuisine, regular or endless, and connects the facade with stored and
 * downloaded content. A stored table comes first; when it is absent, switched off or malformed,
 * the shipped table is used, and after that the running kitchen's own list. Two adapters stand
 * between the facade and its helpers: one shows the remote file lists to the storage handler, the
 * other answers the file download and passes on its results. CreateStorage or LoadStorage must run
 * before a level table is requested.
 */
#include "game/core/persistence/DataProvider.h"
#include "game/events/EventManager.h"

#include "base/Errors.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/QelTechEvents.h"
#include "game/core/foundation/diagnostics/Debug2.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/SaveSystem.h"
#include "game/core/persistence/StorageDataHandler.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/files/RemoteFilesHost.h"
#include "game/kitchen/level/CuisineTables.h"
#include "game/kitchen/level/DataReferenceProvider.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataCreator.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/upgrades/market/UpgradeMarketHandler.h"

#include <map>
#include <mutex>

namespace {

/// The remote lists of downloaded files as the installed remote configuration holds them now.
class FacadeFileLists : public RemoteFileLists {
public:
    // Only a reference is kept, so the provider must outlive this object. The facade holds the
    // object in its own fileLists.
    explicit FacadeFileLists(const DataProvider& provider) : provider(provider) {}

    const List<GameRemoteData::FileInfo>* LevelFiles() const override {
        // The configuration is looked up at each call, so a newly installed one is seen without
        // rebuilding this object. The returned pointer leads into that configuration and should
        // not be kept beyond the call that needs it.
        auto storage = Storage();
        return storage ? &storage->levelCsvData.data : nullptr;
    }
    const List<GameRemoteData::FileInfo>* UpgradeMarketFiles() const override {
        auto storage = Storage();
        return storage ? &storage->upgradeMarketStorageData.baseUpgradeDataJson : nullptr;
    }
    const List<GameRemoteData::FileInfo>* DailyChallengeFiles() const override {
        auto storage = Storage();
        return storage ? &storage->dcStorageData.data : nullptr;
    }
    const List<GameRemoteData::FileInfo>* AchievementFiles() const override {
        auto storage = Storage();
        return storage ? &storage->achStorageData.data : nullptr;
    }
    const List<GameRemoteData::FileInfo>* RewardFiles() const override {
        auto storage = Storage();
        return storage ? &storage->rewardStorageDataNew.data : nullptr;
    }

private:
    GameRemoteData::RRemoteStorageData* Storage() const {
        const auto& handler = provider.remoteDataHandler;
        // The storage record is requested only once a configuration is installed; before that the
        // caller gets a null list instead of an exception.
        if (!handler || !handler->GetRemoteData()) return nullptr;
        auto storage = handler->GetRemoteStorageData();
        return storage ? &storage.Get() : nullptr;
    }

    const DataProvider& provider;
};

/// What the remote-files download asks of the game, answered by the facade while it lives.
class FacadeRemoteFiles : public RemoteFilesHost {
public:
    explicit FacadeRemoteFiles(Ref<DataProvider> provider) : provider(std::move(provider)) {}

    std::string GetCurrentCuisineID() const override { return Provider().GetCurrentCuisineID(); }
    std::string GetCurrentLevelID() const override { return Provider().GetCurrentLevelID(); }
    bool IsFileExist(std::string_view fileName) const override { return Provider().saveSystem().IsFileExist(fileName); }
    bool SaveFileByName(std::string_view content, std::string_view fileName) override {
        // The save system answers with an optional; only whether it holds a value is passed on as
        // success.
        return Provider().saveSystem().SaveFileByName(content, fileName).has_value();
    }
    void FireTechEvent(std::string_view name, std::string_view information) override {
        QelTechEvents::FireEvent(std::string(name), std::string(information));
    }
    void FireAnalyticsEvent(std::string_view name) override { AnalyticsMediator::FireEvent(std::string(name)); }
    void SetRemoteUpgradeData() override {
        // Without a market handler the new upgrade files are not applied at this point, and the
        // download carries on.
        if (Provider().upgradeMarketHandler) Provider().upgradeMarketHandler->SetRemoteUpgradeData();
    }
    void DCFilesLoaded(bool success, bool newlyDownloaded) override {
        Provider().onDCFilesLoaded(success, newlyDownloaded);
    }
    void AchFilesLoaded(bool success, bool newlyDownloaded) override {
        Provider().onAchFilesLoaded(success, newlyDownloaded);
    }
    void RewardFilesLoaded() override {
        auto& facade = Provider();
        // The reward data is taken over before the callback, so its listeners can read the new
        // contents. The callback also runs when there is no storage handler, in which case the
        // reward data is unchanged.
        if (facade.storageHandler) facade.rewardStorageDataHandler.SetRemoteRewardStorageData(*facade.storageHandler);
        facade.onChestFilesLoaded();
    }

private:
    DataProvider& Provider() const {
        // A download may finish after the facade has gone, so each access tests the reference and
        // throws instead of using a dead object.
        if (!provider) throw NullReferenceError("The player-state facade is gone");
        return provider.Get();
    }

    Ref<DataProvider> provider;
};

bool UseStorage() {
    return DevSettings::Current().useStorage;
}

/// The level data handler of the running kitchen, when there is one.
Ref<LevelDataHandler> KitchenLevels() {
    // The running manager's handler is preferred; searching the scene is the second choice and may
    // find nothing, so callers must test the result.
    auto manager = GameManager::instance;
    if (manager && manager->levelDataHandler) return manager->levelDataHandler;
    return FindObjectOfType<LevelDataHandler>();
}

/// The table that ships with the game for that cuisine (the endless one beside the regular one), else the
/// kitchen's built-in list, else none.
/// Rows of their own: whoever asks may change them (an endless level adds guests to its row) without touching
/// another's.
List<Shared<LevelData>> CopiesOf(const List<Shared<LevelData>>& rows) {
    List<Shared<LevelData>> copies;
    for (const auto& row : rows) {
        if (!row) {
            // An empty row is kept, because dropping it would shift the index of each row after
            // it.
            copies.Add(row);
            continue;
        }
        // Copying the row alone would still share the customers, since customerGroup holds shared
        // pointers. Each customer that is set is therefore copied as well.
        auto copy = MakeShared<LevelData>(*row);
        for (auto& customer : copy->customerGroup)
            if (customer) customer = MakeShared<CustomerLevelData>(*customer);
        copies.Add(std::move(copy));
    }
    return copies;
}

/// The rows of a shipped table, parsed once for each text: the hub, the map and every level's start and end ask
/// for a cuisine's rows, and parsing its table took milliseconds of the frame that asked (the one a level ends in).
/// A table that reads differently is parsed again.
List<Shared<LevelData>> ParsedTable(const std::string& key, const std::string& text) {
    struct Parsed {
        std::string text;
        List<Shared<LevelData>> rows;
    };
    static std::mutex lock;
    static std::map<std::string, Parsed> parsed;
    {
        // The lock covers the lookup and the copying, and is released before parsing so that a
        // slow table does not hold up other callers. Two threads that miss at the same time may
        // both parse; the later one then replaces the entry.
        std::lock_guard held(lock);
        // The whole text is compared, so a changed table is a miss even under the same key. Copies
        // are returned to keep callers from changing the cached rows.
        if (auto it = parsed.find(key); it != parsed.end() && it->second.text == text) return CopiesOf(it->second.rows);
    }
    // Malformed text throws here, before the cache is touched, so an earlier good entry stays in
    // place.
    auto rows = CSVImport::LevelDataCreator::CreateLevelDataFromCSV(text);
    std::lock_guard held(lock);
    // The cache gets copies while the caller gets the parsed rows themselves, which keeps the two
    // apart from the first call on.
    parsed[key] = Parsed{text, CopiesOf(rows)};
    return rows;
}

List<Shared<LevelData>> BuiltInLevels(const std::string& cuisineId, bool endless) {
    if (auto text = CuisineTables::ReadTable(cuisineId, endless)) {
        try {
            // The suffix keeps the regular and endless tables of one cuisine in separate entries.
            // Under a shared key they would push each other out and be parsed again at each
            // switch.
            return ParsedTable(cuisineId + (endless ? "/endless" : "/levels"), *text);
        } catch (const FormatError& error) {
            // The error is logged and control goes on to the kitchen's lists below, so a broken
            // table does not stop the load.
            QelDebug::LogError("The shipped level table of " + cuisineId + " is broken: " + error.what());
        }
    }
    if (endless) {
        // The endless list comes from the running kitchen's reference provider; outside a kitchen
        // the result is empty.
        auto manager = GameManager::instance;
        if (manager && manager->referenceProvider) return manager->referenceProvider->endlessLevelData.cuisineList;
        return {};
    }
    auto levels = KitchenLevels();
    return levels ? levels->GetBaseCuisineData().cuisineList : List<Shared<LevelData>>{};
}

} // namespace

void DataProvider::CreateStorage() {
    // The file lists are made first because the storage handler is given a reference to them.
    fileLists = std::make_unique<FacadeFileLists>(*this);
    storageHandler = MakeShared<StorageDataHandler>(saveSystem().Storage(), saveSystem(), *fileLists);
}

Shared<StorageDataHandler> DataProvider::LoadStorage() {
    // Existing lists are kept, since a storage handler made earlier may still refer to them.
    if (!fileLists) fileLists = std::make_unique<FacadeFileLists>(*this);
    storageHandler = MakeShared<StorageDataHandler>(saveSystem().LoadStorageDirectory(), saveSystem(), *fileLists);
    return storageHandler;
}

std::shared_ptr<RemoteFilesHost> DataProvider::RemoteFiles() {
    return std::make_shared<FacadeRemoteFiles>(Ref<DataProvider>(this));
}

std::string DataProvider::StoredTable(const std::string& cuisineId) const {
    // Asking before the storage has been set up is an error and throws. A cuisine without a stored
    // table is an ordinary case, which the callers detect by an empty text or "NULL".
    if (!storageHandler) throw NullReferenceError("The player-state facade has no content storage");
    return storageHandler->GetCuisineCsvNew(cuisineId);
}

CuisineDataProvider DataProvider::GetCuisineData(int world, int cuisine) {
    // Inside a live event the event's own table, stored under its name.
    std::string id =
        EventManager::IsInsideEvent() ? EventManager::CurrentEvent : ConvertCuisineNumberToCuisineID(world, cuisine);
    std::string stored = StoredTable(id);
    // Three cases lead to the built-in levels: empty text, the text "NULL", and a useStorage
    // setting that is off. The event is sent in all three.
    if (stored.empty() || stored == "NULL" || !UseStorage()) {
        QelTechEvents::FireEvent("Level_CSV_Null", "csvIsNull-" + id);
        return CuisineDataProvider(id, BuiltInLevels(id, false), false);
    }
    Debug2::LogColLime("Loading Remote Data for cuisine " + std::to_string(cuisine));
    try {
        // Stored text is parsed on each call and does not go through the cache of ParsedTable.
        return CuisineDataProvider(id, CSVImport::LevelDataCreator::CreateLevelDataFromCSV(stored), false);
    } catch (const FormatError& error) {
        QelDebug::LogError("Remote level file is corrupt for cuisine : " + id + "  Reason : " + error.what());
        QelTechEvents::FireEvent("Level_CSV_Fail", "RfileCorrupt:" + id + "->" + error.what());
        // The provider keeps the same id whether its rows are stored or built in, so the id does
        // not show where they came from.
        return CuisineDataProvider(id, BuiltInLevels(id, false), false);
    }
}

CuisineDataProvider DataProvider::GetCuisineData(int cuisine) {
    return GetCuisineData(worldNumber(), cuisine);
}

CuisineDataProvider DataProvider::GetCuisineDataFromEndless(int world, int cuisine) {
    bool inEvent = EventManager::IsInsideEvent();
    std::string id = inEvent ? EventManager::CurrentEvent + endlessLevelPostFix
                             : ConvertCuisineNumberToEndlessCuisineID(world, cuisine);
    std::string stored = StoredTable(id);
    if (stored.empty() || stored == "NULL" || !UseStorage()) {
        QelDebug::Log("Loading Base Data for cuisine Endless " + std::to_string(cuisine));
        // The shipped table is looked up without the endless suffix, because BuiltInLevels takes
        // that choice as a flag. The provider returned still carries the suffixed id.
        std::string builtIn = inEvent ? EventManager::CurrentEvent : ConvertCuisineNumberToCuisineID(world, cuisine);
        return CuisineDataProvider(id, BuiltInLevels(builtIn, true), true);
    }
    QelDebug::Log("Loading Remote Data for cuisine Endless " + std::to_string(cuisine));
    // A broken stored endless table is logged and replaced by the built-in one, as a regular table is, rather
    // than breaking off the level load.
    try {
        return CuisineDataProvider(id, CSVImport::LevelDataCreator::CreateLevelDataFromCSV(stored), true);
    } catch (const FormatError& error) {
        QelDebug::LogError("Remote level file is corrupt for cuisine : " + id + "  Reason : " + error.what());
        return CuisineDataProvider(id, BuiltInLevels(ConvertCuisineNumberToCuisineID(world, cuisine), true), true);
    }
}

void DataProvider::ResetAllLevelStateData() {
    // Assigning fresh objects puts every field back to its default, including fields added to
    // these types later.
    levelData = RunTimeLevelData{};
    goalNotReachedData = GoalNotReachedData{};
    levelCompletedData = LevelCompletedData{};
    levelNotCompletedData = LevelNotCompletedData{};
}

List<PowerupClass> DataProvider::GetPowerUpClassData() const {
    return remoteDataHandler->GetPowerUpData()->powerUpDataJson.powerups;
}

List<PowerupClass> DataProvider::GetInGamePowerUpClassData() const {
    return remoteDataHandler->GetPowerUpData()->powerUpDataJson.inGamepowerups;
}

List<std::string> DataProvider::GetPowerupUpVis() const {
    return remoteDataHandler->GetPowerUpData()->powerUpDataJson.powerupvis;
}

List<LevelCompleteRewardStructure> DataProvider::GetLevelCompleteRewards() const {
    return remoteDataHandler->GetLevelCompletedRewardsData()->levelCompleteRewards;
}

LinearInterpolationData DataProvider::GetGemToCoinData() const {
    // Despite the Json in their names, the conversion fields are not parsed here; they are
    // returned as interpolation data.
    return remoteDataHandler->GetEconomyData()->gemToCoinConversionJson;
}

LinearInterpolationData DataProvider::GetGemToBankNotesData() const {
    return remoteDataHandler->GetEconomyData()->gemToBankNotesConversionJson;
}

LinearInterpolationData DataProvider::GetTimeToGemData() const {
    return remoteDataHandler->GetEconomyData()->timeToGemConversionJson;
}

Trigger::TriggerList DataProvider::GetTriggerData() const {
    return remoteDataHandler->GetGlobalGameData()->FTUETriggerJson;
}

std::string DataProvider::GetRewardStorageDataForChestRewards() const {
    // This value is taken over from storage when the reward files have loaded; until then it is
    // whatever the handler held before.
    return rewardStorageDataHandler.chestRewardCollection.data;
}

std::string DataProvider::GetRewardStorageDataForSpinWheelSettings() const {
    return rewardStorageDataHandler.spinWheelSettings.data;
}

std::string DataProvider::GetRewardStorageDataForSpinWheelRewardCollection() const {
    return rewardStorageDataHandler.spinWheelRewardCollection.data;
}
