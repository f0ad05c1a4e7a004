#pragma once
#include <optional>
#include <string>

namespace UI {

/// The fame level-up that the delivery screen has still to pay, as "fame shown/level shown/fame needed/fame to
/// run to". It is kept among the save's own preferences, so that it is written in the same save as the fame
/// that raised it and as the chest that pays it. Needs the player-state facade.
struct PendingLevelUp {
    static constexpr const char* Key = "UpgradeDeliveryStatus";

    static std::optional<std::string> Read();
    /// The level shown when the entry was written; -1 without an entry.
    static int LevelShown();
    static void Write(const std::string& entry);
    static void Clear();
};

} // namespace UI
