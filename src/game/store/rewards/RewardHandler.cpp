/*
 * Turns reward items into changes of player state. The public calls hand their items to Grant,
 * which picks one handler by the item's type, and the handler reads the numbers or id that its
 * kind uses and passes them to the store, progression, economy or costume code. Save comes last,
 * after the last grant has changed the balances. The calls that loop over several items also hold
 * saving back until they return.
 */
#include "game/store/rewards/RewardHandler.h"

#include "game/analytics/AnalyticsMediator.h"
#include "game/avatar/CustomizationSync.h"

#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/persistence/lives/LifeManager.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"
#include "game/events/EventManager.h"
#include "game/kitchen/level/PowerupData.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/store/common/PlayerReach.h"

namespace RewardFramework {

// Takes no hold on saving, so a kind whose grant saves on its own is saved a second time by the
// call below.
void RewardHandler::GiveReward(const RewardItem& item) {
    Grant(item);
    Save();
}

void RewardHandler::GiveRewards(const List<RewardItem>& items) {
    // A grant may save on its own (lives, timed rewards); the whole collection reaches the disk as one save.
    DataProvider::HeldSaves held(*DataProvider::instance);
    // The hold is a local and is released only when the function returns, so the request made by
    // Save() below falls under it too.
    for (const auto& item : items)
        Grant(item);
    Save();
}

// Goes through the plain list form, so unlike a RewardCollection these rewards cause no cloud push
// here.
void RewardHandler::GiveRewards(const DailyQuestRewardCollection& collection) {
    GiveRewards(collection.list);
}

void RewardHandler::GiveRewards(const RewardCollection& collection) {
    DataProvider::HeldSaves held(*DataProvider::instance);
    for (const auto& item : collection.list)
        Grant(item);
    com::tarvo::qel::server::core::CloudSaveController::SendGameDataToCloud(false);
    Save();
}

// The index counts from 0 and is not checked here, so the caller must pass a position that exists
// in the list. Nothing is pushed to the cloud, unlike in the form that grants the whole
// collection.
void RewardHandler::GiveRewards(const RewardCollection& collection, int index) {
    DataProvider::HeldSaves held(*DataProvider::instance);
    Grant(collection.list[index]);
    Save();
}

void RewardHandler::GiveRewardsReported(const RewardCollection& collection, const std::string& location,
                                        const std::string& sourceType, const std::string& idType) {
    DataProvider::HeldSaves held(*DataProvider::instance);
    for (const auto& item : collection.list) {
        // Runs for each item whatever its type, so it is also called for kinds that Grant passes
        // over, such as Decor.
        AnalyticsMediator::Fire_Reward(item, location, sourceType, idType);
        Grant(item);
    }
    com::tarvo::qel::server::core::CloudSaveController::SendGameDataToCloud(false);
    Save();
}

void RewardHandler::GiveRewardReported(const RewardItem& item, const std::string& location,
                                       const std::string& sourceType, const std::string& idType) {
    AnalyticsMediator::Fire_Reward(item, location, sourceType, idType);
    GiveReward(item);
}

void RewardHandler::Save() {
    DataProvider::instance->SaveGame(GameDataEnum::ECONOMY_DATA);
}

void RewardHandler::Grant(const RewardItem& item) {
    switch (item.type) {
    case RewardType::Coin: HandleCoin(item); break;
    case RewardType::Gem: HandleGem(item); break;
    case RewardType::Life: HandleLives(item); break;
    case RewardType::Powerup: HandlePowerup(item); break;
    case RewardType::Spin_Powerup_Booster: HandleSpin_Powerup(item); break;
    case RewardType::Spin_Jackpot: HandleSpin_Jackpot(item); break;
    case RewardType::Infinite_Life: HandleInfiniteLife(item); break;
    // Both kinds are granted by valID alone, so an amount in val1 has no effect on them.
    case RewardType::Global_Decor_Item:
    case RewardType::Global_Interior_Item: HandleGlobalDecorItem(item); break;
    case RewardType::Global_Customization_Item: HandleGlobalCustomizationItem(item); break;
    case RewardType::Bank_Cash: HandleBankCash(item); break;
    case RewardType::Event_Lives: HandleEventLives(item); break;
    case RewardType::Booster: HandleBooster(item); break;
    default: break;
    }
}

void RewardHandler::HandleCoin(const RewardItem& item) {
    // Here val2 names a world counted from one, while AddCoins counts from zero: 1 pays into world
    // 0 and 2 into world 1. With 0, or with 3 and above, the coins go to the world that
    // StoreReach::World() returns.
    bool namedWorld = item.val2 != 0 && item.val2 <= 2;
    StoreReach::AddCoins(namedWorld ? item.val2 - 1 : StoreReach::World(), item.val1);
}

void RewardHandler::HandleGem(const RewardItem& item) {
    StoreReach::AddGems(item.val1);
}

void RewardHandler::HandleLives(const RewardItem& item) {
    StoreReach::Lives()->AddLife(item.val1);
}

void RewardHandler::HandleUpgrade(const RewardItem&) {}

// The kind is val2 itself, cast to the enum without a range check, and val1 is how many to add.
// The spin kinds below find theirs through a list position instead.
void RewardHandler::HandlePowerup(const RewardItem& item) {
    DataProvider::instance->progressionHandler->AddPowerUp(static_cast<POWERUP>(item.val2), item.val1);
}

void RewardHandler::HandleSpin_Powerup(const RewardItem& item) {
    // pVal1 is a position in the power-up list, not a POWERUP number. It is not stored with the
    // item, so it must be set before the grant: an item fresh from a record still has 0 and would
    // give the first entry's kind.
    auto kind = StoreReach::Powerups().powerups[item.pVal1].powerupType;
    DataProvider::instance->progressionHandler->AddPowerUp(kind, item.val1);
}

// One item pays three things: val1 coins, val2 power-ups and val3 gems. With 500, 2 and 10 the
// player gets 500 coins, 2 power-ups of the kind at pVal1 and 10 gems. As val2 is a count here, it
// can't name a world as it does for plain coins, so the coins go to the current one.
void RewardHandler::HandleSpin_Jackpot(const RewardItem& item) {
    auto kind = StoreReach::Powerups().powerups[item.pVal1].powerupType;
    DataProvider::instance->progressionHandler->AddPowerUp(kind, item.val2);
    StoreReach::AddCoins(StoreReach::World(), item.val1);
    StoreReach::AddGems(item.val3);
}

void RewardHandler::HandleInfiniteLife(const RewardItem& item) {
    StoreReach::UnlimitedLives()->StartUnlimitedLife(item.val1);
}

void RewardHandler::HandleGlobalDecorItem(const RewardItem& item) {
    DataProvider::instance->progressionHandler->AddGlobalInventoryData(item.valID);
}

void RewardHandler::HandleGlobalCustomizationItem(const RewardItem& item) {
    Customization::CatalogueSync::Instance().OnBuySuccesForRewardsCostume(item.valID, item.val3);
}

void RewardHandler::HandleBankCash(const RewardItem& item) {
    StoreReach::AddBankNotes(item.val1);
}

void RewardHandler::HandleEventLives(const RewardItem& item) {
    // Event lives belong to the entered live event; the bank notes stay as they are, and outside an event there
    // is no one to give them to.
    if (EventManager::IsInsideEvent()) DataProvider::instance->economy->AddLife(item.val1, EventManager::CurrentEvent);
}

void RewardHandler::HandleBooster(const RewardItem& item) {
    DataProvider::instance->progressionHandler->AddInGamePowerUp(static_cast<BOOSTER>(item.val2), item.val1);
}

} // namespace RewardFramework
