/*
 * Loads one market document, edits its price lists and reports on it as JSON, fame totals or a
 * spreadsheet, all through the shared dataToExport. LoadFromJson comes first. The spreadsheet
 * takes its prices from the CurrencyCost lists and not from the authored coin and gem numbers, so
 * after those change CopyCostValues has to run before ExportCSV for the new prices to appear. The
 * small helpers ahead of the class methods build the spreadsheet as runs of cells that can be
 * joined end to end.
 */
#include "game/upgrades/market/UpgradeMarketCreator.h"

#include "base/Json.h"
#include "base/Text.h"

namespace UI {

namespace {

// An amount of zero or below gets no entry, so a free currency is simply absent from the list.
// With coin 500 and gem 0 the list ends up with a single WorldCoin entry of 500, whatever it held
// before.
void RebuildPrices(Cost& cost) {
    cost.CurrencyCost.clear();
    if (cost.coin > 0) cost.CurrencyCost.Add(CostTypes{"_Coins", CurrencyType::WorldCoin, cost.coin, false});
    if (cost.gem > 0) cost.CurrencyCost.Add(CostTypes{"Overall_Gem", CurrencyType::Gems, cost.gem, false});
}

const char* Bool(bool value) {
    return value ? "True" : "False";
}

/// The cells of the last effect of that type, else two zeros.
std::string EffectCells(const Upgrade& step, UpgradeEffectType type, const std::string& sep) {
    // A type the step lacks still yields its two cells, which keeps the columns after it aligned.
    int current = 0, next = 0;
    for (const auto& effect : step.upgradeEffects)
        if (effect.upgradeEffectType == type) {
            current = effect.currentValue;
            next = effect.nextValue;
        }
    return std::to_string(current) + sep + std::to_string(next) + sep;
}

// Gives three cells whatever the cost holds, in the coin, gem, cash order of both table headings.
std::string PriceCells(const Cost& cost, const std::string& sep) {
    return std::to_string(PriceIn(cost, CurrencyType::WorldCoin)) + sep +
           std::to_string(PriceIn(cost, CurrencyType::Gems)) + sep +
           std::to_string(PriceIn(cost, CurrencyType::BankNotes)) + sep;
}

// Puts a separator after each value, the last one included, so that the results of several calls
// can be joined without adding one between them: "a" and "b" become "a,b,".
std::string Cells(std::initializer_list<std::string> values, const std::string& sep) {
    std::string line;
    for (const auto& value : values)
        line += value + sep;
    return line;
}

} // namespace

void UpgradeMarketCreator::LoadFromJson(const std::string& text) {
    // Clears the old market before parsing, so if the parse throws, the tool is left with an empty
    // market and HasMarket is false, instead of the previous document staying open.
    dataToExport = UpgradeMarket{};
    dataToExport = FromJson<UpgradeMarket>(text);
    // A document may carry a null upgradeJson; CopyCostValues and ExportCSV dereference it without
    // a check, so it is replaced by default content here.
    if (!dataToExport.upgradeJson) dataToExport.upgradeJson = MakeShared<UpgradeData>();
}

std::string UpgradeMarketCreator::ConvertToJson() const {
    // Goes through the RECORD lists, so icons and the fields filled by the upgrade screen are not
    // written out.
    return WriteJson(ToJsonValue(dataToExport), 2);
}

// Works in place on the loaded market and does nothing while cuisineID is empty. It covers the
// upgradeCost of item steps and decor pieces; the deliverNowCost of a step keeps its list as it
// was.
void UpgradeMarketCreator::CopyCostValues() {
    if (!HasMarket()) return;
    auto& data = *dataToExport.upgradeJson;
    for (auto* items : {&data.kitchenUpgradeItems, &data.interiorUpgradeItems})
        for (auto& item : *items)
            for (auto& step : item.upgrades)
                RebuildPrices(step.upgradeCost);
    for (auto& group : data.decorUpgradeGroups)
        for (auto& decor : group.decorUpgrades)
            RebuildPrices(decor.upgradeCost);
}

// Adds the fame of each step of each item, so the totals are what a player would hold with the
// whole market bought. A null upgradeJson gives zeros.
UpgradeMarketCreator::FameTotals UpgradeMarketCreator::CalculateTotalFamePoints() const {
    FameTotals totals;
    if (!dataToExport.upgradeJson) return totals;
    const auto& data = *dataToExport.upgradeJson;
    for (const auto& item : data.kitchenUpgradeItems)
        for (const auto& step : item.upgrades)
            totals.kitchen += step.fame;
    for (const auto& item : data.interiorUpgradeItems)
        for (const auto& step : item.upgrades)
            totals.interior += step.fame;
    for (const auto& group : data.decorUpgradeGroups)
        for (const auto& decor : group.decorUpgrades)
            totals.decor += decor.fame;
    return totals;
}

std::string UpgradeMarketCreator::FameLine(const FameTotals& totals) {
    return Format("Kitchen Item => {0} Interior Item => {1} Decor Item => {2} --- Total => {3}", totals.kitchen,
                  totals.interior, totals.decor, totals.Total());
}

// Needs a non-null upgradeJson, which both a default market and LoadFromJson provide. The column
// order is fixed by the two heading lists, so a cell added to a row needs a heading at the same
// position, and the padding counts below must follow.
std::string UpgradeMarketCreator::ExportCSV() const {
    const std::string& sep = csvSeperator;
    // With the default separators this is "\n,\n": it ends the current line, then writes a line
    // holding one separator as a visible gap. The double form writes two such lines.
    const std::string singleNewLine = lineSeparator + sep + lineSeparator;
    const std::string doubleNewLine = lineSeparator + sep + lineSeparator + sep + lineSeparator;
    const auto& data = *dataToExport.upgradeJson;
    std::string text = Cells({"Category",
                              "Item_ID_1",
                              "Item_ID_2",
                              "Item_ID_3",
                              "Loc Name Key",
                              "Unlock Level",
                              "Should Be Purchased",
                              "Station Level Increment",
                              "Food Level Increment",
                              "Inventory Type",
                              "Inventory Category",
                              "Levels",
                              "Loc Tooltip Key",
                              "Fame",
                              "Delivery Time(Hrs)",
                              "Coin Upgrade_Cost",
                              "Gem Upgrade_Cost",
                              "Cash Upgrade_Cost",
                              "UpgradeEffect Burn Time Initial Value",
                              "UpgradeEffect Burn Time Next Value",
                              "UpgradeEffect Cook Time Initial Value",
                              "UpgradeEffect Cook Time Next Value",
                              "UpgradeEffect Price Initial Value",
                              "UpgradeEffect Price Next Value",
                              "UpgradeEffect Count Initial Value",
                              "UpgradeEffect Count Next Value"},
                             sep) +
                       singleNewLine;
    // Makes the rows of one item: 11 item cells, then 15 cells per step (level, tooltip, fame,
    // time, three prices and four pairs of effect values), which together match the 26 headings.
    // Tips effects have no column.
    auto itemBlock = [&](const UpgradeItem& item, const char* category) {
        List<std::string> parts;
        std::size_t start = 0;
        // Splits the id at commas. "A,B" gives A and B, an id without a comma gives one part, and
        // an empty id gives one empty part, so the list is never empty.
        while (true) {
            auto comma = item.itemID.find(',', start);
            parts.Add(item.itemID.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        // Missing parts become empty cells, which holds the three id columns in place for items
        // with fewer names; a fourth name has no column.
        auto part = [&](int i) { return i < parts.Count() ? parts[i] : std::string(); };
        std::string block =
            Cells({category, part(0), part(1), part(2), item.nameKey, std::to_string(item.unlockAtLevel),
                   Bool(item.shouldBePurchased), std::to_string(item.stationLevelIncrement),
                   std::to_string(item.foodLevelIncIncrement), std::string(EnumName(item.inventoryType)),
                   std::string(EnumName(item.inventoryCategory))},
                  sep);
        for (int i = 0; i < item.upgrades.Count(); ++i) {
            const auto& step = item.upgrades[i];
            // The first step continues the row that already holds the item cells. Each later step
            // starts a new row, so 11 empty cells push it under the step columns.
            for (int cell = 0; i > 0 && cell < 11; ++cell)
                block += sep;
            block += Cells({"Level " + std::to_string(i), step.tooltipKey, std::to_string(step.fame),
                            step.deliveryTime.ToString()},
                           sep) +
                     PriceCells(step.upgradeCost, sep) + EffectCells(step, UpgradeEffectType::BurnTime, sep) +
                     EffectCells(step, UpgradeEffectType::CookingTime, sep) +
                     EffectCells(step, UpgradeEffectType::Price, sep) +
                     EffectCells(step, UpgradeEffectType::Count, sep) + "\n";
        }
        return block;
    };
    for (const auto& item : data.kitchenUpgradeItems)
        text += itemBlock(item, "KITCHEN") + singleNewLine;
    text += doubleNewLine;
    for (const auto& item : data.interiorUpgradeItems)
        text += itemBlock(item, "INTERIOR") + singleNewLine;
    text += doubleNewLine + doubleNewLine;
    text += Cells({"Category", "Item_ID_Group", "Loc Name Key", "Decor Upgrades", "Item_ID", "Loc Tooltip Key", "Fame",
                   "If AD", "Ad Count", "Unlock Level", "Inventory Type", "Inventory Category", "Coin Upgrade_Cost",
                   "Gem Upgrade_Cost", "Cash Upgrade_Cost"},
                  sep) +
            singleNewLine;
    // The group fills the first three cells and its first decor piece continues that row; later
    // pieces are padded by three empty cells instead. Each full row has 15 cells: 3 for the group,
    // 9 for the piece and 3 prices.
    for (const auto& group : data.decorUpgradeGroups) {
        text += Cells({"DECOR", group.itemID, group.nameKey}, sep);
        for (int i = 0; i < group.decorUpgrades.Count(); ++i) {
            const auto& decor = group.decorUpgrades[i];
            if (i > 0) text += sep + sep + sep;
            text += Cells({"DecorUpgrade " + std::to_string(i), decor.itemID, decor.nameKey, std::to_string(decor.fame),
                           Bool(decor.ifAd), std::to_string(decor.adCount), std::to_string(decor.unlockAtLevel),
                           std::string(EnumName(decor.inventoryType)), std::string(EnumName(decor.inventoryCategory))},
                          sep) +
                    PriceCells(decor.upgradeCost, sep) + "\n";
        }
        text += singleNewLine;
    }
    return text;
}

} // namespace UI
