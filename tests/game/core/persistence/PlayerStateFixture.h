#pragma once
#include "base/time/WallClock.h"
#include "engine/core/Engine.h"
#include "game/core/foundation/FoundationFixture.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/PlayerStateLog.h"
#include "game/events/EventManager.h"
#include "platform/files/DiskFileStore.h"
#include "platform/prefs/FilePreferences.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace player_state_testing {

/// A data folder, preferences and a frozen clock for the facade, and its log lines. `Launch` starts a facade as the
/// game would; `Restart` ends it and starts a new one on the same folder.
class PlayerStateTest : public testing::Test {
protected:
    PlayerStateTest()
        : files(temp.Path(), platform::DiskFileStore::Access::Writable),
          platformFiles(temp / ".platform", platform::DiskFileStore::Access::Writable),
          preferences(platformFiles, "preferences") {
        clock.Freeze(DateTime(2026, 3, 1, 12, 0, 0));
        GameServiceSet services;
        services.files = &files;
        services.preferences = &preferences;
        services.clock = &clock;
        services.http = &http;
        services.reachability = &reachability;
        services.device = &device;
        GameServices::Install(services);
        player_state_log::SetSink([this](player_state_log::Kind, std::string_view line) { lines.emplace_back(line); });
        EventManager::CurrentEvent.clear();
    }
    ~PlayerStateTest() override {
        if (holder) DestroyImmediate(holder);
        player_state_log::SetSink({});
        GameServices::Install({});
        EventManager::CurrentEvent.clear();
    }

    DataProvider& Launch() {
        holder = Object::Create("DataProvider");
        facade = holder->AddComponent<DataProvider>();
        facade->remoteLookups = lookups;
        facade->defaultInventoryData = defaultInventory;
        Engine::RunFrame(0.01f);
        return *facade;
    }
    DataProvider& Restart() {
        DestroyImmediate(holder);
        return Launch();
    }

    bool Logged(std::string_view part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    /// Fame thresholds by cuisine id, answered through the facade's lookups.
    void UseFameThresholds(std::map<std::string, List<int>> table) {
        lookups.fameThresholds = [table](const std::string& id) -> std::optional<List<int>> {
            auto it = table.find(id);
            if (it == table.end()) return std::nullopt;
            return it->second;
        };
        if (facade) facade->remoteLookups = lookups;
    }
    void UseLevelCounts(List<std::pair<std::string, int>> counts) {
        lookups.cuisineUnlocks = [counts]() -> std::optional<List<std::pair<std::string, int>>> { return counts; };
        if (facade) facade->remoteLookups = lookups;
    }

    testing_support::TempFolder temp;
    platform::DiskFileStore files;
    platform::DiskFileStore platformFiles;
    platform::FilePreferences preferences;
    AdjustableClock clock;
    foundation_test::RecordingHttp http;
    foundation_test::FixedReachability reachability;
    foundation_test::TestDevice device;
    DataProvider::RemoteLookups lookups;
    std::string defaultInventory;
    std::vector<std::string> lines;
    Ref<Object> holder;
    Ref<DataProvider> facade;
};

} // namespace player_state_testing
