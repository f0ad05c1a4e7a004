/*
 * Brings up a player state for store tests, with life timers, store records that a test can fill,
 * and the shipped config files. The constructor prepares the remote records and files, the test
 * then adjusts the records, and Start launches the game on them. The balance readers go through
 * facade, so they belong after Start. The static builders fill one record each and touch no
 * fixture state, and the call queue works independently of the fixture.
 */
#pragma once
#include "../core/persistence/PlayerStateFixture.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/lives/LifeManager.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"
#include "game/core/remote/records/RAdRecords.h"
#include "game/core/remote/records/REconomyData.h"
#include "game/core/remote/records/RSettingsRecords.h"
#include "game/core/remote/records/RStoreRecords.h"
#include "game/store/rewards/RewardItem.h"

#include <deque>
#include <functional>
#include <string>

namespace store_testing {

/// Calls held until the next `RunDue`, the way a platform service answers on a later poll. A call may queue
/// another; that one waits for the poll after.
class LaterCalls {
public:
    void Add(std::function<void()> call) { due.push_back(std::move(call)); }
    // Empties the member before running anything, so a call that adds another pushes into the
    // fresh queue and not into the one being walked. If A is queued and A adds B, the first RunDue
    // runs A and the second runs B.
    void RunDue() {
        auto now = std::move(due);
        // A moved-from deque has no guaranteed content; clearing it makes the empty start certain.
        due.clear();
        for (auto& call : now)
            call();
    }

private:
    std::deque<std::function<void()>> due;
};

/// The player state with the timer service's object (lives, unlimited lives), the store's remote records and
/// the shipped power-up catalog. `Start` launches, `Restart` is a new process on the same folder.
class StoreTest : public player_state_testing::PlayerStateTest {
protected:
    StoreTest() {
        remote->lifeData->maximumLives.lifeValue = 5;
        remote->lifeData->lifeRespawnTimer.time = 1800;
        remote->iapData = MakeShared<GameRemoteData::RIAPData>();
        remote->offersData = MakeShared<GameRemoteData::ROffersData>();
        remote->videoAdVisibility = MakeShared<GameRemoteData::RVideoAdVisibility>();
        remote->streakAdRewards = MakeShared<GameRemoteData::RStreakAdRewards>();
        remote->functionalityControl = MakeShared<GameRemoteData::RFunctionalityControl>();
        remote->economyData = MakeShared<GameRemoteData::REconomyData>();
        remote->adIdData = MakeShared<GameRemoteData::RAdIdData>();
        files.Write("config/powerups.json", ReadSource("content/config/powerups.json"));
        files.Write("config/CommonSpriteDirectory.json", ReadSource("content/config/CommonSpriteDirectory.json"));
    }
    // Runs ahead of the base fixture's teardown, so the timer components go first. The object is
    // null when a test never called Start.
    ~StoreTest() override {
        if (timerObject) DestroyImmediate(timerObject);
    }

    // May be called again within a test: the previous timer object is destroyed first, and an
    // existing facade selects Restart over Launch. The timer components are attached before the
    // state comes up, and the fetch and init signals are sent only after it.
    DataProvider& Start() {
        if (timerObject) DestroyImmediate(timerObject);
        timerObject = Object::Create("Timers");
        timers = timerObject->AddComponent<TimerFramework::TimerManager>();
        timerObject->AddComponent<LifeManager>();
        timerObject->AddComponent<UnlimitedLifeManager>();
        auto& state = facade ? Restart() : Launch();
        timers->OnRemoteDataFetch(false);
        timers->ProjectInitDone();
        Engine::RunFrame(0.01f);
        return state;
    }

    int Gems() { return facade->economy->GetGems(); }
    int Coins(int world = 0) { return facade->economy->GetCurrency(world); }
    int BankNotes() { return facade->economy->GetWorldBankNotes(); }

    static RewardFramework::RewardItem Item(RewardFramework::RewardType type, int val1, int val2 = 0, int val3 = 0,
                                            std::string id = {}) {
        RewardFramework::RewardItem item;
        item.type = type;
        item.val1 = val1;
        item.val2 = val2;
        item.val3 = val3;
        item.valID = std::move(id);
        return item;
    }

    static GameRemoteData::IapSlot Slot(std::string id, std::string section, int gems, int priority = 0) {
        GameRemoteData::IapSlot slot;
        // Copy first, move second: the other order would leave the name with a moved-from string.
        // Both fields end up equal.
        slot.name = id;
        slot.productID = std::move(id);
        slot.iapType = std::move(section);
        slot.gemAmount = gems;
        slot.cardPriority = priority;
        slot.cost = "$0.99";
        slot.dollarPrice = 0.99f;
        return slot;
    }

    /// A visible, unlocked, capped placement of that id.
    static GameRemoteData::videoAdProperty CappedPlacement(std::string id, int frequency, int maxAds, int gap) {
        GameRemoteData::videoAdProperty entry;
        entry.adID = id;
        entry.placementID = std::move(id);
        entry.visibility = true;
        entry.UnlockAt = "W01_C01_L001";
        // The cap fields belong together: with 3600, 4 and 60 a cycle allows four ads, spaced by a
        // gap of 60.
        entry.isCappingAd = true;
        entry.frequency = frequency;
        entry.maxAdsPerCycle = maxAds;
        entry.timeBetweenAds = gap;
        return entry;
    }

    static std::string ReadSource(const std::string& relative);

    // Owned by the fixture; the timers reference below points at a component on it. Each Start
    // replaces both, so a copy kept from an earlier Start is stale.
    Ref<Object> timerObject;
    Ref<TimerFramework::TimerManager> timers;
};

} // namespace store_testing
