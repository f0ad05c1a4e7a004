/*
 * Forwards the timer service's preference reads, writes and saves to the DataProvider facade,
 * looked up anew on each call.
 */
#include "game/core/persistence/FacadeTimerPrefStore.h"

#include "game/core/persistence/DataProvider.h"

std::string FacadeTimerPrefStore::GetPlayer_PrefString(std::string_view key) {
    return DataProvider::instance->GetPlayer_PrefString(std::string(key));
}

void FacadeTimerPrefStore::SetPlayer_PrefString(std::string_view key, std::string_view value) {
    DataProvider::instance->SetPlayer_PrefString(std::string(key), std::string(value));
}

void FacadeTimerPrefStore::SaveGame() {
    DataProvider::instance->SaveGame(GameDataEnum::PREF_STORAGE);
}

namespace {
// Keeps the facade's HeldSaves alive exactly as long as the caller keeps the returned Hold.
struct FacadeHold : TimerFramework::TimerPrefStore::Hold {
    explicit FacadeHold(DataProvider& facade) : held(facade) {}
    DataProvider::HeldSaves held;
};
} // namespace

// Answers null when there is no facade, so a caller must accept a missing hold.
std::unique_ptr<TimerFramework::TimerPrefStore::Hold> FacadeTimerPrefStore::HoldSaves() {
    auto* facade = DataProvider::instance.TryGet();
    if (!facade) return nullptr;
    return std::make_unique<FacadeHold>(*facade);
}
