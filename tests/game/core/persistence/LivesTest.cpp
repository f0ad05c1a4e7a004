/*
 * Checks the player's lives: the refill timer, the separate count of an event, unlimited lives and
 * the popup that sells a refill. Start builds the timer object with both life managers, launches
 * or restarts the facade, stores the wanted state, registers listeners and then signals that the
 * timers may begin. The refill is remembered as a start time in the preferences, so time away is
 * worked out from the clock. Engine::RunFrame drives the running timers, while clock.Advance moves
 * the wall clock.
 */
#include "PlayerStateFixture.h"
#include "base/Text.h"
#include "engine/core/Time.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/lives/AddHeartController.h"
#include "game/core/persistence/lives/LifeManager.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"
#include "game/ui/framework/links/UILink.h"

namespace {

using player_state_testing::PlayerStateTest;

// Refill starts are stored as clock ticks of 100 nanoseconds, so 900 seconds are 9,000,000,000
// ticks.
constexpr std::int64_t TicksPerSecond = 10'000'000;

/// The facade with the timer service's object, holding the life and unlimited-life managers.
class LivesTest : public PlayerStateTest {
protected:
    LivesTest() {
        // The main game has 5 lives at 1800 seconds each and the event 3 at 600. The numbers
        // differ so that a test can tell which rules were applied.
        SetRules(*remote->lifeData, 5, 1800);
        GameRemoteData::REventLifeData carnival;
        carnival.eventID = "Carnival";
        SetRules(carnival.eventlifeData, 3, 600);
        remote->eventLifeListData->eventLifeDataList.Add(carnival);
    }
    static void SetRules(GameRemoteData::RLifeData& rules, int maximum, int period) {
        rules.maximumLives.lifeValue = maximum;
        rules.lifeRespawnTimer.time = period;
        // This is the price in gems that the popup shows and takes for a full refill.
        rules.sinkAmount.currencyAmount = 12;
    }
    ~LivesTest() override {
        if (timerObject) DestroyImmediate(timerObject);
    }

    /// A launch with the timer service; `lives` and a refill start `refillSecondsAgo` are stored before the
    /// managers load, when given.
    LifeManager& Start(int lives, std::optional<std::int64_t> refillSecondsAgo = {}) {
        // A second Start in one test plays a relaunch: the managers are made anew and the facade
        // is restarted over the data stored so far.
        if (timerObject) DestroyImmediate(timerObject);
        timerObject = Object::Create("Timers");
        timers = timerObject->AddComponent<TimerFramework::TimerManager>();
        lifeManager = timerObject->AddComponent<LifeManager>();
        unlimited = timerObject->AddComponent<UnlimitedLifeManager>();
        if (facade) {
            Restart();
        } else {
            Launch();
        }
        // A negative count leaves the stored lives alone. AddLife takes a difference, so going
        // from 5 to 2 adds -3.
        if (lives >= 0) {
            int now = facade->economy->GetLife();
            facade->economy->AddLife(lives - now, "");
        }
        if (refillSecondsAgo) StoreRefillStartSecondsAgo(*refillSecondsAgo);
        // Both listeners are registered before the two signals at the end, so the updates that
        // those set off are recorded too.
        lifeManager->RegisterLifeUpdate(LifeManager::LifeUpdate(
            [this](const std::string& count, const std::string& timer, bool unlimitedOn, const std::string&) {
                lastCount = count;
                lastTimer = timer;
                lastUnlimited = unlimitedOn;
            }));
        lifeManager->RegisterLifeValueChanged(
            LifeManager::LifeValueChanged([this](int next, int full, bool isFull, int count, bool unlimitedOn) {
                // An entry holds the seconds to the next life, the full period, whether the lives
                // are full, the count and the unlimited flag. Flags become 1 or 0 so that one list
                // of numbers can be compared.
                values.push_back({next, full, isFull ? 1 : 0, count, unlimitedOn ? 1 : 0});
            }));
        timers->OnRemoteDataFetch(false);
        timers->ProjectInitDone();
        return *lifeManager;
    }
    int Lives() { return facade->economy->GetLife(); }
    std::string RefillStart() { return facade->GetPlayer_PrefString(LifeManager::LIFE_SAVE_KEY); }
    // A negative number of seconds puts the start in the future. The preferences are saved at
    // once, so the value is in the store as it would be after a quit.
    void StoreRefillStartSecondsAgo(std::int64_t seconds) {
        facade->SetPlayer_PrefString(LifeManager::LIFE_SAVE_KEY,
                                     ToText(clock.Now().Ticks() - seconds * TicksPerSecond));
        facade->SaveGame(GameDataEnum::PREF_STORAGE);
    }

    Ref<Object> timerObject;
    Ref<TimerFramework::TimerManager> timers;
    Ref<LifeManager> lifeManager;
    Ref<UnlimitedLifeManager> unlimited;
    std::string lastCount, lastTimer;
    bool lastUnlimited = false;
    // Entries pile up from Start onwards, so a test clears the list before the step whose reports
    // it compares.
    std::vector<std::vector<int>> values;
};

TEST_F(LivesTest, ANewPlayerIsFilledUpAndTheTimerStaysStopped) {
    auto& lives = Start(-1);
    EXPECT_EQ(Lives(), 5);
    EXPECT_FALSE(lives.IsTimerRunning());
    EXPECT_EQ(lastTimer, "Full");
    // With the lives full no refill is due, and the stored start is an empty text.
    EXPECT_EQ(RefillStart(), "");
}

TEST_F(LivesTest, ALevelTakesALifeAndAWinReturnsIt) {
    auto& lives = Start(5);
    values.clear();
    lives.SubtractLife();
    EXPECT_EQ(Lives(), 4);
    // The first missing life starts the refill at the current moment, so a whole period of 1800
    // seconds is left, shown as 30:00.
    EXPECT_EQ(RefillStart(), ToText(clock.Now().Ticks()));
    EXPECT_EQ(values, (std::vector<std::vector<int>>{{1800, 1800, 0, 4, 0}}));
    EXPECT_EQ(lastTimer, "30:00");

    lives.AddLife(1);
    EXPECT_EQ(Lives(), 5);
    EXPECT_FALSE(lives.IsTimerRunning());
    EXPECT_EQ(RefillStart(), "");

    // Taking the lives straight from the economy brings the count to 0 without going through the
    // manager. The next SubtractLife must then leave it at 0 and log.
    facade->economy->AddLife(-5, "");
    lives.SubtractLife();
    EXPECT_EQ(Lives(), 0);
    EXPECT_TRUE(Logged("Life can't be less than zero;"));
}

TEST_F(LivesTest, TimeAwayBecomesLivesOnceAndTheRestCarriesOver) {
    // 75 minutes hold two periods of 30 and 15 minutes more: 2 + 2 gives 4 lives with 15:00 to go.
    // The stored start moves up to 900 seconds ago, so the two periods already paid out are not
    // counted again.
    Start(2, 75 * 60);
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(lastTimer, "15:00");
    EXPECT_EQ(RefillStart(), ToText(clock.Now().Ticks() - 900 * TicksPerSecond));

    // A quit right after the catch-up: its one save holds both the lives and the moved start.
    Start(-1);
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(lastTimer, "15:00");

    // Ten periods pass but just one life is missing, so the count stops at 5 and the timer ends.
    // ModifyTimer(0) makes the manager take the new time into account.
    clock.Advance(TimeSpan::FromSeconds(10 * 1800));
    lifeManager->ModifyTimer(0);
    EXPECT_EQ(Lives(), 5);
    EXPECT_FALSE(lifeManager->IsTimerRunning());
}

TEST_F(LivesTest, AClockSetBackTakesNoLives) {
    // The stored start lies two hours ahead of the clock. The negative time away must count as
    // none: it neither takes lives nor stops the refill.
    Start(3, -7200);
    EXPECT_EQ(Lives(), 3);
    EXPECT_TRUE(lifeManager->IsTimerRunning());
}

TEST_F(LivesTest, TheRunningTimerRefillsOneLifeAPeriod) {
    // The shorter period has to be set before Start, which loads the rules.
    remote->lifeData->lifeRespawnTimer.time = 2;
    auto& lives = Start(5);
    lives.SubtractLife();
    lives.SubtractLife();
    values.clear();
    // Ten frames of 0.25 seconds make 2.5 seconds, enough for one period of 2: the count goes from
    // 3 to 4, with one report and a new countdown. The next ten frames pass 4 seconds in total,
    // which fills the last life and stops the timer.
    for (int i = 0; i < 10; ++i)
        Engine::RunFrame(0.25f);
    EXPECT_EQ(Lives(), 4);
    EXPECT_TRUE(lives.IsTimerRunning());
    EXPECT_EQ(values, (std::vector<std::vector<int>>{{2, 2, 0, 4, 0}}));
    for (int i = 0; i < 10; ++i)
        Engine::RunFrame(0.25f);
    EXPECT_EQ(Lives(), 5);
    EXPECT_FALSE(lives.IsTimerRunning());
}

TEST_F(LivesTest, AddedLivesStopAtTheMaximumAndALoweredMaximumTrims) {
    auto& lives = Start(4);
    // 4 + 3 would be 7; the count stops at the maximum of 5, and adding to a full count changes
    // nothing.
    lives.AddLife(3);
    EXPECT_EQ(Lives(), 5);
    lives.AddLife(1);
    EXPECT_EQ(Lives(), 5);
    remote->lifeData->maximumLives.lifeValue = 3;
    // The changed rule takes effect when the rules are loaded again, and the lives above the new
    // maximum are cut off: 5 becomes 3.
    lives.LoadLifeData();
    EXPECT_EQ(Lives(), 3);
}

TEST_F(LivesTest, ALiveEventHasItsOwnCountAndRules) {
    auto& lives = Start(5);
    // The manager is told just that an event is on, so the name has to be in CurrentEvent before
    // the callback.
    EventManager::CurrentEvent = "Carnival";
    lives.OnEventSwitchCallback(true);
    EXPECT_TRUE(lives.isEventLifeManager);
    EXPECT_EQ(facade->economy->GetEventLife("Carnival"), 3) << "a first read gives 5, trimmed to the event's 3";
    lives.SubtractLife();
    EXPECT_EQ(facade->economy->GetEventLife("Carnival"), 2);
    // The event's life comes off its own count, and its refill start has a key of its own: the
    // main game's 5 lives and empty start stay as they were.
    EXPECT_EQ(Lives(), 5);
    EXPECT_NE(facade->GetPlayer_PrefString(LifeManager::EVENT_LIFE_SAVE_KEY), "");
    EXPECT_EQ(RefillStart(), "");

    // An event without rules of its own loads whole under the main game's: its lives refill to the main maximum.
    remote->eventLifeListData->eventLifeDataList.clear();
    lives.LoadLifeData();
    EXPECT_TRUE(Logged("No life rules for Carnival"));
    EXPECT_TRUE(lives.isEventLifeManager);
    EXPECT_EQ(facade->economy->GetEventLife("Carnival"), 2);
    lives.AddLife(10);
    EXPECT_EQ(facade->economy->GetEventLife("Carnival"), 5) << "the main game's maximum, not the last event's";
    EXPECT_EQ(Lives(), 5);
}

// A level paused, or a tour holding the game's time, runs frames that count no game time: the unlimited lives and
// the next life still count down with the wall clock, as they would across a relaunch.
TEST_F(LivesTest, TheCountdownsKeepToTheWallClockWhileTheGameTimeStands) {
    auto& lives = Start(5);
    auto fiveMinutesOfStandingTime = [this] {
        // With the time scale at 0 the frames add no game time, while the clock moves 30 times 10
        // seconds, or 300 in all. The scale is shared by the whole program and so is set back to
        // 1.
        Time::SetTimeScale(0);
        for (int i = 0; i < 30; ++i) {
            clock.Advance(TimeSpan::FromSeconds(10));
            Engine::RunFrame(1.0f / 60);
        }
        Time::SetTimeScale(1);
    };
    lives.SubtractLife();
    fiveMinutesOfStandingTime();
    // 1800 - 300 leaves 1500 seconds, and for the unlimited lives 3600 - 300 leaves 3300. The
    // tolerance is one clock step of 10 seconds.
    EXPECT_NEAR(lives.GetTimerInFloat(), 1500, 10) << "the next life";
    unlimited->StartUnlimitedLife(3600);
    fiveMinutesOfStandingTime();
    EXPECT_NEAR(timers->GetTimer("UnlimitedLifeTimer", "UnlimitedLifeGrp"), 3300, 10);
}

TEST_F(LivesTest, UnlimitedLivesAddUpAndSurviveARestart) {
    Start(5);
    std::vector<bool> toggles;
    unlimited->OnUnlimitedLifeToggled.Add([&](bool on) { toggles.push_back(on); });
    unlimited->StartUnlimitedLife(3600);
    // Starting again while the first time runs extends it: 3600 + 1800 gives 5400 seconds in a
    // single timer. The toggle event is raised for both calls, not just when the state changes.
    unlimited->StartUnlimitedLife(1800);
    EXPECT_EQ(toggles, (std::vector<bool>{true, true}));
    EXPECT_EQ(timers->GetAllTimerNamesInGroup("UnlimitedLifeGrp"), (List<std::string>{"UnlimitedLifeTimer"}));
    EXPECT_NEAR(timers->GetTimer("UnlimitedLifeTimer", "UnlimitedLifeGrp"), 5400, 1);

    // The 600 seconds away are taken off after the restart: 5400 - 600 leaves 4800.
    clock.Advance(TimeSpan::FromSeconds(600));
    Start(-1);
    EXPECT_TRUE(unlimited->_isUnlimitedLifeOn);
    EXPECT_NEAR(timers->GetTimer("UnlimitedLifeTimer", "UnlimitedLifeGrp"), 4800, 1);

    Engine::RunFrame(0.5f);
    Engine::RunFrame(0.5f);
    EXPECT_TRUE(lastUnlimited);

    std::vector<std::string> completed;
    unlimited->RegisterTimerCompleteCallback(
        UnlimitedLifeManager::TimerCompleteListener([&](const std::string& name) { completed.push_back(name); }));
    // The timer is ended early, and the frames that follow give the managers time to handle it:
    // the flag goes off, the listener gets the timer's name once and the timer is removed.
    timers->FinishTimer("UnlimitedLifeTimer", "UnlimitedLifeGrp");
    for (int i = 0; i < 6; ++i)
        Engine::RunFrame(0.1f);
    EXPECT_FALSE(unlimited->_isUnlimitedLifeOn);
    EXPECT_EQ(completed, (std::vector<std::string>{"UnlimitedLifeTimer"}));
    EXPECT_FALSE(timers->CheckTimerExists("UnlimitedLifeTimer", "UnlimitedLifeGrp"));
}

class AddHeartTest : public LivesTest {
protected:
    AddHeartPopupController& Open(int lives, int gems) {
        // A refill that began just now keeps the count below the maximum through the first load.
        Start(lives, lives < 5 ? std::optional<std::int64_t>(0) : std::nullopt);
        facade->economy->AddGems(gems);
        auto holder = Object::Create("Popup");
        // The holder stays inactive while the popup is added and given its text keys. Switching it
        // on afterwards lets the popup start with the keys already set; otherwise it would choose
        // its heading from empty ones.
        holder->SetActive(false);
        popup = holder->AddComponent<AddHeartPopupController>();
        popup->livesKey = "lives";
        popup->livesFullKey = "full";
        popup->noLivesLeftKey = "none";
        popup->unlimitedLifeKey = "unlimited";
        popup->fullTipKey = "fullTip";
        popup->halfTipKey = "halfTip";
        popup->emptyTipKey = "emptyTip";
        popup->unlimitedLifeTipKey = "unlimitedTip";
        holder->SetActive(true);
        return *popup;
    }
    Ref<AddHeartPopupController> popup;
};

TEST_F(AddHeartTest, HeadingsAndTipsFollowTheCount) {
    struct Case {
        int lives;
        const char *heading, *tip;
        bool refill;
    };
    // The three counts stand for empty, partly filled and full. The refill offer and the done
    // button exclude each other, so the button is expected exactly when there is nothing to
    // refill.
    for (const Case& c :
         {Case{0, "none", "emptyTip", true}, Case{3, "lives", "halfTip", true}, Case{5, "full", "fullTip", false}}) {
        auto& view = Open(c.lives, 0);
        EXPECT_EQ(view.shownHeadingKey, c.heading) << c.lives;
        EXPECT_EQ(view.shownTipKey, c.tip) << c.lives;
        EXPECT_EQ(view.refillShown, c.refill) << c.lives;
        EXPECT_EQ(view.doneButtonShown, !c.refill) << c.lives;
        EXPECT_EQ(view.shownRefillCost, "12");
        // The popup is destroyed before the next round opens another over a restarted facade.
        DestroyImmediate(view.ObjectRef());
    }
}

// A second tap while the popup hides, or the retry after the low-gems popup, used to take the price again.
TEST_F(AddHeartTest, AFullRefillCostsThePriceOnceAndNothingWhenAlreadyFull) {
    auto& view = Open(2, 30);
    int completed = 0;
    view._addHeartCompleted = [&] { ++completed; };
    view.GetLifeByGem();
    EXPECT_EQ(Lives(), 5);
    // 30 gems less the price of 12 leave 18, whatever number of lives was missing.
    EXPECT_EQ(facade->economy->GetGems(), 18);
    EXPECT_TRUE(view.hideRequested);
    // The lives are full by now, so neither the second tap nor the retry may charge or report
    // completion again.
    view.GetLifeByGem();
    view.LowGemsPopupCallback();
    EXPECT_EQ(facade->economy->GetGems(), 18);
    EXPECT_EQ(completed, 1);

    auto again = Restart().economy->GetGems();
    EXPECT_EQ(again, 18) << "the purchase was saved";
}

TEST_F(AddHeartTest, TooFewGemsSpendNothingAndAVideoAddsItsLives) {
    // 5 gems are fewer than the price of 12, so the tap changes neither gems nor lives. The video
    // adds one life and leaves the popup open with its text brought up to date.
    auto& view = Open(3, 5);
    view.GetLifeByGem();
    EXPECT_EQ(facade->economy->GetGems(), 5);
    EXPECT_EQ(Lives(), 3);
    view.RewardedVideoCompleted();
    EXPECT_EQ(Lives(), 4);
    EXPECT_FALSE(view.hideRequested);
    EXPECT_EQ(view.livesText, "4");
}

TEST_F(AddHeartTest, TheLivesScreenIsTheInterfaceLinksWhileItIsEnabled) {
    Start(5, std::nullopt);
    auto link = Object::Create("UILink")->AddComponent<UILink>();
    auto holder = Object::Create("LivesScreen");
    holder->SetActive(false);
    auto screen = holder->AddComponent<AddHeartScreenController>();
    // The link has to exist by now, because the screen enters itself there when it is switched on
    // and is taken out again when switched off.
    holder->SetActive(true);
    EXPECT_EQ(link->addHeart.TryGet(), screen.TryGet());
    holder->SetActive(false);
    EXPECT_FALSE(link->addHeart);
    DestroyImmediate(holder);
    DestroyImmediate(link->ObjectRef());
}

TEST(UnlimitedLifeManager, CountdownTextsShowTheTwoLargestUnits) {
    auto holder = Object::Create("Unlimited");
    auto manager = holder->AddComponent<UnlimitedLifeManager>();
    manager->tag1 = "[";
    manager->tag2 = "";
    manager->tag3 = "]";
    // 59 seconds show as minutes and seconds, 00 and 59. 3900 seconds are 1 hour and 5 minutes, so
    // the seconds are dropped; 90000 are 25 hours, shown as 1 day and 1 hour.
    EXPECT_EQ(manager->TimeInStrings(59), "[00]:][59]");
    EXPECT_EQ(manager->TimeInStrings(3900), "[01]:][05]");
    EXPECT_EQ(manager->TimeInStrings(90000), "[01]:][01]");
    DestroyImmediate(holder);
}

} // namespace
