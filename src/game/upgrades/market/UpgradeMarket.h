#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "base/Reflect.h"
#include "game/core/persistence/records/CostTypes.h"
#include "game/core/persistence/records/InventoryData.h"

#include <cstdint>
#include <string>

namespace UI {

/// The tabs of the upgrade screen.
enum class UpgradeTab : std::int32_t { Kitchen = 0, Interior = 1, Decor = 2, any = 3 };
ENUM_NAMES(UpgradeTab, Kitchen, Interior, Decor, any)

enum class UpgradeEffectType : std::int32_t { None = 0, CookingTime = 1, Count = 2, Tips = 3, Price = 4, BurnTime = 5 };
ENUM_NAMES(UpgradeEffectType, None, CookingTime, Count, Tips, Price, BurnTime)

enum class DecorStatus : std::int32_t { NotBought = 0, Bought = 1, Installed = 2 };
ENUM_NAMES(DecorStatus, NotBought, Bought, Installed)

/// A duration as hours, minutes and seconds.
struct DeliveryTime {
    int hour = 0;
    int minute = 0;
    int seconds = 0;

    /// The hours, minutes and seconds of a duration; whole days are dropped.
    static DeliveryTime FromSeconds(std::int64_t total);
    std::int64_t TotalSeconds() const { return std::int64_t(hour) * 3600 + std::int64_t(minute) * 60 + seconds; }
    /// "hh:mm:ss".
    std::string ToString() const;

    RECORD(DeliveryTime, hour, minute, seconds)
};

struct UpgradeEffect {
    UpgradeEffectType upgradeEffectType = UpgradeEffectType::None;
    int currentValue = 0;
    int nextValue = 1;

    RECORD(UpgradeEffect, upgradeEffectType, currentValue, nextValue)
};

/// One step of an item: the step at index i is bought when the item is at level i.
struct Upgrade {
    std::string tooltipKey;
    int fame = 0;
    Cost upgradeCost;
    DeliveryTime deliveryTime;
    Cost deliverNowCost;
    List<UpgradeEffect> upgradeEffects;
    int mustHaveUpgradeLevel = 0;

    /// The step's picture, from the icon asset by position; never in JSON.
    std::string icon;

    RECORD(Upgrade, tooltipKey, fame, upgradeCost, deliveryTime, deliverNowCost, upgradeEffects, mustHaveUpgradeLevel)
};

/// The level of an item while the screen shows it.
struct UpgradeLevel {
    int current = 0;
    int total = 1;

    bool IsFullyUpgraded() const { return current > total - 1; }
};

/// One kitchen or interior line of a market.
struct UpgradeItem {
    /// Kitchen: station names joined by ","; interior: the inventory item id.
    std::string itemID;
    bool isSubStation = false;
    std::string nameKey;
    int unlockAtLevel = 0;
    bool shouldBePurchased = false;
    int stationLevelIncrement = 0;
    int foodLevelIncIncrement = 0;
    INVENTORYTYPE inventoryType = INVENTORYTYPE::POSTER;
    INVENTORYCATEGORY inventoryCategory = INVENTORYCATEGORY::LOCAL;
    List<Upgrade> upgrades;

    // Filled each time the upgrade screen opens; never in JSON.
    bool ifLocked = false;
    UpgradeLevel upgradeLevel;
    bool ifDelivering = false;
    DeliveryTime currentDeliveryTime;

    /// The item's delivery timer name: itemID$stationIncrement$foodIncrement.
    std::string GetTimerID() const;
    /// The station names of a kitchen item.
    List<std::string> StationNames() const;

    RECORD(UpgradeItem, itemID, isSubStation, nameKey, unlockAtLevel, shouldBePurchased, stationLevelIncrement,
           foodLevelIncIncrement, inventoryType, inventoryCategory, upgrades)
};

struct UpgradeRecommendation {
    std::string itemID;
    UpgradeTab upgradeTab = UpgradeTab::Kitchen;
    /// The level at which the item's next step is the recommended purchase.
    int upgradeLevel = 0;
    int stationLevelIncrement = 0;
    int foodLevelIncIncrement = 0;

    RECORD(UpgradeRecommendation, itemID, upgradeTab, upgradeLevel, stationLevelIncrement, foodLevelIncIncrement)
};

struct DecorUpgrade {
    std::string itemID;
    std::string nameKey;
    int fame = 0;
    bool ifAd = false;
    int adCount = 0;
    Cost upgradeCost;
    int unlockAtLevel = 0;
    INVENTORYTYPE inventoryType = INVENTORYTYPE::POSTER;
    INVENTORYCATEGORY inventoryCategory = INVENTORYCATEGORY::LOCAL;

    // Filled by the upgrade screen; never in JSON.
    std::string icon;
    DecorStatus decorStatus = DecorStatus::NotBought;
    bool ifPurchased = false;
    bool ifInstalled = false;
    bool ifLocked = false;

    RECORD(DecorUpgrade, itemID, nameKey, fame, ifAd, adCount, upgradeCost, unlockAtLevel, inventoryType,
           inventoryCategory)
};

struct DecorUpgradeGroup {
    std::string itemID;
    std::string nameKey;
    List<DecorUpgrade> decorUpgrades;

    // From the icon asset; never in JSON.
    std::string icon;
    std::string iconDisabled;

    RECORD(DecorUpgradeGroup, itemID, nameKey, decorUpgrades)
};

/// The content of one cuisine's market.
struct UpgradeData {
    List<UpgradeItem> kitchenUpgradeItems;
    List<UpgradeItem> interiorUpgradeItems;
    List<DecorUpgradeGroup> decorUpgradeGroups;
    List<UpgradeRecommendation> kitchenRecommendations;
    List<UpgradeRecommendation> interiorRecommendations;
    List<UpgradeRecommendation> recommendations;
    int cookingTimeMin = 1;
    int cookingTimeMax = 12;
    int countMin = 0;
    int countMax = 2;
    int tipsMin = 0;
    int tipsMax = 3;
    int priceMin = 0;
    int priceMax = 30;
    int burnTimeMin = 1;
    int burnTimeMax = 12;
    int drinkStationCombinedTillLevel = 2;

    RECORD(UpgradeData, kitchenUpgradeItems, interiorUpgradeItems, decorUpgradeGroups, kitchenRecommendations,
           interiorRecommendations, recommendations, cookingTimeMin, cookingTimeMax, countMin, countMax, tipsMin,
           tipsMax, priceMin, priceMax, burnTimeMin, burnTimeMax, drinkStationCombinedTillLevel)
};

/// The content of a global (cross-cuisine) inventory entry: items of the same records as a market's.
struct GlobalInventoryData {
    List<UpgradeItem> interiorUpgradeItems;
    List<DecorUpgradeGroup> decorUpgradeGroups;

    RECORD(GlobalInventoryData, interiorUpgradeItems, decorUpgradeGroups)
};

/// One market document.
struct UpgradeMarket {
    std::string cuisineID;
    Shared<UpgradeData> upgradeJson = MakeShared<UpgradeData>();

    RECORD(UpgradeMarket, cuisineID, upgradeJson)
};

/// The amount of the last entry of that currency in the price; 0 when there is none.
int PriceIn(const Cost& cost, CurrencyType currency);

/// The coin, gem and bank-note prices of a cost.
struct Prices {
    int coins = 0;
    int gems = 0;
    int bankNotes = 0;

    static Prices Of(const Cost& cost) {
        return {PriceIn(cost, CurrencyType::WorldCoin), PriceIn(cost, CurrencyType::Gems),
                PriceIn(cost, CurrencyType::BankNotes)};
    }
};

} // namespace UI
