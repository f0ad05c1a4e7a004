#pragma once
#include "base/Reflect.h"
#include "game/core/persistence/records/PowerUpData.h"

#include <cstdint>
#include <string>

/// Where the guide character stands beside a tooltip.
enum class TOOLTIPCHARPOSITION : std::int32_t {
    RIGHT_TOP = 0,
    RIGHT_MIDDLE = 1,
    RIGHT_BOTTOM = 2,
    LEFT_TOP = 3,
    LEFT_MIDDLE = 4,
    LEFT_BOTTOM = 5,
};
ENUM_NAMES(TOOLTIPCHARPOSITION, RIGHT_TOP, RIGHT_MIDDLE, RIGHT_BOTTOM, LEFT_TOP, LEFT_MIDDLE, LEFT_BOTTOM)

/// One power-up chosen before a level, or one booster used inside it. The icon and the animation are
/// names of authored assets.
struct PowerupClass {
    std::string AnalyticsName;
    std::string powerupName;
    std::string discription;
    std::string powerupIcon;
    std::string powerupAnimation;
    POWERUP powerupType = POWERUP::NA;
    BOOSTER ingamePowerUpType = BOOSTER::NA;
    std::string FTUE_Text;
    TOOLTIPCHARPOSITION FTUE_CharacterPosition = TOOLTIPCHARPOSITION::RIGHT_TOP;
    float boostModifier = 0;
    float speedPowerup = 0;
    float animationSpeed = 0;
    int gemCost = 0;
    int coinCost = 0;
    int adsCost = 0;
    int defaultPowerupCnt = 0;
    int afterPurchasepowerupCount = 0;
    int unlockAtLevel = 0;
    std::string unlockLevelId;
    std::string ftueTriggerId;

    RECORD(PowerupClass, AnalyticsName, powerupName, discription, powerupIcon, powerupAnimation, powerupType,
           ingamePowerUpType, FTUE_Text, FTUE_CharacterPosition, boostModifier, speedPowerup, animationSpeed, gemCost,
           coinCost, adsCost, defaultPowerupCnt, afterPurchasepowerupCount, unlockAtLevel, unlockLevelId, ftueTriggerId)
};
