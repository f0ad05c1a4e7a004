/*
 * Checks that a ready idle earning pays its coins once through a callback and restarts its
 * countdown, and that gems from the map's rewarded video count up with the right sound. The
 * fixture launches a player whose fame and timers are set up for one cuisine, and both tests read
 * the results from the managers and the economy.
 */
#include "game/ui/worldmap/IdleEarningCollect.h"
#include "../../core/persistence/PlayerStateFixture.h"
#include "engine/ui/Label.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/fame/FameManager.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/presentation/audio/SoundSource.h"
#include "game/ui/worldmap/WorldScreenController.h"

namespace {

class IdleEarningCollectTest : public player_state_testing::PlayerStateTest {
protected:
    IdleEarningCollectTest() {
        UseLevelCounts({{"W01_C01", 20}});
        UseFameThresholds({{"W01_C01", {10, 20}}});
        auto& idle = remote->cuisineData->idleEarning;
        idle.time = 600;
        idle.fameConfig.cuisineFameConfig = {{"any", {25, 40}}};
        timerObject = Object::Create("Timers");
        timers = timerObject->AddComponent<TimerFramework::TimerManager>();
        fame = timerObject->AddComponent<UI::FameManager>();
        Launch();
        // Ten fame reaches the first threshold of {10, 20}, which selects the first payout of {25,
        // 40}. That is where the 25 coins expected below come from, through the "any" entry, as
        // W01_C01 has none of its own.
        facade->economy->AddFame(0, 0, 10, false);
        facade->RemoteConfigDataFetched(true);
        timers->OnRemoteDataFetch(false);
        timers->ProjectInitDone();
    }
    // Runs before the base fixture's destructor, so the managers are destroyed while the player
    // state still exists.
    ~IdleEarningCollectTest() override { DestroyImmediate(timerObject); }

    Ref<Object> timerObject;
    Ref<TimerFramework::TimerManager> timers;
    Ref<UI::FameManager> fame;
};

TEST_F(IdleEarningCollectTest, AReadyEarningPaysOnceAndStartsCountingAgain) {
    int paid = 0;
    auto addCoins = [&](int coins) { paid += coins; };
    // The result tests false when nothing is due and otherwise equals the coins handed to the
    // callback.
    EXPECT_FALSE(IdleEarningCollect::Collect(*fame, "W01_C01", addCoins)) << "still counting down";
    EXPECT_EQ(paid, 0);

    // Marks the earning ready by hand instead of running 600 seconds of countdown.
    fame->completedEarning.Add("W01_C01");
    EXPECT_EQ(IdleEarningCollect::Collect(*fame, "W01_C01", addCoins), 25);
    EXPECT_FALSE(IdleEarningCollect::Collect(*fame, "W01_C01", addCoins)) << "a second tap pays nothing";
    EXPECT_EQ(paid, 25);
    // The tolerance of one second leaves room for time that passes between the restart and this
    // reading.
    EXPECT_NEAR(timers->GetTimer("W01_C01", "IdleGrp"), 600, 1);
}

// The gems of the map's video land on its gem counter, which counts up to them with the gem sound, not the coin's.
TEST_F(IdleEarningCollectTest, TheMapsGemCountUpPlaysTheGemSound) {
    auto sound = Object::Create("Audio");
    auto audio = sound->AddComponent<AudioController>();
    // The two names differ so that the last sound played tells which counter asked for it.
    audio->coinVfxTrailAudio = "coin";
    audio->gemVfxTrailAudio = "gem_trail";
    auto object = Object::Create("Map");
    // Deactivated before the controller is added, so that its label can be assigned while the
    // object is inactive.
    object->SetActive(false);
    auto map = object->AddComponent<WorldScreenController>();
    map->gemText = Object::Create("Gems", object)->AddComponent<Label>();
    map->gemText->SetText("0");
    facade->economy->AddGems(25);
    map->RewardedVideoCompleted();
    // 120 frames of 0.02 s give the count-up 2.4 s to reach its end.
    for (int i = 0; i < 120; ++i)
        Engine::RunFrame(0.02f);
    EXPECT_EQ(audio->audioSource->LastOneShot(), "gem_trail");
    // Compared with the economy's total and not with 25, so gems the player already had do not
    // matter.
    EXPECT_EQ(map->gemText->GetText(), std::to_string(facade->economy->GetGems()));
    DestroyImmediate(object);
    DestroyImmediate(sound);
}

} // namespace
