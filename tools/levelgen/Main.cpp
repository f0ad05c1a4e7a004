// pantrova-levelgen [--check] CUISINE_FOLDER...
// Reads each folder's cuisine.json (and foods.json, to hold the menu against the catalogue) and writes its
// levels.csv and endless.csv. With --check it writes nothing and fails when a table differs from what the
// description gives, so a hand edit of a generated table is caught.
#include "levelgen/CuisineDescription.h"
#include "levelgen/LevelGenerator.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Writes or compares one table; answers whether it is as it should be.
bool Table(const std::filesystem::path& path, const std::string& text, bool check) {
    if (check) {
        std::error_code missing;
        if (std::filesystem::exists(path, missing) && Read(path) == text) return true;
        std::cerr << path.string() << ": differs from what cuisine.json gives; run pantrova-levelgen on its folder\n";
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) std::cerr << "cannot write " << path.string() << "\n";
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::vector<std::filesystem::path> folders;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--check")
            check = true;
        else
            folders.emplace_back(arg);
    }
    if (folders.empty()) {
        std::cerr << "usage: pantrova-levelgen [--check] CUISINE_FOLDER...\n";
        return 2;
    }
    bool ok = true;
    for (const auto& folder : folders) {
        try {
            auto description = levelgen::ParseCuisineDescription(Read(folder / "cuisine.json"));
            auto faults = levelgen::CheckCuisineDescription(description);
            for (auto& f : levelgen::CheckAgainstCatalogue(description, Read(folder / "foods.json")))
                faults.push_back(f);
            if (!faults.empty()) {
                for (const auto& f : faults)
                    std::cerr << (folder / "cuisine.json").string() << ": " << f << "\n";
                ok = false;
                continue;
            }
            auto levels = levelgen::GenerateLevels(description);
            auto endless = levelgen::GenerateEndless(description);
            ok = Table(folder / "levels.csv", levelgen::WriteTable(levels), check) && ok;
            ok = Table(folder / "endless.csv", levelgen::WriteTable(endless), check) && ok;
            if (!check)
                std::cout << description.cuisine << ": " << levels.size() << " levels, " << endless.size()
                          << " endless\n";
        } catch (const std::exception& e) {
            std::cerr << folder.string() << ": " << e.what() << "\n";
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
