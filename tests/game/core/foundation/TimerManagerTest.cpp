/*
 * Tests the timer service, its catch-up after app pauses and the notices for an idle player. A
 * timer is known by name and group, counts down in frames while its group is switched on, and is
 * stored as a starting time plus a duration. Time therefore comes from two sources: RunFrames
 * passes frame time without moving the clock, while clock.Advance moves the clock without running
 * a frame. Switching a group on or loading the store recomputes the remaining time from the clock.
 * Timers supplies a manager with an in-memory store, and its Initialise delivers both reports that
 * the manager waits for.
 */
#include "TimerFixture.h"
#include "base/time/TimeSpan.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/core/foundation/timers/PlayerIdleTimerManager.h"
#include "game/core/foundation/timers/SingletonHelper.h"

#include <gtest/gtest.h>

using namespace TimerFramework;
using foundation_test::Services;
using foundation_test::Timers;

namespace {
// One reported completion. The remaining time is zero or below when a countdown ran out, and its
// size tells how far past the end the timer was noticed.
struct Completion {
    std::string name, group;
    float remaining;
};

/// Subscribes to the completions and keeps them.
struct Completions {
    std::vector<Completion> seen;
    // The handler captures this, so the object has to stay where it was built for as long as the
    // manager can report. A copy would receive nothing.
    explicit Completions(TimerManager& manager) {
        manager.onTimerComplete.Add(
            [this](const std::string& n, const std::string& g, float r) { seen.push_back({n, g, r}); });
    }
};

constexpr std::int64_t TicksPerSecond = TimeSpan::ticksPerSecond;
} // namespace

TEST(TimerManager, ExactlyZeroLeftDoesNotCompleteAndTheNextAdvanceDoes) {
    Services s;
    Timers t(s);
    t.Initialise();
    Completions done(*t.manager);
    std::vector<float> seen;
    t.manager->CreateNewTimer("A", "OfferGrp", 2.5f, [&seen](const std::string&, float r) { seen.push_back(r); });
    t.manager->StartOfferTimers();
    // The timer advances once per 1.25 seconds, which is five of these frames. Ten frames take it
    // from 2.5 through 1.25 to exactly 0, which does not yet count as over. The next five take it
    // to -1.25, and that completes it.
    s.RunFrames(10, 0.25f);
    EXPECT_EQ(t.manager->GetTimer("A", "OfferGrp"), 0.0f);
    EXPECT_TRUE(done.seen.empty());
    s.RunFrames(5, 0.25f);
    ASSERT_EQ(done.seen.size(), 1u);
    EXPECT_EQ(done.seen[0].name, "A");
    EXPECT_EQ(done.seen[0].group, "OfferGrp");
    EXPECT_FLOAT_EQ(done.seen[0].remaining, -1.25f);
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 1.25f, 0.0f, -1.25f})) << "switching the group on shows the time";
    EXPECT_FALSE(t.manager->CheckTimerExists("A", "OfferGrp"));
    EXPECT_TRUE(t.store->Stored().timerItemDataList.empty());
}

TEST(TimerManager, TimersAreNamedWithinTheirGroupAndCreatingOneTwiceKeepsTheFirst) {
    Services s;
    Timers t(s);
    t.Initialise();
    int firstCalls = 0, secondCalls = 0;
    t.manager->CreateNewTimer("A", "OfferGrp", 100, [&](const std::string&, float) { ++firstCalls; });
    // The advance tells the two timers apart: the first has 100 - 5 = 95 left when its group is
    // switched on, while a replacement made now would show 50.
    s.clock.Advance(TimeSpan::FromSeconds(5));
    t.manager->CreateNewTimer("A", "OfferGrp", 50, [&](const std::string&, float) { ++secondCalls; });
    t.manager->CreateNewTimer("A", "DCGrp", 20);
    t.manager->StartOfferTimers();
    EXPECT_EQ(t.manager->GetTimer("A", "OfferGrp"), 95);
    EXPECT_EQ(t.manager->GetTimer("A", "DCGrp"), 20);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
    // Two records, not three: the repeated creation stored nothing, and the first keeps its
    // duration of 100.
    auto stored = t.store->Stored().timerItemDataList;
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].duration, 100);
    t.manager->RemoveTimer("A", "DCGrp");
    EXPECT_TRUE(t.manager->CheckTimerExists("A", "OfferGrp"));
    EXPECT_FALSE(t.manager->CheckTimerExists("A", "DCGrp"));
}

TEST(TimerManager, StoredTimersCountTheTimeTheGameWasClosedAndShowWrappedHours) {
    Services s;
    Timers t(s);
    // Shop runs 36 hours and began 30 hours ago, leaving 6 hours or 21,600 seconds. Long has
    // 90,061 seconds left, which is 25:01:01. The hours wrap at 24, so it shows as 01:01:01.
    t.Store({Timers::Stored(s, "Shop", "OfferGrp", 36 * 3600, 30 * 3600),
             Timers::Stored(s, "Long", "DCGrp", 90'061 + 10, 10)});
    t.Initialise();
    ASSERT_EQ(t.manager->Timers().size(), 2u);
    const auto& shop = *t.manager->Timers()[0];
    EXPECT_EQ(shop.GetTimerInFloat(), 21'600);
    // GetTimer wraps each pair of digits and each colon in spacing markup, whereas GetTimerTemp
    // gives the plain text.
    EXPECT_EQ(shop.GetTimer(), "<mspace=0.6em>06</mspace><mspace=0.3em>:</mspace><mspace=0.6em>00</mspace>"
                               "<mspace=0.3em>:</mspace><mspace=0.6em>00</mspace>");
    EXPECT_EQ(t.manager->Timers()[1]->GetTimerTemp(), "01:01:01");
    EXPECT_EQ(t.store->saves, 0) << "loading does not save";
}

TEST(TimerManager, SwitchingAGroupOnRecomputesItsTimersAndCompletesOverdueOnesInOrder) {
    Services s;
    Timers t(s);
    t.Initialise();
    Completions done(*t.manager);
    t.manager->CreateNewTimer("Late", "SpnWhlGrp", 5);
    t.manager->CreateNewTimer("Later", "SpnWhlGrp", 8);
    t.manager->CreateNewTimer("Running", "SpnWhlGrp", 60);
    s.RunFrames(10, 0.25f);
    EXPECT_EQ(t.manager->GetTimer("Running", "SpnWhlGrp"), 60) << "a disabled group does not count down";
    s.clock.Advance(TimeSpan::FromSeconds(10));
    // The recomputation from the clock happens inside this call and completes overdue timers
    // before it returns: 5 - 10 = -5 for Late and 8 - 10 = -2 for Later. Running keeps 60 - 10 =
    // 50. The earlier 2.5 seconds of frames play no part.
    t.manager->StartSpinWheelTimers();
    ASSERT_EQ(done.seen.size(), 2u);
    EXPECT_EQ(done.seen[0].name, "Late");
    EXPECT_EQ(done.seen[0].remaining, -5);
    EXPECT_EQ(done.seen[1].name, "Later");
    EXPECT_EQ(t.manager->GetTimer("Running", "SpnWhlGrp"), 50);
}

TEST(TimerManager, ASubscriberMayRecreateTheTimerThatCompleted) {
    Services s;
    Timers t(s);
    t.Initialise();
    // The completed timer has to be out of the list before subscribers are called. Otherwise
    // CreateNewTimer would find the name taken, keep the old timer and lose the new 30 seconds.
    t.manager->onTimerComplete.Add(
        [&t](const std::string& name, const std::string& group, float) { t.manager->CreateNewTimer(name, group, 30); });
    t.manager->CreateNewTimer("Cap", "AdCapGrp", 10);
    t.manager->FinishTimer("Cap", "AdCapGrp");
    EXPECT_EQ(t.manager->GetTimer("Cap", "AdCapGrp"), 30);
}

TEST(TimerManager, TheSaveAfterACompletionHoldsWhatItsSubscribersGranted) {
    Services s;
    Timers t(s);
    t.Initialise();
    t.manager->CreateNewTimer("Oven", "UpgradeGrp", 10);
    int savesWhenGranted = -1;
    // The handler stands for a feature that grants something on completion, and notes the save
    // count at that moment. A higher count afterwards shows that a save followed the grant. Saving
    // just before the subscribers run would leave the two counts equal.
    t.manager->onTimerComplete.Add([&](const std::string&, const std::string&, float) {
        t.store->values["OvenLevel"] = "2";
        savesWhenGranted = t.store->saves;
    });
    t.manager->FinishTimer("Oven", "UpgradeGrp");
    EXPECT_GT(t.store->saves, savesWhenGranted) << "no save came after the grant";
    EXPECT_TRUE(t.store->Stored().timerItemDataList.empty());
}

TEST(TimerManager, UpgradeTimersRunOnlyForTheCurrentCuisine) {
    Services s;
    Timers t(s);
    t.Initialise();
    t.manager->CreateNewTimer("Grill$1$0", "UpgGrp_W01_C01", 60);
    t.manager->CreateNewTimer("Grill$1$0", "UpgGrp_W01_C02", 60);
    // The argument is the group name without its "UpgGrp_" prefix. Five frames take 1.25 seconds
    // off the matching group, 60 - 1.25 = 58.75, and the same timer name in the other group stays
    // at 60.
    t.manager->StartUpgradeTimers("W01_C01");
    s.RunFrames(5, 0.25f);
    EXPECT_EQ(t.manager->GetTimer("Grill$1$0", "UpgGrp_W01_C01"), 58.75f);
    EXPECT_EQ(t.manager->GetTimer("Grill$1$0", "UpgGrp_W01_C02"), 60);
}

TEST(TimerManager, FinishingCompletesInAnyGroupButNotWhilePaused) {
    Services s;
    Timers t(s);
    t.Initialise();
    Completions done(*t.manager);
    std::string shown;
    // No switch covers this group, so the timer does not count down by itself, yet FinishTimer can
    // still complete it.
    t.manager->CreateNewTimer("Odd", "NoSuchGroup", 5, [&](const std::string& text, float) { shown = text; });
    t.manager->CreateNewTimer("Held", "DCGrp", 5);
    s.RunFrames(10, 0.25f);
    EXPECT_EQ(t.manager->GetTimer("Odd", "NoSuchGroup"), 5);
    // Index 1 is Held, the second timer created. While it is paused, FinishTimer leaves it alone,
    // so a single completion is seen.
    t.manager->Timers()[1]->PauseTimer();
    t.manager->FinishTimer("Held", "DCGrp");
    t.manager->FinishTimer("Odd", "NoSuchGroup");
    ASSERT_EQ(done.seen.size(), 1u);
    EXPECT_EQ(done.seen[0].name, "Odd");
    EXPECT_EQ(shown, "00:00:00");
}

TEST(TimerManager, ModifyTimerMovesTheStoredStartByWholeSeconds) {
    Services s;
    Timers t(s);
    t.Initialise();
    t.manager->CreateNewTimer("A", "OfferGrp", 100);
    auto start = t.store->Stored().timerItemDataList[0].startingTicks;
    // The remaining time takes the full 1.9, but the stored start moves by whole seconds, here one
    // second later.
    t.manager->ModifyTimer("A", "OfferGrp", 1.9f);
    EXPECT_FLOAT_EQ(t.manager->GetTimer("A", "OfferGrp"), 101.9f);
    EXPECT_EQ(t.store->Stored().timerItemDataList[0].startingTicks, start + TicksPerSecond);
    t.manager->ModifyTimer("A", "OfferGrp", -1.9f);
    // Each -1.9 is cut toward zero to -1, so the start ends at 1 - 1 - 1 = -1 second from where it
    // began. Rounding down would have given -3.
    t.manager->ModifyTimer("A", "OfferGrp", -1.9f);
    EXPECT_EQ(t.store->Stored().timerItemDataList[0].startingTicks, start - TicksPerSecond);
    // Setting a timer restarts it: the new duration is stored together with the current time as
    // its start.
    t.manager->SetTimer("A", "OfferGrp", 7);
    EXPECT_EQ(t.store->Stored().timerItemDataList[0].duration, 7);
    EXPECT_EQ(t.store->Stored().timerItemDataList[0].startingTicks, s.clock.Now().Ticks());
}

TEST(TimerManager, OverChecksCompareWholeSecondsSinceTheStart) {
    Services s;
    Timers t(s);
    // Due has 11 seconds behind it and a duration of 10, so it is over. Exact has 10 of 10 and is
    // not, as the comparison is strict.
    t.Store({Timers::Stored(s, "Due", "OfferGrp", 10, 11), Timers::Stored(s, "Exact", "OfferGrp", 10, 10)});
    t.Initialise();
    EXPECT_TRUE(t.manager->CheckTimerExistsAndOver("Due", "OfferGrp"));
    EXPECT_FALSE(t.manager->CheckTimerExistsAndOver("Exact", "OfferGrp"));
    EXPECT_FALSE(t.manager->CheckTimerExistsAndOver("None", "OfferGrp"));
    // The two checks differ for a missing timer: CheckTimerExistsAndOver says false, this one says
    // true.
    EXPECT_TRUE(t.manager->CheckTimerDoesntExistOrOver("None", "OfferGrp"));
    EXPECT_FALSE(t.manager->CheckTimerDoesntExistOrOver("Exact", "OfferGrp"));
}

TEST(TimerManager, SortedNamesByRemainingTime) {
    Services s;
    Timers t(s);
    t.Initialise();
    for (auto [name, seconds] : {std::pair{"b", 20}, {"a", 10}, {"c", 20}, {"d", 5}})
        t.manager->CreateNewTimer(name, "DCGrp", static_cast<float>(seconds));
    // It has the least time left of all, so it would come first in the ascending list if groups
    // were mixed.
    t.manager->CreateNewTimer("other", "OfferGrp", 1);
    using Names = List<std::string>;
    EXPECT_EQ(t.manager->GetAllSortedTimerNamesInGroup("DCGrp", SortOrder::ASCENDING), (Names{"d", "a", "b", "c"}));
    // Timers with equal time keep their creation order in both directions, so b stays before c and
    // this is not simply the ascending list reversed.
    EXPECT_EQ(t.manager->GetAllSortedTimerNamesInGroup("DCGrp", SortOrder::DESCENDING), (Names{"b", "c", "a", "d"}));
    EXPECT_EQ(t.manager->GetAllSortedTimerNamesInGroup("DCGrp", SortOrder::DEFAULT), (Names{"b", "a", "c", "d"}));
    // A value outside the enumeration gives an empty list, not the default order.
    EXPECT_TRUE(t.manager->GetAllSortedTimerNamesInGroup("DCGrp", static_cast<SortOrder>(3)).empty());
    EXPECT_EQ(t.manager->GetAllTimerNamesInGroup("DCGrp"), (Names{"b", "a", "c", "d"}));
}

TEST(TimerManager, ATimerCreatedBeforeInitialisationKeepsEveryStoredTimer) {
    Services s;
    Timers t(s);
    t.Store({Timers::Stored(s, "Stored", "DCGrp", 100, 10)});
    // Creating a timer writes the list to the store, so the stored records have to be read first.
    // Writing Early by itself would erase Stored.
    t.manager->CreateNewTimer("Early", "OfferGrp", 50);
    auto stored = t.store->Stored().timerItemDataList;
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].name, "Stored");
    EXPECT_EQ(stored[1].name, "Early");
    t.Initialise();
    EXPECT_EQ(t.manager->GetTimer("Stored", "DCGrp"), 90);
    EXPECT_EQ(t.manager->GetTimer("Early", "OfferGrp"), 50);
}

TEST(TimerManager, UnreadableOrMissingStoredTimersLoadAsNone) {
    // Text that cannot be parsed and JSON with a number in place of the list both count as no
    // timers. Initialisation has to finish all the same.
    for (const char* text : {"", "not json", "{\"timerItemDataList\":5}"}) {
        Services s;
        Timers t(s);
        t.store->values["TimerPlayerPref"] = text;
        t.Initialise();
        EXPECT_TRUE(t.manager->Timers().empty()) << text;
        EXPECT_TRUE(t.manager->IsInitialized());
    }
}

TEST(TimerManager, InitialisationWaitsForBothReportsAndAResetStopsTicking) {
    Services s;
    Timers t(s);
    int initialised = 0;
    t.manager->RegisterTimerInitialisedCallback([&initialised] { ++initialised; });
    // The reports arrive here in the opposite order to the fixture's Initialise. Either order
    // works, and the second to arrive completes the initialisation.
    t.manager->ProjectInitDone();
    EXPECT_FALSE(t.manager->IsInitialized());
    t.manager->OnRemoteDataFetch(false);
    EXPECT_TRUE(t.manager->IsInitialized());
    t.manager->CreateNewTimer("A", "OfferGrp", 60);
    t.manager->StartOfferTimers();
    // The reset halts the countdown although the group is on, so ten frames leave the timer at 60.
    t.manager->OnCloudOverrideLocal(0);
    s.RunFrames(10, 0.25f);
    EXPECT_EQ(t.manager->GetTimer("A", "OfferGrp"), 60);
    t.manager->OnRemoteDataFetch(true);
    EXPECT_FALSE(t.manager->IsInitialized());
    // A fetch reported with true made the manager wait for this report again. The callback then
    // runs a second time, and the timer ticks without another StartOfferTimers: 60 - 1.25 = 58.75.
    t.manager->ProjectInitDone();
    EXPECT_EQ(initialised, 2);
    s.RunFrames(5, 0.25f);
    EXPECT_EQ(t.manager->GetTimer("A", "OfferGrp"), 58.75f);
}

TEST(TimerManager, TheCatchUpAfterAPauseCountsTheTimeAwayOnce) {
    Services s;
    Timers t(s);
    t.Initialise();
    auto helper = Object::Create("Helper")->AddComponent<SingletonHelper>();
    helper->OnRemoteConfigFetched();
    t.manager->CreateNewTimer("A", "OfferGrp", 1000);
    auto start = t.store->Stored().timerItemDataList[0].startingTicks;
    Engine::SetMinimised(true);
    // Whole seconds count, so 90.4 seconds away take 90 off, leaving 910. Switching the group on
    // and loading both recompute from the stored start and have to agree. Had the catch-up moved
    // that start as well, they would give 820.
    s.clock.Advance(TimeSpan::FromSeconds(90.4));
    Engine::SetMinimised(false);
    EXPECT_EQ(t.manager->GetTimer("A", "OfferGrp"), 910);
    EXPECT_EQ(t.store->Stored().timerItemDataList[0].startingTicks, start) << "the stored start stays";
    EXPECT_FALSE(s.preferences.HasKey("AppMinimiseTime"));
    t.manager->StartOfferTimers();
    EXPECT_EQ(t.manager->GetTimer("A", "OfferGrp"), 910) << "switching the group on counts the time away once";
    t.manager->LoadSavedTimers();
    EXPECT_EQ(t.manager->GetTimer("A", "OfferGrp"), 910);
}

TEST(TimerManager, ShortPausesAndPausesBeforeRemoteConfigurationChangeNothing) {
    Services s;
    Timers t(s);
    t.Initialise();
    auto helper = Object::Create("Helper")->AddComponent<SingletonHelper>();
    t.manager->CreateNewTimer("A", "OfferGrp", 1000);
    // The helper has not yet been told that the remote configuration arrived, so this pause of 50
    // seconds is ignored.
    Engine::SetMinimised(true);
    s.clock.Advance(TimeSpan::FromSeconds(50));
    Engine::SetMinimised(false);
    EXPECT_EQ(t.manager->GetTimer("A", "OfferGrp"), 1000);
    helper->OnRemoteConfigFetched();
    Engine::SetMinimised(true);
    // A pause below one second amounts to 0 whole seconds and takes nothing off.
    s.clock.Advance(TimeSpan::FromSeconds(0.8));
    Engine::SetMinimised(false);
    EXPECT_EQ(t.manager->GetTimer("A", "OfferGrp"), 1000);
}

TEST(TimerManager, ASecondManagerDestroysItself) {
    Services s;
    Timers t(s);
    auto second = Object::Create("Second")->AddComponent<TimerManager>();
    Engine::RunFrame(0.01f);
    EXPECT_FALSE(second);
    EXPECT_EQ(TimerManager::instance, t.manager);
}

TEST(PlayerIdleTimerManager, NoticesComeAfterFiveIdleSecondsThenEveryTwoUntilATouch) {
    auto idle = Object::Create("Idle")->AddComponent<PlayerIdleTimerManager>();
    std::vector<int> at;
    idle->onPlayerIdleTimer.Add([&at](float seconds, int screen) { at.push_back(static_cast<int>(seconds)); });
    // Forty frames make 10 seconds, which cover the notices at 5, 7 and 9. The next would be due
    // at 11.
    for (int i = 0; i < 40; ++i)
        Engine::RunFrame(0.25f);
    EXPECT_EQ(at, (std::vector<int>{5, 7, 9}));
    Input::InjectTap({10, 10});
    // Without the touch, these 5 seconds would have brought the notices at 11, 13 and 15.
    for (int i = 0; i < 20; ++i)
        Engine::RunFrame(0.25f);
    EXPECT_EQ(at.size(), 3u) << "a touch starts the count again";
}
