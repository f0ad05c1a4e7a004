#pragma once
#include "base/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/online/notifications/LocalNotificationData.h"
#include "platform/services/LocalNotifications.h"

#include <cstdint>
#include <optional>
#include <string>

/// The game's one way to the device's local notifications: builds each notification from its configured entry,
/// chooses its id, schedules and cancels, hears when the player opens the game from one, and clears the shown ones
/// and the badge when the game comes back. It runs the lives, upgrade-delivery and idle-earning reminders itself;
/// NotificationHandler decides the others. Reached through ThirdPartyController::Instance().
class LocalNotificationController : public Component {
public:
    /// Every upgrade reminder goes to the service under its assigned number plus this, so that it never meets a
    /// type's id (0 to 25) or an offer's (100 and 200 onwards).
    static constexpr int AssignedIdOffset = 1000;
    static constexpr const char* CounterKey = "NOTIFICATION_ID_COUNTER";
    static constexpr const char* DefaultColor = "#ffffff";

    /// The service of the run; without one nothing is scheduled.
    static void UseService(platform::LocalNotificationService* service);
    static platform::LocalNotificationService* Service();

    /// Schedules the entry under its type's id after the delay; never throws.
    void ScheduleLocalNotification(int timeInSeconds, LocalNotificationData* entry);
    /// Schedules ready-made texts under an explicit id; never throws.
    void ScheduleLocalNotification(int timeInSeconds, const std::string& title, const std::string& desc, int notifId,
                                   const std::string& notificationType, const std::string& url,
                                   const std::string& bgcolor, const std::string& titleColor,
                                   const std::string& descColor, const std::string& profile);
    void CancelNotificationByType(NotificationType type);
    /// The translation of key in the common interface texts, or defaultText when it has none; "{0}" takes argValue
    /// when that is not empty.
    static std::string GetTranslation(const std::string& key, const std::string& defaultText,
                                      const std::string& argValue);
    /// The idle-earning reminder after the countdown's full duration, once its feature is unlocked.
    void IdleEarningTimerCallback(int nextIdleEarningInSeconds);

    void LifeChangeCallback(int nextLifeAddTimeInSeconds, int lifeFullTimeInSeconds, bool isLifeGotFull,
                            int currentLifeCount, bool isUnlimitedLifeOn);
    void LifeTimerInitialised();
    /// An upgrade delivery started (pending) or ended; deliveryTicks is when it arrives.
    void UpgradeIsReady(const std::string& upgradeItemName, const std::string& upgradeItemType,
                        std::int64_t deliveryTicks, bool isItemDeliveryPending);
    void SaveDataUpdate(int dataState);
    void OnNotificationClicked(const platform::LocalNotificationService::Notification& notification);
    void OnInitialized();

    /// The first entry of the type, or nullptr.
    static LocalNotificationData* FindEntry(NotificationType type);
    /// The number assigned to a name, kept in the in-save preferences; the first name gets 1.
    static int AssignNotificationID(const std::string& name);

    bool isGameOpenedFromNotification = false;
    std::optional<platform::LocalNotificationService::Notification> _receivedNotification;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void InitializeService();
    void ScheduleNotification(const std::string& entryId, int seconds, int assignedId);
    /// Builds the entry's texts, reports it as sent and hands it to the service under the id.
    void SetLocalNotification(const LocalNotificationData& entry, int seconds, int assignedId);
    void FireNotificationClickEvent();
    Routine AnalyticsInitialisedCallback();
    Routine ClearReceivedNotifications();
    void LifeManagerCheck();
    bool Hand(int delaySeconds, const platform::LocalNotificationService::Notification& notification);

    bool initialised = false;
    int serviceListener = 0;
    int upgCounter = 0;
    ListenerId cloudListener = 0;
    ListenerId lifeTimerListener = 0;

    AUTHORED(LocalNotificationController)
};
