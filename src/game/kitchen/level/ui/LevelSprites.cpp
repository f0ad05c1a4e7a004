/*
 * Looks up icon names in a sprite directory that is parsed from JSON on first use and then kept
 * for the life of the program. The public methods go through one loader and return an empty string
 * when it has nothing to give.
 */
#include "game/kitchen/level/ui/LevelSprites.h"

#include "base/Errors.h"
#include "base/Json.h"
#include "game/core/remote/spritedirs/SpriteDirectory.h"
#include "game/kitchen/level/CuisineTables.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

const SpriteReference::SpriteDirectory* Directory() {
    static std::optional<SpriteReference::SpriteDirectory> directory;
    static bool read = false;
    // While the content folder is unset, later calls try again. Once it is set there is one
    // attempt, and a failed one is not repeated.
    if (!read && !CuisineTables::ContentFolder().empty()) {
        read = true;
        std::ifstream in(std::filesystem::path(CuisineTables::ContentFolder()) / "config/SpriteDirectory.json",
                         std::ios::binary);
        if (!in) return nullptr;
        std::ostringstream text;
        text << in.rdbuf();
        // The directory is assigned after parsing has finished, so text that fails halfway leaves
        // no half-filled directory behind.
        Try("Reading the sprite directory", [&] {
            SpriteReference::SpriteDirectory loaded;
            FromJsonOverlay(loaded, text.str());
            directory = std::move(loaded);
        });
    }
    return directory ? &*directory : nullptr;
}

} // namespace

std::string LevelSprites::Goal(GOALTYPE kind) {
    auto directory = Directory();
    if (!directory) return {};
    // The coin goal shows the HUD coin; the world's own coin comes with the common directory.
    if (kind == GOALTYPE::COINS) return directory->CoinHUDImage;
    return directory->GetGoalSprite(kind);
}

std::string LevelSprites::SubGoal(GOALTYPE kind) {
    auto directory = Directory();
    return directory ? directory->GetSubgoalSprite(kind) : std::string();
}

std::string LevelSprites::CoinHUDImage() {
    auto directory = Directory();
    return directory ? directory->CoinHUDImage : std::string();
}
