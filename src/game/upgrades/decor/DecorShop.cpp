/*
 * Reads the ownership of decor items from the save and moves an item from not bought through
 * obtained to placed. FillStatuses copies level and ownership into the shared upgrade data, and
 * the other operations decide from those copies, so it has to run before them. Buy and the last
 * rewarded video meet in Obtain, which grants the item and its fame and tells the listeners.
 * Install and ApplyPoster write the selection, save, and fill the statuses again, because a
 * placement makes the copies stale.
 */
#include "game/upgrades/decor/DecorShop.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/InventoryHandler.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/meta/challenges/GameEventsHelper.h"
#include "game/meta/challenges/GameEventsManager.h"
#include "game/upgrades/decor/DecorController.h"
#include "game/upgrades/decor/DecorHandler.h"
#include "game/upgrades/decor/DecorPreview.h"
#include "game/upgrades/delivery/DeliveryScreenQueue.h"
#include "game/upgrades/delivery/EventStackManager.h"
#include "game/upgrades/fame/FameGains.h"
#include "game/upgrades/screen/UpgradeShop.h"

namespace UI {

namespace {

// True for a kind whose slots each hold their own item, as told by its controller's isConsistent
// flag. Without a handler or a controller the answer is false, and the kind is then treated as one
// whole.
bool PerSlotKind(INVENTORYTYPE kind) {
    auto handler = DecorHandler::Current();
    auto controller = handler ? handler->GetControllerFor(kind) : Ref<DecorController>();
    return controller && !controller->isConsistent;
}

} // namespace

// The data is shared with the caller, so statuses written here show up wherever that same data is
// read.
DecorShop::DecorShop(Shared<UpgradeData> data_) : data(std::move(data_)) {}

// The pointer leads into the shared data itself, so writing through it changes the real item.
// Groups and items outside their lists, negative indexes included, give null, which lets the
// callers pass card indexes unchecked.
DecorUpgrade* DecorShop::ItemAt(int group, int index) const {
    if (group < 0 || group >= data->decorUpgradeGroups.Count()) return nullptr;
    auto& items = data->decorUpgradeGroups[group].decorUpgrades;
    return index < 0 || index >= items.Count() ? nullptr : &items[index];
}

void DecorShop::FillStatuses() {
    auto& facade = *DataProvider::instance;
    int level = facade.levelNumber();
    for (auto& group : data->decorUpgradeGroups)
        for (int i = 0; i < group.decorUpgrades.Count(); ++i) {
            auto& item = group.decorUpgrades[i];
            int state = facade.GetProgressionHandler()->GetDecorData(item.itemID, item.inventoryType);
            // The default is owned from the start, and stands wherever a whole kind has nothing selected. In a
            // kind of separate slots (posters) it means an empty slot: it is never in use, always on offer.
            if (i == 0) {
                // Two cases: a default the save does not list becomes owned, or in use when its
                // kind has nothing selected at slot 0; a default of a per-slot kind ends as owned
                // whatever the save says.
                bool perSlot = PerSlotKind(item.inventoryType);
                if (state == ProgressionHandler::DecorNotOwned) {
                    state = ProgressionHandler::DecorOwned;
                    if (!perSlot && facade.GetSelectedID(item.inventoryType, 0) == "NULL")
                        state = ProgressionHandler::DecorInUse;
                }
                if (perSlot) state = ProgressionHandler::DecorOwned;
            }
            // The cast relies on DecorStatus and the ProgressionHandler constants having the same
            // numbering; a change to one needs the same change in the other.
            item.decorStatus = static_cast<DecorStatus>(state);
            item.ifPurchased = state != ProgressionHandler::DecorNotOwned;
            item.ifInstalled = state == ProgressionHandler::DecorInUse;
            // Reaching the level is enough: with unlockAtLevel 5, level 4 is locked and level 5 is
            // not.
            item.ifLocked = level < item.unlockAtLevel;
        }
}

// The first test that fails names the result, so a locked item answers Locked even if it is also
// too dear.
DecorShop::BuyResult DecorShop::Buy(int group, int index) {
    DecorUpgrade* item = ItemAt(group, index);
    if (!item) return BuyResult::NoItem;
    if (item->ifLocked) return BuyResult::Locked;
    if (item->decorStatus != DecorStatus::NotBought) return BuyResult::AlreadyOwned;
    if (item->ifAd) return BuyResult::EarnedByVideos;
    auto& facade = *DataProvider::instance;
    auto& economy = *facade.economy;
    Prices price = Prices::Of(item->upgradeCost);
    // Every confirmed press is reported, also one that waits for a conversion.
    AnalyticsMediator::FireDecorUpgradeEvent(price.gems, 0, false, std::string(EnumName(item->inventoryType)), 0,
                                             item->itemID);
    // All three balances are compared before anything is deducted. For 5 gems and 200 coins, a
    // player with 5 gems and 150 coins passes the gem test, fails the coin test and keeps the
    // gems.
    if (economy.GetGems() < price.gems) return BuyResult::ShortOfGems;
    if (economy.GetCurrency(facade.worldNumber()) < price.coins) return BuyResult::ShortOfCoins;
    if (economy.GetWorldBankNotes() < price.bankNotes) return BuyResult::ShortOfBankNotes;
    // The price and the item it buys reach the disk as one save.
    DataProvider::HeldSaves held(facade);
    // A currency the price does not use is skipped, so it sends no event and its balance is not
    // touched.
    if (price.gems > 0) {
        AnalyticsMediator::Fire_Gem_Sinked(price.gems, "location_decor_upgrade", "type_purchase", "upgraded_decor");
        economy.AddGems(-price.gems);
    }
    if (price.coins > 0) {
        AnalyticsMediator::Fire_Coin_Sinked(price.coins, "location_decor_upgrade", "type_purchase", "upgraded_decor");
        economy.AddCurrency(facade.worldNumber(), -price.coins);
    }
    if (price.bankNotes > 0) {
        AnalyticsMediator::Fire_BankNotes_Sinked(price.bankNotes, "location_upgrade", "type_purchase",
                                                 "upgraded_decor");
        economy.AddBankNotes(-price.bankNotes);
    }
    Obtain(*item);
    // Counted after Obtain has marked the item as bought in data, so the figures describe the
    // state after the purchase.
    auto counts = UpgradeShop::CountUpgrades(*data);
    AnalyticsMediator::Fire_Upgrade("type_decor", item->nameKey, item->nameKey, 0, price.gems, price.coins,
                                    price.bankNotes, counts.available, counts.completed);
    return BuyResult::Bought;
}

// The stored count is kept between 0 and adCount: with adCount 3, a stored 5 reads as 3 and a
// stored -1 as 0. An adCount of 0 sets no upper limit.
int DecorShop::VideosWatched(const DecorUpgrade& item) const {
    int count = std::max(0, DataProvider::instance->GetPlayer_PrefNew(item.itemID));
    return item.adCount > 0 ? std::min(count, item.adCount) : count;
}

int DecorShop::VideoWatched(int group, int index) {
    DecorUpgrade* item = ItemAt(group, index);
    // An item that is not earned by videos, or is already owned, keeps its count and reports it
    // unchanged.
    if (!item || !item->ifAd || item->decorStatus != DecorStatus::NotBought) return item ? VideosWatched(*item) : 0;
    int count = VideosWatched(*item) + 1;
    DataProvider::instance->SetPlayer_PrefNew(item->itemID, count);
    // With adCount 3 and 2 videos stored, this one makes 3 and completes the item. Obtain saves by
    // itself, so only an unfinished count needs the save below.
    bool completed = count >= item->adCount;
    if (completed)
        Obtain(*item);
    else
        DataProvider::instance->SaveAllGame();
    AnalyticsMediator::Video_Ad_Decor(item->itemID, count, completed);
    return count;
}

// Makes no checks of its own: both callers have made sure the item is not bought yet, and a second
// call would add its fame again.
void DecorShop::Obtain(DecorUpgrade& item) {
    auto& facade = *DataProvider::instance;
    // The item, its fame (whose countdown saves) and the delivery event go to the disk as one save.
    DataProvider::HeldSaves held(facade);
    facade.inventory->AddInventoryData(facade.worldNumber(), facade.cuisineNumber(), item.inventoryType, item.itemID);
    FameGains::Add(item.fame);
    // Set before the item goes to the event stack and to the listeners, so both are handed it as
    // bought.
    item.decorStatus = DecorStatus::Bought;
    item.ifPurchased = true;
    if (auto stack = facade.eventStackManager) {
        using namespace GameEventData;
        stack->AddEvent(std::make_shared<BaseGameEvent>(std::make_shared<DecorUpgradeData>(item)));
        stack->decorItemPurchased = true;
    }
    facade.SaveAllGame();
    if (GameEventsManager::instance())
        Try("Game event",
            [&] { GameEventsHelper::FireEventUpgrade(item.itemID, static_cast<int>(UpgradeTab::Decor), "1"); });
    QueueDeliveryScreen();
    // Runs last, with the item already in the inventory; held is destroyed only after the
    // listeners return.
    onDecorObtained(item);
}

bool DecorShop::Install(int group, int index, DecorPreview* preview) {
    DecorUpgrade* item = ItemAt(group, index);
    if (!item || item->decorStatus == DecorStatus::NotBought) return false;
    auto& facade = *DataProvider::instance;
    // The look from before the preview comes back, so the change plays from it.
    if (preview) preview->Reset();
    facade.GetProgressionHandler()->ApplyDecorData(item->itemID, item->inventoryType, true, 0);
    facade.SaveAllGame();
    // The item that was in use before still carries its old status in data until this refill.
    FillStatuses();
    AnalyticsMediator::FireDecorInstalledEvent(Prices::Of(item->upgradeCost).gems,
                                               std::string(EnumName(item->inventoryType)), item->itemID);
    return true;
}

bool DecorShop::ApplyPoster(int group, int index, DecorPreview& preview) {
    DecorUpgrade* item = ItemAt(group, index);
    if (!item || item->decorStatus == DecorStatus::NotBought) return false;
    // The slot comes from the preview, so it counts only while the preview shows this very item.
    // Applying one poster while another is previewed returns false and changes nothing.
    if (preview.Kind() != item->inventoryType || preview.ItemID() != item->itemID || preview.Slot() < 0) return false;
    auto& facade = *DataProvider::instance;
    // Copied before Reset ends the preview, because ApplyDecorData still needs the slot
    // afterwards.
    int slot = preview.Slot();
    if (preview.RemovesPoster()) {
        preview.Reset();
        facade.GetProgressionHandler()->ApplyDecorData(item->itemID, item->inventoryType, false, slot);
        facade.GetProgressionHandler()->ClearPosterCache();
        if (auto handler = DecorHandler::Current())
            if (auto posters = handler->GetControllerFor(item->inventoryType)) posters->RefreshPosterMarks();
    } else {
        // Here the previewed look becomes the placed one through Keep, with no ApplyDecorData
        // call; the removing branch instead undoes the preview and writes the slot itself.
        preview.Keep();
        facade.GetProgressionHandler()->ClearPosterCache();
    }
    facade.SaveAllGame();
    FillStatuses();
    AnalyticsMediator::FireDecorInstalledEvent(Prices::Of(item->upgradeCost).gems,
                                               std::string(EnumName(item->inventoryType)), item->itemID);
    return true;
}

} // namespace UI
