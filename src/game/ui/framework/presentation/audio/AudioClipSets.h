/*
 * Holds the clip names of the power-up panel and the reward chests as plain strings; the one piece
 * of logic is the lookup by power-up, and neither component plays anything itself.
 */
#pragma once
#include "engine/scene/Object.h"

#include <string>

// The fixed underlying type lets the enum be passed by value here without its list of values.
enum class POWERUP : std::int32_t;

/// The clips of the power-up panel.
class PowerupUIAudio : public Component {
public:
    /// The selection clip of a power-up: its own for the four that have one, else the common one.
    const std::string& GetPowerupEquipAudio(POWERUP powerup) const;

    std::string powerupBoughtAudio;
    // Also returned for a power-up that has no case in GetPowerupEquipAudio, so a new one uses
    // this clip until it gets its own.
    std::string powerupSelectedAudio;
    std::string noBurnPowerupSelectedAudio;
    std::string instantCookPowerupSelectedAudio;
    std::string superShoesPowerupSelectedAudio;
    std::string coinDoublerPowerupSelectedAudio;
    std::string powerupRemovedAudio;

    // Each clip is listed here and again as a Sound mark below; a new one belongs in both lists.
    AUTHORED(PowerupUIAudio, powerupBoughtAudio, powerupSelectedAudio, noBurnPowerupSelectedAudio,
             instantCookPowerupSelectedAudio, superShoesPowerupSelectedAudio, coinDoublerPowerupSelectedAudio,
             powerupRemovedAudio)
    FIELD_MARKS(PowerupUIAudio, Sound(powerupBoughtAudio), Sound(powerupSelectedAudio),
                Sound(noBurnPowerupSelectedAudio), Sound(instantCookPowerupSelectedAudio),
                Sound(superShoesPowerupSelectedAudio), Sound(coinDoublerPowerupSelectedAudio),
                Sound(powerupRemovedAudio))
};

/// The clips of the reward chests.
class ChestRewardAudio : public Component {
public:
    std::string rewardChestReceiveAudio;
    std::string rewardChestOpenAudio;
    std::string rewardsPoppingAudio;
    std::string collectRewardAudio;

    AUTHORED(ChestRewardAudio, rewardChestReceiveAudio, rewardChestOpenAudio, rewardsPoppingAudio, collectRewardAudio)
    FIELD_MARKS(ChestRewardAudio, Sound(rewardChestReceiveAudio), Sound(rewardChestOpenAudio),
                Sound(rewardsPoppingAudio), Sound(collectRewardAudio))
};
