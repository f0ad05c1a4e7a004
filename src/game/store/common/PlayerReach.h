#pragma once
#include "engine/scene/Object.h"

#include <string>

class LifeManager;
class UnlimitedLifeManager;
class PowerupData;
namespace VFX {
struct FlyVFXSettings;
}
namespace SpriteReference {
class CommonSpriteDirectory;
}

/// The store's short ways to the player state, the lives on the timer service's object and the built-in power-up
/// catalog. Each throws when what it reaches does not exist, so that a grant fails loudly instead of vanishing.
namespace StoreReach {

int Gems();
/// Coins of the current world.
int Coins();
int BankNotes();
/// The current world's index.
int World();

void AddGems(int amount);
void AddCoins(int world, int amount);
void AddBankNotes(int amount);

Ref<LifeManager> Lives();
Ref<UnlimitedLifeManager> UnlimitedLives();

/// The connectivity monitor's answer; the platform's while no monitor runs.
bool InternetAvailable();

/// The shipped catalog of power-ups and boosters, read once.
const PowerupData& Powerups();

/// Plays a flight on the fly-effect manager; without one (a scene that has none) the flight lands at once, so its
/// callback still runs.
void Fly(VFX::FlyVFXSettings& flight, bool unscaled);

/// The shipped sprite directory of rewards, coins and boosters, read once.
const SpriteReference::CommonSpriteDirectory& Sprites();
/// The reward icon of a kind (the power-up's own icon for a power-up).
std::string RewardSprite(int rewardType, int itemType);

} // namespace StoreReach
