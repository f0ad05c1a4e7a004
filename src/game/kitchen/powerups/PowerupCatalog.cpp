/*
 * Answers which power-ups and boosters exist, which of them are shown and whether one is unlocked,
 * from two sources: the remote record and the built-in catalog. The lists look to the remote
 * record first, while lookups by kind read the built-in catalog alone, so a listed entry and the
 * looked-up one can differ in price or text. Nothing is cached here; a call walks the singletons
 * again and follows whatever data is held at that moment.
 */
#include "game/kitchen/powerups/PowerupCatalog.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/kitchen/level/DataReferenceProvider.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/PowerupData.h"

namespace {

// Points into the held record without owning it, so use the result at once and do not store it.
const GameRemoteData::RPowerUpFillData* Remote() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider || !provider->remoteDataHandler) return nullptr;
    auto& set = provider->remoteDataHandler->GetRemoteData();
    if (!set || !set->powerupData) return nullptr;
    return &set->powerupData->powerUpDataJson;
}

} // namespace

const PowerupData* PowerupCatalog::BuiltIn() {
    auto manager = GameManager::instance.TryGet();
    if (!manager || !manager->referenceProvider || !manager->referenceProvider->powerupData) return nullptr;
    return manager->referenceProvider->powerupData.TryGet();
}

List<PowerupClass> PowerupCatalog::PowerUpClassData() {
    // An empty remote list counts as no list and falls through to the built-in one.
    if (auto remote = Remote(); remote && remote->powerups.Count() > 0) return remote->powerups;
    auto builtIn = BuiltIn();
    return builtIn ? builtIn->powerups : List<PowerupClass>{};
}

List<PowerupClass> PowerupCatalog::InGamePowerUpClassData() {
    // A held record decides alone here, even with an empty list; there is no step down to the
    // built-in boosters.
    if (auto remote = Remote()) return remote->inGamepowerups;
    return {};
}

List<POWERUP> PowerupCatalog::PowerupVis() {
    List<std::string> names;
    if (auto remote = Remote(); remote && remote->powerupvis.Count() > 0)
        names = remote->powerupvis;
    else if (auto builtIn = BuiltIn())
        names = builtIn->powerUpVisibility;
    List<POWERUP> kinds;
    for (auto& name : names) {
        try {
            // Upper-casing lets "noburn" parse as NOBURN. A FormatError drops just this name and
            // the loop goes on with the next.
            kinds.Add(ParseEnum<POWERUP>(ToUpper(name)));
        } catch (const FormatError& e) {
            QelDebug::LogWarning(std::string("Unknown power-up in the visible list: ") + e.what());
        }
    }
    return kinds;
}

std::optional<PowerupClass> PowerupCatalog::GetPowerupData(POWERUP kind) {
    auto builtIn = BuiltIn();
    return builtIn ? builtIn->GetPowerup(kind) : std::nullopt;
}

std::optional<PowerupClass> PowerupCatalog::GetInGamePowerupData(BOOSTER kind) {
    auto builtIn = BuiltIn();
    return builtIn ? builtIn->GetInGamePowerup(kind) : std::nullopt;
}

PowerupClass PowerupCatalog::Dressed(PowerupClass entry, POWERUP kind) {
    if (auto own = GetPowerupData(kind)) {
        // Only the two asset names are replaced; price, texts and unlock level stay those of the
        // passed copy.
        entry.powerupIcon = own->powerupIcon;
        entry.powerupAnimation = own->powerupAnimation;
    }
    return entry;
}

PowerupClass PowerupCatalog::Dressed(PowerupClass entry, BOOSTER kind) {
    if (auto own = GetInGamePowerupData(kind)) {
        entry.powerupIcon = own->powerupIcon;
        entry.powerupAnimation = own->powerupAnimation;
    }
    return entry;
}

bool PowerupCatalog::IsUnlocked(const PowerupClass& entry) {
    if (entry.unlockLevelId.empty()) return true;
    auto provider = DataProvider::instance.TryGet();
    // Without a provider, an entry that names a level counts as locked.
    return provider && provider->CheckUnlockWithLevelID(entry.unlockLevelId);
}
