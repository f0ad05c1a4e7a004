/*
 * Checks the daily chef streak: which window of the day the clock falls in, how long the counters
 * last, and which abilities, milestones and gifts follow from them. The fixture sets up a remote
 * record with the day's times and layers, freezes the local clock with At and calls
 * InitChefStreak, which works out the state and clears what is out of date. The streak is spread
 * over player prefs, device preferences, flags in the remote record and a field of the manager, so
 * a reset has to reach all four. The last two tests check plain functions for rewards and cake
 * pictures.
 */
#include "game/meta/streak/ChefStreakManager.h"
#include "game/core/persistence/PlayerStateFixture.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/remote/records/RLiveFeatureRecords.h"
#include "game/kitchen/level/GameManager.h"
#include "game/meta/streak/ChefStreakPopups.h"
#include "game/meta/streak/ChefStreakRewards.h"
#include "platform/prefs/Preferences.h"

#include <gtest/gtest.h>

namespace {

using Pref = GameManager::LevelPrefs;

/// A day with the teaser from 9:00, the event from 10:00 to 22:00 and its after-window to 23:00, and three layers of
/// two milestones each.
class ChefStreakManagerTest : public player_state_testing::PlayerStateTest {
protected:
    ChefStreakManagerTest() {
        auto streak = MakeShared<RChefStreakData>();
        streak->isChefStreakActive = true;
        streak->isPreStartTimerActive = true;
        streak->showTeaserPopupEveryday = true;
        streak->showStartPopupEveryday = true;
        streak->unlockedAtLevelID = "W01_C01_L001";
        streak->preStartTime = {9, 0};
        streak->startTime = {10, 0};
        streak->endTime = {22, 0};
        streak->postEnd = {23, 0};
        // Each pair holds the streak counts at which a layer's two milestones are reached, such as
        // 2 and 4 on the first layer.
        for (auto tops : {std::pair{2, 4}, std::pair{3, 6}, std::pair{4, 8}}) {
            ChefStreakLayersData layer;
            layer.milestoneData.Add({tops.first, false});
            layer.milestoneData.Add({tops.second, false});
            streak->chefStreakLayers.Add(layer);
        }
        // The record is in place before Launch, and the manager is added only after that, so it
        // starts with the streak data and the player's progress already there.
        remote->chefStreakData = streak;
        UseLevelCounts({{"W01_C01", 31}, {"W01_C02", 51}});
        Launch();
        // The player's newest level is the first one.
        facade->progressionHandler->GetProgressionData()->completionData = {CompletionData{0, 0, 0}};
        holder->AddComponent<ChefStreakManager>();
        // A plain pointer that owns nothing; the component belongs to the holder.
        manager = ChefStreakManager::_instance.TryGet();
    }

    /// The local clock at this day and time.
    void At(int day, int hour, int minute = 0) {
        // The frozen clock takes universal time, so the local time is converted. The hours in the
        // tests then match the record's windows in whatever time zone they run.
        clock.Freeze(DateTime(2026, 12, day, hour, minute, 0, DateTimeKind::Local).ToUniversalTime());
    }
    int Level(Pref pref) const { return facade->GetPlayer_PrefNew(GameManager::PrefKey(pref)); }
    void SetLevel(Pref pref, int value) { facade->SetPlayer_PrefNew(GameManager::PrefKey(pref), value); }
    static platform::Preferences& Device() { return GameServices::Preferences(); }
    RChefStreakData& Remote() { return *remote->chefStreakData; }

    /// A day's streak in full: streak 4 on layer 2, a milestone given, the event complete and the bar drawn.
    void PlayedToday() {
        SetLevel(Pref::CHEFSTREAKCOUNT, 4);
        SetLevel(Pref::CHEFSTREAK_LAYERCOUNT, 2);
        SetLevel(Pref::CHEFSTREAK_MILESTONECOUNT, 3);
        SetLevel(Pref::CHEFSTREAK_REWARD_GIVEN, 1);
        Device().SetInt(ChefStreakManager::EventCompletionKey, 1);
        Device().SetInt(ChefStreakManager::CachedStreakKey, 4);
        Device().SetFloat(ChefStreakManager::FillKey, 0.5f);
        // This flag lives in the remote record itself and not in a pref, so clearing the prefs
        // alone would leave the gift marked as given.
        Remote().chefStreakLayers[1].milestoneData[0].isRewardGiven = true;
        manager->isPrevRewardsScreen = true;
    }
    void ExpectNothingFromToday() {
        EXPECT_EQ(Level(Pref::CHEFSTREAKCOUNT), 0);
        EXPECT_EQ(Level(Pref::CHEFSTREAK_LAYERCOUNT), 0);
        EXPECT_EQ(Level(Pref::CHEFSTREAK_MILESTONECOUNT), 0);
        EXPECT_EQ(Level(Pref::CHEFSTREAK_REWARD_GIVEN), 0);
        EXPECT_EQ(Device().GetInt(ChefStreakManager::EventCompletionKey), 0);
        EXPECT_EQ(Device().GetInt(ChefStreakManager::CachedStreakKey), 0);
        // The fallback of -1 tells a stored 0 from a missing key: the reset has to write the 0.
        EXPECT_EQ(Device().GetFloat(ChefStreakManager::FillKey, -1.f), 0.f);
        EXPECT_FALSE(Remote().chefStreakLayers[1].milestoneData[0].isRewardGiven);
        EXPECT_FALSE(manager->isPrevRewardsScreen);
    }

    ChefStreakManager* manager = nullptr;
};

TEST_F(ChefStreakManagerTest, TheClockPicksTheWindowAndTheCountdownToItsEnd) {
    struct Case {
        int hour, minute;
        ChefStreakState state;
        float countdown;
    };
    // A window includes its first minute and ends where the next begins: 8:59 is still inactive,
    // 9:00 is the teaser and 22:00 is already the after-window. The countdown is in seconds, so
    // 21:30 leaves 30 × 60 = 1800 until 22:00.
    for (auto c : {Case{8, 59, ChefStreakState::INACTIVE, 0}, Case{9, 0, ChefStreakState::PRESTART, 3600},
                   Case{10, 0, ChefStreakState::START, 12 * 3600}, Case{21, 30, ChefStreakState::START, 1800},
                   Case{22, 0, ChefStreakState::END, 3600}, Case{23, 0, ChefStreakState::POSTEND, 0}}) {
        At(18, c.hour, c.minute);
        manager->InitChefStreak();
        EXPECT_EQ(manager->mCurrentState, c.state) << c.hour << ":" << c.minute;
        EXPECT_FLOAT_EQ(manager->mTimeDifference, c.countdown) << c.hour << ":" << c.minute;
    }
    // Without the teaser window its hour is still before the event.
    Remote().isPreStartTimerActive = false;
    At(18, 9, 30);
    manager->InitChefStreak();
    EXPECT_EQ(manager->mCurrentState, ChefStreakState::INACTIVE);
    EXPECT_EQ(manager->mTimeDifference, 0);
}

TEST_F(ChefStreakManagerTest, TheStreakLastsThroughTheDaysWindowsAndNoFurther) {
    At(18, 12);
    manager->InitChefStreak();
    // Filled in after the first InitChefStreak, so that the values belong to a day that has
    // already begun and are not cleared as left over from another.
    PlayedToday();
    // A restart inside the window and the after-window keep the day.
    manager->InitChefStreak();
    // 22:30 lies in the after-window, where the finished streak and its completion flag must still
    // be there to be shown.
    At(18, 22, 30);
    manager->InitChefStreak();
    EXPECT_EQ(Level(Pref::CHEFSTREAKCOUNT), 4);
    EXPECT_EQ(Device().GetInt(ChefStreakManager::EventCompletionKey), 1);
    // After the window everything goes: the counters, the bar, the given gifts and the reward check of the run.
    At(18, 23, 30);
    manager->InitChefStreak();
    ExpectNothingFromToday();
}

TEST_F(ChefStreakManagerTest, ThePlayerWhoOnlyComesInsideTheWindowStartsEachDayFromNothing) {
    At(18, 12);
    manager->InitChefStreak();
    PlayedToday();
    // The next noon falls in the same window as before and no call was made in between, so only
    // the changed date can tell that the streak is old.
    At(19, 12);
    manager->InitChefStreak();
    EXPECT_EQ(manager->mCurrentState, ChefStreakState::START);
    ExpectNothingFromToday();
    // The stored layer count was just seen to be 0, yet the layer in use is 1, since layers are
    // counted from 1.
    EXPECT_EQ(manager->ChefLayerCount(), 1);
}

TEST_F(ChefStreakManagerTest, SwitchedOffItClearsTheDayAndKeepsItsState) {
    At(18, 12);
    manager->InitChefStreak();
    PlayedToday();
    // By the clock alone noon would give START; the switch in the record comes before it.
    Remote().isChefStreakActive = false;
    manager->InitChefStreak();
    EXPECT_EQ(manager->mCurrentState, ChefStreakState::INACTIVE);
    ExpectNothingFromToday();
}

TEST_F(ChefStreakManagerTest, TheUnlockLevelIsComparedByWorldCuisineAndLevel) {
    At(18, 12);
    // The player stands at the first level of the first cuisine. W01_C02_L001 has the same level
    // number but a later cuisine, so comparing level numbers alone would wrongly unlock it.
    for (auto [id, unlocked] : {std::pair{"W01_C01_L001", true}, std::pair{"W01_C01_L020", false},
                                std::pair{"W01_C02_L001", false}, std::pair{"", false}}) {
        Remote().unlockedAtLevelID = id;
        // The unlock is worked out here, so each changed id needs a new call before the result is
        // read.
        manager->InitChefStreak();
        EXPECT_EQ(manager->isEventUnlockedAndLatest, unlocked) << id;
        EXPECT_EQ(manager->IsEventUnlockedByAllConditions(), unlocked) << id;
    }
}

TEST_F(ChefStreakManagerTest, TheAbilitiesAndTheNextCountFollowTheStoredStreak) {
    struct Case {
        int stored;
        const char* current;
        const char* next;
        int nextCount;
    };
    At(18, 12);
    manager->InitChefStreak();
    // A stored -1 counts like 0. The next count is one more than the stored one but stops at 3, so
    // 2 gives 3 and 7 gives 3 as well, with the last ability kept.
    for (auto c : {Case{-1, "NONE", "Selfie Ability", 1}, Case{0, "NONE", "Selfie Ability", 1},
                   Case{1, "Selfie Ability", "Candy Ability", 2}, Case{2, "Candy Ability", "Serve Ability", 3},
                   Case{7, "Serve Ability", "Serve Ability", 3}}) {
        // A new save has no streak stored (-1): the first case reads it as it is.
        if (c.stored != -1) SetLevel(Pref::CHEFSTREAKCOUNT, c.stored);
        ASSERT_EQ(Level(Pref::CHEFSTREAKCOUNT), c.stored);
        EXPECT_EQ(manager->CurrentAbility(), c.current) << c.stored;
        EXPECT_EQ(manager->IncrementalCurrentAbility(), c.next) << c.stored;
        EXPECT_EQ(manager->IncrementalStreakCount(), c.nextCount) << c.stored;
    }
    // Outside the window there is no next step.
    manager->mCurrentState = ChefStreakState::END;
    EXPECT_EQ(manager->IncrementalStreakCount(), 0);
    EXPECT_EQ(manager->IncrementalCurrentAbility(), "Serve Ability");
}

TEST_F(ChefStreakManagerTest, WinsCountTheMilestonesOfTheCurrentLayerTheyReach) {
    At(18, 12);
    manager->InitChefStreak();
    EXPECT_EQ(manager->ChefLayerCount(), 1);
    EXPECT_EQ(Level(Pref::CHEFSTREAK_LAYERCOUNT), 1);
    // Set beforehand, so that the 0 read after the win shows that CountWin cleared it.
    Device().SetInt(ChefStreakManager::EventRewardKey, 1);
    manager->CountWin();
    EXPECT_EQ(Level(Pref::CHEFSTREAKCOUNT), 1);
    EXPECT_EQ(Device().GetInt(ChefStreakManager::EventRewardKey), 0);
    // The first layer's milestones are at 2 and 4, so a streak of 1 reaches none and the second
    // win reaches one.
    EXPECT_EQ(Level(Pref::CHEFSTREAK_CURR_MILESTONECOUNT), 0);
    manager->CountWin();
    EXPECT_EQ(Level(Pref::CHEFSTREAK_CURR_MILESTONECOUNT), 1);
    // A milestone already given counts no more.
    Remote().chefStreakLayers[0].milestoneData[1].isRewardGiven = true;
    // These two wins take the streak to 3 and then 4. The milestone at 4 is marked as given, so
    // the count stays at 1.
    manager->CountWin();
    manager->CountWin();
    EXPECT_EQ(Level(Pref::CHEFSTREAKCOUNT), 4);
    EXPECT_EQ(Level(Pref::CHEFSTREAK_CURR_MILESTONECOUNT), 1);
}

TEST_F(ChefStreakManagerTest, ALostStreakStartsAgainAndForgetsItsCopies) {
    At(18, 12);
    manager->InitChefStreak();
    SetLevel(Pref::CHEFSTREAKCOUNT, 3);
    Device().SetInt(ChefStreakManager::CachedStreakKey, 3);
    Device().SetInt(ChefStreakManager::CachedStreakNewKey, 3);
    // The first argument decides how much is forgotten: with false the streak and its newer copy
    // go to 0 while the older copy keeps its 3; with true that one is cleared too.
    manager->LoseStreak(false, false);
    EXPECT_EQ(Level(Pref::CHEFSTREAKCOUNT), 0);
    EXPECT_EQ(Device().GetInt(ChefStreakManager::CachedStreakNewKey), 0);
    EXPECT_EQ(Device().GetInt(ChefStreakManager::CachedStreakKey), 3);
    manager->LoseStreak(true, false);
    EXPECT_EQ(Device().GetInt(ChefStreakManager::CachedStreakKey), 0);
}

TEST_F(ChefStreakManagerTest, LeavingAsksFirstOnlyWhileARunningStreakWouldBreak) {
    struct Case {
        int hour, streak, completion;
        bool asks;
    } cases[] = {{12, 3, 0, true}, {12, 0, 0, false}, {12, 3, 1, false}, {22, 3, 0, false}, {9, 3, 0, false}};
    for (const auto& c : cases) {
        At(18, c.hour, 30);
        manager->InitChefStreak();
        // Stored after InitChefStreak, which can clear the counters and would wipe the case's
        // values.
        SetLevel(Pref::CHEFSTREAKCOUNT, c.streak);
        Device().SetInt(ChefStreakManager::EventCompletionKey, c.completion);
        EXPECT_EQ(manager->ShouldOfferGiveup(), c.asks) << c.hour << ":30, streak " << c.streak;
    }
}

TEST(ChefStreakRewards, AGiftPaysTheRewardItsMarkerShowsOnItsOwnLayer) {
    struct Case {
        // With a pending milestone the entry is the layers below times 2 plus the milestone, so
        // layer 3 with milestone 1 gives 2 × 2 + 1 = 5. Without one it is the number taken less 1.
        // The result stops at the last of 6 entries: layer 4 with milestone 1 would be 7 and gives
        // 5.
        int taken, pending, layer, entry;
    } cases[] = {
        {1, -1, 1, 0}, {2, -1, 1, 1}, // no pending milestone: the day's rewards in the order collected
        {1, 0, 1, 0},  {1, 1, 1, 1},  // pending milestones 0 and 1 of layer 1 pay apart
        {3, 0, 2, 2},  {3, 1, 3, 5},  // on later layers, past the layers below
        {9, -1, 3, 5}, {1, 1, 4, 5},  // never past the list
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChefStreakRewards::RewardEntryFor(c.taken, c.pending, 2, c.layer, 6), c.entry)
            << "taken " << c.taken << ", pending " << c.pending << ", layer " << c.layer;
}

TEST(ChefStreakGiveupPopup, TheCakeLosesTheToppingsTheStreakHasReached) {
    // The milestones are at 2 and 4, and the layer picks the cake. A streak that equals a
    // milestone gives the failing picture of that milestone, so 4 on layer 2 gives
    // Cupcake_Fail_L02. A streak of 3 equals neither and shows the plain base.
    List<ChefMilestoneData> milestones{{2, false}, {4, false}};
    EXPECT_EQ(ChefStreakGiveupPopup::GiveupCakeAnimation(1, 1, milestones), "Donut_Base_Idle");
    EXPECT_EQ(ChefStreakGiveupPopup::GiveupCakeAnimation(1, 2, milestones), "Donut_Fail_L01");
    EXPECT_EQ(ChefStreakGiveupPopup::GiveupCakeAnimation(2, 4, milestones), "Cupcake_Fail_L02");
    EXPECT_EQ(ChefStreakGiveupPopup::GiveupCakeAnimation(3, 3, milestones), "Browney_Base_Idle");
    EXPECT_EQ(ChefStreakGiveupPopup::GiveupCakeAnimation(4, 2, milestones), "");
}

} // namespace
