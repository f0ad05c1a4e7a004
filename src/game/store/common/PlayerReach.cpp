#include "game/store/common/PlayerReach.h"

#include "base/Errors.h"
#include "base/Json.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/lives/LifeManager.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"
#include "game/core/remote/spritedirs/CommonSpriteDirectory.h"
#include "game/kitchen/level/PowerupData.h"
#include "game/online/backend/InternetChecker.h"
#include "game/store/rewards/RewardItem.h"
#include "game/ui/framework/presentation/vfx/FlyVFXManager.h"
#include "game/ui/framework/presentation/vfx/FlyVFXSettings.h"
#include "platform/files/FileStore.h"

#include <memory>

namespace StoreReach {

namespace {
EconomyHandler& Economy() {
    auto& economy = DataProvider::instance->economy;
    if (!economy) throw NullReferenceError("The player state has no economy yet.");
    return *economy;
}

Ref<Object> TimerObject() {
    auto timers = TimerFramework::TimerManager::instance;
    if (!timers) throw NullReferenceError("The timer service does not exist.");
    return timers->ObjectRef();
}
} // namespace

int Gems() {
    return Economy().GetGems();
}

int Coins() {
    return Economy().GetCurrency(World());
}

int BankNotes() {
    return Economy().GetWorldBankNotes();
}

int World() {
    return DataProvider::instance->worldNumber();
}

void AddGems(int amount) {
    Economy().AddGems(amount);
}

void AddCoins(int world, int amount) {
    Economy().AddCurrency(world, amount);
}

void AddBankNotes(int amount) {
    Economy().AddBankNotes(amount);
}

Ref<LifeManager> Lives() {
    auto lives = TimerObject()->GetComponent<LifeManager>();
    if (!lives) throw NullReferenceError("The timer service carries no life manager.");
    return lives;
}

Ref<UnlimitedLifeManager> UnlimitedLives() {
    auto unlimited = TimerObject()->GetComponent<UnlimitedLifeManager>();
    if (!unlimited) throw NullReferenceError("The timer service carries no unlimited-life manager.");
    return unlimited;
}

bool InternetAvailable() {
    using com::tarvo::qel::server::core::InternetChecker;
    return InternetChecker::instance ? InternetChecker::isInternetAvailable : InternetChecker::IsInternetReachable();
}

namespace {

Shared<PowerupData> PowerupCatalog() {
    static Shared<PowerupData> catalog;
    if (!catalog) {
        auto text = GameServices::Content().Read("config/powerups.json");
        if (!text) throw InvalidOperationError("The power-up catalog config/powerups.json is missing.");
        catalog = MakeShared<PowerupData>(PowerupData::FromJson(*text));
    }
    return catalog;
}

} // namespace

const PowerupData& Powerups() {
    return *PowerupCatalog();
}

void Fly(VFX::FlyVFXSettings& flight, bool unscaled) {
    if (VFX::FlyVFXManager::instance) {
        flight.Play(unscaled);
    } else if (flight.callback) {
        auto landed = flight.callback;
        landed();
    }
}

const SpriteReference::CommonSpriteDirectory& Sprites() {
    static std::unique_ptr<SpriteReference::CommonSpriteDirectory> directory;
    if (!directory) {
        auto text = GameServices::Content().Read("config/CommonSpriteDirectory.json");
        if (!text) throw InvalidOperationError("The sprite directory config/CommonSpriteDirectory.json is missing.");
        directory = std::make_unique<SpriteReference::CommonSpriteDirectory>(
            FromJson<SpriteReference::CommonSpriteDirectory>(*text));
        directory->powerupCatalog = PowerupCatalog();
    }
    return *directory;
}

std::string RewardSprite(int rewardType, int itemType) {
    return Sprites().GetNewRewardSprite(static_cast<RewardFramework::RewardType>(rewardType), itemType);
}

} // namespace StoreReach
