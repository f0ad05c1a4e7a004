#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/PlayerStateFixture.h"
#include "game/events/EventManager.h"
#include "game/events/event_system/PlayerProgressionList.h"

#include <gtest/gtest.h>

namespace {

using namespace Pantrova::EventSystem;
using RewardFramework::RewardItem;
using RewardFramework::RewardType;

EventSchedule Schedule(std::string start, std::string end, bool enabled = true) {
    EventSchedule schedule;
    schedule.Enabled = enabled;
    schedule.EventName = "FoodTruck";
    schedule.ProgressionID = "FoodTruck_Run1";
    schedule.StartTime = std::move(start);
    schedule.EndTime = std::move(end);
    return schedule;
}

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
    for (const auto& c : cases) {
        auto schedule = Schedule(c.start, c.end, c.enabled);
        SCOPED_TRACE(std::string(c.start) + " now " + c.now.ToString("yyyy-MM-dd HH:mm"));
        EXPECT_EQ(schedule.isActive(c.now), c.active);
        EXPECT_EQ(schedule.isUpcoming(c.now), c.upcoming);
        EXPECT_FLOAT_EQ(schedule.pRemainingTime(c.now), c.secondsLeft);
        EXPECT_FLOAT_EQ(schedule.upcomingTimeLeft(c.now), c.secondsLeft);
    }
}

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
    event->LiveIconName = "FoodTruck_Life";
    for (int k = 0; k < 10; ++k) {
        CarnivelEventLevel level;
        level.NormalRewards.list.Add(Item(RewardType::Coin, k));
        level.SpecialRewards.list.Add(Item(RewardType::Gem, 100 + k));
        event->Level.Add(level);
    }
    return event;
}

TEST(EventProgressionTest, LevelRewardsFollowTheCheckpointWindow) {
    EXPECT_EQ(Amounts(PassEvent(3)->GetLevelCompleteRewards(7, true)), "5 105 6 106 7 107 ");
    EXPECT_EQ(Amounts(PassEvent(0)->GetLevelCompleteRewards(7, true)), "7 107 ");
    EXPECT_EQ(Amounts(PassEvent(5)->GetLevelCompleteRewards(1, false)), "0 1 ");
    EXPECT_EQ(Amounts(PassEvent(0)->GetSpecialRewardsTillLevel(2)), "100 101 102 ");
    EXPECT_EQ(Amounts(PassEvent(0)->GetSpecialReward(10)), "");

    BrennickEventProgression map;
    map.FillDefault();
    map.Checkpoint = 2;
    EXPECT_EQ(Amounts(map.GetLevelCompleteRewards(8, true)), "40 45 ");
    EXPECT_FALSE(map.GetPassPurchaseRewards().has_value());
}

TEST(EventProgressionTest, PassPricesFollowTheDaysOfTheEvent) {
    auto event = PassEvent(0);
    EXPECT_EQ(event->KeyPricingFor(0), nullptr);
    for (const char* id : {"pass_day1", "pass_day2", "pass_late"})
        event->KeyPricing.Add({id, {}, 0, 20});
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

    auto read = PlayerProgressionsFromJson(text);
    ASSERT_EQ(read.Count(), 2);
    auto again = read[0].As<DideziviPlayerProgression>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->name, "FoodTruck_Run1");
    EXPECT_EQ(ToJson(*again), R"({"CurrentLevel":4,"isLevelWon":true,"completedNarration":["FoodTruck_Pre"],)"
                              R"("KeyPurchased":true})");
    ASSERT_TRUE(read[1].As<BrennickPlayerProgression>());
    EXPECT_EQ(read[1]->name, "Harbour_Run2");
    EXPECT_EQ(read[1]->CurrentLevel, 2);

    EXPECT_TRUE(PlayerProgressionsFromJson("").empty());
    EXPECT_TRUE(PlayerProgressionsFromJson(PlayerProgressionsToJson({})).empty());
    EXPECT_THROW(PlayerProgressionsFromJson(R"({"items":[{"type":"Nothing","content":"","name":"x"}]})"), Error);
}

/// The manager with one pass event running from 1 to 8 June, its currency and life icon, over a facade that saves.
class EventManagerTest : public player_state_testing::PlayerStateTest {
protected:
    EventManagerTest() {
        EventManager::ResetAll();
        clock.Freeze(DateTime(2026, 6, 3, 12, 0, 0, DateTimeKind::Local).ToUniversalTime());
        EventManager::EventProgressionList.Add(PassEvent(5));
        EventManager::EventScheduleList.Schedules.Add(Schedule("2026-06-01 10:00:00", "2026-06-08 10:00:00"));
        EventManager::EventCurrencies.CurrencyTypes.Add(
            {"FoodTruckTokens", CurrencyType::EventCurrency, "", "FoodTruck_Token", ""});
        EventManager::LifeIconList.Add("foodtruck_life");
    }
    ~EventManagerTest() override { EventManager::ResetAll(); }

    DideziviPlayerProgression& Entered() {
        return *EventManager::EnteredPlayerProgression.As<DideziviPlayerProgression>();
    }
};

TEST_F(EventManagerTest, EnteringTakesTheEventsValuesAndLeavingEndsIt) {
    Launch();
    EXPECT_EQ(EventManager::CurrentLevel(), 0);
    bool told = false;
    EventManager::OnEventEnterExitCallback.Add([&](bool entered) { told = entered; });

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
    EXPECT_EQ(EventManager::Currency.currencySprite, "tok");
    EXPECT_EQ(EventManager::EnteredPlayerProgression->name, "FoodTruck_Run1");
    EXPECT_EQ(EventManager::PlayerProgressionList.Count(), 1);

    EventManager::ExitEvent();
    EXPECT_FALSE(EventManager::IsInsideEvent());
    EXPECT_FALSE(told);
    EventManager::EnterEvent("FoodTruck");
    EXPECT_EQ(EventManager::PlayerProgressionList.Count(), 1) << "the same record is entered again";
}

TEST_F(EventManagerTest, CheckpointsCountFromTheStartOfTheBlock) {
    Launch();
    EventManager::EnterEvent("FoodTruck");
    struct Case {
        int level, pre, next;
    };
    for (const auto& c : {Case{7, 5, 10}, Case{5, 5, 10}, Case{4, 0, 5}, Case{0, 0, 5}}) {
        Entered().CurrentLevel = c.level;
        EXPECT_EQ(EventManager::PreCheckpointLevel(), c.pre) << c.level;
        EXPECT_EQ(EventManager::NextCheckPointLevel(), c.next) << c.level;
    }
    Entered().CurrentLevel = 10;
    EXPECT_TRUE(EventManager::IsEventEnd());
    EventManager::EnteredEventProgression->Checkpoint = 0;
    Entered().CurrentLevel = 7;
    EXPECT_EQ(EventManager::PreCheckpointLevel(), 7);
    EXPECT_EQ(Amounts(*EventManager::EnteredEventProgression->GetPassPurchaseRewards()),
              "100 101 102 103 104 105 106 ");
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
    Entered().CurrentLevel = 3;
    Entered().KeyPurchased = true;
    facade.SetEventProgression(EventManager::GetProgressionString());
    facade.SaveGame(GameDataEnum::EVENTSYSTEM_DATA);
    EXPECT_EQ(EventManager::PlayerProgressionList[0], EventManager::EnteredPlayerProgression);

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
    EXPECT_EQ(Amounts(*granted), "100 101 102 103 ");
    EXPECT_EQ(facade.economy->GetGems(), gems + 406);
    EXPECT_FALSE(EventManager::GrantPass("FoodTruck_Run1").has_value()) << "a second delivery grants nothing";
    EXPECT_FALSE(EventManager::GrantPass("Unknown").has_value());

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
    for (const char* broken : {"{not json", R"({"items":[{"type":"Gone","content":"","name":"FoodTruck_Run1"}]})"}) {
        EventManager::SetProgressionString(broken);
        ASSERT_EQ(EventManager::PlayerProgressionList.Count(), 1) << broken;
        EXPECT_EQ(EventManager::PlayerProgressionList[0]->CurrentLevel, 6) << broken;
    }

    // At a launch nothing is held yet: the records before the fault are kept.
    EventManager::ResetPlayerProgression();
    auto items = good.substr(0, good.rfind(']'));
    EventManager::SetProgressionString(items + R"(, {"type":"Gone","content":"","name":"Other"}]})");
    ASSERT_EQ(EventManager::PlayerProgressionList.Count(), 1);
    EXPECT_EQ(EventManager::PlayerProgressionList[0]->CurrentLevel, 6);
}

TEST_F(EventManagerTest, AnEventIsEnteredOnlyWithItsNarrationPlayedOnce) {
    Launch();
    EventManager::EventProgressionList[0]->PreEventNarration = "FoodTruck_Pre";
    EXPECT_FALSE(EventManager::IsOnBoardingDone("FoodTruck", "FoodTruck_Run1"));
    EXPECT_EQ(EventManager::PlayerProgressionList.Count(), 1) << "asking creates the record";
    EventManager::SelectEvent("FoodTruck");
    EXPECT_TRUE(EventManager::IsOnBoardingDone("FoodTruck", "FoodTruck_Run1"));
    EXPECT_TRUE(EventManager::IsOnBoardingDone("Unknown", "x"));
    EXPECT_EQ(EventManager::selectedPlayerProgression->completedNarration.Count(), 1);
    EventManager::SelectEvent("FoodTruck");
    EXPECT_EQ(EventManager::selectedPlayerProgression->completedNarration.Count(), 1);
}

} // namespace
