/*
 * Drives the notification rules against an in-memory scheduling service and checks which reminders
 * are pending afterwards, under which id and with what delay. A fixture test fills the remote data
 * first, then calls Start to launch the player state and attach the controller, and only then
 * calls the controller or runs a NotificationHandler over the rules. The controller reaches the
 * recording service through a static pointer, so the fixture sets it before each test and clears
 * it afterwards. The date test at the end needs none of this and calls the helpers directly.
 */
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/GamePrefHandler.h"
#include "game/core/persistence/PlayerStateFixture.h"
#include "game/core/remote/config/RemoteConfigController.h"
#include "game/core/remote/records/REventRecords.h"
#include "game/core/remote/records/RGlobalGameData.h"
#include "game/core/remote/records/RLiveFeatureRecords.h"
#include "game/events/EventSchedule.h"
#include "game/meta/challenges/daily/DailyChallengeSystemManager.h"
#include "game/online/notifications/LocalNotificationController.h"
#include "game/online/notifications/NotificationHandler.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using Notification = platform::LocalNotificationService::Notification;

/// Holds what the rules hand the device, as the device would: one per id.
struct RecordingService : platform::LocalNotificationService {
    // Notification id to delay in seconds and content; scheduling an id again replaces its earlier
    // entry.
    std::map<int, std::pair<int, Notification>> pending;
    int Listen(std::function<void()>, ClickListener) override { return 1; }
    void StopListening(int) override {}
    bool Initialize() override { return true; }
    bool Schedule(int delay, const Notification& n) override {
        // A delay of zero or less is refused and leaves an entry already pending under that id as
        // it was.
        if (delay <= 0) return false;
        pending[n.id] = {delay, n};
        return true;
    }
    void Cancel(int id) override { pending.erase(id); }
    void CancelAll() override { pending.clear(); }
    void HideShown() override {}
    void SetBadge(int) override {}
    void Poll() override {}
};

LocalNotificationData Entry(NotificationType type, std::string id, int amount = 0, bool isTimer = false,
                            std::string timer = {}) {
    LocalNotificationData entry;
    entry._notificationType = type;
    entry._id = std::move(id);
    // The texts are built from entry._id because id has already been moved from.
    entry._name = entry._id + " title";
    entry._data = entry._id + " body";
    entry._enabled = true;
    entry._amount = amount;
    entry._isTimer = isTimer;
    entry._timer = std::move(timer);
    return entry;
}

struct NotificationRulesTest : player_state_testing::PlayerStateTest {
    RecordingService service;
    Ref<Object> object;
    Ref<LocalNotificationController> controller;

    // Add writes into the notification data, so the record has to exist before a test body begins.
    NotificationRulesTest() {
        LocalNotificationController::UseService(&service);
        remote->notificationData = MakeShared<GameRemoteData::RNotificationData>();
    }
    // The static holder is unset before its object is destroyed, so it does not outlive the
    // component it refers to. The service is a member and therefore still alive during all of
    // this. The object is empty when a test never called Start.
    ~NotificationRulesTest() override {
        ThirdPartyController::SetInstance({});
        if (object) DestroyImmediate(object);
        LocalNotificationController::UseService(nullptr);
    }
    // Puts the controller and its holder on one object, so that the destructor removes both by
    // destroying that object.
    void Start() {
        Launch();
        object = Object::Create("Notifications");
        controller = object->AddComponent<LocalNotificationController>();
        // The rules reach the controller through its long-lived holder.
        auto holder = object->AddComponent<ThirdPartyController>();
        holder->_notificationController = controller;
        ThirdPartyController::SetInstance(holder);
    }
    void Add(LocalNotificationData entry) { remote->notificationData->localNotificationData.Add(std::move(entry)); }
    // Turns seconds into ticks of 100 nanoseconds. The widening comes before the multiplication
    // because In(600) is 6,000,000,000, which does not fit in 32 bits.
    static std::int64_t In(int seconds) { return std::int64_t(seconds) * 10'000'000; }
};

TEST_F(NotificationRulesTest, DeliveryRemindersGetNumbersFromOneAboveEveryOtherIdAndSkipAfterTheirAmount) {
    Add(Entry(NotificationType::STATION, "StationReady", 2));
    Start();
    // The delivery clock is the timer service's; without one "now" is 0 ticks.
    controller->UpgradeIsReady("grill$1$0", "Kitchen", In(600), true);
    // The first item gets number 1, and its reminder id is that number plus the offset, 1001. The
    // assertion stops the test here if the id is missing, before at() would throw.
    ASSERT_EQ(service.pending.count(1 + LocalNotificationController::AssignedIdOffset), 1u);
    EXPECT_EQ(service.pending.at(1001).first, 600);
    // Both the last number given out and the item's own number are kept in the preferences, the
    // second under the item's key.
    EXPECT_EQ(facade->prefHandler->GetInt(LocalNotificationController::CounterKey), 1);
    EXPECT_EQ(facade->prefHandler->GetInt("grill$1$0"), 1);
    // The life ids 3 and 4 are not touched by the third and fourth items.
    controller->UpgradeIsReady("oven$1$0", "Kitchen", In(60), true);
    controller->UpgradeIsReady("fryer$1$0", "Kitchen", In(60), true);
    controller->UpgradeIsReady("sink$1$0", "Kitchen", In(60), true);
    // Oven, fryer and sink get numbers 2, 3 and 4. With an amount of 2, two reminders are
    // scheduled and the third is left out, so 1002 and 1004 are pending and 1003 is not.
    EXPECT_EQ(service.pending.count(1002), 1u);
    EXPECT_EQ(service.pending.count(1003), 0u) << "every third reminder is left out with an amount of 2";
    EXPECT_EQ(service.pending.count(1004), 1u);
    EXPECT_EQ(service.pending.count(3), 0u);
    // Delivered at once: the item's reminder goes, by its number.
    controller->UpgradeIsReady("grill$1$0", "Kitchen", 0, false);
    EXPECT_EQ(service.pending.count(1001), 0u);
    // A decor delivery is given a number but no reminder.
    controller->UpgradeIsReady("lamp$1$0", "Decor", In(60), true);
    // The number is 5 although the fryer had no reminder: numbers advance for skipped items too.
    EXPECT_EQ(facade->prefHandler->GetInt("lamp$1$0"), 5);
    // Number 5 would not be skipped by the amount, which leaves out the third, so the missing
    // reminder is due to the item being decor.
    EXPECT_EQ(service.pending.count(1005), 0u);
}

TEST_F(NotificationRulesTest, TheEarningsClickIsKnownByItsTypeNotItsTranslatedTitle) {
    Add(Entry(NotificationType::IDLEEARNING, "IdleEarning"));
    Start();
    // The flag is static and may still be set from elsewhere in the process, so it is cleared
    // before each click.
    NotificationHandler::openWorldMapFromNotif = false;
    controller->OnNotificationClicked(
        {6, "Tes gains sont prêts !", "", {{"notification_type", "IDLEEARNING"}}, "", -1});
    EXPECT_TRUE(NotificationHandler::openWorldMapFromNotif);
    EXPECT_TRUE(controller->isGameOpenedFromNotification);
    NotificationHandler::openWorldMapFromNotif = false;
    // The reverse case: the title is exactly the one of the earnings entry, but the type is
    // another, so the flag must stay false.
    controller->OnNotificationClicked({4, "IdleEarning title", "", {{"notification_type", "LIFEISFULL"}}, "", -1});
    EXPECT_FALSE(NotificationHandler::openWorldMapFromNotif);
}

TEST_F(NotificationRulesTest, OneBrokenRuleLeavesTheOthersAndAnUnreadableOfferDateSkipsOnlyThatOffer) {
    Add(Entry(NotificationType::OfferActive, "OfferActive"));
    // The event rules come first in the pass; a lead time that is no number breaks them.
    Add(Entry(NotificationType::DideziviEventStart, "EventStart", 0, true, "not a number"));
    // An enabled event with dates far ahead gives the event rules something to announce, so that
    // the absent id 100 comes from the unreadable lead time and not from an empty schedule.
    remote->eventSchedulesListData = MakeShared<GameRemoteData::REventSchedulesListData>();
    Pantrova::EventSystem::EventSchedule schedule;
    schedule.Enabled = true;
    schedule.StartTime = "2099-02-01 10:00:00";
    schedule.EndTime = "2099-02-15 10:00:00";
    remote->eventSchedulesListData->Schedules.Add(schedule);
    remote->offersData = MakeShared<GameRemoteData::ROffersData>();
    auto offer = [](std::string start) {
        GameRemoteData::OffersData data;
        data.triggerTimeOffer = true;
        data.startTime = std::move(start);
        data.endTime = "31-12-2030 23:00:00";
        return data;
    };
    // Month 13 and the trailing letter make this date unreadable. It stands before the readable
    // offer, so a pass that stopped at it would leave id 101 missing.
    remote->offersData->offersData.Add(offer("31-13-2099 10:00:00x"));
    remote->offersData->offersData.Add(offer("01-06-2030 10:00:00"));
    Start();
    auto handlerObject = Object::Create("Rules");
    auto handler = handlerObject->AddComponent<NotificationHandler>();
    // The rules run within this call; the pending reminders are checked straight after it, without
    // any frame in between.
    handler->Init();
    EXPECT_EQ(service.pending.count(100), 0u);
    EXPECT_EQ(service.pending.count(101), 1u) << "the offers are announced after the event rules failed";
    EXPECT_EQ(service.pending.count(14), 0u);
    // This object is not the fixture's, so the test destroys it itself, while the holder that the
    // rules use is still set.
    DestroyImmediate(handlerObject);
}

// Open quests have their reminders from the hub's first pass, also for a player who has not looked at them yet:
// the day that the reminders count down is the quests' own, and it begins once they are open.
TEST_F(NotificationRulesTest, OpenQuestsHaveTheirRemindersBeforeTheirScreenIsOpened) {
    Add(Entry(NotificationType::DailyChallengeReady, "QuestsReady"));
    // The timer text is the lead time in seconds: this reminder is due one hour before the quests
    // end.
    Add(Entry(NotificationType::DailyChallengeEnd, "QuestsEnd", 0, false, "3600"));
    remote->globalGameData = MakeShared<GameRemoteData::RGlobalGameData>();
    Trigger::Trigger tour;
    tour.triggerID = NotificationHandler::DailyChallengeTutorialKey;
    Trigger::Condition level;
    level.conditionType = Trigger::ConditionType::LevelIDComparison;
    level.targetStringValue = "W01_C01_L001";
    tour.conditions.Add(level);
    remote->globalGameData->FTUETriggerJson.triggers.Add(tour);
    remote->dcData = MakeShared<DailyChallengeSystem::RDCData>();
    // The quests last one day, which gives the expected delays: 86400 seconds for the next ready
    // reminder and 86400 - 3600 = 82800 for the last-hour one.
    remote->dcData->resetTime = 86400;
    Start();
    auto services = Object::Create("Services");
    // The timers and the quest manager have to be up before the handler's Init, because Init works
    // out the delays at once.
    auto timers = services->AddComponent<TimerFramework::TimerManager>();
    timers->OnRemoteDataFetch(false);
    timers->ProjectInitDone();
    services->AddComponent<DailyChallengeSystem::DailyChallengeSystemManager>();
    auto handlerObject = Object::Create("Rules");
    auto handler = handlerObject->AddComponent<NotificationHandler>();
    handler->Init();
    // The assertion also protects the next line, where operator[] would insert an empty entry for
    // a missing id.
    ASSERT_EQ(service.pending.count(13), 1u) << "the quests' ready reminder";
    EXPECT_EQ(service.pending[13].first, 86400);
    ASSERT_EQ(service.pending.count(12), 1u) << "the quests' last-hour reminder";
    EXPECT_EQ(service.pending[12].first, 86400 - 3600);
    DestroyImmediate(handlerObject);
    DestroyImmediate(services);
}

TEST(NotificationDates, DelaysAreWholeSecondsTowardsZeroAndOfferDatesReadDayFirst) {
    DateTime now(2026, 12, 31, 10, 0, 0);
    // The fraction is dropped, not rounded or floored: 90.9 gives 90, and -1800.5 gives -1800
    // rather than -1801.
    EXPECT_EQ(NotificationHandler::SecondsUntil(now, now.AddSeconds(90.9)), 90);
    EXPECT_EQ(NotificationHandler::SecondsUntil(now, now.AddSeconds(-1800.5)), -1800);
    // Both orders would give a valid date here, so a month-first reading would show up as 1
    // February instead of 2 January.
    auto exact = NotificationHandler::ReadOfferDate("02-01-2027 08:30:00");
    ASSERT_TRUE(exact.has_value());
    EXPECT_EQ(exact->Month(), 1);
    EXPECT_EQ(exact->Day(), 2);
}

} // namespace
