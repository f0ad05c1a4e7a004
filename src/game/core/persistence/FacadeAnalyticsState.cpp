/*
 * Answers analytics' questions about the player by looking each value up at the moment of the
 * call; the class keeps no state of its own. Most answers come through the player-state facade,
 * while level, streak, achievement and screen values come from their own managers, which may be
 * absent. An absent manager leads to an exception, an empty optional or a neutral value such as 0,
 * depending on the question. The level methods share two helpers that find the rules and the
 * loaded level row or throw.
 */
#include "game/core/persistence/FacadeAnalyticsState.h"

#include "game/devtools/cheats/CheatOverlayHooks.h"

#include "game/ui/framework/screenflow/VxScreenFlow.h"

#include "base/Text.h"

#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/events/EventManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelData.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/meta/achievements/ACSaveData.h"
#include "game/meta/achievements/AchievementSystemManager.h"
#include "game/meta/achievements/UpgradeStateFlags.h"
#include "game/meta/challenges/DCSaveData.h"
#include "game/meta/streak/ChefStreakManager.h"
#include "game/ui/framework/links/GameLink.h"

namespace {

DataProvider& Facade() {
    return *DataProvider::instance;
}

// Being noreturn, it lets callers dereference right after their null check. The argument starts
// the message, as in "The loaded level is not available yet".
[[noreturn]] void NotAvailable(const char* what) {
    throw InvalidOperationError(std::string(what) + " is not available yet");
}

const GameRemoteData::RPowerUpFillData& PowerUps() {
    return Facade().remoteDataHandler->GetPowerUpData()->powerUpDataJson;
}

// The loop does not stop at the first hit, so the last entry of a type wins: with matches at
// positions 1 and 4, the one at 4 is returned. The pointer refers into the list and is null when
// nothing matches.
const PowerupClass* FindPowerUp(const List<PowerupClass>& list, POWERUP type) {
    const PowerupClass* found = nullptr;
    for (const auto& entry : list)
        if (entry.powerupType == type) found = &entry;
    return found;
}

} // namespace

int FacadeAnalyticsState::LevelNumber() const {
    return Facade().levelNumber();
}
int FacadeAnalyticsState::CuisineNumber() const {
    return Facade().cuisineNumber();
}
int FacadeAnalyticsState::WorldNumber() const {
    return Facade().worldNumber();
}
int FacadeAnalyticsState::LastEnteredLevelNumber() const {
    return Facade().lastEnteredLevelNumber();
}
void FacadeAnalyticsState::LastPlayed(int& world, int& cuisine, int& level) const {
    const auto& last = Facade().progressionHandler->GetLastPlayedData();
    world = last.world;
    cuisine = last.cuisine;
    level = last.level;
}
std::string FacadeAnalyticsState::CurrentLevelId() const {
    return Facade().GetCurrentLevelID();
}
std::string FacadeAnalyticsState::CurrentCuisineId() const {
    return Facade().GetCurrentCuisineID();
}
int FacadeAnalyticsState::SessionNumber() const {
    return DataProvider::GetSessionNumber();
}
std::string FacadeAnalyticsState::CurrentScreenName() const {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow;
    if (!flow) NotAvailable("The current screen");
    auto current = flow->currentScreen();
    // A missing flow throws above, but a flow that shows no screen is a valid state and gives an
    // empty name.
    return current ? current->screenName : std::string();
}

std::int64_t FacadeAnalyticsState::Coins() const {
    return Facade().GetCurrency();
}
std::int64_t FacadeAnalyticsState::Coins(int world) const {
    return Facade().GetCurrency(world);
}
std::int64_t FacadeAnalyticsState::Gems() const {
    return Facade().economy->GetGems();
}
std::int64_t FacadeAnalyticsState::BankNotes() const {
    return Facade().economy->GetWorldBankNotes();
}
// Reads the lifetime counter that EconomyHandler::AddCurrency feeds on gains, so spending does not
// lower it.
std::int64_t FacadeAnalyticsState::TotalEarnedCoins(int world) const {
    return Facade().economy->GetTotalEarnedCurreny(world);
}
std::int64_t FacadeAnalyticsState::TotalSpentCoins(int world) const {
    return Facade().economy->GetTotalSpentCurrency(world);
}
int FacadeAnalyticsState::IapCount() const {
    return Facade().GetIAPCount();
}
int FacadeAnalyticsState::AdCount() const {
    return Facade().GetADCount();
}
int FacadeAnalyticsState::PowerUpCount(POWERUP powerUp) const {
    return Facade().progressionHandler->GetPowerUpCount(powerUp);
}
int FacadeAnalyticsState::BoosterCount(BOOSTER booster) const {
    return Facade().progressionHandler->GetInGamePowerUpCount(booster);
}

// index is a position in the remote power-up list, not a POWERUP value, and the caller must keep
// it within that list.
POWERUP FacadeAnalyticsState::PowerUpEntryType(int index) const {
    return PowerUps().powerups[index].powerupType;
}
BOOSTER FacadeAnalyticsState::BoosterEntryType(int index) const {
    return PowerUps().inGamepowerups[index].ingamePowerUpType;
}
std::string FacadeAnalyticsState::PowerUpAnalyticsName(POWERUP powerUp) const {
    const auto* entry = FindPowerUp(PowerUps().powerups, powerUp);
    return entry ? entry->AnalyticsName : std::string();
}
std::string FacadeAnalyticsState::PowerUpDisplayName(POWERUP powerUp) const {
    const auto* entry = FindPowerUp(PowerUps().powerups, powerUp);
    return entry ? entry->powerupName : std::string();
}
std::string FacadeAnalyticsState::BoosterAnalyticsName(BOOSTER booster) const {
    // As with power-ups, a later entry of the same type overrides an earlier one, and an unknown
    // booster leaves the name empty.
    std::string name;
    for (const auto& entry : PowerUps().inGamepowerups)
        if (entry.ingamePowerUpType == booster) name = entry.AnalyticsName;
    return name;
}

int FacadeAnalyticsState::FameLevel(int world, int cuisine) const {
    return Facade().GetFameLevel(world, cuisine);
}
int FacadeAnalyticsState::Fame() const {
    return Facade().GetFame();
}
int FacadeAnalyticsState::HappyCustomers(int world, int cuisine) const {
    return Facade().GetHappyCustomer(world, cuisine);
}
int FacadeAnalyticsState::InSavePrefInt(const std::string& key) const {
    return Facade().GetPlayer_PrefNew(key);
}
// Const because the object itself has no fields to change; the write goes through the facade.
void FacadeAnalyticsState::SetInSavePrefInt(const std::string& key, int value) {
    Facade().SetPlayer_PrefNew(key, value);
}

static const LevelDataHandler& Rules() {
    auto manager = GameManager::instance.TryGet();
    // Either link of the chain can be missing, the manager or its rules, and both cases end in the
    // same exception.
    auto rules = manager ? manager->levelDataHandler.TryGet() : nullptr;
    if (!rules) NotAvailable("The level rules");
    return *rules;
}

static const LevelData& LoadedLevel() {
    // Rules() has already thrown if there are no rules, so this message means that the rules exist
    // but no level row is loaded.
    auto row = Rules().currentLoadedLevel;
    if (!row) NotAvailable("The loaded level");
    return *row;
}

int FacadeAnalyticsState::LevelTime() const {
    // The cast drops any fraction, so 45.9 would be reported as 45.
    return static_cast<int>(LoadedLevel().levelTime);
}
int FacadeAnalyticsState::LevelTimeUsed() const {
    // Needs only the rules, so unlike LevelTime it does not fail for want of a loaded level row.
    return Rules().GetGameTimeCount();
}
std::string FacadeAnalyticsState::LevelGoalsText() const {
    // The goals that are set, each as its kind and target: "COINS:40,TRASH:2".
    const auto& row = LoadedLevel();
    // The main goal is written without an NA test, so the text always starts with it. The other
    // two are tested separately and bring their own comma: with COINS 40, no second goal and TRASH
    // 2 as the third, the result is "COINS:40,TRASH:2".
    std::string text = EnumName(row.goalType) + ":" + ToText(static_cast<int>(row.goalTarget));
    if (row.subTarget != GOALTYPE::NA)
        text += "," + EnumName(row.subTarget) + ":" + ToText(static_cast<int>(row.subTargetGoal));
    if (row.tertiaryTarget != GOALTYPE::NA)
        text += "," + EnumName(row.tertiaryTarget) + ":" + ToText(static_cast<int>(row.tertiaryTargetGoal));
    return text;
}
std::vector<POWERUP> FacadeAnalyticsState::EquippedPowerUps() const {
    auto manager = GameManager::instance.TryGet();
    if (!manager) return {};
    // Copies the list, so the caller's vector does not follow later changes to the manager's.
    // Without a manager the result is empty, the same as when nothing is equipped.
    return std::vector<POWERUP>(manager->currentPowerUpList.begin(), manager->currentPowerUpList.end());
}
int FacadeAnalyticsState::LevelTimeLeft() const {
    return static_cast<int>(Rules().currentCountingTime);
}
int FacadeAnalyticsState::MainGoalAttempts() const {
    auto manager = GameManager::instance.TryGet();
    return manager ? manager->GetMainGoalAttempts() : 0;
}

// The chef streak's state and abilities; without the streak's manager nobody has it unlocked.
bool FacadeAnalyticsState::StreakUnlocked() const {
    auto streak = ChefStreakManager::_instance.TryGet();
    return streak && streak->IsEventUnlockedByAllConditions();
}
std::optional<int> FacadeAnalyticsState::StreakNextCount() const {
    auto streak = ChefStreakManager::_instance.TryGet();
    // An empty optional keeps "no streak manager" apart from a real count, which a plain 0 could
    // not do.
    if (!streak) return std::nullopt;
    return streak->IncrementalStreakCount();
}
std::optional<std::string> FacadeAnalyticsState::StreakCurrentAbility() const {
    auto streak = ChefStreakManager::_instance.TryGet();
    if (!streak) return std::nullopt;
    return streak->CurrentAbility();
}
std::optional<std::string> FacadeAnalyticsState::StreakNextAbility() const {
    auto streak = ChefStreakManager::_instance.TryGet();
    if (!streak) return std::nullopt;
    return streak->IncrementalCurrentAbility();
}

int FacadeAnalyticsState::CompletedAchievements() const {
    return Facade().acSaveDataHandler->GetACVarSaveData()->totalCompleted;
}
std::optional<int> FacadeAnalyticsState::AvailableAchievements() const {
    auto manager = AchievementSystem::AchievementSystemManager::instance.TryGet();
    // Empty rather than 0, so a missing manager is not mistaken for a player with no achievements
    // available.
    if (!manager) return std::nullopt;
    return manager->AnalyticsAvailableAchievementCount;
}
int FacadeAnalyticsState::CompletedDailyChallenges() const {
    return Facade().dcSaveDataHandler->data->totalCompleted;
}
int FacadeAnalyticsState::FailedDailyChallenges() const {
    return Facade().dcSaveDataHandler->data->totalFailed;
}
bool FacadeAnalyticsState::IsCheatEnabled() const {
    // Tests whether the cheat overlay exists, not whether a cheat was used.
    return CheatOverlayHooks::OverlayExists();
}

bool FacadeAnalyticsState::IsInsideLiveEvent() const {
    // The same test by which EconomyHandler::AddLife chooses between event lives and main lives.
    return EventManager::IsInsideEvent();
}
std::vector<bool> FacadeAnalyticsState::UpgradeFlags() const {
    auto link = GameLink::instance.TryGet();
    // The flags object takes the link by reference, so it has to exist before the flags can be
    // built.
    if (!link) NotAvailable("The game link");
    AchievementSystem::UpgradeStateFlags flags(Facade(), *link);
    // Callers get bare booleans and can tell them apart only by position: first upgrade, all
    // kitchen, all interior, all decor, all upgrades, any interior. Adding or moving an entry
    // changes the meaning of those after it.
    return {flags.IsFirstUpgrade(),         flags.IsAllKitchenUpgraded(), flags.IsAllInteriorUpgraded(),
            flags.IsAllDecorItemUpgraded(), flags.IsAllUpgraded(),        flags.IsAnyInteriorUpgraded()};
}
