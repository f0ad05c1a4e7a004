#pragma once
#include "FoundationFixture.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/foundation/timers/TimerPrefStore.h"

#include <map>

namespace foundation_test {

/// The in-save preferences of a player, kept in memory, counting whole-game saves.
class MemoryPrefStore : public TimerFramework::TimerPrefStore {
public:
    std::map<std::string, std::string, std::less<>> values;
    int saves = 0;

    std::string GetPlayer_PrefString(std::string_view key) override {
        auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    }
    void SetPlayer_PrefString(std::string_view key, std::string_view value) override {
        values[std::string(key)] = std::string(value);
    }
    void SaveGame() override { ++saves; }

    TimerFramework::TimerItemDataSave Stored() {
        return FromJson<TimerFramework::TimerItemDataSave>(values["TimerPlayerPref"]);
    }
};

/// A timer service on an object of its own, reading and saving through `store`.
struct Timers {
    Services& services;
    std::shared_ptr<MemoryPrefStore> store;
    Ref<TimerFramework::TimerManager> manager;

    explicit Timers(Services& services, std::shared_ptr<MemoryPrefStore> shared = std::make_shared<MemoryPrefStore>())
        : services(services), store(std::move(shared)) {
        manager = Object::Create("Timers")->AddComponent<TimerFramework::TimerManager>();
        manager->SetPrefStore(store);
    }
    void Initialise() {
        manager->OnRemoteDataFetch(false);
        manager->ProjectInitDone();
    }
    /// A record as a feature stored it `secondsAgo` seconds before now.
    static TimerFramework::TimerItemData Stored(Services& s, std::string name, std::string group, float duration,
                                                std::int64_t secondsAgo) {
        return {std::move(name), std::move(group), s.clock.Now().Ticks() - secondsAgo * 10'000'000, duration};
    }
    void Store(const List<TimerFramework::TimerItemData>& records) {
        store->values["TimerPlayerPref"] = ToJson(TimerFramework::TimerItemDataSave{records});
    }
};

} // namespace foundation_test
