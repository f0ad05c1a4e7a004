#pragma once
#include "game/core/persistence/records/PowerUpData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The player and level state that analytics and gameplay events read at the moment they are built. The player-state
/// facade implements it and installs itself at start; until then every read fails, which drops the event being built
/// (an event is never sent with a made-up value).
///
/// Numbers of levels, cuisines and worlds are the 0-based indices of the current progression.
class AnalyticsGameState {
public:
    virtual ~AnalyticsGameState() = default;

    /// The installed state; NullReferenceError when none is installed.
    static AnalyticsGameState& Current();
    static bool IsInstalled();
    /// Installs the state (empty to remove it). Kept until replaced.
    static void Install(std::shared_ptr<AnalyticsGameState> state);

    virtual int LevelNumber() const = 0;
    virtual int CuisineNumber() const = 0;
    virtual int WorldNumber() const = 0;
    virtual int LastEnteredLevelNumber() const = 0;
    /// The level, cuisine and world numbers last played.
    virtual void LastPlayed(int& world, int& cuisine, int& level) const = 0;
    /// Such as "W01_C01_L003".
    virtual std::string CurrentLevelId() const = 0;
    /// Such as "W01_C02".
    virtual std::string CurrentCuisineId() const = 0;
    virtual int SessionNumber() const = 0;
    /// The name of the screen now shown, such as "Restaurant".
    virtual std::string CurrentScreenName() const = 0;

    /// Coins of the current world.
    virtual std::int64_t Coins() const = 0;
    /// Coins of a world.
    virtual std::int64_t Coins(int world) const = 0;
    virtual std::int64_t Gems() const = 0;
    virtual std::int64_t BankNotes() const = 0;
    virtual std::int64_t TotalEarnedCoins(int world) const = 0;
    virtual std::int64_t TotalSpentCoins(int world) const = 0;
    virtual int IapCount() const = 0;
    virtual int AdCount() const = 0;
    /// Owned count of a pre-level power-up or an in-level booster.
    virtual int PowerUpCount(POWERUP powerUp) const = 0;
    virtual int BoosterCount(BOOSTER booster) const = 0;

    /// The shared power-up data: the kind of entry index of the pre-level power-up list and of the in-level
    /// booster list (IndexError outside a list), and a kind's analytics and display names (empty when the list has
    /// no such entry or it has no such name).
    virtual POWERUP PowerUpEntryType(int index) const = 0;
    virtual BOOSTER BoosterEntryType(int index) const = 0;
    virtual std::string PowerUpAnalyticsName(POWERUP powerUp) const = 0;
    virtual std::string PowerUpDisplayName(POWERUP powerUp) const = 0;
    virtual std::string BoosterAnalyticsName(BOOSTER booster) const = 0;

    virtual int FameLevel(int world, int cuisine) const = 0;
    virtual int Fame() const = 0;
    virtual int HappyCustomers(int world, int cuisine) const = 0;

    /// The in-save preference store's integer; -1 when missing.
    virtual int InSavePrefInt(const std::string& key) const = 0;
    virtual void SetInSavePrefInt(const std::string& key, int value) = 0;

    /// Level play: the level's time limit and the time used so far, in whole seconds.
    virtual int LevelTime() const = 0;
    virtual int LevelTimeUsed() const = 0;
    /// The loaded level's goals in a short text form (for "target_customer").
    virtual std::string LevelGoalsText() const = 0;
    /// The power-ups equipped for this level, in order.
    virtual std::vector<POWERUP> EquippedPowerUps() const = 0;

    /// Chef streak: whether the streak runs for the latest level, the count the next win would reach, the
    /// ability names of the saved count and of the next win. An empty answer is one the game cannot give yet; the
    /// events leave that parameter out.
    virtual bool StreakUnlocked() const = 0;
    virtual std::optional<int> StreakNextCount() const = 0;
    virtual std::optional<std::string> StreakCurrentAbility() const = 0;
    virtual std::optional<std::string> StreakNextAbility() const = 0;

    virtual int CompletedAchievements() const = 0;
    virtual std::optional<int> AvailableAchievements() const = 0;
    virtual int CompletedDailyChallenges() const = 0;
    virtual int FailedDailyChallenges() const = 0;
    virtual bool IsCheatEnabled() const = 0;

    /// Gameplay events: seconds left on the level timer, failed main-goal attempts on the level, whether a live
    /// event is entered, and the achievement system's upgrade answers in the order IsFirstUpgrade (current
    /// cuisine), IsAllKitchenUpgraded, IsAllInteriorUpgraded, IsAllDecorItemUpgraded, IsAllUpgraded,
    /// IsAnyInteriorUpgraded.
    virtual int LevelTimeLeft() const = 0;
    virtual int MainGoalAttempts() const = 0;
    virtual bool IsInsideLiveEvent() const = 0;
    virtual std::vector<bool> UpgradeFlags() const = 0;
};
