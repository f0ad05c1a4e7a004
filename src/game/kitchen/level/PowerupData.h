#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "game/core/persistence/records/PowerUpData.h"
#include "game/kitchen/powerups/PowerupClass.h"

#include <cstdint>
#include <optional>
#include <string>

/// The built-in catalog: pre-level power-ups and in-level boosters.
class PowerupData {
public:
    /// The last entry of that kind, or none.
    std::optional<PowerupClass> GetPowerup(POWERUP type) const;
    std::optional<PowerupClass> GetInGamePowerup(BOOSTER booster) const;
    /// The visible kinds in order; an unknown name throws FormatError.
    List<POWERUP> PowerupVis() const;

    /// Reads the catalog from its JSON text (the shipped "config/powerups.json").
    static PowerupData FromJson(std::string_view text);

    List<PowerupClass> powerups;
    List<PowerupClass> inGamepowerUps;
    List<int> powerupUnlockAt;
    List<std::string> powerupUnlockwithId;
    List<std::string> powerUpVisibility;

    RECORD(PowerupData, powerups, inGamepowerUps, powerupUnlockAt, powerupUnlockwithId, powerUpVisibility)
};

/// The numbers of the active power-ups that stations and customers apply. `active` is the level's
/// `currentPowerUpList`.
struct PowerupEffects {
    /// A process time after the cooking boost and instant cooking.
    static float ProcessTime(float stationTime, float tutorialMultiplier, const PowerupData& catalog,
                             const List<POWERUP>& active, bool isProcessStation);
    /// B: added to a customer's tip multiplier.
    static int TipBonus(const PowerupData& catalog, const List<POWERUP>& active);
    /// D: the coin factor of a served item, at least 1.
    static int CoinDoubler(const PowerupData& catalog, const List<POWERUP>& active);
    /// Coins of one served item: CeilToInt((T × v + v + L) × D).
    static int ServedItemCoins(float tipMultiplier, int value, int levelTip, int coinDoubler);
    /// The chef's speed multiplier, 1 without super shoes.
    static float ChefSpeed(const PowerupData& catalog, const List<POWERUP>& active);
};
