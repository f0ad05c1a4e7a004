#include "game/upgrades/decor/DecorShop.h"

#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/InventoryHandler.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/upgrades/delivery/DeliveryScreenQueue.h"
#include "game/upgrades/delivery/EventStackManager.h"
#include "game/upgrades/fame/FameGains.h"

namespace UI {

DecorShop::DecorShop(Shared<UpgradeData> data_) : data(std::move(data_)) {}

DecorUpgrade* DecorShop::ItemAt(int group, int index) const {
    if (group < 0 || group >= data->decorUpgradeGroups.Count()) return nullptr;
    auto& items = data->decorUpgradeGroups[group].decorUpgrades;
    return index < 0 || index >= items.Count() ? nullptr : &items[index];
}

void DecorShop::FillStatuses() {
    auto& facade = *DataProvider::instance;
    int level = facade.levelNumber();
    for (auto& group : data->decorUpgradeGroups)
        for (auto& item : group.decorUpgrades) {
            int state = facade.GetProgressionHandler()->GetDecorData(item.itemID, item.inventoryType);
            item.decorStatus = static_cast<DecorStatus>(state);
            item.ifPurchased = state != ProgressionHandler::DecorNotOwned;
            item.ifInstalled = state == ProgressionHandler::DecorInUse;
            item.ifLocked = level < item.unlockAtLevel;
        }
}

DecorShop::BuyResult DecorShop::Buy(int group, int index) {
    DecorUpgrade* item = ItemAt(group, index);
    if (!item) return BuyResult::NoItem;
    if (item->ifLocked) return BuyResult::Locked;
    if (item->decorStatus != DecorStatus::NotBought) return BuyResult::AlreadyOwned;
    if (item->ifAd) return BuyResult::EarnedByVideos;
    auto& facade = *DataProvider::instance;
    auto& economy = *facade.economy;
    Prices price = Prices::Of(item->upgradeCost);
    if (economy.GetWorldBankNotes() < price.bankNotes || economy.GetGems() < price.gems ||
        economy.GetCurrency(facade.worldNumber()) < price.coins) {
        if (economy.GetGems() < price.gems) return BuyResult::ShortOfGems;
        return economy.GetCurrency(facade.worldNumber()) < price.coins ? BuyResult::ShortOfCoins
                                                                       : BuyResult::ShortOfBankNotes;
    }
    // TODO(analytics): the sink events, "UPGRADES" and "Decor_upgrade".
    if (price.gems > 0) economy.AddGems(-price.gems);
    if (price.coins > 0) economy.AddCurrency(facade.worldNumber(), -price.coins);
    if (price.bankNotes > 0) economy.AddBankNotes(-price.bankNotes);
    Obtain(*item);
    return BuyResult::Bought;
}

int DecorShop::VideosWatched(const DecorUpgrade& item) const {
    return std::max(0, DataProvider::instance->GetPlayer_PrefNew(item.itemID));
}

int DecorShop::VideoWatched(int group, int index) {
    DecorUpgrade* item = ItemAt(group, index);
    if (!item || !item->ifAd || item->decorStatus != DecorStatus::NotBought) return item ? VideosWatched(*item) : 0;
    int count = VideosWatched(*item) + 1;
    DataProvider::instance->SetPlayer_PrefNew(item->itemID, count);
    if (count >= item->adCount)
        Obtain(*item);
    else
        DataProvider::instance->SaveAllGame();
    return count;
}

void DecorShop::Obtain(DecorUpgrade& item) {
    auto& facade = *DataProvider::instance;
    facade.inventory->AddInventoryData(facade.worldNumber(), facade.cuisineNumber(), item.inventoryType, item.itemID);
    FameGains::Add(item.fame);
    item.decorStatus = DecorStatus::Bought;
    item.ifPurchased = true;
    if (auto stack = facade.eventStackManager) {
        using namespace GameEventData;
        stack->AddEvent(std::make_shared<BaseGameEvent>(std::make_shared<DecorUpgradeData>(item)));
        stack->decorItemPurchased = true;
    }
    facade.SaveAllGame();
    QueueDeliveryScreen();
    onDecorObtained(item);
}

bool DecorShop::Install(int group, int index) {
    DecorUpgrade* item = ItemAt(group, index);
    if (!item || item->decorStatus == DecorStatus::NotBought) return false;
    auto& facade = *DataProvider::instance;
    // TODO(decor-view): ApplyDecorData shows the item in the restaurant and places posters by slot.
    facade.selectionData->ChangeSelectionData(facade.worldNumber(), facade.cuisineNumber(), item->inventoryType, 0,
                                              item->itemID);
    for (auto& other : data->decorUpgradeGroups[group].decorUpgrades)
        if (other.decorStatus == DecorStatus::Installed && other.inventoryType == item->inventoryType)
            other.decorStatus = DecorStatus::Bought;
    item->decorStatus = DecorStatus::Installed;
    item->ifInstalled = true;
    facade.SaveAllGame();
    return true;
}

} // namespace UI
