#pragma once
#include "game/core/foundation/timers/TimerPrefStore.h"

/// The timer service's store: the facade's in-save preferences and its save. Needs the facade at each call.
class FacadeTimerPrefStore : public TimerFramework::TimerPrefStore {
public:
    std::string GetPlayer_PrefString(std::string_view key) override;
    void SetPlayer_PrefString(std::string_view key, std::string_view value) override;
    void SaveGame() override;
    std::unique_ptr<Hold> HoldSaves() override;
};
