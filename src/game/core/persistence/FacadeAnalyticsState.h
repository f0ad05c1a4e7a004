#pragma once
#include "game/analytics/AnalyticsGameState.h"

/// The player state that analytics reads, answered by the facade. A read whose owner is not there at the moment (the
/// screen flow, a loaded level) fails, which drops the event being built; what belongs to a feature the game does not
/// have yet answers as for a player who has not unlocked it, or is left out of the event. Needs the facade at each
/// call.
class FacadeAnalyticsState : public AnalyticsGameState {
public:
    int LevelNumber() const override;
    int CuisineNumber() const override;
    int WorldNumber() const override;
    int LastEnteredLevelNumber() const override;
    void LastPlayed(int& world, int& cuisine, int& level) const override;
    std::string CurrentLevelId() const override;
    std::string CurrentCuisineId() const override;
    int SessionNumber() const override;
    std::string CurrentScreenName() const override;

    std::int64_t Coins() const override;
    std::int64_t Coins(int world) const override;
    std::int64_t Gems() const override;
    std::int64_t BankNotes() const override;
    std::int64_t TotalEarnedCoins(int world) const override;
    std::int64_t TotalSpentCoins(int world) const override;
    int IapCount() const override;
    int AdCount() const override;
    int PowerUpCount(POWERUP powerUp) const override;
    int BoosterCount(BOOSTER booster) const override;

    POWERUP PowerUpEntryType(int index) const override;
    BOOSTER BoosterEntryType(int index) const override;
    std::string PowerUpAnalyticsName(POWERUP powerUp) const override;
    std::string PowerUpDisplayName(POWERUP powerUp) const override;
    std::string BoosterAnalyticsName(BOOSTER booster) const override;

    int FameLevel(int world, int cuisine) const override;
    int Fame() const override;
    int HappyCustomers(int world, int cuisine) const override;
    int InSavePrefInt(const std::string& key) const override;
    void SetInSavePrefInt(const std::string& key, int value) override;

    int LevelTime() const override;
    int LevelTimeUsed() const override;
    std::string LevelGoalsText() const override;
    std::vector<POWERUP> EquippedPowerUps() const override;
    bool StreakUnlocked() const override;
    std::optional<int> StreakNextCount() const override;
    std::optional<std::string> StreakCurrentAbility() const override;
    std::optional<std::string> StreakNextAbility() const override;

    int CompletedAchievements() const override;
    std::optional<int> AvailableAchievements() const override;
    int CompletedDailyChallenges() const override;
    int FailedDailyChallenges() const override;
    bool IsCheatEnabled() const override;

    int LevelTimeLeft() const override;
    int MainGoalAttempts() const override;
    bool IsInsideLiveEvent() const override;
    std::vector<bool> UpgradeFlags() const override;
};
