/*
 * Checks how the daily login calendar is built from remote milestones, overlaid with earlier
 * claims and kept in the save. Most tests give a data object a calendar and a day index, call
 * SetRewardData and read back the days and milestones. The milestones come from the fixture's
 * remote record, so a test can change them between two calls. The last tests follow a claim from
 * the view to the disk and check how minutes between two dates are rounded.
 */
#include "game/meta/dailylogin/DailyLoginData.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/PlayerStateFixture.h"
#include "game/core/persistence/records/PlayerData.h"
#include "game/core/remote/records/RLiveFeatureRecords.h"
#include "game/meta/dailylogin/DailyLoginController.h"
#include "game/meta/dailylogin/DailyLoginView.h"

#include <gtest/gtest.h>

namespace {

using DailyLoginReward::DailyLoginController;
using DailyLoginReward::DailyLoginData;
using RewardFramework::RewardItem;
using RewardFramework::RewardType;

class DailyLoginDataTest : public player_state_testing::PlayerStateTest {
protected:
    DailyLoginDataTest() {
        remote->rDailyRewardData = MakeShared<RDailyRewardData>();
        remote->rDailyRewardData->MileStones = "7,30,60,90";
        remote->rDailyRewardData->IsFeatureEnable = true;
    }

    /// A calendar of `days` one-coin days paying 10 x the day number.
    static Shared<RewardFramework::RewardData> Calendar(int days) {
        auto calendar = MakeShared<RewardFramework::RewardData>();
        // d counts from 1 while the list is indexed from 0, so Days[66] pays 10 * 67 = 670.
        for (int d = 1; d <= days; ++d) {
            RewardFramework::DailyRewardCollectionDays day;
            day.Reward.Add(RewardItem{RewardType::Coin, 10 * d});
            calendar->Days.Add(day);
        }
        return calendar;
    }
};

TEST_F(DailyLoginDataTest, MilestonesFallBackToTheDefaultsOnAnyBadPiece) {
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(DailyLoginData::ParseMileStones("7,14,30"), (List<int>{7, 14, 30}));
    // One bad piece discards the whole text: "7,x,30" gives the four defaults, not 7 and 30.
    for (const char* bad : {"", "7,,30", "7,x,30", "7;30", "7,30d"})
        EXPECT_EQ(DailyLoginData::ParseMileStones(bad), (List<int>{7, 30, 60, 90})) << bad;
}

TEST_F(DailyLoginDataTest, TheCalendarRepeatsItsLastSpanPastTheLastMilestone) {
    Launch();
    struct Case {
        int lastDayIndex;
        int days;
        List<int> milestones;
    };
    // The last span is 90 - 60 = 30 days, and each repetition also appends a milestone. Index 60
    // stays within the ninety days, index 61 adds one span for 120, and index 90, the first
    // outside Days[0] to Days[89], adds two for 150.
    const Case cases[] = {
        {60, 90, {7, 30, 60, 90}},
        {61, 120, {7, 30, 60, 90, 120}},
        {90, 150, {7, 30, 60, 90, 120, 150}},
    };
    for (const auto& c : cases) {
        DailyLoginData data;
        data.DailyReward = Calendar(90);
        data.LastDayIndex = c.lastDayIndex;
        data.SetRewardData();
        EXPECT_EQ(data.Days().Count(), c.days) << c.lastDayIndex;
        EXPECT_EQ(data.Milestones, c.milestones) << c.lastDayIndex;
    }
}

TEST_F(DailyLoginDataTest, ACalendarShorterThanItsLastMilestoneIsRefused) {
    Launch();
    DailyLoginData data;
    data.DailyReward = Calendar(7);
    remote->rDailyRewardData->MileStones = "7,14,28";
    EXPECT_THROW(data.SetRewardData(), IndexError);
    // A lone milestone is refused even though thirty days reach past 7: it has no earlier
    // milestone to form a span with.
    remote->rDailyRewardData->MileStones = "7";
    data.DailyReward = Calendar(30);
    EXPECT_THROW(data.SetRewardData(), IndexError);
}

TEST_F(DailyLoginDataTest, ClaimsKeepWhatWasGrantedAndShowOnEveryRepetition) {
    auto& provider = Launch();
    DailyLoginData data;
    // Index 95 makes the calendar grow past its ninety days; without that there would be no
    // Days()[94] to read below.
    data.LastDayIndex = 95;
    data.DailyReward = Calendar(90);
    data.CurrentDayCollectedDataSetter(0, 0, static_cast<int>(RewardType::Gem), 5, 0, 0, "W02");
    data.CurrentDayCollectedDataSetter(1, 0, static_cast<int>(RewardType::Coin), 20, 0, 0, "W01");
    // Commas join the records, and dollar signs split the seven fields, which follow the order of
    // the setter's arguments. Reward types are stored as numbers, Gem as 2 and Coin as 1, so
    // renumbering the enum would change what existing saves mean.
    EXPECT_EQ(provider.GetPlayer_PrefString(DailyLoginData::ClaimedRewardDataKey), "0$0$2$5$0$0$W02,1$0$1$20$0$0$W01");
    // Day 65 and its repetition, day 95, are one day: a claim on one shows on both.
    for (int day = 2; day <= 65; ++day)
        data.CurrentDayCollectedDataSetter(day, 0, static_cast<int>(RewardType::Coin), 7, 0, 0, "W01");
    data.SetRewardData();
    // The claim replaces both kind and amount: the calendar offers 10 coins here, but 5 gems were
    // granted.
    EXPECT_EQ(data.Days()[0].Reward[0].type, RewardType::Gem);
    EXPECT_EQ(data.Days()[0].Reward[0].val1, 5);
    EXPECT_EQ(data.Days()[64].Reward[0].val1, 7);
    EXPECT_EQ(data.Days()[94].Reward[0].val1, 7);
    EXPECT_EQ(data.Days()[66].Reward[0].val1, 670);
    // One world for each claimed day, indexes 0 to 65.
    EXPECT_EQ(data.WorldIdList.Count(), 66);
    EXPECT_EQ(data.WorldIdList[0], "W02");

    // Four fields where a record has seven.
    data.ClaimedRewardData = "0$0$1$5";
    EXPECT_THROW(data.SetRewardData(), FormatError);
    // Well formed this time, but day 400 lies beyond the calendar.
    data.ClaimedRewardData = "400$0$1$5$0$0$W01";
    EXPECT_THROW(data.SetRewardData(), IndexError);
}

TEST_F(DailyLoginDataTest, TheDayStateSurvivesASaveAndItsDateReadsBackInAnyCommonForm) {
    auto& provider = Launch();
    DailyLoginData data;
    data.LastDayIndex = 3;
    data.IsCollectedForToday = 1;
    data.LastDateTime = DateTime(2024, 12, 31, 23, 10, 5);
    data.SavePrefData();
    EXPECT_EQ(provider.GetPlayerData()->DailyRewardLastDateTime, "31-12-2024 23:10:05");
    // A second object holds none of the values set above, so they must come from the stored player
    // data.
    DailyLoginData back;
    back.RetreivePrefData();
    EXPECT_EQ(back.LastDayIndex, 3);
    EXPECT_EQ(back.IsCollectedForToday, 1);
    EXPECT_EQ(back.LastDateTime, DateTime(2024, 12, 31, 23, 10, 5));

    // Older saves wrote the device's own form; text no rule reads is taken as now.
    EXPECT_EQ(DailyLoginData::ReadStoredDate("12/31/2024 11:10:05 PM"), DateTime(2024, 12, 31, 23, 10, 5));
    EXPECT_EQ(DailyLoginData::ReadStoredDate("01/01/0001 00:00:00"), DateTime::MinValue());
    // The equality needs a clock that does not move between the two reads.
    EXPECT_EQ(DailyLoginData::ReadStoredDate("not a date"), GameServices::Clock().Now());
}

TEST_F(DailyLoginDataTest, TheDaysItemsAndItsCollectedMarkReachTheDiskAsOneSave) {
    // Saved apart, a kill between the items and the mark would leave the day unclaimed with its items paid.
    auto& provider = Launch();
    auto calendar = Calendar(90);
    calendar->Days[0].Reward.Add(RewardItem{RewardType::Gem, 3});
    // A reference to the controller's own object, where the other tests use a fresh one.
    auto& data = provider.DailyLoginController().DailyLoginData;
    data.DailyReward = calendar;
    data.LastDayIndex = 0;
    data.IsCollectedForToday = 0;
    data.SetRewardData();
    const int coins = provider.GetCurrency(0), gems = provider.economy->GetGems();
    {
        // Counting starts after the setup, and the frame run before the check gives a delayed
        // write the chance to show.
        player_state_testing::DiskStates states(provider, files);
        auto holder = Object::Create("Calendar");
        holder->SetActive(false); // the popup's layout is no part of the claim
        auto view = holder->AddComponent<DailyLoginReward::DailyLoginView>();
        view->GiveRewardOfTheDay(data.Days()[0].Reward, 0);
        Engine::RunFrame(0.01f);
        EXPECT_EQ(states.Changes(), 1);
        DestroyImmediate(holder);
    }
    EXPECT_EQ(provider.GetCurrency(0), coins + 10);
    EXPECT_EQ(provider.economy->GetGems(), gems + 3);
    EXPECT_EQ(provider.GetPlayerData()->IsDailyRewardCollectedForToday, 1);
}

TEST(DailyLoginDay, ADayIsTwentyFourHoursRoundedToTheMinute) {
    const DateTime start(2026, 6, 1, 12, 0, 0);
    EXPECT_EQ(DailyLoginController::RoundedMinutes(start, start + TimeSpan::FromSeconds(23 * 3600 + 59 * 60 + 29)),
              1439);
    EXPECT_EQ(DailyLoginController::RoundedMinutes(start, start + TimeSpan::FromSeconds(23 * 3600 + 59 * 60 + 30)),
              1440);
    // Half a minute goes to the even neighbour.
    EXPECT_EQ(DailyLoginController::RoundedMinutes(start, start + TimeSpan::FromSeconds(90)), 2);
    // Rounding halves up would give 3 here; the 1.5 minutes above cannot tell the two rules apart.
    EXPECT_EQ(DailyLoginController::RoundedMinutes(start, start + TimeSpan::FromSeconds(150)), 2);
    EXPECT_LT(DailyLoginController::RoundedMinutes(start, start - TimeSpan::FromDays(3)), 0);
}

} // namespace
