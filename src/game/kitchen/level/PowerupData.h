#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "game/core/persistence/records/PowerUpData.h"

#include <cstdint>
#include <optional>
#include <string>

enum class TOOLTIPCHARPOSITION : std::int32_t {
    RIGHT_TOP = 0,
    RIGHT_MIDDLE = 1,
    RIGHT_BOTTOM = 2,
    LEFT_TOP = 3,
    LEFT_MIDDLE = 4,
    LEFT_BOTTOM = 5,
};
ENUM_NAMES(TOOLTIPCHARPOSITION, RIGHT_TOP, RIGHT_MIDDLE, RIGHT_BOTTOM, LEFT_TOP, LEFT_MIDDLE, LEFT_BOTTOM)

/// One entry of the power-up and booster catalog.
struct PowerupClass {
    std::string AnalyticsName;
    std::string powerupName;
    std::string discription;
    /// Sprite names.
    std::string powerupIcon;
    std::string powerupAnimation;
    POWERUP powerupType = POWERUP::NA;
    BOOSTER ingamePowerUpType = BOOSTER::NA;
    std::string FTUE_Text;
    TOOLTIPCHARPOSITION FTUE_CharacterPosition = TOOLTIPCHARPOSITION::RIGHT_TOP;
    float boostModifier = 0;
    float speedPowerup = 1;
    float animationSpeed = 1;
    int gemCost = 0;
    int coinCost = 0;
    int adsCost = 0;
    int defaultPowerupCnt = 0;
    int afterPurchasepowerupCount = 1;
    int unlockAtLevel = 0;
    std::string unlockLevelId;
    std::string ftueTriggerId;

    RECORD(PowerupClass, AnalyticsName, powerupName, discription, powerupIcon, powerupAnimation, powerupType,
           ingamePowerUpType, FTUE_Text, FTUE_CharacterPosition, boostModifier, speedPowerup, animationSpeed, gemCost,
           coinCost, adsCost, defaultPowerupCnt, afterPurchasepowerupCount, unlockAtLevel, unlockLevelId, ftueTriggerId)
};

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
