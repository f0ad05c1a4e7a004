/*
 * Holds the small conversions of the market's data: delivery times, timer names, station lists and
 * prices.
 */
#include "game/upgrades/market/UpgradeMarket.h"

#include <cstdio>

namespace UI {

DeliveryTime DeliveryTime::FromSeconds(std::int64_t total) {
    if (total < 0) total = 0;
    // Whole days are dropped: 90061 seconds become 3661, shown as 01:01:01, and exactly one day
    // becomes 0.
    total %= 86400;
    return {static_cast<int>(total / 3600), static_cast<int>(total / 60 % 60), static_cast<int>(total % 60)};
}

std::string DeliveryTime::ToString() const {
    char text[40];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour, minute, seconds);
    return text;
}

std::string UpgradeItem::GetTimerID() const {
    return itemID + "$" + std::to_string(stationLevelIncrement) + "$" + std::to_string(foodLevelIncIncrement);
}

// Empty parts are skipped, so "grill,,oven" gives grill and oven, and an empty id gives no names.
List<std::string> UpgradeItem::StationNames() const {
    List<std::string> names;
    std::size_t start = 0;
    while (start <= itemID.size()) {
        std::size_t comma = itemID.find(',', start);
        if (comma == std::string::npos) comma = itemID.size();
        if (comma > start) names.Add(itemID.substr(start, comma - start));
        start = comma + 1;
    }
    return names;
}

// If a currency is listed twice, the last entry counts; a currency not listed costs 0.
int PriceIn(const Cost& cost, CurrencyType currency) {
    int price = 0;
    for (const auto& entry : cost.CurrencyCost)
        if (entry.currencyType == currency) price = entry.currencyAmount;
    return price;
}

} // namespace UI
