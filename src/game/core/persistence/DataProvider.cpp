/*
 * Holds the one game save in memory and builds the handlers that work on its records. Awake makes
 * the save system and sets old data aside, Start loads the save, and LoadSpecificData ties the
 * handlers to what was loaded. Remote data comes in through SetRemoteData, which checks the
 * progress against the known cuisines and pays starting values that are still due. A save writes
 * all parts as one set; while a HeldSaves is alive, saves are only noted, and one write follows
 * when the last hold ends.
 */
#include "game/core/persistence/DataProvider.h"

#include "game/devtools/cheats/MasterDeviceHandler.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/loading/TransitionHandler.h"

#include "base/Json.h"
#include "base/Text.h"
#include "game/analytics/QelTechEvents.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/logging/ServerLogHandler.h"
#include "game/core/foundation/timers/TimeTracker.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/FacadeAnalyticsState.h"
#include "game/core/persistence/FacadeTimerPrefStore.h"
#include "game/core/persistence/GamePrefHandler.h"
#include "game/core/persistence/InventoryHandler.h"
#include "game/core/persistence/LocalDataMigration.h"
#include "game/core/persistence/NarrativeHandler.h"
#include "game/core/persistence/PlayerStateLog.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/persistence/SaveHandlers.h"
#include "game/core/persistence/SaveSystem.h"
#include "game/core/persistence/StorageDataHandler.h"
#include "game/core/persistence/TutorialDataHandler.h"
#include "game/core/persistence/lives/LifeManager.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/config/RemoteConfigController.h"
#include "game/core/remote/paths/RemoteStorageReference.h"
#include "game/events/EventManager.h"
#include "game/kitchen/level/CuisineTables.h"
#include "game/meta/achievements/ACSaveData.h"
#include "game/meta/challenges/DCSaveData.h"
#include "game/meta/dailylogin/DailyLoginController.h"
#include "game/meta/gamevars/GameVarSaveData.h"
#include "game/meta/streak/ChefStreakSaveData.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/upgrades/cta/CTASaveData.h"
#include "game/upgrades/delivery/EventStackManager.h"
#include "game/upgrades/delivery/UpgradeTimerManager.h"
#include "game/upgrades/market/UpgradeMarketHandler.h"
#include "platform/files/FileStore.h"

#include <algorithm>

REGISTER(DataProvider)

namespace {
/// A reward document shipped with the game, by its name; empty without one.
std::string BuiltInRewardText(const std::string& name) {
    // Content can be read only once the game services are installed; before that the caller gets
    // the same empty text as for a missing document.
    if (!GameServices::IsInstalled()) return {};
    return GameServices::Content().Read("config/rewards/" + name + ".json").value_or(std::string());
}

using com::tarvo::qel::server::core::CloudSaveController;

/// The one facade's listener of the cloud save's game-data-changed event.
ListenerId& CloudDataSyncListener() {
    // The id outlives the call that added the listener, because the listener later needs it to
    // remove itself.
    static ListenerId id = 0;
    return id;
}

/// The first report that the cloud save replaced or kept the save; runs once a run.
void OnCloudDataSync(CloudSaveController::DataState state) {
    if (auto provider = DataProvider::instance.TryGet())
        provider->DailyLoginController().OnCloudDataSync(static_cast<int>(state));
    // The removal does not depend on a live facade, so the listener goes even when the provider
    // was destroyed before the report came.
    CloudSaveController::OnGameDataChanged.Remove(CloudDataSyncListener());
    CloudDataSyncListener() = 0;
}
} // namespace

Ref<DataProvider> DataProvider::instance;

DataProvider::DataProvider() : transitionHandler(MakeShared<TransitionHandler>()) {}
DataProvider::~DataProvider() = default;

DailyLoginReward::DailyLoginController& DataProvider::DailyLoginController() {
    // Made on first use and then kept, so the cloud save report and the remote config fetch reach
    // the same controller, whichever comes first.
    if (!dailyLoginController) dailyLoginController = MakeShared<DailyLoginReward::DailyLoginController>();
    return *dailyLoginController;
}

SaveSystem& DataProvider::saveSystem() const {
    // Only the facade that becomes the instance gets a save system, in Awake. OnDestroy therefore
    // tests the pointer itself instead of calling this, as a duplicate has none.
    if (!saveSystemData) throw NullReferenceError("The save system is made when the facade is created");
    return *saveSystemData;
}

void DataProvider::Awake() {
    // A second facade gives up before it touches the files or the instance. Its object may live on
    // until the end of the frame, which is why Start and OnDestroy compare with the instance
    // again.
    if (instance.TryGet() && instance.TryGet() != this) {
        Destroy(ObjectRef());
        return;
    }
    instance = Ref<DataProvider>(this);
    saveSystemData = std::make_unique<SaveSystem>(GameServices::Files(), GameServices::Preferences(), *this);
    CreateStorage();
    LocalDataMigration migration(GameServices::Files(), *this);
    // The old data is only set aside here; the flag that comes with it makes Start save it before
    // the normal load.
    if (auto old = migration.TakeOldGameData()) SetGameDataFromOldData(std::move(*old));
    DontDestroyOnLoad(ObjectRef());
}

void DataProvider::Start() {
    if (instance.TryGet() != this) return;
    if (isOldDataFound) {
        newGameData = oldGameData;
        // The legacy live-event progression reaches the event manager before the first save takes it back.
        saveSystem().overridelocalData(newGameData);
        // Building the handlers also puts the selection and preference records they hold into
        // newGameData, so this comes before the save that writes them.
        LoadSpecificData();
        SaveGameAsync(GameDataEnum::ECONOMY_DATA);
        // The old data now takes the same way in as any other save, with the range checks and a
        // new set of handlers.
        LoadGame();
        isOldDataFound = false;
    } else {
        LoadGame();
    }
    AnalyticsGameState::Install(std::make_shared<FacadeAnalyticsState>());
    // The timers live in the in-save preferences, so the timer service stores them once the save is loaded.
    if (auto timers = TimerFramework::TimerManager::instance)
        timers->SetPrefStore(std::make_shared<FacadeTimerPrefStore>());
    RemoteConfigController::remoteConfigFetched.Add(this, &DataProvider::RemoteConfigDataFetched);
    CloudDataSyncListener() = CloudSaveController::OnGameDataChanged.Add(*this, &OnCloudDataSync);
}

void DataProvider::OnDestroy() {
    // The engine frees a destroyed object at a frame's end, which may come after the platform's files are gone:
    // no flush may still run on them then, and any later save flushes in its own call.
    if (saveSystemData) {
        // A save the disk refused while the game ran is written once more, should the disk take it now.
        saveSystemData->SaveAgainAtEndIfRefused(newGameData);
        saveSystemData->FlushInBackground(false);
    }
    // A duplicate ends here, so that its destruction leaves the instance and the analytics state
    // to the live facade.
    if (instance.TryGet() != this) return;
    AnalyticsGameState::Install({});
    instance.Reset();
}

void DataProvider::SetGameDataFromOldData(GameData data) {
    isOldDataFound = true;
    oldGameData = std::move(data);
}

// Reads the save into newGameData, repairs its values and then builds the handlers, in this order,
// so that no handler starts on a negative count. An exception from one of these steps ends the
// load at that point and goes out as an event instead of reaching the caller.
void DataProvider::LoadGame() {
    Log("load file");
    try {
        saveSystem().LoadGameFile(newGameData);
        BringLoadedValuesIntoRange();
        LoadSpecificData();
        // This only asks for the mark. It has to stay set, because GrantInitialValuesIfRemaining
        // asks again and takes it when it pays the balances.
        if (saveSystem().ResetOnLoad(GameDataEnum::ECONOMY_DATA)) {
            // The lives, gems and coins start as a new player's, not at zero: without a refill start the life
            // manager fills the lives as on a first start, and the balances follow once remote data is there
            // (GrantInitialValuesIfRemaining).
            SetPlayer_PrefString(LifeManager::LIFE_SAVE_KEY, "");
            SetPlayer_PrefString(LifeManager::EVENT_LIFE_SAVE_KEY, "");
        }
    } catch (const std::exception& error) {
        FireEvent("Dataprovider Load Game", Format("Erorr - {0}", error.what()));
    }
}

namespace {

/// A stored count below zero becomes zero, with a warning naming it.
void NotBelowZero(std::int32_t& value, std::string_view part, std::string_view name) {
    // Works on the saved value itself through the reference: -3 becomes 0 in the record, while 0
    // and above pass without a log line.
    if (value >= 0) return;
    player_state_log::Warning(Format("The saved {0} {1} was {2}; it is taken as 0", part, name, value));
    value = 0;
}

} // namespace

// Repairs negative numbers only, and does so on the records before any handler is built on them.
// Whether a cuisine exists at all is checked later in BringProgressIntoGame, since that needs the
// remote table.
void DataProvider::BringLoadedValuesIntoRange() {
    GameData& root = newGameData;
    auto& economy = *root.economyData;
    for (auto& cell : economy.economyDataList)
        NotBelowZero(cell.value.value, "balance", cell.key);
    for (auto* entity :
         {&economy.Gem, &economy.Life, &economy.patience, &economy.lifeTimeGemEarned, &economy.lifeTimeGemSpent})
        NotBelowZero(entity->value, "balance", "of the economy record");
    auto& progression = *root.progressionData;
    for (auto* counts : {&progression.powerUpData.values, &progression.inGamepowerUpData.values})
        for (auto& count : *counts)
            NotBelowZero(count, "power-up count", "");
    for (auto& entry : progression.completionData) {
        NotBelowZero(entry.world, "completion", "world");
        NotBelowZero(entry.cuisine, "completion", "cuisine");
        NotBelowZero(entry.level, "completion", "level");
    }
    for (auto* triple : {&progression.completion, &progression.lastEnteredCuisine, &progression.lastPlayedCuisine}) {
        NotBelowZero(triple->world, "position", "world");
        NotBelowZero(triple->cuisine, "position", "cuisine");
        NotBelowZero(triple->level, "position", "level");
    }
    // Every later step reads the latest completion entry, which the first run makes. A progression that was reset
    // after it (a part that did not read) starts again at the first cuisine, as the first run leaves it.
    if (!root.playerData->isInitialSave && progression.completionData.empty()) {
        player_state_log::Warning("The saved progression has no cuisine opened; the first cuisine is opened again");
        // The three positions start over together with the list; otherwise they could name a
        // cuisine that the single new entry does not cover.
        progression.completion = {};
        progression.lastEnteredCuisine = {};
        progression.lastPlayedCuisine = {};
        progression.completionData.Add(CompletionData{});
    }
}

// Removes completion entries and moves saved positions whose cuisine is not in the remote table.
// Without a table, or with an empty one, nothing is touched, because every cuisine would then
// count as unknown and the player would lose the whole progression.
void DataProvider::BringProgressIntoGame() {
    const auto* cuisines = CuisineData();
    if (!cuisines || cuisines->cuisineUnlockData.empty()) return;
    auto known = [&](const CompletionData& at) {
        // The table is searched by cuisine id, so the world and cuisine numbers are converted
        // first; the level plays no part in the check.
        std::string id = ConvertCuisineNumberToCuisineID(at.world, at.cuisine);
        return cuisines->cuisineUnlockData.FindIndex([&](const auto& entry) { return entry.cuisineID == id; }) >= 0;
    };
    auto& progression = *progressionHandler->GetProgressionData();
    auto& entries = progression.completionData;
    // Walking from the end keeps RemoveAt from shifting entries still to be checked: of entries 0
    // to 4, removing 3 moves only 4, which has already been seen.
    for (int i = entries.Count() - 1; i >= 0; --i) {
        if (known(entries[i])) continue;
        player_state_log::Warning(Format("The saved progression names the cuisine {0}, which the game does not have; "
                                         "it is left out",
                                         ConvertCuisineNumberToCuisineID(entries[i].world, entries[i].cuisine)));
        entries.RemoveAt(i);
    }
    // When no entry was known, a played save still gets one default entry, as later steps read the
    // latest one. An initial save may stay empty until the first-run grant opens a cuisine.
    if (entries.empty() && !newGameData.playerData->isInitialSave) entries.Add(CompletionData{});
    // A position in a cuisine the game does not have moves to the latest cuisine the player has.
    CompletionData latest = entries.empty() ? CompletionData{} : entries.back();
    // With entries for cuisines A and B left, a position in an unknown cuisine C becomes a copy of
    // B's entry, its level included.
    for (auto* at : {&progression.completion, &progression.lastEnteredCuisine, &progression.lastPlayedCuisine}) {
        if (known(*at)) continue;
        player_state_log::Warning(Format("The saved position {0} is in a cuisine the game does not have; it is taken "
                                         "as {1}",
                                         ConvertLevelNumberToLevelID(at->world, at->cuisine, at->level),
                                         ConvertLevelNumberToLevelID(latest.world, latest.cuisine, latest.level)));
        *at = latest;
    }
}

// Makes new handlers for the records now in newGameData. A handler fetched from the facade before
// this call is no longer the one it holds, so it has to be fetched again after a load or an
// override.
void DataProvider::LoadSpecificData() {
    GameData& root = newGameData;
    economy = MakeShared<EconomyHandler>(root.economyData);
    inventory = MakeShared<InventoryHandler>(root.inventory);
    selectionData = MakeShared<SelectionDataHandler>(root.selectionData);
    // The handler's own record goes back into the save, so that what is written to the disk is
    // what the handler works on. The preferences below are treated in the same way.
    root.selectionData = selectionData->GetSelectionData();
    narrativeHandler = MakeShared<NarrativeHandler>(root.narrativeData);
    progressionHandler = MakeShared<ProgressionHandler>(root.progressionData);
    tutorialhandler = MakeShared<SaveSpace::TutorialDataHandler>(root.progressionData->tutorialSaveData);
    uiSaveDataHandler = MakeShared<UiSaveHandler>(root.uiSaveData);
    playerData = root.playerData;
    eventStackManager = MakeShared<GameEventData::EventStackManager>();
    prefHandler =
        MakeShared<GamePrefHandler>(root.prefData, [](std::string_view line) { player_state_log::Error(line); });
    root.prefData = prefHandler->GetPrefStorage();
    gameVarSaveDataHandler = MakeShared<GameVarSystem::GameVarSaveDataHandler>(root.gameVarSaveData);
    popupSaveDataHandler = MakeShared<SaveSpace::PopupSaveDataHandler>(root.popupSaveData);
    offerSaveDataHandler = MakeShared<SaveSpace::OfferSaveDataHandler>(root.offerSaveData);
    remoteFilesHandler = MakeShared<SaveSpace::RemoteFilesHandler>(root.remoteFilesData);
    dcSaveDataHandler = MakeShared<DailyChallengeSystem::DCSaveDataHandler>(root.dcSaveData);
    acSaveDataHandler = MakeShared<AchievementSystem::ACSaveDataHandler>(root.achSaveData);
    chefStreakHandler = MakeShared<ChefStreakSaveDataHandler>(root.chefStreakData);
    ctaSaveDataHandler = MakeShared<CTA::CTASaveDataHandler>(root.ctaForrestSaveData);
    userRateUsDataHandler = MakeShared<UserRateUsDataHandler>(root.userRateUsSaveData());
    eventProgressData = root.eventProgressData;
    // This only raises the flag. Loading a played save does not lower it, so overrideLocalData
    // clears it separately.
    if (playerData->isInitialSave) isInitialValuesSettingRemainning = true;
    // Made once and kept over later loads, unlike the handlers above that take a save record; a
    // reload only sets its base data again.
    if (!upgradeMarketHandler)
        upgradeMarketHandler = MakeShared<UI::UpgradeMarketHandler>(
            UI::UpgradeMarketHandler::ReadBuiltInTexts(CuisineTables::ContentFolder()),
            [this](const std::string& cuisineId) {
                // The storage handler is looked up at each call instead of being captured, so the
                // market handler follows the current one and gets an empty text while there is
                // none.
                return storageHandler ? storageHandler->GetUpgradeMarketJSON(cuisineId) : std::string();
            });
    upgradeMarketHandler->SetBaseUpgradeData();
    rewardStorageDataHandler.SetBaseRewardStorageData(BuiltInRewardText("chestRewards"),
                                                      BuiltInRewardText("spinWheelSettings"),
                                                      BuiltInRewardText("spinWheelRewardCollection"));
    auto storage = RemoteStorageReference::Instance();
    // A missing storage reference gives an empty base list, and the load goes on.
    globalInventoryHandler.SetBaseUpgradeData(storage ? storage->baseGlobalInventoryData : List<std::string>{});
    // Deliveries are handled wherever their timers end, also before any upgrade view has opened.
    TimerFramework::UpgradeTimerManager::Instance().Init(GetUpgradeData(), GetCurrentCuisineID());
}

// Serves the first fetch only, since it removes its own listener at the end. Without cuisine data
// the world list is not built, but the daily login is still told that the fetch is complete.
void DataProvider::RemoteConfigDataFetched(bool) {
    if (const auto* cuisines = CuisineData())
        WorldCuisineInfo.ConstructAllWorldCuisineList(*cuisines,
                                                      [this](const std::string& id, int& world, int& cuisine) {
                                                          return ConvertGivenCuisineIDToNumber(id, world, cuisine);
                                                      });
    DailyLoginController().OnRemoteFetchComplete();
    RemoteConfigController::remoteConfigFetched.Remove(this, &DataProvider::RemoteConfigDataFetched);
}

void DataProvider::SetRemoteData(Shared<GameRemoteData::RemoteData> remoteData) {
    remoteDataHandler = MakeShared<GameRemoteData::RemoteDataHandler>(remoteData);
    if (remoteData && remoteData->masterDeviceData) {
        using com::tarvo::qel::cheats::MasterDeviceHandler;
        MasterDeviceHandler::IsMasterDeviceFeatureEnable(remoteData->masterDeviceData->isFeatureEnable);
        MasterDeviceHandler::MasterDevicesCsvRemote(remoteData->masterDeviceData->devicesCsv);
    }
    if (remoteData && remoteData->serverLogData) ServerLogHandler::SetServerLogConfigData(*remoteData->serverLogData);
    // The progress is checked against the new cuisines before the grants, because these look at
    // the completed levels and pay coins for the worlds named in the entries.
    if (progressionHandler) BringProgressIntoGame();
    // Before the first load the grants wait for the next installation.
    if (progressionHandler) GrantInitialValuesIfRemaining();
    if (remoteDataHandler->GetCloudSaveData())
        com::tarvo::qel::server::core::CloudSaveController::SetThresholdsFromRemote();
}

// Pays starting values in one of two cases: a first run gets the full set, while a played save
// whose economy was reset gets balances only. If global game data is missing, it returns before it
// clears a flag or takes the mark, so the next SetRemoteData tries again.
void DataProvider::GrantInitialValuesIfRemaining() {
    if (!isInitialValuesSettingRemainning && !saveSystem().ResetOnLoad(GameDataEnum::ECONOMY_DATA)) {
        if (Debugs) Log("<color= #FFC300 >== Skipping Initial Global values setting </color>");
        return;
    }
    auto* set = remoteDataHandler ? remoteDataHandler->GetRemoteData().TryGet() : nullptr;
    if (!set || !set->globalGameData) {
        LogError("The first-run values wait for remote data with global game data");
        return;
    }
    Log("Saving data from set RemoteData");
    // The grants and the flag that they were made go to the disk together: a kill between them would grant the
    // starting values again at the next start.
    HeldSaves held(*this);
    // A save whose player part alone was lost or reset still holds its progress: paying the first run again
    // would grant the starting values twice and reopen the first cuisine at level 0.
    bool firstRun = isInitialValuesSettingRemainning && !progressionHandler->HasCompletedLevel();
    // A played save whose economy part did not read gets a new player's balances rather than zero: the starting
    // gems and bank notes, and the opening coins of every world its progression has opened.
    bool economyReset = saveSystem().TakeResetOnLoad(GameDataEnum::ECONOMY_DATA);
    // The economy mark is already taken at this point, so a first run whose economy also failed to
    // read is paid once, by this branch.
    if (firstRun) {
        SetGlobalGameData(*set->globalGameData);
    } else if (economyReset) {
        Log("The economy did not read and starts with a new player's balances");
        const auto& values = set->globalGameData->gameBalancingData;
        economy->AddGems(values.InitialGems);
        economy->AddBankNotes(values.InitialBankNotes);
        std::vector<int> worlds;
        // A world is listed once however many of its cuisines have entries: entries for worlds 0,
        // 0 and 1 give 0 and 1, so its coins are not paid twice.
        for (const auto& entry : progressionHandler->GetProgressionData()->completionData)
            if (std::find(worlds.begin(), worlds.end(), entry.world) == worlds.end()) worlds.push_back(entry.world);
        for (int world : worlds) {
            const auto& opening = values.worldInitialData;
            int at = opening.FindIndex(
                [&](const GameRemoteData::WorldInitialData& e) { return e.worldID == GetWorldID(world); });
            // A world that the remote balancing data does not list gets no coins.
            if (at >= 0) economy->AddCurrency(world, opening[at].coin);
        }
    }
    // This is reached also when neither branch ran, as for a lost player part over real progress;
    // the save then stops counting as initial without a payment.
    isInitialValuesSettingRemainning = false;
    playerData->isInitialSave = false;
    // The hold is still alive here, so this is only noted. The write follows as the method
    // returns, with the grants and the cleared isInitialSave together.
    SaveGameAsync(GameDataEnum::PLAYER_DATA);
}

// Runs with the caller's hold in place, so the save at its end joins the caller's single write.
// The economy and progression handlers must exist already.
void DataProvider::SetGlobalGameData(const GameRemoteData::RGlobalGameData& globalGameData) {
    const auto& values = globalGameData.gameBalancingData;
    if (Debugs) Log("<color= #FFC300 >====== Setting Initial Global Values from Remote Data====</color>");
    economy->AddGems(values.InitialGems);
    economy->AddBankNotes(values.InitialBankNotes);
    UnlockWorld(0);
    UnlockCuisine(0, 0);
    for (const auto& entry : values.initialPowerups) {
        POWERUP powerup = POWERUP::NA;
        // The exception is caught for each entry, so an id that does not parse leaves powerup at
        // NA and does not end the whole grant.
        try {
            powerup = ParseEnum<POWERUP>(entry.id);
        } catch (const std::exception& error) {
            if (Debugs)
                LogError(
                    std::string("<color= #FFC300 >Data error Cannot parse powerup data enum from remote/base</color>") +
                    error.what());
        }
        progressionHandler->AddPowerUp(powerup, entry.value);
    }
    SaveGameAsync(GameDataEnum::PLAYER_DATA);
}

// Null until remote data with a cuisine part is there, so callers have to test the result. The
// pointer leads into the current remote data and should not be kept past the next SetRemoteData.
const GameRemoteData::RCuisineData* DataProvider::CuisineData() const {
    if (!remoteDataHandler || !remoteDataHandler->GetRemoteData()) return nullptr;
    return remoteDataHandler->GetRemoteData()->cuisineData.TryGet();
}

// Inside an event only the entry of the current event counts. There is no fallback to the general
// life values, so an event without an entry gives null.
const GameRemoteData::RLifeData* DataProvider::GetLifeData() const {
    if (!remoteDataHandler || !remoteDataHandler->GetRemoteData()) return nullptr;
    const auto& set = *remoteDataHandler->GetRemoteData();
    if (!EventManager::IsInsideEvent()) return set.lifeData.TryGet();
    if (!set.eventLifeListData) return nullptr;
    for (const auto& entry : set.eventLifeListData->eventLifeDataList)
        if (entry.eventID == EventManager::CurrentEvent) return &entry.eventlifeData;
    return nullptr;
}

// Replaces the whole save, with reset deciding whether it counts as a new player's. The data is
// saved and then loaded again, so it passes the same range checks as at a normal start. The
// tutorials, the time tracker and the cloud save are told after that, when the new handlers are in
// place.
void DataProvider::overrideLocalData(GameData data, bool reset) {
    newGameData = std::move(data);
    newGameData.playerData->isInitialSave = reset;
    LoadSpecificData();
    saveSystem().overridelocalData(newGameData);
    SaveGameAsync(GameDataEnum::PLAYER_DATA);
    LoadGame();
    if (auto tours = UITutorialManager::instance.TryGet()) tours->FetchData();
    // The flag may still be up from a first run that was waiting for remote data; the played save
    // that replaced it must not be paid starting values.
    if (!playerData->isInitialSave) isInitialValuesSettingRemainning = false;
    if (auto tracker = FindObjectOfType<TimeTracker>()) tracker->ClearAllData();
    if (auto cloudSave = com::tarvo::qel::server::core::CloudSaveController::Instance)
        cloudSave->AfterOverridLocaldata(!reset);
}

Shared<SaveableObject> DataProvider::GameDataClassReference(GameDataEnum part) const {
    return newGameData.PartRecord(part);
}

std::string DataProvider::GetGameDataString() {
    return saveSystem().GetPlayerDataJson(newGameData);
}

// The part is not used: a request for one part saves the whole set, under the same hold check as
// SaveAllGame.
void DataProvider::SaveGameAsync(GameDataEnum) {
    SaveAllGame();
}

// The listener is called after the write: at once without a hold, otherwise when the last hold
// ends. If the write throws, the listener is not called.
void DataProvider::SaveGameAsyncList(const List<GameDataEnum>&, const std::function<void()>& listener) {
    // The parts are written as one set, so that a kill leaves all of them from before or all from after.
    if (heldSaves > 0) {
        saveWaiting = true;
        if (listener) savedListeners.push_back(listener);
        return;
    }
    saveSystem().SaveAllFiles(newGameData);
    if (listener) listener();
}

void DataProvider::SaveAllGame() {
    // However many saves are asked for during a hold, they leave one mark and so lead to one
    // write.
    if (heldSaves > 0) {
        saveWaiting = true;
        return;
    }
    saveSystem().SaveAllFiles(newGameData);
}

DataProvider::HeldSaves::HeldSaves(DataProvider& provider) : provider(provider) {
    ++provider.heldSaves;
}

DataProvider::HeldSaves::~HeldSaves() {
    // Holds can nest. With two alive, the end of the inner one takes the counter from 2 to 1 and
    // writes nothing; the outer one takes it to 0 and writes, if a save was asked for meanwhile.
    if (--provider.heldSaves > 0 || !provider.saveWaiting) return;
    // The mark and the list are emptied before the write and the calls, so a listener that saves
    // or opens a new hold does not meet this round's state.
    provider.saveWaiting = false;
    auto listeners = std::move(provider.savedListeners);
    // A moved-from list has no guaranteed content, so it is emptied explicitly.
    provider.savedListeners.clear();
    // An exception that leaves a destructor ends the program, so a failed write is logged here,
    // and the waiting listeners are dropped without a call.
    try {
        provider.saveSystem().SaveAllFiles(provider.newGameData);
    } catch (const std::exception& e) {
        QelDebug::LogError(std::string("Save Fails : ") + e.what());
        return;
    }
    for (auto& listener : listeners)
        listener();
}

void DataProvider::ResetDataGame(GameDataEnum part) {
    saveSystem().ResetGameData(newGameData, part);
}

void DataProvider::DeleteSave() {
    saveSystem().DeleteSave();
}

// Does not change the numbers itself but passes the current ones to the listeners, so it belongs
// after both the world and the cuisine are set.
void DataProvider::WorldCuisineChanged() {
    Log("=========== WorldCuisineChanged.....worldNumber = " + ToText(worldNumber()) +
        "\tcuisineNumber = " + ToText(cuisineNumber()));
    _worldChanged(worldNumber(), cuisineNumber());
}

void DataProvider::Log(std::string_view text) {
    player_state_log::Log(text);
}
void DataProvider::LogError(std::string_view text) {
    player_state_log::Error(text);
}
void DataProvider::LogWarning(std::string_view text) {
    player_state_log::Warning(text);
}
void DataProvider::FireEvent(std::string_view name, std::string_view info) {
    // The log line comes first, so the event is on record there even if sending it fails.
    player_state_log::Log(std::string(name) + " : " + std::string(info));
    QelTechEvents::FireEvent(std::string(name), std::string(info));
}
// This and the two methods below only pass through to EventManager; the facade adds no check and
// no save of its own.
std::string DataProvider::GetProgressionString() {
    return EventManager::GetProgressionString();
}
void DataProvider::SetProgressionString(const std::string& text) {
    EventManager::SetProgressionString(text);
}
void DataProvider::ResetPlayerProgression() {
    EventManager::ResetPlayerProgression();
}
