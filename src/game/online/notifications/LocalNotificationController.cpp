/*
 * Schedules local notifications for lives, finished upgrades and idle earnings, and reports to
 * analytics when one of them opened the game. Start hooks the object to the notification service,
 * the life and upgrade timers and the cloud data; their callbacks pick an entry from the remote
 * data, translate its texts and pass the result to Hand, the one place that calls the service's
 * Schedule. Notifications chosen by type use the enum value as id, so each type has one slot,
 * while upgrades use an id remembered per item. A click travels back through the user data written
 * at scheduling time.
 */
#include "game/online/notifications/LocalNotificationController.h"

#include "base/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/QelTechEvents.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/SingletonHelper.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/GamePrefHandler.h"
#include "game/core/persistence/lives/LifeManager.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/events/EventManager.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/notifications/NotificationHandler.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/upgrades/delivery/UpgradeTimerManager.h"

#include <cmath>
#include <exception>

REGISTER(LocalNotificationController)

namespace {

// Held as a plain pointer and not deleted here. It may be null, so each use tests it first.
platform::LocalNotificationService* service = nullptr;

using Notification = platform::LocalNotificationService::Notification;

std::string Lower(std::string text) {
    // The cast to unsigned char is needed: std::tolower has undefined behaviour for negative
    // values, which bytes of non-ASCII text can be where char is signed.
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The keys are a contract with OnNotificationClicked and FireNotificationClickEvent, which look
// them up by the same names; change both sides together. Level, cuisine and world are those at the
// moment of scheduling, so a later click reports where the player was then. They are 0 while there
// is no DataProvider.
platform::LocalNotificationService::UserData UserData(const std::string& type, const std::string& url,
                                                      const std::string& bgColor, const std::string& titleColor,
                                                      const std::string& descColor) {
    platform::LocalNotificationService::UserData data{{"user", "data"}};
    if (!url.empty()) data.emplace_back("image_url", url);
    data.emplace_back("bg_color", bgColor);
    data.emplace_back("pn_title_color", titleColor);
    data.emplace_back("pn_message_color", descColor);
    auto facade = DataProvider::instance.TryGet();
    data.emplace_back("Level_Number", std::to_string(facade ? facade->levelNumber() : 0));
    data.emplace_back("CuisineID", std::to_string(facade ? facade->cuisineNumber() : 0));
    data.emplace_back("world_id", std::to_string(facade ? facade->worldNumber() : 0));
    data.emplace_back("notification_type", type);
    return data;
}

// Gives the first match as a pointer into `data`, valid only as long as `data` is; nullptr tells a
// missing key from an empty value.
const std::string* Find(const platform::LocalNotificationService::UserData& data, std::string_view key) {
    for (const auto& [k, v] : data)
        if (k == key) return &v;
    return nullptr;
}

// Empty while there is no TimerManager, so callers test the result before use.
Ref<LifeManager> Lives() {
    auto timers = TimerFramework::TimerManager::instance;
    return timers ? timers->GetComponent<LifeManager>() : Ref<LifeManager>();
}

} // namespace

// Has to run before Start, which adds the click listener only to a service that is already set.
void LocalNotificationController::UseService(platform::LocalNotificationService* given) {
    service = given;
}

platform::LocalNotificationService* LocalNotificationController::Service() {
    return service;
}

void LocalNotificationController::Start() {
    // The listener goes in before InitializeService, so that anything the service reports while it
    // initialises already finds it.
    if (service) {
        serviceListener = service->Listen([this] { OnInitialized(); },
                                          [this](const Notification& clicked) { OnNotificationClicked(clicked); });
    }
    InitializeService();
    if (auto lives = Lives()) lives->RegisterLifeValueChanged({this, &LocalNotificationController::LifeChangeCallback});
    // Assigned rather than added: this object takes the place of an earlier receiver of the
    // upgrade callback.
    TimerFramework::UpgradeTimerManager::Instance().upgradeNotificationCallback = {
        this, &LocalNotificationController::UpgradeIsReady};
    cloudListener = com::tarvo::qel::server::core::CloudSaveController::OnGameDataChanged.Add(
        *this, [this](com::tarvo::qel::server::core::CloudSaveController::DataState state) {
            SaveDataUpdate(static_cast<int>(state));
        });
    // A click can arrive before analytics is ready, so its event is left to a routine that waits
    // for it.
    StartRoutine(AnalyticsInitialisedCallback());
    LifeManagerCheck();
}

void LocalNotificationController::OnDestroy() {
    if (service && serviceListener) service->StopListening(serviceListener);
    // 0 stands for no listener, so StopListening is not called twice for the same one.
    serviceListener = 0;
    if (cloudListener) com::tarvo::qel::server::core::CloudSaveController::OnGameDataChanged.Remove(cloudListener);
}

// Stays false without a service or when Initialize fails; ScheduleNotification then tries again
// before its next notification.
void LocalNotificationController::InitializeService() {
    initialised = service && service->Initialize();
}

void LocalNotificationController::OnInitialized() {
    if (service) service->SetBadge(0);
}

// Called from Start and again after each CloudOverrideLocal. Unregistering first keeps the
// callback from being registered twice when the earlier registration has not fired yet.
void LocalNotificationController::LifeManagerCheck() {
    auto lives = Lives();
    if (!lives) return;
    lives->UnRegisterLifeTimerInitialisedCallback({this, &LocalNotificationController::LifeTimerInitialised});
    lives->RegisterLifeTimerInitialisedCallback({this, &LocalNotificationController::LifeTimerInitialised});
}

// False means that nothing was scheduled, either for lack of a service or because the service
// turned the delay down. Only the second case is logged.
bool LocalNotificationController::Hand(int delaySeconds, const Notification& notification) {
    if (!service) return false;
    if (service->Schedule(delaySeconds, notification)) return true;
    QelDebug::Log(Format("Notification {0} ({1}) dropped: its delay of {2}s is not ahead", notification.id,
                         notification.title, delaySeconds));
    return false;
}

// Gives the first entry of the type, enabled or not, or nullptr while the remote data is not
// there. The result points into the remote list and is not a copy, so changes made through it stay
// in that list.
LocalNotificationData* LocalNotificationController::FindEntry(NotificationType type) {
    auto facade = DataProvider::instance.TryGet();
    if (!facade || !facade->remoteDataHandler) return nullptr;
    auto data = facade->remoteDataHandler->GetNotificationData();
    if (!data) return nullptr;
    for (auto& entry : data->localNotificationData)
        if (entry._notificationType == type) return &entry;
    return nullptr;
}

std::string LocalNotificationController::GetTranslation(const std::string& key, const std::string& defaultText,
                                                        const std::string& argValue) {
    std::string text = defaultText;
    if (!key.empty()) {
        auto translated = LocalizationManager::GetTranslation(key, "Common_UI");
        // A translation equal to its key is taken as missing, as an empty one is, and the default
        // text stands.
        if (!translated.empty() && translated != key) text = translated;
    }
    // Formatting is skipped without a value, which leaves "{0}" in the text. With a value, "{0}
    // lives" and "3" give "3 lives".
    if (text.find("{0}") == std::string::npos || argValue.empty()) return text;
    try {
        return Format(text, argValue);
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("Notification text \"{0}\" with \"{1}\" fails: {2}", text, argValue, e.what()));
        // Translated text comes from data, so a pattern Format rejects must not stop the
        // notification; the text goes out unformatted.
        return text;
    }
}

// Replaces the pending notification of the entry's type, because the type's enum value is the id.
// A null entry is ignored, so the result of FindEntry can be passed straight in.
void LocalNotificationController::ScheduleLocalNotification(int timeInSeconds, LocalNotificationData* entry) {
    if (!entry) return;
    try {
        auto body = GetTranslation(entry->_locKey, entry->_data, {});
        auto title = GetTranslation(entry->_locKeyName, entry->_name, {});
        // Written into the entry itself, so the default colours remain there for later uses of it.
        if (entry->_titleColor.empty()) entry->_titleColor = DefaultColor;
        if (entry->_descColor.empty()) entry->_descColor = DefaultColor;
        int id = static_cast<int>(entry->_notificationType);
        // Cancelled before the new one is handed over, so if Hand then fails, the old one is gone
        // as well.
        if (service) service->Cancel(id);
        Notification notification{id,
                                  title,
                                  body,
                                  UserData(std::string(EnumName(entry->_notificationType)), entry->_imageLink,
                                           entry->_color, entry->_titleColor, entry->_descColor),
                                  Lower(entry->_id),
                                  -1};
        Hand(timeInSeconds, notification);
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("ScheduleLocalNotification Fails {0}", e.what()));
        QelTechEvents::FireEvent(QelTechEventName::ScheduleLocalNotificationFails,
                                 Format(" {0} , {1} ", entry->_id, e.what()));
    }
}

// For callers with their own id and finished texts: nothing is translated or looked up in the
// remote data. The default colours apply to this one notification only.
void LocalNotificationController::ScheduleLocalNotification(int timeInSeconds, const std::string& title,
                                                            const std::string& desc, int notifId,
                                                            const std::string& notificationType, const std::string& url,
                                                            const std::string& bgcolor, const std::string& titleColor,
                                                            const std::string& descColor, const std::string& profile) {
    try {
        if (service) service->Cancel(notifId);
        Notification notification{notifId,
                                  title,
                                  desc,
                                  UserData(notificationType, url, bgcolor,
                                           titleColor.empty() ? DefaultColor : titleColor,
                                           descColor.empty() ? DefaultColor : descColor),
                                  Lower(profile),
                                  -1};
        Hand(timeInSeconds, notification);
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("ScheduleLocalNotification Fails {0}", e.what()));
        QelTechEvents::FireEvent(QelTechEventName::ScheduleLocalNotificationFails,
                                 Format(" {0} , {1} ", notifId, e.what()));
    }
}

// Reaches only notifications whose id is the type's enum value. Those of UpgradeIsReady carry
// assigned ids and are cancelled there.
void LocalNotificationController::CancelNotificationByType(NotificationType type) {
    if (service) service->Cancel(static_cast<int>(type));
}

// Gives each name a lasting number, kept in the prefs under the name itself, with the last number
// given under CounterKey. On empty prefs the first name gets 1, a second name 2, and asking for
// the first again gives 1. Returns 0 when the prefs cannot be reached.
int LocalNotificationController::AssignNotificationID(const std::string& name) {
    auto facade = DataProvider::instance.TryGet();
    if (!facade || !facade->prefHandler) return 0;
    auto& prefs = *facade->prefHandler;
    bool nameKnown = prefs.keyExists(name);
    int n = 0;
    if (prefs.keyExists(CounterKey)) {
        n = prefs.GetInt(CounterKey);
        if (nameKnown) return prefs.GetInt(name);
    } else {
        prefs.SetInt(CounterKey, 0);
        if (nameKnown) return prefs.GetInt(name);
    }
    prefs.SetInt(CounterKey, n + 1);
    prefs.SetInt(name, n + 1);
    return n + 1;
}

// Called with isItemDeliveryPending true to announce a delivery and false to withdraw it. Both
// cases derive the id from upgradeItemName, so the name must be the same in both calls.
void LocalNotificationController::UpgradeIsReady(const std::string& upgradeItemName, const std::string& upgradeItemType,
                                                 std::int64_t deliveryTicks, bool isItemDeliveryPending) {
    // The timer name is the item, its station-level and its food-level increments joined by "$".
    int foodIncrement = 0;
    auto first = upgradeItemName.find('$');
    // In "oven$0$1" the separators are at 4 and 6, so the text after the second gives a food
    // increment of 1. A name with fewer than two separators, or with no number after the second,
    // keeps 0.
    auto second = first == std::string::npos ? first : upgradeItemName.find('$', first + 1);
    if (second != std::string::npos) {
        try {
            foodIncrement = std::stoi(upgradeItemName.substr(second + 1));
        } catch (const std::exception&) {
            foodIncrement = 0;
        }
    }
    // Looked up before the pending test because cancelling needs the very id that scheduling used.
    int assigned = AssignNotificationID(upgradeItemName);
    int id = assigned + AssignedIdOffset;
    if (!isItemDeliveryPending) {
        if (service) service->Cancel(id);
        return;
    }
    bool online = false;
    auto timers = TimerFramework::TimerManager::instance;
    std::int64_t now = timers && timers->IsInitialized() ? timers->Now(online).Ticks() : 0;
    // 10,000,000 ticks make a second. Rounding up keeps the notification from coming before the
    // delivery: 25,000,000 ticks ahead are 2.5 s and become 3. A delivery already past gives 0 or
    // less.
    int seconds = static_cast<int>(std::ceil(static_cast<double>(deliveryTicks - now) / 10'000'000.0));
    NotificationType type;
    // A kitchen upgrade counts as food only when its food increment is exactly 1, as in
    // "oven$0$1"; any other kitchen upgrade is a station. Item types other than Kitchen and
    // Interior get no notification.
    if (upgradeItemType == "Kitchen")
        type = foodIncrement == 1 ? NotificationType::FOOD : NotificationType::STATION;
    else if (upgradeItemType == "Interior")
        type = NotificationType::INTERIOR;
    else
        return;
    auto entry = FindEntry(type);
    if (!entry || !entry->_enabled) return;
    // One counter serves all three upgrade types. With an _amount of 2, two upgrades are
    // scheduled, the third is passed over and sets the counter back to 0, and the fourth is
    // scheduled again. An _amount of 0 schedules none.
    if (upgCounter < entry->_amount) {
        ++upgCounter;
        ScheduleNotification(entry->_id, seconds, id);
    } else {
        upgCounter = 0;
    }
}

// Finds the entry by its _id, compared with letter case, and takes the first match. The assigned
// id is passed on unchanged, so several upgrades can be pending for one entry.
void LocalNotificationController::ScheduleNotification(const std::string& entryId, int seconds, int assignedId) {
    if (!initialised) InitializeService();
    auto facade = DataProvider::instance.TryGet();
    if (!facade || !facade->remoteDataHandler) return;
    auto data = facade->remoteDataHandler->GetNotificationData();
    if (!data) return;
    LocalNotificationData* entry = nullptr;
    for (auto& candidate : data->localNotificationData)
        if (candidate._id == entryId) {
            entry = &candidate;
            break;
        }
    if (!entry) return;
    SetLocalNotification(*entry, seconds, assignedId);
}

// Takes the entry as const and sends its colours as they are. Notification_Sent is reported before
// Hand and does not depend on its result; without a DataProvider the report is left out but the
// notification still goes to Hand.
void LocalNotificationController::SetLocalNotification(const LocalNotificationData& entry, int seconds,
                                                       int assignedId) {
    auto facade = DataProvider::instance.TryGet();
    auto title = GetTranslation(entry._locKeyName, entry._name, {});
    auto body = GetTranslation(entry._locKey, entry._data, {});
    std::string typeName(EnumName(entry._notificationType));
    if (facade)
        AnalyticsMediator::Notification_Sent(facade->levelNumber(), facade->cuisineNumber(), facade->worldNumber(),
                                             typeName);
    Hand(seconds, {assignedId, title, body,
                   UserData(typeName, entry._imageLink, entry._color, entry._titleColor, entry._descColor),
                   Lower(entry._id), -1});
}

void LocalNotificationController::LifeTimerInitialised() {
    auto lives = Lives();
    if (!lives) return;
    // Works once per registration. LifeManagerCheck has to register it again before it can react
    // to a later initialisation.
    lives->UnRegisterLifeTimerInitialisedCallback({this, &LocalNotificationController::LifeTimerInitialised});
    int next = 0, full = 0, count = 0;
    bool isFull = false, unlimited = false;
    lives->GetLifeDetails(next, full, isFull, count, unlimited);
    // The current state is passed through the change handler, so the notifications are set up
    // without waiting for the next change in lives.
    LifeChangeCallback(next, full, isFull, count, unlimited);
}

// Keeps at most one life notification pending, timed for the next life. With a maximum of 5, a
// count of 4 announces full lives, 0 to 3 announce enough lives, and 5 announces nothing.
void LocalNotificationController::LifeChangeCallback(int nextLifeAddTimeInSeconds, int, bool, int currentLifeCount,
                                                     bool isUnlimitedLifeOn) {
    if (isUnlimitedLifeOn) return;
    auto lives = Lives();
    if (lives && lives->isEventLifeManager) return;
    auto link = GameLink::instance;
    auto rules = link ? link->GetLifeData(EventManager::CurrentEvent) : std::nullopt;
    if (!rules) return;
    int max = rules->maximumLives.lifeValue;
    // Both are cancelled before the choice, because the count may have moved from one case to the
    // other or reached the maximum, where neither applies.
    CancelNotificationByType(NotificationType::ENOUGHLIFE);
    CancelNotificationByType(NotificationType::LIFEISFULL);
    // One life short of the maximum, the next life is also the last, so its time is the time at
    // which lives are full.
    if (currentLifeCount == max - 1) {
        auto entry = FindEntry(NotificationType::LIFEISFULL);
        if (entry && entry->_enabled) ScheduleLocalNotification(nextLifeAddTimeInSeconds, entry);
    } else if (currentLifeCount >= 0 && currentLifeCount <= max - 2) {
        auto entry = FindEntry(NotificationType::ENOUGHLIFE);
        if (entry && entry->_enabled) ScheduleLocalNotification(nextLifeAddTimeInSeconds, entry);
    }
}

void LocalNotificationController::IdleEarningTimerCallback(int nextIdleEarningInSeconds) {
    auto facade = DataProvider::instance.TryGet();
    if (!facade || !facade->remoteDataHandler) return;
    auto buttons = facade->remoteDataHandler->GetForceButtonEnableData();
    if (!buttons) return;
    const GameRemoteData::RemoteForceEnableButton* found = nullptr;
    for (const auto& button : buttons->forceEnableButtonList)
        if (button.buttonRefKey == "RES_MAP") {
            found = &button;
            break;
        }
    // No notification for a feature the player has not unlocked: the level set for the "RES_MAP"
    // button decides, and without such a button nothing is scheduled.
    if (!found || !facade->CheckUnlockWithLevelID(found->minimumLevelIDToEnable)) return;
    if (auto entry = FindEntry(NotificationType::IDLEEARNING))
        ScheduleLocalNotification(nextIdleEarningInSeconds, entry);
}

void LocalNotificationController::OnNotificationClicked(const Notification& notification) {
    // The notification is copied because the routine that reports it may run long after this
    // callback has returned.
    _receivedNotification = notification;
    isGameOpenedFromNotification = true;
    // Known by its type, not by its title, which is shown translated.
    auto type = Find(notification.userData, "notification_type");
    if (type && *type == EnumName(NotificationType::IDLEEARNING)) NotificationHandler::openWorldMapFromNotif = true;
    // Needed only for the log line; a missing entry shows there as an empty name.
    auto idle = FindEntry(NotificationType::IDLEEARNING);
    QelDebug::Log(Format("Notification clicked: id {0}, title {1}, text {2}, idle earning {3}", notification.id,
                         notification.title, notification.text, idle ? idle->_name : std::string()));
}

Routine LocalNotificationController::AnalyticsInitialisedCallback() {
    co_await WaitUntil([] { return AnalyticsManager::IsInitialized(); });
    if (!isGameOpenedFromNotification) co_return;
    // Cleared before the event is fired, so one click is not reported again.
    isGameOpenedFromNotification = false;
    FireNotificationClickEvent();
}

void LocalNotificationController::FireNotificationClickEvent() {
    if (!_receivedNotification) return;
    try {
        const auto& data = _receivedNotification->userData;
        auto number = [&](std::string_view key) {
            auto value = Find(data, key);
            // The three numbers are required: a missing or unreadable one throws, and the handler
            // below logs it and sends no event. A missing type is sent as "NULL" instead.
            if (!value) throw std::runtime_error(Format("no {0}", key));
            return std::stoi(*value);
        };
        int level = number("Level_Number");
        int cuisine = number("CuisineID");
        int world = number("world_id");
        auto type = Find(data, "notification_type");
        AnalyticsMediator::Game_Opened_From_Notification(level, cuisine, world, type ? *type : "NULL");
    } catch (const std::exception& e) {
        QelDebug::Log(std::string("Notification Error Code :") + e.what());
    }
}

void LocalNotificationController::OnApplicationPause(bool paused) {
    // Only coming back to the foreground clears the shown notifications; going to the background
    // starts nothing.
    if (!paused) StartRoutine(ClearReceivedNotifications());
}

Routine LocalNotificationController::ClearReceivedNotifications() {
    co_await WaitSeconds(0.5f);
    // Tested after the wait, as the service may have been replaced or taken away in the meantime.
    if (!service) co_return;
    service->HideShown();
    service->SetBadge(0);
}

// Takes the state as an int, cast from DataState in Start, and casts it back. A state other than
// the two handled below is logged as "LocalOverrideCloud" and changes nothing.
void LocalNotificationController::SaveDataUpdate(int dataState) {
    using State = com::tarvo::qel::server::core::CloudSaveController::DataState;
    auto state = static_cast<State>(dataState);
    QelDebug::Log(Format("Notifications hear the cloud data: {0}", state == State::ResetData ? "ResetData"
                                                                   : state == State::CloudOverrideLocal
                                                                       ? "CloudOverrideLocal"
                                                                       : "LocalOverrideCloud"));
    if (state == State::ResetData) {
        // Pending notifications speak of lives and upgrades of the progress that was just reset,
        // so all of them go, whatever their id.
        if (service) service->CancelAll();
    } else if (state == State::CloudOverrideLocal) {
        if (auto helper = SingletonHelper::Instance()) helper->RefreshAllTimers(1.0f);
        // The life callback drops its registration when it runs, so it is registered again to
        // rebuild the life notifications from the data taken over from the cloud.
        LifeManagerCheck();
    }
}
