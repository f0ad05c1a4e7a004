/*
 * Turns remote configuration, saved progress and running timers into scheduled or cancelled
 * reminders. Init reads the clock once and runs the event, offer, spin and daily challenge rules
 * in turn, each under Guard, so that an exception in one leaves the rest to run. The callbacks
 * that features call directly wrap themselves in Guard instead. A rule finds its configured entry
 * by type, cancels the type when the entry is missing or disabled, and otherwise works out a delay
 * in seconds for the notification controller. The event rules share the start and end moments
 * through members, which are filled before any of them runs.
 */
#include "game/online/notifications/NotificationHandler.h"

#include "base/Text.h"
#include "base/time/WallClock.h"
#include "base/time/general/GeneralDateTime.h"
#include "game/analytics/QelTechEvents.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/persistence/SaveHandlers.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/config/RemoteConfigController.h"
#include "game/events/EventSchedule.h"
#include "game/meta/challenges/daily/DailyChallengeSystemManager.h"
#include "game/meta/dailylogin/DailyLoginController.h"
#include "game/online/notifications/LocalNotificationController.h"
#include "game/ui/framework/links/GameLink.h"

#include <exception>
#include <stdexcept>

REGISTER(NotificationHandler)

namespace {

// Gives an empty reference while there is no holder, so callers test the result before using it.
Ref<LocalNotificationController> Controller() {
    auto holder = ThirdPartyController::Instance();
    return holder ? holder->_notificationController : Ref<LocalNotificationController>();
}

// The pointer belongs to the facade and is null when the facade or its handler is absent. Rules
// fetch it afresh on each run and do not keep it.
GameRemoteData::RemoteDataHandler* Remote() {
    auto facade = DataProvider::instance.TryGet();
    return facade && facade->remoteDataHandler ? &*facade->remoteDataHandler : nullptr;
}

/// A decimal number of seconds; throws on any other text.
int Seconds(const std::string& text) {
    std::size_t used = 0;
    int value = std::stoi(text, &used);
    // std::stoi stops at the first character that is not a digit, so "90s" would pass as 90 with
    // used at 2; comparing used with the length 3 rejects it. Empty text and values too large for
    // an int already throw inside stoi.
    if (used != text.size()) throw std::invalid_argument("\"" + text + "\" is not a whole number of seconds");
    return value;
}

// Sends the same message to the log and to analytics, so that a badly written remote date can be
// noticed from outside the device.
void ReportDateError(const std::string& message) {
    QelDebug::LogError(message);
    QelTechEvents::FireEvent(QelTechEventName::DateTimeParseError, message);
}

} // namespace

Event<>& NotificationHandler::Initialize() {
    static Event<> initialize;
    return initialize;
}

void NotificationHandler::Awake() {
    // The first handler to wake keeps the instance. A later one destroys itself and must return
    // here, or it would take the reference over.
    if (instance && !instance.SameAs(Ref<NotificationHandler>(this))) {
        Destroy(Ref<Component>(this));
        return;
    }
    instance = Ref<NotificationHandler>(this);
}

void NotificationHandler::OnEnable() {
    // A listener id other than zero means already subscribed; without this test a repeated enable
    // would make one Initialize run the pass twice.
    if (!initListener) initListener = Initialize().Add(*this, [this] { Init(); });
}

void NotificationHandler::OnDisable() {
    if (initListener) Initialize().Remove(initListener);
    // Back to zero so that the next OnEnable subscribes again.
    initListener = 0;
}

void NotificationHandler::OnDestroy() {
    // A duplicate removed in Awake also ends up here, and it must not clear the reference to the
    // handler that stays.
    if (instance.SameAs(Ref<NotificationHandler>(this))) instance = {};
}

DateTime NotificationHandler::Now() {
    auto timers = TimerFramework::TimerManager::instance;
    // The timer manager's time is preferred once it is initialised; until then the game clock
    // stands in. The online flag is needed for the call, but its result is not used.
    if (timers && timers->IsInitialized()) {
        bool online = false;
        return timers->Now(online);
    }
    return GameServices::Clock().Now();
}

int NotificationHandler::SecondsUntil(DateTime now, DateTime moment) {
    // A tick is 100 nanoseconds, so 10,000,000 make a second: 25,000,000 ticks give 2. A moment
    // already past gives a negative number, or 0 when it is less than a second ago.
    return static_cast<int>((moment - now).Ticks() / 10'000'000);
}

void NotificationHandler::Guard(std::string_view name, const std::function<void()>& rule) {
    // Catches whatever derives from std::exception, including what Seconds throws for a malformed
    // timer. Whatever the rule had scheduled or cancelled before the throw stays as it is.
    try {
        rule();
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("Notification Remote Data Exception : {0} => {1}", e.what(), name));
    }
}

void NotificationHandler::Init() {
    // The event rules and both offer passes measure from this one reading, so their delays agree
    // with each other.
    auto now = Now();
    Guard("EventRules", [&] { EventRules(now); });
    Guard("OfferActive", [&] { OfferRule(now, false); });
    Guard("OfferExpiring", [&] { OfferRule(now, true); });
    Guard("BoughtSpin", [&] { SpinReminderRule(); });
    Guard("DailyChallenge", [&] { DailyChallengeRules(); });
}

std::optional<DateTime> NotificationHandler::ReadOfferDate(const std::string& text) {
    // The exact format goes first because it leaves no doubt about the order of day and month:
    // "03-04-2025 10:00:00" is 3 April.
    if (auto exact = DateTime::TryParseExact(text, DateTimeFormatString)) return exact;
    auto dayFirst = DateCulture::Invariant();
    // Changes the order on a local copy of the culture, so that looser text such as "5/6/2025"
    // reads as 5 June.
    dayFirst.order = DateCulture::Order::DayMonthYear;
    if (auto general = GeneralDateTime::TryParse(text, dayFirst)) return general;
    ReportDateError("DateTimeException: Error in ConverTDateTimeToDayFirstCulture=" + text);
    return std::nullopt;
}

DateTime NotificationHandler::ReadEventDate(const std::string& text, std::string_view prefix, DateTime now) {
    if (auto exact = DateTime::TryParseExact(text, Pantrova::EventSystem::EventSchedule::DateTimeFormatString))
        return *exact;
    // Reported even when the general reading below succeeds, so a schedule written in another
    // format is noticed although its date is still used.
    ReportDateError(std::string(prefix) + "\"" + text + "\" is not in the schedule's format");
    if (auto general = GeneralDateTime::TryParse(text)) return *general;
    ReportDateError(std::string(prefix) + "in 2nd catch:\"" + text + "\" does not read");
    return now;
}

void NotificationHandler::EventRules(DateTime now) {
    auto remote = Remote();
    auto controller = Controller();
    if (!remote || !controller) return;
    auto record = remote->GetEventSchedulesListData();
    if (!record || record->Schedules.Count() == 0) return;
    // Only the first schedule in the list drives the event reminders; any others are ignored here.
    const auto& schedule = record->Schedules[0];
    const char* format = Pantrova::EventSystem::EventSchedule::DateTimeFormatString;
    auto start = DateTime::TryParseExact(schedule.StartTime, format);
    auto end = DateTime::TryParseExact(schedule.EndTime, format);
    // When either date fails, both are read again by the general parser, so the pair comes from
    // one reader. The message quotes the start time if that failed, otherwise the end time.
    if (!start || !end) {
        ReportDateError("DateTimeException : Error in SetDideziviEventDataForNotifications InvariantCulture\n\"" +
                        (start ? schedule.EndTime : schedule.StartTime) + "\" is not in the schedule's format");
        start = GeneralDateTime::TryParse(schedule.StartTime);
        end = GeneralDateTime::TryParse(schedule.EndTime);
        if (!start || !end) {
            ReportDateError("DateTimeException: Error in SetDideziviEventDataForNotifications\n\"" +
                            (start ? schedule.EndTime : schedule.StartTime) + "\" does not read");
            // An unreadable pair collapses to the present moment. The comparisons below that need
            // now to lie before the start, after the start or before the end are then false, so
            // those reminders are not scheduled.
            start = end = now;
        }
    }
    // Stored before the enabled and progress tests, so the members follow the remote record even
    // when no reminder comes of it. The lambdas below read them.
    startDateTime = *start;
    endDateTime = *end;
    if (!schedule.Enabled) return;
    auto facade = DataProvider::instance.TryGet();
    auto progression = facade ? facade->GetProgressionHandler() : nullptr;
    if (!progression) return;
    // World, cuisine and level must each reach the schedule's value; falling short in one ends the
    // rules here.
    if (progression->GetLastEnterdWorld() < schedule.District ||
        progression->GetLastEnteredCuisine() < schedule.Cusine || progression->GetLastEnteredLevel() < schedule.Level)
        return;
    // An entry that is not a timer gives 0 without its text being parsed, so its _timer may be
    // blank.
    auto lead = [](const LocalNotificationData& entry) { return entry._isTimer ? Seconds(entry._timer) : 0; };
    // Does the lookup and the cancelling that the milestones have in common. Inside this lambda,
    // schedule is the callback and hides the event record of the same name; the callbacks below
    // still mean the record. They run at once, so capturing locals by reference is sound.
    auto rule = [&](NotificationType type, const std::function<void(LocalNotificationData&)>& schedule) {
        auto entry = LocalNotificationController::FindEntry(type);
        if (!entry || !entry->_enabled) {
            controller->CancelNotificationByType(type);
            return;
        }
        schedule(*entry);
    };
    rule(NotificationType::DideziviEventStart, [&](LocalNotificationData& entry) {
        // With a start at 12:00:00 and a timer of "3600" the moment is 11:00:00; a pass at
        // 09:00:00 schedules it 7200 seconds ahead.
        auto moment = startDateTime.AddSeconds(-lead(entry));
        QelDebug::Log(Format("Notif : EventAboutToStart @{0}", moment.ToString("yyyy-MM-dd HH:mm:ss")));
        if (now < moment) controller->ScheduleLocalNotification(SecondsUntil(now, moment), &entry);
    });
    rule(NotificationType::DideziviEventStarted, [&](LocalNotificationData& entry) {
        QelDebug::Log(Format("Notif : EventStarted @{0}", SecondsUntil(now, startDateTime)));
        if (now < startDateTime) controller->ScheduleLocalNotification(SecondsUntil(now, startDateTime), &entry);
    });
    rule(NotificationType::DideziviEventActive, [&](LocalNotificationData& entry) {
        // Stops one day before the end, because the reminder falls on the following day and the
        // event should still be running then.
        if (!(now > startDateTime && now < endDateTime.AddDays(-1))) return;
        // Here the timer is added, as a time of day after the next midnight. On 10 May at 15:00
        // with "36000" the moment is 11 May 10:00, which is 68400 seconds away.
        auto moment = now.Date().AddDays(1).AddSeconds(lead(entry));
        QelDebug::Log(Format("Notif : EventActive @{0} Remote Timer Value ~{1}", moment.ToString("yyyy-MM-dd HH:mm:ss"),
                             entry._timer));
        controller->ScheduleLocalNotification(SecondsUntil(now, moment), &entry);
    });
    rule(NotificationType::DideziviLastDay, [&](LocalNotificationData& entry) {
        auto end = ReadEventDate(schedule.EndTime, "DateTimeException: Error in DideziviLastDay=", now);
        // Dropping the time gives the midnight that opens the final day: an end at 12 May 18:00
        // becomes 12 May 00:00.
        auto moment = end.Date();
        QelDebug::Log(Format("Notif : EventLastDay @{0}", moment.ToString("yyyy-MM-dd HH:mm:ss")));
        controller->ScheduleLocalNotification(SecondsUntil(now, moment), &entry);
    });
    rule(NotificationType::DideziviAboutToEnd, [&](LocalNotificationData& entry) {
        if (!(now < endDateTime)) return;
        auto moment = endDateTime.AddSeconds(-lead(entry));
        QelDebug::Log(Format("Notif : EventAboutToEnd @{0}", moment.ToString("yyyy-MM-dd HH:mm:ss")));
        controller->ScheduleLocalNotification(SecondsUntil(now, moment), &entry);
    });
    rule(NotificationType::DideziviEnded, [&](LocalNotificationData& entry) {
        auto end = ReadEventDate(schedule.EndTime, "DateTimeException: Error in DideziviEnded=", now);
        QelDebug::Log(Format("Notif : EventEnded @{0}", end.ToString("yyyy-MM-dd HH:mm:ss")));
        controller->ScheduleLocalNotification(SecondsUntil(now, end), &entry);
    });
}

void NotificationHandler::OfferRule(DateTime now, bool expiry) {
    auto remote = Remote();
    auto controller = Controller();
    if (!remote || !controller) return;
    auto type = expiry ? NotificationType::OfferExpiring : NotificationType::OfferActive;
    auto entry = LocalNotificationController::FindEntry(type);
    if (!entry || !entry->_enabled) {
        controller->CancelNotificationByType(type);
        return;
    }
    auto offers = remote->GetOffersData();
    if (!offers) return;
    // Start and expiry passes walk the same list, and the index becomes part of the id, so an
    // offer's id follows its position in the remote data.
    for (int i = 0; i < offers->offersData.Count(); ++i) {
        const auto& offer = offers->offersData[i];
        const auto& time = expiry ? offer.endTime : offer.startTime;
        // Unlike an unreadable date, an offer without the trigger or without a time ends the walk,
        // so the order of the list matters.
        if (!offer.triggerTimeOffer || time.empty()) break;
        // An offer whose time does not read gets no reminder; the offers after it still do.
        auto read = ReadOfferDate(time);
        if (!read) continue;
        auto moment = *read;
        // Only the expiry reminder comes early: an end at 20:00:00 with a timer of "1800" gives
        // 19:30:00. The start reminder comes at the start itself.
        if (expiry && entry->_isTimer && !entry->_timer.empty()) moment = moment.AddSeconds(-Seconds(entry->_timer));
        // The default is empty, so an offer title with no translation gives an empty argument, and
        // "{0}" in the reminder's title is then not replaced.
        auto argument = LocalNotificationController::GetTranslation(offer.offerTitle, {}, {});
        auto title = LocalNotificationController::GetTranslation(entry->_locKeyName, entry->_name, argument);
        auto body = LocalNotificationController::GetTranslation(entry->_locKey, entry->_data, {});
        if (!(now < moment)) continue;
        std::string name(EnumName(type));
        // The third offer, index 2, gets 102 for its start and 202 for its expiry. The two ranges
        // stay apart while the list has at most 100 offers.
        controller->ScheduleLocalNotification(SecondsUntil(now, moment), title, body, (expiry ? 200 : 100) + i, name,
                                              entry->_imageLink, entry->_color, entry->_titleColor, entry->_descColor,
                                              name);
    }
}

void NotificationHandler::SpinReminderRule() {
    auto controller = Controller();
    if (!controller) return;
    auto facade = DataProvider::instance.TryGet();
    // May be null. The entry is still looked up and cancelled in that case, but nothing is
    // scheduled without the save.
    auto save = facade && facade->uiSaveDataHandler ? facade->uiSaveDataHandler->GetUiSaveData() : nullptr;
    auto entry = LocalNotificationController::FindEntry(NotificationType::BoughtSpin);
    if (!entry || !entry->_enabled) {
        controller->CancelNotificationByType(NotificationType::BoughtSpin);
        return;
    }
    // The text is tested before Seconds sees it, since blank text would throw. The delay counts
    // from this pass and not from a fixed moment.
    if (entry->_isTimer && !entry->_timer.empty() && save && save->spinWheelCounterOfTheDay == -1)
        controller->ScheduleLocalNotification(Seconds(entry->_timer), entry);
}

void NotificationHandler::DailyChallengeRules() {
    auto controller = Controller();
    auto timers = TimerFramework::TimerManager::instance;
    auto remote = Remote();
    if (!controller || !timers || !remote) return;
    auto global = remote->GetGlobalGameData();
    if (!global) return;
    // Points into the global data's own trigger list, so it is used only while global is held in
    // this method. The first trigger with the key wins.
    const Trigger::Trigger* trigger = nullptr;
    for (const auto& candidate : global->FTUETriggerJson.triggers)
        if (candidate.triggerID == DailyChallengeTutorialKey) {
            trigger = &candidate;
            break;
        }
    if (!trigger) return;
    // Stands unless the trigger has a level condition with a target that is not empty, so the
    // remote data can move the unlock level.
    std::string levelId = DefaultChallengeLevel;
    if (auto condition = trigger->FindCondition(Trigger::ConditionType::LevelIDComparison);
        condition && !condition->targetStringValue.empty())
        levelId = condition->targetStringValue;
    auto facade = DataProvider::instance.TryGet();
    // False when there is no facade, which makes both reminders below cancel.
    isDCEnabled = facade && facade->CheckUnlockWithLevelID(levelId);
    // The day's timer is the quests' own: once the quests are open their first day begins, whether or not the
    // player has looked at them yet, so that its reminders come.
    if (!timers->CheckTimerExists(_timerName, TimerGroup) && isDCEnabled)
        if (auto quests = DailyChallengeSystem::DailyChallengeSystemManager::instance.TryGet()) quests->BeginFirstDay();
    // Asked again because BeginFirstDay may just have created the timer. Without one there is no
    // countdown to take a delay from.
    if (!timers->CheckTimerExists(_timerName, TimerGroup)) return;
    int remaining = static_cast<int>(timers->GetTimer(_timerName, TimerGroup));
    QelDebug::Log(Format("Notif : daily challenge enabled {0} at {1}, {2}s left", isDCEnabled, levelId, remaining));
    auto ready = LocalNotificationController::FindEntry(NotificationType::DailyChallengeReady);
    if (!ready || !ready->_enabled || !isDCEnabled)
        controller->CancelNotificationByType(NotificationType::DailyChallengeReady);
    else if (remaining > 0)
        controller->ScheduleLocalNotification(remaining, ready);
    auto end = LocalNotificationController::FindEntry(NotificationType::DailyChallengeEnd);
    if (!end || !end->_enabled || !isDCEnabled) {
        controller->CancelNotificationByType(NotificationType::DailyChallengeEnd);
    } else {
        // Parsed whether or not the entry is marked as a timer. If the text is malformed the rule
        // ends here, but the ready reminder above has already been handled. With 50000 seconds
        // remaining and "7200" the delay is 42800.
        int lead = Seconds(end->_timer);
        if (lead > 0) controller->ScheduleLocalNotification(remaining - lead, end);
    }
}

void NotificationHandler::FreeSpinWheelTimerCallback(int timeInSeconds) {
    // The feature calls this outside Init's pass, so the method needs its own Guard to keep an
    // exception from reaching the caller.
    Guard("FreeSpin", [&] {
        auto controller = Controller();
        if (!controller) return;
        auto entry = LocalNotificationController::FindEntry(NotificationType::FreeSpin);
        if (!entry || !entry->_enabled)
            controller->CancelNotificationByType(NotificationType::FreeSpin);
        else
            controller->ScheduleLocalNotification(timeInSeconds, entry);
    });
}

void NotificationHandler::GemsAndCoinsCallback(int timeInSeconds) {
    Guard("GemsAd", [&] {
        auto controller = Controller();
        if (!controller) return;
        auto entry = LocalNotificationController::FindEntry(NotificationType::GemsAd);
        if (!entry || !entry->_enabled)
            controller->CancelNotificationByType(NotificationType::GemsAd);
        else
            controller->ScheduleLocalNotification(timeInSeconds, entry);
    });
}

void NotificationHandler::DailyRewardReady() {
    Guard("DailyRewardReady", [&] {
        auto controller = Controller();
        auto remote = Remote();
        if (!controller || !remote) return;
        auto entry = LocalNotificationController::FindEntry(NotificationType::DailyRewardReady);
        auto feature = remote->GetRDailyRewardData();
        if (entry && feature && feature->IsFeatureEnable && entry->_enabled) {
            auto now = Now();
            // Always 86400, as the two moments are exactly 24 hours apart; the same number is the
            // base for the follow-up reminder.
            int d = SecondsUntil(now, now.AddHours(24));
            controller->ScheduleLocalNotification(d, entry);
            // Runs inside this Guard and after the first reminder is scheduled, so a malformed
            // timer in the follow-up entry does not cost the player the first one.
            DailyRewardNotCollected(d);
        } else {
            controller->CancelNotificationByType(NotificationType::DailyRewardReady);
        }
    });
}

void NotificationHandler::DailyRewardNotCollected(int d) {
    auto controller = Controller();
    auto remote = Remote();
    if (!controller || !remote) return;
    auto entry = LocalNotificationController::FindEntry(NotificationType::DailyRewardNotCollected);
    auto feature = remote->GetRDailyRewardData();
    auto daily = GameLink::GetDailyLoginController();
    // A missing daily login controller counts as not collected, so the reminder is still
    // considered.
    bool collected = daily && daily->DailyLoginData.IsCollectedForToday == 1;
    if (!entry || !feature || !feature->IsFeatureEnable || !entry->_enabled || collected) {
        controller->CancelNotificationByType(NotificationType::DailyRewardNotCollected);
        return;
    }
    int lead = Seconds(entry->_timer);
    // The timer counts back from the 24-hour mark: 86400 less "3600" gives 82800. A lead as long
    // as d or longer schedules nothing.
    if (d - lead > 0) controller->ScheduleLocalNotification(d - lead, entry);
}

void NotificationHandler::EventFullLives(int ts) {
    Guard("DideziviEventLivesFull", [&] {
        auto controller = Controller();
        if (!controller) return;
        auto entry = LocalNotificationController::FindEntry(NotificationType::DideziviEventLivesFull);
        if (!entry || !entry->_enabled) {
            controller->CancelNotificationByType(NotificationType::DideziviEventLivesFull);
            return;
        }
        // The delay is used as the caller gives it; the entry's own timer plays no part.
        controller->ScheduleLocalNotification(ts, entry);
        QelDebug::Log(Format("Notif : EventFullLives in {0}s", ts));
    });
}
