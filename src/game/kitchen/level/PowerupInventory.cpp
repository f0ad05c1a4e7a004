/*
 * Reads and changes the player's power-up and booster counts through the progression handler, and
 * takes gems through the economy handler. The handlers are looked up again on each call, so
 * nothing is cached here. Counts and gems are separate steps: taking the gems for a pack neither
 * adds the pack nor saves.
 */
#include "game/kitchen/level/PowerupInventory.h"

#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/PowerupData.h"

#include <algorithm>

namespace {

// Null when there is no data provider or it has no progression handler; the callers turn that into
// a count of 0 or no change.
ProgressionHandler* Progression() {
    auto provider = DataProvider::instance.TryGet();
    return provider && provider->progressionHandler ? provider->progressionHandler.TryGet() : nullptr;
}

void SaveEconomy() {
    if (auto provider = DataProvider::instance.TryGet()) provider->SaveGame(GameDataEnum::ECONOMY_DATA);
}

} // namespace

int PowerupInventory::Owned(POWERUP kind) {
    auto progression = Progression();
    return progression ? progression->GetPowerUpCount(kind) : 0;
}

int PowerupInventory::Owned(BOOSTER kind) {
    auto progression = Progression();
    return progression ? progression->GetInGamePowerUpCount(kind) : 0;
}

void PowerupInventory::Add(POWERUP kind, int count) {
    if (auto progression = Progression()) progression->AddPowerUp(kind, count);
}

void PowerupInventory::Add(BOOSTER kind, int count) {
    if (auto progression = Progression()) progression->AddInGamePowerUp(kind, count);
}

int PowerupInventory::SpendBooster(BOOSTER kind, bool freeByTutorial) {
    if (!freeByTutorial && Owned(kind) > 0) Add(kind, -1);
    // The save comes after the deduction so that it holds the new count; it is also requested for
    // a free use.
    SaveEconomy();
    return Owned(kind);
}

List<POWERUP> PowerupInventory::StillOwned(const List<POWERUP>& remembered) {
    List<POWERUP> owned;
    // Keeps the remembered order, and a kind listed twice stays twice, since each entry is checked
    // on its own.
    for (auto kind : remembered)
        if (Owned(kind) >= 1) owned.Add(kind);
    return owned;
}

bool PowerupInventory::TakeGemsForPack(const PowerupClass& entry) {
    auto manager = GameManager::instance.TryGet();
    if (manager && manager->ignoreBackForTutorial) return false;
    auto provider = DataProvider::instance.TryGet();
    if (!provider || !provider->economy) return false;
    // A balance equal to the cost is enough: 50 gems pay for a cost of 50 and leave 0.
    if (provider->economy->GetGems() < entry.gemCost) return false;
    provider->economy->AddGems(-entry.gemCost);
    return true;
}
