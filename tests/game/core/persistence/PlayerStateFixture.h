#pragma once
#include "engine/core/Engine.h"
#include "game/core/foundation/FoundationFixture.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/PlayerStateLog.h"
#include "game/core/persistence/SaveSystem.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/events/EventManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace player_state_testing {

/// Counts the saves that change what the save folder holds, from its creation on: each is a state a kill can leave
/// behind, so one step of the player must make one at most. It watches the facade given; keep it shorter-lived.
class DiskStates {
public:
    DiskStates(DataProvider& facade, const platform::FileStore& files) : facade(facade), files(files), last(Read()) {
        facade.saveSystem().SaveDataCallBackRegister = [this] {
            auto now = Read();
            if (now == last) return;
            ++changes;
            last = std::move(now);
        };
    }
    ~DiskStates() { facade.saveSystem().SaveDataCallBackRegister = {}; }
    DiskStates(const DiskStates&) = delete;
    DiskStates& operator=(const DiskStates&) = delete;

    int Changes() const { return changes; }

private:
    std::map<std::string, std::optional<std::string>> Read() const {
        std::map<std::string, std::optional<std::string>> folder;
        for (const auto& name : files.ListFiles(SaveSystem::SaveFolder))
            folder[name] = files.Read(std::string(SaveSystem::SaveFolder) + "/" + name);
        return folder;
    }

    DataProvider& facade;
    const platform::FileStore& files;
    std::map<std::string, std::optional<std::string>> last;
    int changes = 0;
};

/// The installed services, the remote records the facade reads, and the facade's log lines. `Launch` starts a facade as
/// the game would; `Restart` ends it and starts a new one on the same folder.
class PlayerStateTest : public testing::Test {
protected:
    PlayerStateTest() {
        player_state_log::SetSink([this](player_state_log::Kind, std::string_view line) { lines.emplace_back(line); });
        EventManager::ResetAll();
    }
    ~PlayerStateTest() override {
        if (holder) DestroyImmediate(holder);
        player_state_log::SetSink({});
        EventManager::ResetAll();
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

    /// Every service installed over a data folder of its own, with a frozen clock.
    foundation_test::Services services;
    platform::DiskFileStore& files = services.files;
    AdjustableClock& clock = services.clock;
    Shared<GameRemoteData::RemoteData> remote = MakeRemote();
    std::string defaultInventory;
    std::vector<std::string> lines;
    Ref<Object> holder;
    Ref<DataProvider> facade;
};

} // namespace player_state_testing
