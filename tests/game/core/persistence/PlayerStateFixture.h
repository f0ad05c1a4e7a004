#pragma once
#include "base/time/WallClock.h"
#include "engine/core/Engine.h"
#include "game/core/foundation/FoundationFixture.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/PlayerStateLog.h"
#include "game/core/remote/RemoteDataHandler.h"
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
        facade->remoteDataHandler = MakeShared<GameRemoteData::RemoteDataHandler>(remote);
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

    void UseFameThresholds(std::map<std::string, List<int>> table) {
        for (auto& [id, thresholds] : table)
            remote->cuisineData->fameData.cuisineFameData.Add({id, thresholds});
    }
    void UseLevelCounts(const List<std::pair<std::string, int>>& counts) {
        for (const auto& [id, levels] : counts)
            remote->cuisineData->cuisineUnlockData.Add({levels, id});
    }

    /// The remote records the facade reads: cuisine data, global game data and lives.
    static Shared<GameRemoteData::RemoteData> MakeRemote() {
        auto set = MakeShared<GameRemoteData::RemoteData>();
        set->cuisineData = MakeShared<GameRemoteData::RCuisineData>();
        set->globalGameData = MakeShared<GameRemoteData::RGlobalGameData>();
        set->lifeData = MakeShared<GameRemoteData::RLifeData>();
        set->eventLifeListData = MakeShared<GameRemoteData::REventLifeDataList>();
        return set;
    }

    testing_support::TempFolder temp;
    platform::DiskFileStore files;
    platform::DiskFileStore platformFiles;
    platform::FilePreferences preferences;
    AdjustableClock clock;
    foundation_test::RecordingHttp http;
    foundation_test::FixedReachability reachability;
    foundation_test::TestDevice device;
    Shared<GameRemoteData::RemoteData> remote = MakeRemote();
    std::string defaultInventory;
    std::vector<std::string> lines;
    Ref<Object> holder;
    Ref<DataProvider> facade;
};

} // namespace player_state_testing
