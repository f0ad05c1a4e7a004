#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"

#include <string>

namespace RewardFramework {

/// The wheel's prices and refill period, read from the reward storage's wheel settings text.
struct SpinWheelSettings {
    bool ifAd = false;
    /// Seconds from the first spin of a period until the next free spin.
    int freeRefillTime = 86400;
    int initialCost = 100;
    int deltaCost = 50;
    /// Only its whole part counts.
    float costMultiplier = 1.5f;
    /// Fixed prices of the first spins of a period, by spin counter.
    List<int> riggedCost;
    int maxCost = 50000;
    /// The slots the first spins of the player's life stop at, by total spin count.
    List<int> initialRiggedSpinIndices;
    /// The level from which the wheel opens.
    std::string UnlockAt;

    /// The settings of a text; a missing key keeps its default, a text that does not parse gives the defaults.
    static SpinWheelSettings Parse(const std::string& text);
    /// The price of a spin at day counter `counter` (0 and up), capped at maxCost.
    int Price(int counter) const;

    RECORD(SpinWheelSettings, ifAd, freeRefillTime, initialCost, deltaCost, costMultiplier, riggedCost, maxCost,
           initialRiggedSpinIndices, UnlockAt)
};

/// The wheel settings as an authored asset.
struct SpinWheelSettingsHolder {
    SpinWheelSettings spinWheelSettings;

    /// The file ConvertToJson writes, relative to the authoring folder.
    static constexpr const char* JsonPath = "SpinWheelSettings.json";
    /// An authoring aid: writes the settings as compact JSON to JsonPath under `folder`. False when the file cannot
    /// be written.
    bool ConvertToJson(const std::string& folder = ".") const;

    RECORD(SpinWheelSettingsHolder, spinWheelSettings)
};

} // namespace RewardFramework
