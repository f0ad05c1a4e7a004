/*
 * Reads the CSV level tables of the content folder and turns table text into the rows of a
 * CuisineDataProvider. ReadTable builds the path of a cuisine's table and hands it to ReadFile,
 * while Load opens no file itself and works on whatever text its caller passes. The folder is one
 * value shared by the whole program, asked for again at each read, so a change applies from the
 * next read on.
 */
#include "game/kitchen/level/CuisineTables.h"
#include "game/analytics/AnalyticsMediator.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/assets/SceneLoader.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/kitchen/level/LevelDataCreator.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
/// Empty until set: the scenes' content folder is used then.
std::string& Folder() {
    static std::string folder;
    return folder;
}
} // namespace

void CuisineTables::SetContentFolder(std::string folder) {
    Folder() = std::move(folder);
}

std::string CuisineTables::ContentFolder() {
    if (!Folder().empty()) return Folder();
    auto scenes = SceneLoader::ContentFolder();
    return scenes.empty() ? std::string("build/content") : scenes.string();
}

std::optional<std::string> CuisineTables::ReadTable(const std::string& cuisineId, bool endless) {
    return ReadFile(
        (std::filesystem::path("cuisines") / ToLower(cuisineId) / (endless ? "endless.csv" : "levels.csv")).string());
}

std::optional<std::string> CuisineTables::ReadFile(const std::string& path) {
    // An absolute path replaces the content folder here, as the path operator does.
    std::ifstream in(std::filesystem::path(ContentFolder()) / path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

CuisineDataProvider CuisineTables::Load(const std::string& cuisineId, const std::optional<std::string>& text,
                                        const CuisineData& fallback, bool endless) {
    std::string kind = endless ? "Endless " : "";
    // The exact text NULL counts as no table, just like empty text.
    if (!text || text->empty() || *text == "NULL") {
        QelDebug::Log("Loading Base Data for cuisine " + kind + cuisineId);
        AnalyticsMediator::FireEvent("Level_CSV_Null", "csvIsNull-" + cuisineId);
        return CuisineDataProvider(cuisineId, fallback.cuisineList, endless);
    }
    try {
        auto rows = CSVImport::LevelDataCreator::CreateLevelDataFromCSV(*text);
        QelDebug::Log("Loading Remote Data for cuisine " + kind + cuisineId);
        return CuisineDataProvider(cuisineId, std::move(rows), endless);
    } catch (const FormatError& e) {
        QelDebug::LogError("Remote level file is corrupt for cuisine : " + cuisineId + "  Reason : " + e.what());
        AnalyticsMediator::FireEvent("Level_CSV_Fail", "RfileCorrupt:" + cuisineId + "->" + e.what());
        return CuisineDataProvider(cuisineId, fallback.cuisineList, endless);
    }
}
