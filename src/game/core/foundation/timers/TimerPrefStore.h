#pragma once
#include <string>
#include <string_view>

namespace TimerFramework {

/// What the timer service needs of the player state: its in-save text preferences and a save of the whole game.
/// The player-state facade answers it.
class TimerPrefStore {
public:
    virtual ~TimerPrefStore() = default;
    /// Empty when the key holds nothing.
    virtual std::string GetPlayer_PrefString(std::string_view key) = 0;
    virtual void SetPlayer_PrefString(std::string_view key, std::string_view value) = 0;
    virtual void SaveGame() = 0;
};

} // namespace TimerFramework
