#pragma once
#include <functional>
#include <optional>
#include <string>

namespace UI {
class FameManager;
}

/// Pays a cuisine's idle earning and restarts its countdown. Only a ready earning pays: the badge stays on the
/// map until the next timer tick, and a quick second tap must not pay again.
class IdleEarningCollect {
public:
    /// The coins granted through `addCoins`, or nothing (and no call) when the cuisine's earning is not ready.
    static std::optional<int> Collect(UI::FameManager& fame, const std::string& cuisineId,
                                      const std::function<void(int coins)>& addCoins);
};
