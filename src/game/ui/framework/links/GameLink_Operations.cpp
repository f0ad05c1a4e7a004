// The game link's forwarding operations: each is one call into the service that owns the data or the flow.
#include "game/avatar/AssetBundleDataHandler.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/meta/dailylogin/DailyLoginController.h"
#include "game/ui/framework/links/GameLink.h"

#include "base/Errors.h"
#include "base/Json.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/GameData.h"
#include "game/core/persistence/GamePrefHandler.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/remote/spritedirs/SpriteDirectory.h"
#include "game/events/EventManager.h"
#include "game/kitchen/customers/CharacterHandler.h"
#include "game/kitchen/customers/ComboBarHandler.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/customers/CustomerHandler.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/powerups/PowerupCatalog.h"
#include "game/kitchen/stations/StationSave.h"
#include "game/meta/story/StoryData.h"
#include "game/upgrades/screen/ShowUpgradeScreen.h"
#include "game/upgrades/screenskip/ScreenSkipRules.h"
#include "platform/files/FileStore.h"

#include <algorithm>

REGISTER(GameLinkBase)

namespace {

// Dereferences the instance without a test, so a forwarding call made before the data provider
// exists is undefined behaviour. Operations that may run that early, such as GetLifeData and
// GetDailyLoginController, look the provider up themselves and test it first.
DataProvider& Provider() {
    return *DataProvider::instance;
}
EconomyHandler& Economy() {
    return *DataProvider::instance->economy;
}
ProgressionHandler& Progression() {
    return *DataProvider::instance->progressionHandler;
}
// A reference into the live game data, not a copy: the setters below write straight into the
// record that the getters read. They do not start a save, so a caller that wants the change stored
// calls SaveGame as well.
NarrativeData& Narrative() {
    return *DataProvider::instance->GetEntireameData().narrativeData;
}
// Empty when there is no game manager or when it holds no level handler, so callers need a single
// test for both cases.
Ref<LevelDataHandler> LevelHandler() {
    auto game = GameManager::instance;
    return game ? game->levelDataHandler : Ref<LevelDataHandler>();
}
/// The loaded level; an empty record while no kitchen runs.
Shared<LevelData> LoadedLevel() {
    // The fallback record is new on each call. It lets the level getters below read a field
    // without a null test and report that field's default. A value written into it would be lost,
    // so use it for reading.
    auto handler = LevelHandler();
    auto level = handler ? handler->GetLoadedLevel("GetLoadedLevel") : Shared<LevelData>();
    return level ? level : MakeShared<LevelData>();
}
// Cuts toward zero instead of rounding: a level time of 59.9 becomes 59, and -0.5 becomes 0.
int Truncated(float value) {
    return static_cast<int>(value);
}
/// An authored directory of the build's content; empty (and logged) when it is missing or does not read.
template <class T>
void ReadDirectory(T& into, const char* path) {
    // The throw sends a missing file down the same path as text that fails to parse: Try catches
    // both under the path's name, and the caller goes on with the object it passed in.
    Try(path, [&] {
        auto text = GameServices::Content().Read(path);
        if (!text) throw InvalidOperationError(std::string("The sprite directory is missing: ") + path);
        FromJsonOverlay(into, *text);
    });
}

} // namespace

// ---- Economy, lives and fame ----

int GameLink::GetGem() {
    return Economy().GetGems();
}
void GameLink::AddGem(int value) {
    Economy().AddGems(value);
}
int GameLink::GetCoin() {
    return Provider().GetCurrency();
}
int GameLink::GetCoin(int worldNo) {
    return Provider().GetCurrency(worldNo);
}
// Credits the world the player is in at the moment of the call. Use the overload with a world
// index when the reward belongs to another world.
void GameLink::AddCoin(int value) {
    Economy().AddCurrency(Provider().worldNumber(), value);
}
void GameLink::AddCoin(int worldIndex, int value) {
    Economy().AddCurrency(worldIndex, value);
}
int GameLink::GetBankNotes() {
    return Economy().GetWorldBankNotes();
}
void GameLink::AddBankNotes(int value) {
    Economy().AddBankNotes(value);
}
int GameLink::GetLife(const std::string& eventLifeString) {
    return eventLifeString.empty() ? Economy().GetLife() : Economy().GetEventLife(eventLifeString);
}
void GameLink::AddLife(int value) {
    Economy().AddLife(value, EventManager::CurrentEvent);
}
void GameLink::AddEventLives(int value) {
    Economy().AddLife(value, EventManager::CurrentEvent);
}
// Uses TryGet because this may be asked before the data provider is up. Inside an event, a missing
// entry for the id gives nothing and does not fall back to the main rules, so callers must handle
// an empty result. Outside an event the id is ignored.
std::optional<GameRemoteData::RLifeData> GameLink::GetLifeData(const std::string& eventID) {
    auto facade = DataProvider::instance.TryGet();
    if (!facade || !facade->remoteDataHandler) return std::nullopt;
    if (EventManager::IsInsideEvent()) {
        if (auto entry = facade->remoteDataHandler->GetEventLifeData(eventID)) return entry->eventlifeData;
        return std::nullopt;
    }
    auto rules = facade->remoteDataHandler->GetLifeData();
    return rules ? std::optional(*rules) : std::nullopt;
}
const Pantrova::EventSystem::EventSchedule* GameLink::GetCurrentLiveEvent() {
    return EventManager::FirstActiveSchedule();
}
int GameLink::GetGenericCurrency(const std::string& id) {
    return Provider().GetGenericCurrency(id);
}
void GameLink::AddGenericCurrency(const std::string& id, int value) {
    Economy().AddGenericCurrency(id, value);
}
// Builds the stored id from the bare one: "token" with world 3 is credited as "token_W3", while
// world 0 or a negative number credits "token". Reading the amount back through GetGenericCurrency
// needs the full id, because that call adds no suffix.
void GameLink::AddNewCurrency(const std::string& currencyId, int value, int worldId) {
    Economy().AddGenericCurrency(worldId > 0 ? currencyId + "_W" + std::to_string(worldId) : currencyId, value);
}
int GameLink::GetFame() {
    return Economy().GetFame(Provider().cuisineNumber());
}
int GameLink::GetFame(int cuisineID) {
    return Economy().GetFame(cuisineID);
}
int GameLink::GetFame(int world, int cuisine) {
    return Economy().GetFame(world, cuisine);
}
// The gain is queued before the economy handler runs, so code reached from its AddFame already
// finds the value in the list. Queuing does not depend on shouldUpdateFameUI, which is passed on
// to the economy handler alone. The decor flag has no effect here.
void GameLink::AddFame(int value, bool, bool shouldUpdateFameUI) {
    Provider().increaseFameToValue.push_back(value);
    Economy().AddFame(Provider().worldNumber(), Provider().cuisineNumber(), value, shouldUpdateFameUI);
}
int GameLink::GetFameLevel(int cuisine) {
    return Provider().GetFameLevel(cuisine);
}
int GameLink::GetMaxFameLevel(int cuisine) {
    return Provider().GetTotalFamesInCuisine(cuisine);
}
int GameLink::GetRequiredFame(int cuisine) {
    return Provider().GetFameRequiredForNextLevel(cuisine);
}
int GameLink::GetCuisinePatience() {
    return Provider().GetCuisinePatience();
}
int GameLink::GetCuisineHappyCustomer() {
    return Provider().GetHappyCustomer();
}
float GameLink::GetCoinMultiplierOnLevelCompleted() {
    return Provider().GetCoinMultiplierOnLevelCompleted();
}
int GameLink::GetNumberOfLivesToAdd() {
    return Provider().GetNumberOfLivesToAdd();
}

// ---- Progression, ids and player records ----

int GameLink::GetLevel() {
    return Provider().levelNumber();
}
int GameLink::GetWorldNumber() {
    return Provider().worldNumber();
}
int GameLink::GetCuisineNumber() {
    return Provider().cuisineNumber();
}
int GameLink::GetCompletedLevelsCount(int cuisineNumber) {
    return Provider().GetCompletedLevelsCount(cuisineNumber);
}
int GameLink::GetMaxLevelsCount(int cuisineNumber) {
    return Provider().GetMaxLevelsCount(cuisineNumber);
}
std::string GameLink::GetCurrentLevelID() {
    return Provider().GetCurrentLevelID();
}
std::string GameLink::GetCurrentCuisineID() {
    return Provider().GetCurrentCuisineID();
}
std::string GameLink::GetCurrentWorldID() {
    return Provider().GetCurrentWorldID();
}
void GameLink::ConvertLevelIDToNumber(const std::string& levelID, int& world, int& cuisine, int& level) {
    Provider().ConvertLevelIDToNumber(levelID, world, cuisine, level);
}
// Null before the data provider exists, so callers must test it. The pointer refers to the
// provider's own controller and must not be deleted or kept beyond the provider.
DailyLoginReward::DailyLoginController* GameLink::GetDailyLoginController() {
    auto provider = DataProvider::instance.TryGet();
    return provider ? &provider->DailyLoginController() : nullptr;
}

bool GameLink::CheckUnlockWithLevelID(const std::string& levelID) {
    return Provider().CheckUnlockWithLevelID(levelID);
}
bool GameLink::CheckFameLevelID(const std::string& levelID) {
    return Provider().CheckFameLevelID(levelID);
}
bool GameLink::ResturantCheckIsEndlessLevel() {
    return Provider().IsEndlessLevel();
}
// The -1 written here answers for a missing preference handler. When there is one, the result is
// whatever its GetInt gives for the key, including for a key that was not saved.
int GameLink::GetOnBoardPlayed() {
    return Provider().prefHandler ? Provider().prefHandler->GetInt("pc_onboardState") : -1;
}
// Works in two steps: the preference holds the name of the chosen item, and the asset bundle
// handler turns that name into the background's content key. An empty name is returned at once, so
// the handler is not asked about an item that was not chosen.
std::string GameLink::GetAvatarBackgroundData() {
    std::string name = Provider().prefHandler ? Provider().prefHandler->GetString("pc_avatarBGData") : std::string();
    return name.empty() ? name : Customization::AssetBundleDataHandler::GetAvatarBackgroundOfItem(name);
}
Shared<PlayerData> GameLink::GetPlayerData() {
    return Provider().GetPlayerData();
}
void GameLink::SaveGame(GameDataEnum type) {
    Provider().SaveGameAsync(type);
}

// ---- Upgrades, inventory, decor and power-ups ----

void GameLink::AddUpgrade(const std::string& stationName, Stations station, int stationLevel, int foodLevel) {
    Progression().AddUpgrade(stationName, station, stationLevel, foodLevel);
}
// The station increment alone decides which level is read, and the test is for exactly 1.
// Increments (1, 0) give the station level and (0, 1) the food level; (2, 0) would also give the
// food level. The food increment is accepted but not looked at.
int GameLink::GetStationLevel(const std::string& itemID, int stationLevelIncrement, int) {
    return SavedStationLevel(itemID, stationLevelIncrement == 1);
}
// Follows the same increment rule, but reads the save of the given world and cuisine.
int GameLink::GetStationLevel(const std::string& itemID, int stationLevelIncrement, int, int worldID, int cuisineID) {
    return SavedStationLevel(itemID, stationLevelIncrement == 1, worldID, cuisineID);
}
bool GameLink::GetInteriorData(const std::string& itemID, INVENTORYTYPE inventoryType) {
    return Progression().GetInteriorData(itemID, inventoryType);
}
bool GameLink::GetInteriorData(const std::string& itemID, INVENTORYTYPE inventoryType, int worldID, int cuisineID) {
    return Progression().GetInteriorData(itemID, inventoryType, worldID, cuisineID);
}
void GameLink::AddInteriorData(const std::string& itemID, INVENTORYTYPE inventoryType) {
    Progression().AddInteriorData(itemID, inventoryType);
}
int GameLink::GetDecorData(const std::string& itemID, INVENTORYTYPE inventoryType) {
    return Progression().GetDecorData(itemID, inventoryType);
}
int GameLink::GetDecorData(const std::string& itemID, INVENTORYTYPE inventoryType, int worldID, int cuisineID) {
    return Progression().GetDecorData(itemID, inventoryType, worldID, cuisineID);
}
void GameLink::AddDecorData(const std::string& itemID, INVENTORYTYPE inventoryType) {
    Progression().AddDecorData(itemID, inventoryType);
}
void GameLink::AddGlobalInventoryData(const std::string& itemID) {
    Progression().AddGlobalInventoryData(itemID);
}
int GameLink::GetGlobalInventoryData(const std::string& itemID, INVENTORYTYPE inventoryType) {
    return Progression().GetGlobalInventoryData(itemID, inventoryType);
}
void GameLink::CleanUpPosterCache() {
    Progression().ClearPosterCache();
}
void GameLink::AddPosterToDelCache(int id, const std::string& poster) {
    QelDebug::Log("Adding preview index to cache " + std::to_string(id) + ", " + poster);
    Progression().AddPreviewPosterInDeleteCache(id, poster);
}
int GameLink::GetPowerup(POWERUP powerup) {
    return Progression().GetPowerUpCount(powerup);
}
int GameLink::GetIngamePowerup(BOOSTER powerup) {
    return Progression().GetInGamePowerUpCount(powerup);
}
void GameLink::AddPowerup(POWERUP powerup, int powerupCnt) {
    Progression().AddPowerUp(powerup, powerupCnt);
}
void GameLink::AddInGamePowerup(BOOSTER powerup, int powerupCnt) {
    Progression().AddInGamePowerUp(powerup, powerupCnt);
}
std::optional<PowerupClass> GameLink::GetPowerupData(POWERUP powerup) {
    return PowerupCatalog::GetPowerupData(powerup);
}
std::optional<PowerupClass> GameLink::GetInGamePowerupData(BOOSTER powerup) {
    return PowerupCatalog::GetInGamePowerupData(powerup);
}
List<POWERUP> GameLink::PowerupVis() {
    return PowerupCatalog::PowerupVis();
}
// Replaces the one current power-up. It is a separate field from the list that SetPowerups fills,
// so setting one leaves the other as it was.
void GameLink::SetPowerup(POWERUP powerup) {
    if (auto game = GameManager::instance) game->currentPowerup = powerup;
}
// Keeps the list free of duplicates and in the order of choosing: adding A, B and then A again
// leaves A, B. The search is linear over the level's list.
void GameLink::SetPowerups(POWERUP powerup) {
    auto game = GameManager::instance;
    if (!game) return;
    auto& list = game->currentPowerUpList;
    if (std::find(list.begin(), list.end(), powerup) == list.end()) list.push_back(powerup);
}
// NA covers a missing level handler, so a screen can treat "no recommendation" and "no kitchen"
// alike.
POWERUP GameLink::GetLevelRecommendedPowerup() {
    auto handler = LevelHandler();
    return handler ? handler->GetRecommendedPowerUp() : POWERUP::NA;
}

// ---- Narrative counters ----

Shared<NarrativeData> GameLink::GetNarrativeData() {
    return Provider().GetEntireameData().narrativeData;
}
int GameLink::GetEpisodeNumber() {
    return Narrative().currentEpisodeNumber;
}
void GameLink::SetEpisodeNumber(int value) {
    QelDebug::Log("Epsiode number save : " + std::to_string(value));
    Narrative().currentEpisodeNumber = value;
}
int GameLink::GetConversationNumber() {
    return Narrative().currentConversationNumber;
}
void GameLink::SetConversationNumber(int value) {
    QelDebug::Log("Conversation number save : " + std::to_string(value));
    Narrative().currentConversationNumber = value;
}
int GameLink::GetStars() {
    return Narrative().currentStars;
}
void GameLink::SetStars(int value) {
    Narrative().currentStars = value;
}
// Accumulates in spite of its name: with 3 stars already given, a call with 2 leaves 5. Call
// ResetPreviousStar first to start a new count.
void GameLink::SetPreviousStar(int value) {
    Narrative().previouslyGivenStar += value;
}
int GameLink::GetPreviousStar() {
    return Narrative().previouslyGivenStar;
}
void GameLink::ResetPreviousStar() {
    Narrative().previouslyGivenStar = 0;
}
void GameLink::SetNarrativeStatus(bool state) {
    Narrative().isNarrativeStarted = state;
}
bool GameLink::GetNarrativeStatus() {
    return Narrative().isNarrativeStarted;
}
void GameLink::SetEpisodeNarrativeStatus(bool state) {
    Narrative().isEpisodeNarrativeStarted = state;
}
bool GameLink::GetEpisodeNarrativeStatus() {
    return Narrative().isEpisodeNarrativeStarted;
}
bool GameLink::IsEpisodeRewardClaimed(int episodeNumber) {
    const auto& rewards = Narrative().storedEpisodeRewards;
    return std::find(rewards.begin(), rewards.end(), episodeNumber) != rewards.end();
}
// The check keeps each episode number in the list once, so claiming episode 4 twice through this
// call stores a single 4. It records the claim and grants nothing itself.
void GameLink::AddEpisodeReward(int episodeNumber) {
    if (!IsEpisodeRewardClaimed(episodeNumber)) Narrative().storedEpisodeRewards.push_back(episodeNumber);
}

// ---- The loaded level ----

LevelGoalsData GameLink::GetLevelGoals() {
    auto handler = LevelHandler();
    return handler ? handler->GetLevelGoals() : LevelGoalsData{};
}
// Counts the customer entries in the level's data, not the guests still waiting in the kitchen.
int GameLink::GetInitialRemainingCustomers() {
    return static_cast<int>(LoadedLevel()->customerGroup.size());
}
int GameLink::GetInitialTimer() {
    return Truncated(LoadedLevel()->levelTime);
}
GOALTYPE GameLink::GetGoalType() {
    return LoadedLevel()->goalType;
}
int GameLink::GetGoalTarget() {
    return Truncated(LoadedLevel()->goalTarget);
}
GOALTYPE GameLink::GetSubGoalType() {
    return LoadedLevel()->subTarget;
}
int GameLink::GetSubGoalTarget() {
    return Truncated(LoadedLevel()->subTargetGoal);
}
LevelMode GameLink::GetLevelMode() {
    return LoadedLevel()->levelMode;
}
LEVEL_DIFFICULTY GameLink::GetLevelDifficulty() {
    return LoadedLevel()->difficulty;
}
// Copies the difficulty to the game manager because GetLevelDifficulty follows whichever level is
// loaded. Call it while the level in question is still the loaded one; later the copy would
// describe the next level, or the default record when none is loaded.
void GameLink::SetLastLoadedLevelDifficulty() {
    if (auto game = GameManager::instance) game->lastLoadedLevelDifficulty = GetLevelDifficulty();
}
// EASY is the answer when there is no game manager to remember a level.
LEVEL_DIFFICULTY GameLink::GetLastLoadedLevelDifficulty() {
    auto game = GameManager::instance;
    return game ? game->lastLoadedLevelDifficulty : LEVEL_DIFFICULTY::EASY;
}
LevelCompletedData GameLink::GetLevelCompletedData() {
    return Provider().GetLevelCompletedData();
}
LevelNotCompletedData GameLink::GetLevelNotCompletedData() {
    return Provider().GetLevelNotCompletedData();
}
GoalNotReachedData GameLink::GetGoalNotMetData() {
    return Provider().GetGoalNotReachData();
}
GameRemoteData::AttemptCount GameLink::GetGraceLevelContinueCost(int retryCount) {
    return Provider().GetLevelFailContinueCost(retryCount);
}
GameRemoteData::AttemptCount GameLink::GetSubGoalResetContinueCost(int retryCount) {
    return Provider().GetSubGoalFailContinueCost(retryCount);
}
bool GameLink::IsStartingGraceLevel() {
    auto handler = LevelHandler();
    return handler && handler->isLoadingGraceLevel;
}
bool GameLink::IsResetingSubGoal() {
    auto handler = LevelHandler();
    return handler && handler->isResetLoadingLevel;
}
bool GameLink::GetIsGameStart() {
    auto game = GameManager::instance;
    return game && game->isGameStart;
}

void GameLink::HideNPCCustomers() {
    if (auto game = GameManager::instance) game->HideNPCCustomers();
}
void GameLink::ShowNPCCustomers() {
    if (auto game = GameManager::instance) game->ShowNPCCustomers();
}
// Both instances are tested because the cuisine id comes through Provider(), which dereferences
// without a test. The upgrade timers are addressed by the cuisine that is current at the time of
// the call.
void GameLink::StartUpgradeTimers() {
    if (auto timers = TimerFramework::TimerManager::instance; timers && DataProvider::instance)
        timers->StartUpgradeTimers(GetCurrentCuisineID());
}
// The cuisine id is read now, not remembered from the start call. When the player changes cuisine,
// stop the timers before the change; afterwards this would address those of the new cuisine.
void GameLink::StopUpgradeTimers() {
    if (auto timers = TimerFramework::TimerManager::instance; timers && DataProvider::instance)
        timers->StopUpgradeTimers(GetCurrentCuisineID());
}

// The lambda runs on the first call, and later calls return the same object without reading the
// file again. A directory that failed to read therefore stays as it is until the program ends.
// Callers share one mutable object, so a change made through the reference is seen by the others.
SpriteReference::CommonSpriteDirectory& GameLink::GetCommonSpriteDirectory() {
    static SpriteReference::CommonSpriteDirectory common = [] {
        SpriteReference::CommonSpriteDirectory read;
        ReadDirectory(read, "config/CommonSpriteDirectory.json");
        // Stored as a function so that the world is looked up when the directory asks for it.
        // Saving the id here would tie the directory to the world the player was in on first use.
        // Without a data provider it answers "W01".
        read.currentWorldID = [] {
            auto provider = DataProvider::instance;
            return provider ? provider->GetCurrentWorldID() : std::string("W01");
        };
        return read;
    }();
    return common;
}

// Asking for the common directory while this one is being built means the common one is finished
// first. Statics are destroyed in reverse order, so it also outlives this one and the pointer kept
// here stays valid. The pointer is built from an empty owner plus an address: it tests as
// non-null, yet releasing it deletes nothing.
SpriteReference::SpriteDirectory& GameLink::GetSpriteDirectory() {
    static SpriteReference::SpriteDirectory level = [] {
        SpriteReference::SpriteDirectory read;
        ReadDirectory(read, "config/SpriteDirectory.json");
        // Shared without ownership: the common directory lives as long as the program.
        read.commonDirectory =
            Shared<SpriteReference::CommonSpriteDirectory>(std::shared_ptr<SpriteReference::CommonSpriteDirectory>(
                std::shared_ptr<void>(), &GetCommonSpriteDirectory()));
        return read;
    }();
    return level;
}

bool GameLink::IsBackBlockedByTutorial() {
    auto game = GameManager::instance;
    return game && game->ignoreBackForTutorial;
}

bool GameLink::CanPauseLevel() {
    auto game = GameManager::instance;
    return game && game->CanPauseGame;
}

// ---- Level flow ----

void GameLink::StartGame() {
    if (auto game = GameManager::instance) game->SetCameraToKitchen();
}
// Subscribers to the pause delegate hear of it first, then the game manager pauses, and the
// customers are stopped last. ResumeGame takes the same three steps in the same order, so a step
// added to one usually needs its partner in the other.
void GameLink::PauseGame() {
    auto game = GameManager::instance;
    if (!game) return;
    game->FireGamePausedDelegate();
    game->OnGamePaused();
    PauseCustomerMovement();
}
void GameLink::ResumeGame() {
    auto game = GameManager::instance;
    if (!game) return;
    game->FireGameResumedDelegate();
    game->OnGameResumed();
    StartCustomerMovement();
}
// The list holds tables, not customers. A slot may be empty and a table may have no one seated, so
// both are tested. The game itself is not paused, which lets a screen hold the customers alone;
// StartCustomerMovement undoes it.
void GameLink::PauseCustomerMovement() {
    auto game = GameManager::instance;
    if (!game || !game->customerHandler) return;
    for (const auto& table : game->customerHandler->customersList)
        if (table && table->customer) table->customer->PauseMovement();
}
void GameLink::StartCustomerMovement() {
    auto game = GameManager::instance;
    if (!game || !game->customerHandler) return;
    for (const auto& table : game->customerHandler->customersList)
        if (table && table->customer) table->customer->ResumeMovement();
}
void GameLink::LoadLevel() {
    if (auto game = GameManager::instance) game->LoadCuisine();
}
void GameLink::StartOrigionalLevel() {
    if (auto game = GameManager::instance) game->OnStartGameTriggered();
}
// The grace state is set before the resumed delegate fires, so its subscribers already find the
// game prepared for the extra play.
void GameLink::StartGraceLevel() {
    auto game = GameManager::instance;
    if (!game) return;
    game->SetGameForGraceLevel();
    game->FireGameResumedDelegate();
}
// The handler takes in the accepted reset before the game is announced as resumed. Without a level
// handler the resumed delegate still fires, so listeners that paused are released.
void GameLink::StartResetSubGoal() {
    auto game = GameManager::instance;
    if (!game) return;
    if (auto handler = LevelHandler()) handler->OnResetSubGoalAccepted();
    game->FireGameResumedDelegate();
}
void GameLink::ResetOldLevelValues() {
    if (auto handler = LevelHandler()) handler->ResetGraceValues();
}
// Clears the streak and nothing else. The kitchen is reset and started again by ReplayGame, which
// does not touch the streak itself.
void GameLink::ReplayConfirmed() {
    if (auto game = GameManager::instance) game->ResetStreak();
}
// Sets the fail type to NA before the NPC handler starts. Unlike ReplayConfirmed, it makes no call
// to reset the streak.
void GameLink::ReplayConfirmedFromPauseScreen() {
    auto game = GameManager::instance;
    if (!game) return;
    if (auto handler = LevelHandler()) handler->SetLooseData(GOALFAILTYPE::NA);
    game->StartNPCHandler();
}
// A win clears the retry count, while the streak is not reset here.
void GameLink::LevelWinConfirmed() {
    if (auto game = GameManager::instance) game->ResetRetryCount();
}
// The streak is reset last, so whatever the quit handling reads of it is still the value from
// before the quit.
void GameLink::TriggerLevelQuitConfirmed() {
    auto game = GameManager::instance;
    if (!game) return;
    game->OnLevelQuitConfirmed();
    game->ResetStreak();
}
void GameLink::ContinueAfterLevelCompleted() {
    if (auto game = GameManager::instance) game->ContinueAfterLevelCompleted();
}
// The kitchen must be reset before it starts, or the new run would begin with what the last one
// left behind. ReplayResetKitchen passes false to the same reset and does not start the game.
void GameLink::ReplayGame() {
    auto game = GameManager::instance;
    if (!game) return;
    game->ResetKitchen(true);
    game->StartGame();
}
void GameLink::ReplayResetKitchen() {
    if (auto game = GameManager::instance) game->ResetKitchen(false);
}
bool GameLink::CanSkipPowerUp() {
    return ScreenSkip::ScreenSkipRules::CanSkipPowerUp();
}
// The two cursors are static values of the story helper, one for the kitchen tab and one for the
// interior tab, so they are shared by the whole program and not tied to a world or cuisine.
int GameLink::GetRecommendationIndex(bool ifKitchen) {
    return ifKitchen ? StoryModule::Helper::kitchenRecommendationIndex
                     : StoryModule::Helper::interiorRecommendationIndex;
}
// The conditional yields the chosen variable itself, not its value, so the assignment lands in one
// cursor and leaves the other alone. The index is stored without a range check; the reader has to
// keep it within its list.
void GameLink::SetRecommendationIndex(bool ifKitchen, int newValue) {
    (ifKitchen ? StoryModule::Helper::kitchenRecommendationIndex : StoryModule::Helper::interiorRecommendationIndex) =
        newValue;
}
void GameLink::SkipPowerupScreen() {
    ScreenSkip::ScreenSkipData::SkipPowerupScreen();
}
ScreenSkip::UpgradeTab GameLink::CanForceShowUpgradeScreen() {
    return ScreenSkip::ScreenSkipRules::CanForceShowUpgradeScreen();
}
// Passing None means no tab is forced. Ask CanForceShowUpgradeScreen separately when a particular
// tab may be due after a level.
void GameLink::ShowUpgradeScreen(bool moveToResturantBeforeSwitch) {
    UI::ShowUpgradeScreen(ScreenSkip::UpgradeTab::None, moveToResturantBeforeSwitch);
}
// Lets the level's timer expire instead of declaring the loss directly. Like the other two cheats
// it goes through the level handler, so it has no effect without one.
void GameLink::CheatLevelFailed() {
    if (auto handler = LevelHandler()) handler->InstantExpireTimer();
}
void GameLink::CheatSubGoalFail() {
    if (auto handler = LevelHandler()) handler->InstantSubGoalExpire();
}
void GameLink::CheatForWin() {
    if (auto handler = LevelHandler()) handler->SetGoalMet();
}

// ---- Combo bar ----

void GameLink::OnComboBarFilled() {
    if (auto game = GameManager::instance; game && game->comboHandler) game->comboHandler->OnCustomerServed();
}
void GameLink::OnComboBarTriggered() {
    if (auto game = GameManager::instance; game && game->comboHandler) game->comboHandler->OnPowerUpTriggered();
}
// Passes on the index of the combo power-up to trigger, unchecked, where OnComboBarTriggered
// leaves the choice to the handler.
void GameLink::OnComboBarTriggeredNew(int index) {
    if (auto game = GameManager::instance; game && game->comboHandler) game->comboHandler->TriggerPowerUpNew(index);
}

// ---- Camera ----

void GameLink::SetCameraToKitchen() {
    if (auto game = GameManager::instance) game->SetCameraToKitchen();
}
void GameLink::SetCameraToResturant() {
    if (auto game = GameManager::instance) game->SetCameraToRestaurant();
}
