#pragma once
#include <memory>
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

    /// While the answer lives, the saves asked for wait and are written as one when it ends, so that a completion
    /// and what its subscribers grant reach the disk together. Nothing when the store writes each save at once.
    struct Hold {
        virtual ~Hold() = default;
    };
    virtual std::unique_ptr<Hold> HoldSaves() { return nullptr; }
};

} // namespace TimerFramework
