/*
 * Follows a streak of rewarded videos through a capped cycle, from the drawn reward set to the
 * reset that draws a new one. Start must come before WatchOne, which uses the timers, and a stored
 * set name must be written before Open, which picks the set. Completing a video on the button
 * calls the screen, which grants the next card, while the fixture's clock and the timers move the
 * cap forward. The stored preferences carry the set name and the reset flag.
 */
#include "StoreFixture.h"
#include "game/store/ads/AdManager.h"
#include "game/store/ads/AdService.h"
#include "game/store/ads/AdVideoPlayer.h"
#include "game/store/ads/RewardStreakAdScreenController.h"

namespace {

using Pantrova::RewardStreakAdScreenController;
using Pantrova::StreakReward;
using RewardFramework::RewardType;
using store_testing::StoreTest;

/// The streak screen with four cards and its capped button; its videos are completed by calling the button as
/// the ad service would.
class StreakScreenTest : public StoreTest {
protected:
    // Four ads per cycle match the four cards, so the last card and the end of the cycle fall on
    // the same video.
    StreakScreenTest() {
        remote->videoAdVisibility->videoAdProperty = {CappedPlacement("StreakRewards", 3600, 4, 60)};
        remote->streakAdRewards->streakRewards = {Set("Small", 10), Set("Big", 100)};
    }
    ~StreakScreenTest() override {
        if (screenObject) DestroyImmediate(screenObject);
    }
    // Each card pays a different multiple, so a wrong order or a skipped card changes the total:
    // with 10 the cards hold 10, 20, 30 and 40 coins.
    static GameRemoteData::StreakAdReward Set(std::string name, int coins) {
        GameRemoteData::StreakAdReward set;
        set.name = std::move(name);
        for (int i = 0; i < 4; ++i)
            set.rewards[i] = Item(RewardType::Coin, coins * (i + 1));
        return set;
    }

    // Opening again destroys the previous screen, so references to it or its cards must not be
    // used afterwards. The new object is activated only when the button, the cards and the
    // callback are connected.
    RewardStreakAdScreenController& Open() {
        if (screenObject) DestroyImmediate(screenObject);
        screenObject = Object::Create("StreakAdReward");
        screenObject->SetActive(false);
        auto buttonObject = Object::Create("Watch", screenObject);
        button = buttonObject->AddComponent<AdVideoPlayer>();
        button->placement = AdCapPlacement::StreakRewards;
        screen = screenObject->AddComponent<RewardStreakAdScreenController>();
        screen->adVideoPlayer = button;
        for (int i = 0; i < 4; ++i)
            screen->StreakRewards.Add(Object::Create("Card", screenObject)->AddComponent<StreakReward>());
        button->OnVideoPlaybackComplete.Add([this] { screen->OnVideoComplete(); });
        screenObject->SetActive(true);
        Engine::RunFrame(0.02f);
        return *screen;
    }
    // The clock moves 61 seconds, just past the placement's gap of 60, and the gap timers are
    // started again so that the next video is not held back by the previous one.
    void WatchOne() {
        button->VideoPlaybackCompleted();
        clock.Advance(TimeSpan::FromSeconds(61));
        timers->StartAdDiffCapTimers();
        Engine::RunFrame(0.02f);
    }
    std::string StoredSet() { return facade->GetPlayer_PrefString(RewardStreakAdScreenController::rewardSetKey); }

    Ref<Object> screenObject;
    Ref<AdVideoPlayer> button;
    Ref<RewardStreakAdScreenController> screen;
};

TEST_F(StreakScreenTest, FourVideosGrantTheFourCardsInOrderAndTheCycleEndsWithANewDraw) {
    Start();
    // Fixes the draw: with "Small" chosen the expected coins are known, while a free draw could
    // also pick "Big" and pay ten times as much.
    facade->SetPlayer_PrefString(RewardStreakAdScreenController::rewardSetKey, "small");
    auto& streak = Open();
    ASSERT_TRUE(streak.streakAdReward);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): asserted above
    EXPECT_EQ(streak.streakAdReward.value().name, "Small") << "the stored name matches without regard to case";

    std::vector<int> shown;
    int coins = Coins();
    for (int video = 1; video <= 4; ++video) {
        WatchOne();
        shown.push_back(streak.ShownCount());
    }
    // The four cards add up to 100 coins, each paid once.
    EXPECT_EQ(Coins(), coins + 10 + 20 + 30 + 40);
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4})) << "the cap timer runs from the first video on";
    // The flag is raised by the fourth video and marks a finished cycle that still waits for its
    // reset.
    EXPECT_EQ(facade->GetPlayer_PrefNew(RewardStreakAdScreenController::rewardResetKey), 1);

    // After the cycle's countdown, second by second on the screen, the count is back to 0 and a new set is drawn.
    clock.Advance(TimeSpan::FromSeconds(3600));
    timers->StartAdCapTimers();
    // Stops as soon as the flag drops; the frame limit turns a reset that never comes into a
    // failed check below instead of an endless loop.
    for (int frame = 0; frame < 20000 && facade->GetPlayer_PrefNew(RewardStreakAdScreenController::rewardResetKey);
         ++frame)
        Engine::RunFrame(1.0f);
    EXPECT_EQ(button->pWatchCount(), 0);
    EXPECT_EQ(facade->GetPlayer_PrefNew(RewardStreakAdScreenController::rewardResetKey), 0);
    EXPECT_EQ(streak.ShownCount(), 0);
}

TEST_F(StreakScreenTest, ASetNameTheListNoLongerHoldsIsDrawnAgainAndAnEmptyListShowsNothing) {
    Start();
    facade->SetPlayer_PrefString(RewardStreakAdScreenController::rewardSetKey, "Retired");
    auto& streak = Open();
    ASSERT_TRUE(streak.streakAdReward);
    EXPECT_NE(StoredSet(), "Retired");
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): asserted above
    EXPECT_EQ(StoredSet(), streak.streakAdReward.value().name);

    // With no sets left there is nothing to draw: the screen holds no reward, its first card is
    // hidden, and a completed video pays nothing.
    remote->streakAdRewards->streakRewards.clear();
    auto& empty = Open();
    EXPECT_FALSE(empty.streakAdReward);
    EXPECT_FALSE(empty.StreakRewards[0]->ObjectRef()->ActiveSelf());
    int coins = Coins();
    empty.OnVideoComplete();
    EXPECT_EQ(Coins(), coins);
}

} // namespace
