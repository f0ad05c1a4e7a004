/*
 * Loads a cuisine's food catalogue from JSON and answers lookups in it by name or finished process
 * set. Order lookups build a new Order from the matching entry on each call, while scale and
 * position values are read per place.
 */
#include "game/kitchen/stations/food/FoodData.h"

#include "base/Json.h"
#include "game/kitchen/level/CuisineTables.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include <algorithm>

float ScaleOverrides::For(FoodLocation location) const {
    switch (location) {
    case FoodLocation::Order: return order;
    case FoodLocation::Table: return table;
    case FoodLocation::Station: return station;
    case FoodLocation::Tray: return tray;
    case FoodLocation::Hand: return hand;
    // The factor is multiplied in, so 1 leaves the size unchanged.
    default: return 1;
    }
}

float PositionOverrides::For(FoodLocation location) const {
    switch (location) {
    case FoodLocation::Order: return order;
    case FoodLocation::Table: return table;
    case FoodLocation::Station: return station;
    case FoodLocation::Tray: return tray;
    case FoodLocation::Hand: return hand;
    // The offset is added, so 0 leaves the position unchanged.
    default: return 0;
    }
}

float PositionOverrides::ChangePosition(float value) {
    return value == 0 ? 0 : value / 100;
}

void PositionOverrides::ConvertPosOffset() {
    order = ChangePosition(order);
    table = ChangePosition(table);
    tray = ChangePosition(tray);
    hand = ChangePosition(hand);
}

namespace {
std::string WithoutBlanks(std::string text) {
    // Turns "A, B" into "A,B", so a split at the commas gives names without blanks.
    std::erase(text, ' ');
    return text;
}

Shared<Order> MakeOrder(const FoodInfo& info, bool withGroup) {
    auto order = MakeShared<Order>();
    order->orderName = info.foodName;
    order->orderID = info.foodID;
    order->recipe = WithoutBlanks(info.foodRecipeSequence);
    order->orderType = info.orderType;
    if (withGroup) order->foodGroup = info.foodGroup;
    return order;
}
} // namespace

Shared<Order> FoodData::GetOrderByName(const std::string& name) const {
    Shared<Order> found;
    for (const auto& info : foodInfos)
        if (info.foodName == name) found = MakeOrder(info, false);
    // The scan does not stop at a match, so a later duplicate replaces an earlier one;
    // FirstIndexByProcess, in contrast, keeps the first.
    return found;
}

Shared<Order> FoodData::GetOrderByProcess(Stations process) const {
    Shared<Order> found;
    for (const auto& info : foodInfos)
        if (info.foodProcess == process) found = MakeOrder(info, true);
    return found;
}

int FoodData::FirstIndexByProcess(Stations process) const {
    for (int i = 0; i < foodInfos.Count(); ++i)
        if (foodInfos[i].foodProcess == process) return i;
    return -1;
}

// Divides in place and keeps no mark of it, so it may run only once per catalogue: 25 becomes
// 0.25, and a second call would make it 0.0025.
void FoodData::ConvertPositionOffestRectToTransform() {
    for (auto& info : foodInfos)
        info.positionOffsets.ConvertPosOffset();
}

Shared<FoodData> FoodData::FromJsonText(const std::string& text) {
    auto data = MakeShared<FoodData>();
    FromJsonOverlay(*data, text);
    return data;
}

Shared<FoodData> FoodData::ReadCatalogue(const std::string& cuisineId) {
    std::string folder = cuisineId;
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (auto& c : folder)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::ifstream file(CuisineTables::ContentFolder() + "/cuisines/" + folder + "/foods.json");
    if (!file) return {};
    std::stringstream text;
    text << file.rdbuf();
    return FromJsonText(text.str());
}
