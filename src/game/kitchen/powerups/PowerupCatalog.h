#pragma once
#include "base/Containers.h"
#include "game/kitchen/powerups/PowerupClass.h"

#include <optional>

class PowerupData;

/// The catalogs the power-up screens list: the remote power-up record while one is held, the built-in catalog of
/// the scene's data references otherwise. Entries handed out carry the built-in icon and animation of their kind.
class PowerupCatalog {
public:
    /// The built-in catalog of the running kitchen, or none before a kitchen scene has fetched its references.
    static const PowerupData* BuiltIn();

    /// The pre-level power-ups (`DataProvider.GetPowerUpClassData`), as listed.
    static List<PowerupClass> PowerUpClassData();
    /// The in-level boosters (`DataProvider.GetInGamePowerUpClassData`), as listed; empty when none is listed.
    static List<PowerupClass> InGamePowerUpClassData();
    /// The kinds the power-up screens show, in order. An unknown kind name is logged and left out.
    static List<POWERUP> PowerupVis();

    /// The built-in entry of the kind (the last one), or none.
    static std::optional<PowerupClass> GetPowerupData(POWERUP kind);
    static std::optional<PowerupClass> GetInGamePowerupData(BOOSTER kind);
    /// `entry` with the built-in icon and animation of `kind`, where the built-in catalog has that kind.
    static PowerupClass Dressed(PowerupClass entry, POWERUP kind);
    static PowerupClass Dressed(PowerupClass entry, BOOSTER kind);
    /// Whether the entry's unlock level has been reached; an entry that names no level is not held back.
    static bool IsUnlocked(const PowerupClass& entry);
};
