// pantrova-upgrademarket MARKET.json [--out DIR] COMMAND...
// Commands, run in the order given: copy-costs (rebuild the price lists from the authored coin and gem prices),
// fame (print the fame the market grants), json (write DIR/<cuisine>_UpgradeMarketData.json),
// csv (write DIR/<cuisine>_UpgradeMarketDataCSV.csv and print it).
#include "game/upgrades/market/UpgradeMarketCreator.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

int Usage() {
    std::cerr << "usage: pantrova-upgrademarket MARKET.json [--out DIR] {copy-costs|fame|json|csv}...\n";
    return 2;
}

// Replaces an existing file. Binary mode keeps line ends as they are in the text, and a file that
// can't be opened gives false.
bool Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    return static_cast<bool>(file);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    std::filesystem::path out = ".";
    std::vector<std::string> commands;
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        // The folder holds for all commands wherever it stands, and the last one given wins. A
        // closing --out without a folder is taken as a command and ends in the usage text.
        if (arg == "--out" && i + 1 < argc)
            out = argv[++i];
        else
            commands.push_back(arg);
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    UI::UpgradeMarketCreator creator;
    try {
        creator.LoadFromJson(text.str());
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << "\n";
        return 1;
    }
    // The commands share one creator, so copy-costs must come before the json or csv that is to
    // show its result.
    for (const auto& command : commands) {
        if (command == "copy-costs") {
            creator.CopyCostValues();
        } else if (command == "fame") {
            std::cout << UI::UpgradeMarketCreator::FameLine(creator.CalculateTotalFamePoints()) << "\n";
        } else if (command == "json" || command == "csv") {
            if (!creator.HasMarket()) {
                std::cerr << "No file selected to load\n";
                return 1;
            }
            bool json = command == "json";
            std::string body = json ? creator.ConvertToJson() : creator.ExportCSV();
            // The folder must exist already: opening the file does not create it, and the run then
            // ends with 1.
            auto path = out / (json ? creator.JsonFileName() : creator.CsvFileName());
            // Printed before the write, so the CSV reaches the output even when its file can't be
            // written.
            if (!json) std::cout << body;
            if (!Write(path, body)) {
                std::cerr << "cannot write " << path << "\n";
                return 1;
            }
        } else {
            // Names are checked only when their turn comes: "json foo" writes the JSON file, then
            // returns 2.
            return Usage();
        }
    }
    return 0;
}
