/*
 * Covers the event rules from the schedule up to the shipped configuration. Plain tests check
 * schedules, reward windows, pass prices, the saved text of player records and the merging of
 * reward rows. The manager tests then put one event, its schedule and its currency into the static
 * event manager, launch a player state, enter the event and follow the record through saves,
 * restarts and the purchase of a pass. The order matters there: the manager is filled before
 * entering, and the entered record exists only after that. The last test does the same with the
 * real content files.
 */
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/PlayerStateFixture.h"
#include "game/core/remote/records/REventRecords.h"
#include "game/core/remote/records/RStoreRecords.h"
#include "game/events/EventManager.h"
#include "game/events/event_system/PlayerProgressionList.h"
#include "game/events/event_system/RewardRows.h"
#include "game/meta/story/StoryManager.h"
#include "support/SourceFile.h"

#include <gtest/gtest.h>

namespace {

using namespace Pantrova::EventSystem;
using RewardFramework::RewardItem;
using RewardFramework::RewardType;

// Name and progression ID are fixed and match the pass event below; the ID becomes the name of the
// player's record.
EventSchedule Schedule(std::string start, std::string end, bool enabled = true) {
    EventSchedule schedule;
    schedule.Enabled = enabled;
    schedule.EventName = "FoodTruck";
    schedule.ProgressionID = "FoodTruck_Run1";
    schedule.StartTime = std::move(start);
    schedule.EndTime = std::move(end);
    return schedule;
}

// A moment in June 2026, the month in which the schedules of these tests run.
DateTime At(int day, int hour, int minute = 0) {
    return DateTime(2026, 6, day, hour, minute, 0);
}

TEST(EventScheduleTest, BothEndsAreActiveAndOtherFormsReadMonthFirst) {
    struct Case {
        const char* start;
        const char* end;
        bool enabled;
        DateTime now;
        bool active, upcoming;
        float secondsLeft;
    };
    // At the exact end the event is still active with 0 seconds left, and at the exact start it is
    // both active and upcoming. The time left runs to the end even before the start: one hour
    // early gives four days and 3600 seconds. It goes negative after the end, and a disabled event
    // still reports it.
    const Case cases[] = {
        {"2026-06-01 10:00:00", "2026-06-05 10:00:00", true, At(5, 10), true, false, 0},
        {"2026-06-01 10:00:00", "2026-06-05 10:00:00", true, At(1, 10), true, true, 4 * 86400},
        {"2026-06-01 10:00:00", "2026-06-05 10:00:00", true, At(1, 9), false, true, 4 * 86400 + 3600},
        {"2026-06-01 10:00:00", "2026-06-05 10:00:00", true, At(5, 11), false, false, -3600},
        {"2026-06-01 10:00:00", "2026-06-05 10:00:00", false, At(2, 10), false, false, 3 * 86400},
        // Month first with a 12-hour clock: read under the month-first rules.
        {"6/1/2026 10:00:00 AM", "6/5/2026 10:00:00 AM", true, At(2, 10), true, false, 3 * 86400},
        // Read by neither: not active, not upcoming, nothing left.
        {"soon", "later", true, At(2, 10), false, false, 0},
    };
    // Both time methods are held to the same number, so the one for upcoming events also counts to
    // the end, not to the start.
    for (const auto& c : cases) {
        auto schedule = Schedule(c.start, c.end, c.enabled);
        SCOPED_TRACE(std::string(c.start) + " now " + c.now.ToString("yyyy-MM-dd HH:mm"));
        EXPECT_EQ(schedule.isActive(c.now), c.active);
        EXPECT_EQ(schedule.isUpcoming(c.now), c.upcoming);
        EXPECT_FLOAT_EQ(schedule.pRemainingTime(c.now), c.secondsLeft);
        EXPECT_FLOAT_EQ(schedule.upcomingTimeLeft(c.now), c.secondsLeft);
    }
}

// World is compared first, then cuisine, then level, and a later place in an earlier part settles
// it. World 3 passes at level 0, world 2 with cuisine 2 does too, and only the exact pair 2 and 1
// looks at the level. World 1 fails whatever follows.
TEST(EventScheduleTest, UnlocksAtItsWorldCuisineAndLevel) {
    EventSchedule schedule;
    schedule.District = 2;
    schedule.Cusine = 1;
    schedule.Level = 5;
    struct Case {
        int world, cuisine, level;
        bool unlocked;
    };
    for (const auto& c : {Case{2, 1, 4, false}, Case{2, 1, 5, true}, Case{3, 1, 0, true}, Case{2, 2, 0, true},
                          Case{2, 0, 9, false}, Case{1, 5, 9, false}})
        EXPECT_EQ(schedule.isUnlocked(c.world, c.cuisine, c.level), c.unlocked)
            << c.world << "/" << c.cuisine << "/" << c.level;
}

RewardItem Item(RewardType type, int amount) {
    RewardItem item;
    item.type = type;
    item.val1 = amount;
    return item;
}

// Writes each amount with a space after it, so no rewards give "". The type is not written; in the
// pass event amounts from 100 up are gems.
std::string Amounts(const EventProgression::Rewards& rewards) {
    std::string text;
    for (const auto& item : rewards)
        text += std::to_string(item.val1) + " ";
    return text;
}

/// Ten levels: level k gives k coins and 100 + k gems with the pass.
Shared<DideziviEventProgression> PassEvent(int checkpoint) {
    auto event = MakeShared<DideziviEventProgression>();
    event->name = "FoodTruck";
    event->Checkpoint = checkpoint;
    event->CurrencyID = "FoodTruckTokens";
    // The casing differs from the icon list in the manager fixture, which lets the entering test
    // show that case is ignored.
    event->LiveIconName = "FoodTruck_Life";
    for (int k = 0; k < 10; ++k) {
        CarnivelEventLevel level;
        level.NormalRewards.list.Add(Item(RewardType::Coin, k));
        level.SpecialRewards.list.Add(Item(RewardType::Gem, 100 + k));
        event->Level.Add(level);
    }
    return event;
}

// The window is the last levels up to the one given, as many as the checkpoint says: 3 at level 7
// gives 5, 6 and 7. It is cut off at level 0, so 5 at level 1 gives 0 and 1. A checkpoint of 0
// pays the level alone, and a level past the ten pays nothing.
TEST(EventProgressionTest, LevelRewardsFollowTheCheckpointWindow) {
    EXPECT_EQ(Amounts(PassEvent(3)->GetLevelCompleteRewards(7, true)), "5 105 6 106 7 107 ");
    EXPECT_EQ(Amounts(PassEvent(0)->GetLevelCompleteRewards(7, true)), "7 107 ");
    EXPECT_EQ(Amounts(PassEvent(5)->GetLevelCompleteRewards(1, false)), "0 1 ");
    EXPECT_EQ(Amounts(PassEvent(0)->GetSpecialRewardsTillLevel(2)), "100 101 102 ");
    EXPECT_EQ(Amounts(PassEvent(0)->GetSpecialReward(10)), "");

    BrennickEventProgression map;
    // The map variant uses the same window, here two levels ending at 8. It has no pass, which an
    // empty optional says; an empty list would mean a pass with nothing to pay.
    map.FillDefault();
    map.Checkpoint = 2;
    EXPECT_EQ(Amounts(map.GetLevelCompleteRewards(8, true)), "40 45 ");
    EXPECT_FALSE(map.GetPassPurchaseRewards().has_value());
}

TEST(EventProgressionTest, PassPricesFollowTheDaysOfTheEvent) {
    auto event = PassEvent(0);
    // Without prices the answer is a null pointer, so callers have to test it before use.
    EXPECT_EQ(event->KeyPricingFor(0), nullptr);
    for (const char* id : {"pass_day1", "pass_day2", "pass_late"})
        event->KeyPricing.Add({id, {}, 0, 20});
    // The day is an index into the prices, held within the list: -1 takes the first and 9 the last
    // of the three.
    EXPECT_EQ(event->KeyPricingFor(-1)->KeyProductID, "pass_day1");
    EXPECT_EQ(event->KeyPricingFor(1)->KeyProductID, "pass_day2");
    EXPECT_EQ(event->KeyPricingFor(9)->KeyProductID, "pass_late");
}

TEST(PlayerProgressionListTest, TheTextKeepsEachVariantItsIdAndItsFields) {
    auto pass = MakeShared<DideziviPlayerProgression>();
    pass->name = "FoodTruck_Run1";
    pass->CurrentLevel = 4;
    pass->isLevelWon = true;
    pass->KeyPurchased = true;
    pass->completedNarration.Add("FoodTruck_Pre");
    auto map = MakeShared<BrennickPlayerProgression>();
    map->name = "Harbour_Run2";
    map->CurrentLevel = 2;
    std::string text = PlayerProgressionsToJson({pass, map});
    EXPECT_NE(text.find(R"("type": "Pantrova.EventSystem.DideziviPlayerProgression")"), std::string::npos) << text;

    // The order of the list is kept, and each record comes back as the variant its type string
    // names.
    auto read = PlayerProgressionsFromJson(text);
    ASSERT_EQ(read.Count(), 2);
    auto again = read[0].As<DideziviPlayerProgression>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->name, "FoodTruck_Run1");
    // The name is not part of a record's own fields. It travels beside the type and the content in
    // the list, so it is compared separately.
    EXPECT_EQ(ToJson(*again), R"({"CurrentLevel":4,"isLevelWon":true,"completedNarration":["FoodTruck_Pre"],)"
                              R"("KeyPurchased":true})");
    ASSERT_TRUE(read[1].As<BrennickPlayerProgression>());
    EXPECT_EQ(read[1]->name, "Harbour_Run2");
    EXPECT_EQ(read[1]->CurrentLevel, 2);

    // An empty text and the text of an empty list both mean no records. An unknown type is an
    // error and not a skipped row.
    EXPECT_TRUE(PlayerProgressionsFromJson("").empty());
    EXPECT_TRUE(PlayerProgressionsFromJson(PlayerProgressionsToJson({})).empty());
    EXPECT_THROW(PlayerProgressionsFromJson(R"({"items":[{"type":"Nothing","content":"","name":"x"}]})"), Error);
}

/// The manager with one pass event running from 1 to 8 June, its currency and life icon, over a facade that saves.
class EventManagerTest : public player_state_testing::PlayerStateTest {
protected:
    EventManagerTest() {
        // Static state from an earlier test would otherwise add to the lists filled below.
        EventManager::ResetAll();
        // Noon on 3 June local time is 2 days and 2 hours after the start, which the count of days
        // over depends on.
        clock.Freeze(DateTime(2026, 6, 3, 12, 0, 0, DateTimeKind::Local).ToUniversalTime());
        EventManager::EventProgressionList.Add(PassEvent(5));
        EventManager::EventScheduleList.Schedules.Add(Schedule("2026-06-01 10:00:00", "2026-06-08 10:00:00"));
        EventManager::EventCurrencies.CurrencyTypes.Add(
            {"FoodTruckTokens", CurrencyType::EventCurrency, "", "FoodTruck_Token", ""});
        EventManager::LifeIconList.Add("foodtruck_life");
        EventManager::GoalDecorationList.Add("FoodTruck_Goal");
        EventManager::EventProgressionList[0]->GoalDecorationName = "foodtruck_goal";
        // No decoration of this name is put into the manager's lists, so looking it up has to give
        // an empty name.
        EventManager::EventProgressionList[0]->LevelCompletedDecorationName = "foodtruck_done";
    }
    ~EventManagerTest() override { EventManager::ResetAll(); }

    // Usable only after a pass event was entered: the pointer is dereferenced without a check. The
    // reference is the manager's record, so a change through it is what gets saved.
    DideziviPlayerProgression& Entered() {
        return *EventManager::EnteredPlayerProgression.As<DideziviPlayerProgression>();
    }
};

TEST_F(EventManagerTest, EnteringTakesTheEventsValuesAndLeavingEndsIt) {
    Launch();
    EXPECT_EQ(EventManager::CurrentLevel(), 0);
    bool told = false;
    // The callback list is static and the listener writes to a local variable, so it has to be
    // removed on each way out, an early return from a failed assertion included.
    struct Listening {
        ListenerId id;
        ~Listening() { EventManager::OnEventEnterExitCallback.Remove(id); }
    } listening{EventManager::OnEventEnterExitCallback.Add([&](bool entered) { told = entered; })};

    // The event and its schedule stay in place here, so the missing currency alone is what refuses
    // the entry.
    EventManager::EventCurrencies.CurrencyTypes.clear();
    EventManager::EnterEvent("FoodTruck");
    EXPECT_FALSE(EventManager::IsInsideEvent()) << "no currency: not entered";

    EventManager::EventCurrencies.CurrencyTypes.Add({"FoodTruckTokens", CurrencyType::EventCurrency, "", "tok", ""});
    EventManager::EnterEvent("Unknown");
    EXPECT_FALSE(EventManager::IsInsideEvent());
    EventManager::EnterEvent("FoodTruck");
    EXPECT_TRUE(EventManager::IsInsideEvent());
    EXPECT_TRUE(told);
    EXPECT_EQ(EventManager::DaysOver, 2);
    EXPECT_EQ(EventManager::LiveIcon(), "foodtruck_life") << "names match ignoring case";
    EXPECT_EQ(EventManager::GoalDecorationObj(), "FoodTruck_Goal");
    EXPECT_EQ(EventManager::LevelCompletedDecorationObject(), "") << "no decoration of that name";
    EXPECT_EQ(EventManager::Currency.currencySprite, "tok");
    // The record is named after the schedule's progression ID, not after the event, so another run
    // of the same event can have its own progress.
    EXPECT_EQ(EventManager::EnteredPlayerProgression->name, "FoodTruck_Run1");
    EXPECT_EQ(EventManager::PlayerProgressionList.Count(), 1);

    EventManager::ExitEvent();
    EXPECT_FALSE(EventManager::IsInsideEvent());
    EXPECT_FALSE(told);
    // Leaving keeps the record in the list; entering again finds it by name and adds no second
    // one.
    EventManager::EnterEvent("FoodTruck");
    EXPECT_EQ(EventManager::PlayerProgressionList.Count(), 1) << "the same record is entered again";
}

TEST_F(EventManagerTest, CheckpointsCountFromTheStartOfTheBlock) {
    Launch();
    EventManager::EnterEvent("FoodTruck");
    struct Case {
        int level, pre, next;
    };
    // With blocks of five, level 7 lies between 5 and 10. Level 5 already opens its block, so it
    // is its own last checkpoint and the next is 10, not 5.
    for (const auto& c : {Case{7, 5, 10}, Case{5, 5, 10}, Case{4, 0, 5}, Case{0, 0, 5}}) {
        Entered().CurrentLevel = c.level;
        EXPECT_EQ(EventManager::PreCheckpointLevel(), c.pre) << c.level;
        EXPECT_EQ(EventManager::NextCheckPointLevel(), c.next) << c.level;
    }
    // The ten levels are 0 to 9, so standing at 10 means the last one is won.
    Entered().CurrentLevel = 10;
    EXPECT_TRUE(EventManager::IsEventEnd());
    // Without checkpoints each level is its own, and the last checkpoint is the current level.
    EventManager::EnteredEventProgression->Checkpoint = 0;
    Entered().CurrentLevel = 7;
    EXPECT_EQ(EventManager::PreCheckpointLevel(), 7);
    EXPECT_EQ(Amounts(*EventManager::EnteredEventProgression->GetPassPurchaseRewards()),
              "100 101 102 103 104 105 106 ");
    // At level 7 a pass pays for levels 0 to 6, the ones already won. At level 0 the list is there
    // but empty, unlike the map variant, which gives none.
    Entered().CurrentLevel = 0;
    EXPECT_EQ(Amounts(*EventManager::EnteredEventProgression->GetPassPurchaseRewards()), "");
}

// Every event save hands the text back to the manager: the entered record must stay the list's own across it, so
// that what is applied later is saved too, and the progress and a bought pass are there at the next launch.
TEST_F(EventManagerTest, ProgressAndThePassOutliveSavesAndLaunches) {
    auto& facade = Launch();
    EventManager::EnterEvent("FoodTruck");
    Entered().CurrentLevel = 2;
    facade.SetEventProgression(EventManager::GetProgressionString());
    facade.SaveGame(GameDataEnum::EVENTSYSTEM_DATA);
    // Changed through the entered record after a save. Had that save put a new object into the
    // list, this progress would go to a record that is no longer written.
    Entered().CurrentLevel = 3;
    Entered().KeyPurchased = true;
    facade.SetEventProgression(EventManager::GetProgressionString());
    facade.SaveGame(GameDataEnum::EVENTSYSTEM_DATA);
    EXPECT_EQ(EventManager::PlayerProgressionList[0], EventManager::EnteredPlayerProgression);

    // Clears memory as a new start would. Event, schedule and currency are configuration and not
    // part of the save, so they are filled in again before entering; the progress must come from
    // the restart.
    EventManager::ResetAll();
    EventManager::EventProgressionList.Add(PassEvent(5));
    EventManager::EventScheduleList.Schedules.Add(Schedule("2026-06-01 10:00:00", "2026-06-08 10:00:00"));
    EventManager::EventCurrencies.CurrencyTypes.Add({"FoodTruckTokens", CurrencyType::EventCurrency, "", "", ""});
    Restart();
    EventManager::EnterEvent("FoodTruck");
    EXPECT_EQ(EventManager::CurrentLevel(), 3);
    EXPECT_TRUE(Entered().KeyPurchased);
}

// The pass is recorded, its rewards for the levels won granted and the event part written at the purchase itself:
// nothing waits for a popup that a killed application never closes.
TEST_F(EventManagerTest, ABoughtPassIsSavedAtOnceAndGrantsItsRewardsOnce) {
    auto& facade = Launch();
    facade.SetRemoteData(remote);
    EventManager::EnterEvent("FoodTruck");
    Entered().CurrentLevel = 4;
    int gems = facade.economy->GetGems();
    auto granted = EventManager::GrantPass("FoodTruck_Run1");
    ASSERT_TRUE(granted.has_value());
    // Four levels are won, 0 to 3, and 100 + 101 + 102 + 103 makes the 406 gems added to the
    // balance.
    EXPECT_EQ(Amounts(*granted), "100 101 102 103 ");
    EXPECT_EQ(facade.economy->GetGems(), gems + 406);
    // An empty optional means nothing was granted: here the pass is already held, below no record
    // has that name.
    EXPECT_FALSE(EventManager::GrantPass("FoodTruck_Run1").has_value()) << "a second delivery grants nothing";
    EXPECT_FALSE(EventManager::GrantPass("Unknown").has_value());

    // Only the schedule is put back. The saved record has to be found without its event, and the
    // test itself never called for a save.
    EventManager::ResetAll();
    EventManager::EventScheduleList.Schedules.Add(Schedule("2026-06-01 10:00:00", "2026-06-08 10:00:00"));
    auto& again = Restart();
    again.SetRemoteData(remote);
    auto record = EventManager::FindPlayerProgression("FoodTruck_Run1").As<DideziviPlayerProgression>();
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->KeyPurchased);
    EXPECT_EQ(again.economy->GetGems(), gems + 406);
}

TEST_F(EventManagerTest, AProgressTextThatDoesNotReadKeepsTheRecords) {
    Launch();
    EventManager::EnterEvent("FoodTruck");
    Entered().CurrentLevel = 6;
    Entered().KeyPurchased = true;
    auto good = EventManager::GetProgressionString();
    // The first text is not JSON at all. The second is, but gives the held record's name an
    // unknown type. Neither may replace or empty the list.
    for (const char* broken : {"{not json", R"({"items":[{"type":"Gone","content":"","name":"FoodTruck_Run1"}]})"}) {
        EventManager::SetProgressionString(broken);
        ASSERT_EQ(EventManager::PlayerProgressionList.Count(), 1) << broken;
        EXPECT_EQ(EventManager::PlayerProgressionList[0]->CurrentLevel, 6) << broken;
    }

    // At a launch nothing is held yet: the records before the fault are kept.
    EventManager::ResetPlayerProgression();
    // Cutting at the last closing bracket leaves the list of items open after its one good row. A
    // row of unknown type is added and the list closed, so the fault comes after a readable
    // record.
    auto items = good.substr(0, good.rfind(']'));
    EventManager::SetProgressionString(items + R"(, {"type":"Gone","content":"","name":"Other"}]})");
    ASSERT_EQ(EventManager::PlayerProgressionList.Count(), 1);
    EXPECT_EQ(EventManager::PlayerProgressionList[0]->CurrentLevel, 6);
}

TEST_F(EventManagerTest, AnEventIsEnteredOnlyWithItsNarrationPlayedOnce) {
    Launch();
    EventManager::EventProgressionList[0]->PreEventNarration = "FoodTruck_Pre";
    auto storyObject = Object::Create("Story");
    // Destroys the story object at the end of the scope, whichever way the test leaves it.
    struct Destroyer {
        Ref<Object> object;
        ~Destroyer() { DestroyImmediate(object); }
    } destroyer{storyObject};
    auto story = storyObject->AddComponent<StoryModule::StoryManager>();
    // Maps the narration's ID to the resource that is played; the event names the first, the
    // running conversation reports the second.
    story->miscConversations = {{"FoodTruck_Pre", "FoodTruckPre"}};
    EXPECT_FALSE(EventManager::IsOnBoardingDone("FoodTruck", "FoodTruck_Run1"));
    EXPECT_EQ(EventManager::PlayerProgressionList.Count(), 1) << "asking creates the record";
    EventManager::SelectEvent("FoodTruck");
    EXPECT_TRUE(story->ifPlayingMiscConv) << "the narration plays as a side conversation";
    EXPECT_EQ(story->_miscConv.ResourceID, "FoodTruckPre");
    // The record is marked when the conversation ends, so onboarding counts as done from here on.
    story->EndMiscConversation();
    EXPECT_FALSE(story->ifPlayingMiscConv);
    EXPECT_TRUE(EventManager::IsOnBoardingDone("FoodTruck", "FoodTruck_Run1"));
    // An event the manager does not know has no narration to wait for, so it does not hold the
    // player back.
    EXPECT_TRUE(EventManager::IsOnBoardingDone("Unknown", "x"));
    EXPECT_EQ(EventManager::selectedPlayerProgression->completedNarration.Count(), 1);
    // Selecting again finds the narration on the record and must not add it a second time.
    EventManager::SelectEvent("FoodTruck");
    EXPECT_EQ(EventManager::selectedPlayerProgression->completedNarration.Count(), 1);
}

TEST(RewardRowsTest, OnlyRewardsOfTheSameKindAmountAndIdMerge) {
    auto reward = [](RewardType type, int amount, int val2 = 0, std::string id = {}) {
        RewardItem item;
        item.type = type;
        item.val1 = amount;
        item.val2 = val2;
        item.val3 = 1;
        item.valID = std::move(id);
        return item;
    };
    // Type, val2 and ID together decide what merges. Coins of 100 and 50 become 150, while 30 with
    // another val2 stay apart. A merged row keeps the place of its first reward, so the two
    // boosters of kind 3 come before kind 4 although one was listed after it.
    auto rows = generateDisplayList({
        reward(RewardType::Coin, 100, 1),
        reward(RewardType::Coin, 50, 1),
        reward(RewardType::Coin, 30, 2), // another world's coins
        reward(RewardType::Booster, 1, 3),
        reward(RewardType::Booster, 2, 4), // another booster
        reward(RewardType::Booster, 1, 3),
        reward(RewardType::Global_Decor_Item, 1, 0, "lamp"),
        reward(RewardType::Global_Decor_Item, 1, 0, "rug"),
    });
    struct Row {
        RewardType type;
        int amount, val2;
        const char* id;
    };
    const Row expected[] = {{RewardType::Coin, 150, 1, ""},
                            {RewardType::Coin, 30, 2, ""},
                            {RewardType::Booster, 2, 3, ""},
                            {RewardType::Booster, 2, 4, ""},
                            {RewardType::Global_Decor_Item, 1, 0, "lamp"},
                            {RewardType::Global_Decor_Item, 1, 0, "rug"}};
    // Has to stop the test on a mismatch, since the loop below indexes the expected rows by the
    // number of real ones.
    ASSERT_EQ(rows.Count(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < rows.Count(); ++i) {
        EXPECT_EQ(rows[i].type, expected[i].type) << i;
        EXPECT_EQ(rows[i].val1, expected[i].amount) << i;
        EXPECT_EQ(rows[i].val2, expected[i].val2) << i;
        EXPECT_EQ(rows[i].valID, expected[i].id) << i;
        // Only the amount is summed: val3 is still 1 in a row made of two rewards.
        EXPECT_EQ(rows[i].val3, 1) << i;
    }
}

/// The food-truck event as it ships: the manager's own assets and the remote records of the build.
class ShippedEventTest : public player_state_testing::PlayerStateTest {
protected:
    // Reads a file of the source tree's content folder and parses it into a shared record of the
    // type asked for.
    template <class Record>
    static Shared<Record> Shipped(const std::string& file) {
        return MakeShared<Record>(FromJson<Record>(testing_support::ReadSourceFile("content/" + file)));
    }
};

// Each value below is one that, authored otherwise, keeps the event from being entered or played as a pass event:
// a schedule time in another form, a currency or life icon the manager does not hold, a map scene, checkpoints that
// grant earlier levels again, narrations that no story tells, pass products the store does not know.
TEST_F(ShippedEventTest, TheFoodTruckEventIsEnteredWithItsOwnValues) {
    // Written before the component is added, so that the manager finds its own assets when it is
    // created.
    for (std::string file : {"config/events/EventManager.json", "config/events/EventScheduleList.json"})
        files.Write(file, testing_support::ReadSourceFile("content/" + file));
    auto object = Object::Create("Events");
    object->AddComponent<EventManager>();
    struct Destroyer {
        Ref<Object> object;
        ~Destroyer() { DestroyImmediate(object); }
    } destroyer{object};
    ASSERT_FALSE(EventManager::EventScheduleList.Schedules.empty()) << "the authored schedules";
    ASSERT_FALSE(EventManager::EventCurrencies.CurrencyTypes.empty());
    for (const auto& currency : EventManager::EventCurrencies.CurrencyTypes)
        EXPECT_FALSE(testing_support::ReadSourceFile("content/art/ui/" + currency.currencySprite + ".svg").empty())
            << currency.currencySprite;
    for (const auto& icon : EventManager::LifeIconList)
        EXPECT_FALSE(testing_support::ReadSourceFile("content/art/ui/" + icon + ".svg").empty()) << icon;

    // The remote records are set before the launch; the call that reports the fetch as successful
    // then hands them to the manager.
    remote->eventSchedulesListData =
        Shipped<GameRemoteData::REventSchedulesListData>("config/remote/eventSchedulesListData.json");
    remote->carnivelEventProgression =
        Shipped<RDideziviEventProgression>("config/remote/carnivelEventProgression.json");
    Launch();
    EventManager::OnRemoteConfigFetched(true);
    const EventSchedule* schedule = EventManager::FindSchedule("FoodTruck");
    ASSERT_TRUE(schedule) << "the teaser looks the schedule up by this name";
    // Both ends must read in the exact form. The schedule's month-first fallback would accept
    // others, so it is bypassed here.
    auto start = DateTime::TryParseExact(schedule->StartTime, EventSchedule::DateTimeFormatString);
    ASSERT_TRUE(start && DateTime::TryParseExact(schedule->EndTime, EventSchedule::DateTimeFormatString));
    // One day after the authored start, whatever date that is, so the test does not go stale when
    // the schedule moves; the days over are then 1.
    clock.Freeze(start->AddDays(1).WithKind(DateTimeKind::Local).ToUniversalTime());

    EventManager::EnterEvent("FoodTruck");
    ASSERT_TRUE(EventManager::IsInsideEvent());
    EXPECT_EQ(EventManager::DaysOver, 1);
    EXPECT_FALSE(EventManager::LiveIcon().empty());
    // The screens inside the event make their decoration from its template.
    for (const std::string& decoration :
         {EventManager::GoalDecorationObj(), EventManager::LevelCompletedDecorationObject(),
          EventManager::PowerUpSelectDecorationObject()}) {
        ASSERT_FALSE(decoration.empty()) << "the event names a decoration the manager holds";
        EXPECT_FALSE(testing_support::ReadSourceFile("content/ui/events/" + decoration + ".yaml").empty())
            << decoration;
    }
    EXPECT_FALSE(EventManager::HasMapProgression());
    auto event = EventManager::CurrentEventProgression().As<DideziviEventProgression>();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->Checkpoint, 0);
    // The welcome is a side conversation the story holds; the narrations of screens not there yet stay empty.
    EXPECT_NE(testing_support::ReadSourceFile("content/ui/story/StoryManager.yaml")
                  .find("misConvID: " + event->PreEventNarration + ","),
              std::string::npos)
        << event->PreEventNarration;
    for (const auto* narration : {&event->EventBeginNarration, &event->EventWinNarration, &event->EventExpiryNarration})
        EXPECT_EQ(*narration, "");
    for (const auto& level : event->Level) {
        EXPECT_EQ(level.LevelStartNarration, "");
        EXPECT_EQ(level.LevelEndNarration, "");
    }
    // Rows are counted after merging, as the column shows them. Customization items add 0, since
    // the comparison gives false for them.
    int rows = 0;
    for (const auto& row : generateDisplayList(event->GetSpecialRewardsForCompleteEvent()))
        rows += row.type != RewardType::Global_Customization_Item;
    EXPECT_LE(rows, 7) << "the pass column has seven rows";

    ASSERT_FALSE(event->KeyPricing.empty());
    auto slots = Shipped<GameRemoteData::RIAPData>("config/remote/iapData.json");
    const JsonValue prices = ParseJson(testing_support::ReadSourceFile("content/store-prices.json"));
    // Each price names two products. Both must have a hidden slot in the shop's data and an entry
    // in the store's price list, or the pass could be shown without being sold.
    for (const auto& key : event->KeyPricing)
        for (const auto& id : {key.KeyProductID, key.KeyProductSlashID}) {
            EXPECT_TRUE(std::any_of(slots->IapSlots.begin(), slots->IapSlots.end(), [&](const auto& slot) {
                return slot.productID == id && slot.iapType == "hidden";
            })) << id;
            EXPECT_TRUE(prices["products"].Contains(id)) << id;
        }
}

} // namespace
