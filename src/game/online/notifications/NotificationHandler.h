#pragma once
#include "base/Event.h"
#include "base/time/DateTime.h"
#include "engine/scene/Object.h"
#include "game/online/notifications/LocalNotificationData.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class LocalNotificationController;

/// The rules that decide which reminder to schedule, and when: the live event's milestones, timed offers, the daily
/// challenge, the daily reward, the spin wheel, the ad gems and the event lives. Most run in one pass each time the
/// hub opens (Initialize); the others when their feature calls in. Each rule schedules its entry through the
/// notification controller or cancels its type.
class NotificationHandler : public Component {
public:
    static constexpr const char* DateTimeFormatString = "dd-MM-yyyy HH:mm:ss";
    static constexpr const char* DailyChallengeTutorialKey = "DailyChallengeTutorialV2_Trigger";
    static constexpr const char* _timerName = "DailyChallengeTimer";
    static constexpr const char* TimerGroup = "DCGrp";
    static constexpr const char* DefaultChallengeLevel = "W01_C02_L005";

    static inline Ref<NotificationHandler> instance;
    /// The hub's entry point: every enabled handler's pass.
    static Event<>& Initialize();
    /// The next scene load goes to the world map: the game was opened from the idle-earning reminder.
    static inline bool openWorldMapFromNotif = false;

    void Init();
    void FreeSpinWheelTimerCallback(int timeInSeconds);
    void GemsAndCoinsCallback(int timeInSeconds);
    void DailyRewardReady();
    void EventFullLives(int ts);

    DateTime startDateTime;
    DateTime endDateTime;
    bool isDCEnabled = false;

    /// A delay in whole seconds from now to the moment, truncated towards zero.
    static int SecondsUntil(DateTime now, DateTime moment);
    /// An offer time: "dd-MM-yyyy HH:mm:ss", else the day-first general reading; nothing when neither reads.
    static std::optional<DateTime> ReadOfferDate(const std::string& text);
    /// A schedule time: the schedule's exact format, else the device's general reading, else now; each failure is
    /// reported with the prefix.
    static DateTime ReadEventDate(const std::string& text, std::string_view prefix, DateTime now);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void EventRules(DateTime now);
    void OfferRule(DateTime now, bool expiry);
    void SpinReminderRule();
    void DailyChallengeRules();
    void DailyRewardNotCollected(int d);
    /// Runs a rule; an exception ends only that rule, with the pass's log line.
    static void Guard(std::string_view name, const std::function<void()>& rule);
    static DateTime Now();

    ListenerId initListener = 0;

    AUTHORED(NotificationHandler)
};
