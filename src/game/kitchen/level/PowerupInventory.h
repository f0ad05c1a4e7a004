#pragma once
#include "base/Containers.h"
#include "game/core/persistence/records/PowerUpData.h"

struct PowerupClass;

/// The player's owned power-ups and boosters as the power-up buttons, panels and the purchase popup use them.
/// Needs the player-state facade; without it every count is 0 and nothing changes.
class PowerupInventory {
public:
    static int Owned(POWERUP kind);
    static int Owned(BOOSTER kind);
    static void Add(POWERUP kind, int count);
    static void Add(BOOSTER kind, int count);

    /// Spends one booster for a use and returns the count left. A use that a tutorial step made free costs
    /// nothing; a use at a count of 0 (which a tutorial allows) goes through but leaves the count at 0.
    static int SpendBooster(BOOSTER kind, bool freeByTutorial);

    /// Of a remembered choice, the kinds the player still owns at least one of; a replay restores only these, so
    /// that starting the level never spends what is not there.
    static List<POWERUP> StillOwned(const List<POWERUP>& remembered);

    /// Takes the entry's gems for one pack. Nothing is taken, and false is returned, while a tutorial blocks the
    /// purchase (the game manager's `ignoreBackForTutorial`, under which the button would grant nothing) or when
    /// the player has too few gems.
    static bool TakeGemsForPack(const PowerupClass& entry);
};
