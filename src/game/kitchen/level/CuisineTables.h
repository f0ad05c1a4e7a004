#pragma once
#include "game/kitchen/level/LevelData.h"

#include <optional>
#include <string>

/// The level tables that ship with the game, one normal and one endless table per cuisine, read from the game's
/// read-only data folder as "cuisines/<cuisine id in lower case>/levels.csv" and "endless.csv".
class CuisineTables {
public:
    static void SetContentFolder(std::string folder);
    /// The folder set here, else the one the scenes are read from.
    static std::string ContentFolder();
    /// The table text, or nothing when the cuisine ships none.
    static std::optional<std::string> ReadTable(const std::string& cuisineId, bool endless);
    /// A table of the data folder by its path there, or nothing when it is missing.
    static std::optional<std::string> ReadFile(const std::string& path);

    /// The rows of a table text, or of `fallback` when there is no text or it is broken; a broken table is logged
    /// and reported. Both tables take the same road, so a broken endless table leaves the built-in endless list.
    static CuisineDataProvider Load(const std::string& cuisineId, const std::optional<std::string>& text,
                                    const CuisineData& fallback, bool endless);
};
