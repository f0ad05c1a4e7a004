#pragma once
#include "game/upgrades/market/UpgradeMarket.h"

#include <string>

namespace UI {

/// The designers' tool over one market document: rebuilds the price lists from the authored coin and gem prices,
/// writes the market back as JSON, adds up its fame and makes the balancing spreadsheet.
class UpgradeMarketCreator {
public:
    /// The market being worked on; empty until loaded.
    UpgradeMarket dataToExport;
    std::string csvSeperator = ",";
    /// The line separator of the spreadsheet's separator lines.
    std::string lineSeparator = "\n";

    bool HasMarket() const { return !dataToExport.cuisineID.empty(); }
    /// A new empty market, then the one the text holds.
    void LoadFromJson(const std::string& text);
    /// The market as indented JSON.
    std::string ConvertToJson() const;
    std::string JsonFileName() const { return dataToExport.cuisineID + "_UpgradeMarketData.json"; }
    std::string CsvFileName() const { return dataToExport.cuisineID + "_UpgradeMarketDataCSV.csv"; }
    /// Rebuilds every price list from `coin` and `gem`: a coin entry first, then a gem entry. Other entries go.
    void CopyCostValues();

    struct FameTotals {
        int kitchen = 0;
        int interior = 0;
        int decor = 0;
        int Total() const { return kitchen + interior + decor; }
    };
    FameTotals CalculateTotalFamePoints() const;
    static std::string FameLine(const FameTotals& totals);
    /// The balancing spreadsheet: kitchen and interior items, then the decor groups.
    std::string ExportCSV() const;
};

} // namespace UI
