/*
 * Keeps the unpaid level-up as one text in the save's preferences; without the player-state
 * facade, reads find nothing and writes do nothing.
 */
#include "game/upgrades/fame/PendingLevelUp.h"

#include "base/Text.h"
#include "game/core/persistence/DataProvider.h"

namespace UI {

std::optional<std::string> PendingLevelUp::Read() {
    auto* facade = DataProvider::instance.TryGet();
    if (!facade || !facade->KeyExists(Key)) return std::nullopt;
    auto entry = facade->GetPlayer_PrefString(Key);
    if (entry.empty()) return std::nullopt;
    return entry;
}

// The second part is the level, so "450/3/500/620" gives 3. An entry without a readable second
// part gives -1, just like no entry.
int PendingLevelUp::LevelShown() {
    auto entry = Read();
    if (!entry) return -1;
    auto parts = Split(*entry, '/');
    int level = -1;
    if (parts.size() < 2 || !TryParseInt(parts[1], level)) return -1;
    return level;
}

void PendingLevelUp::Write(const std::string& entry) {
    if (auto* facade = DataProvider::instance.TryGet()) facade->SetPlayer_PrefString(Key, entry);
}

void PendingLevelUp::Clear() {
    if (auto* facade = DataProvider::instance.TryGet(); facade && facade->KeyExists(Key))
        facade->SetPlayer_PrefString(Key, "");
}

} // namespace UI
