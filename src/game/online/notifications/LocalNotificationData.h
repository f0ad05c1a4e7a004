/*
 * Plain reflected records for configured reminders and the list that holds them; the notification
 * rules read an entry's switch, timer, texts and colours from here.
 */
#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "game/online/notifications/NotificationType.h"

#include <cstdint>
#include <string>

/// One local notification as configured.
struct LocalNotificationData {
    NotificationType _notificationType{};
    std::string _imageLink;
    std::string _id;
    std::string _name;
    std::string _data;
    bool _enabled = false;
    // Translation key of the body text, with _data as its fallback; _locKeyName and _name pair up
    // the same way for the title.
    std::string _locKey;
    std::string _locKeyName;
    bool _isTimer = false;
    // Whole seconds as decimal text, such as "3600"; a rule that parses it throws on blank text or
    // a unit suffix.
    std::string _timer;
    int _amount = 0;
    std::string _color;
    std::string _titleColor;
    std::string _descColor;

    RECORD(LocalNotificationData, _notificationType, _imageLink, _id, _name, _data, _enabled, _locKey, _locKeyName,
           _isTimer, _timer, _amount, _color, _titleColor, _descColor)
};

/// The notification entries as an authoring asset; the game reads the remote record's copy.
struct NotificationData {
    static constexpr const char* MenuPath = "Notification/NotificationData";
    static constexpr const char* FileName = "NotificationData.asset";
    List<LocalNotificationData> localNotificationData;

    RECORD(NotificationData, localNotificationData)
};
