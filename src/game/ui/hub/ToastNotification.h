#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "engine/scene/Object.h"

#include <deque>
#include <optional>
#include <string>

class Animator;
class Image;
class Label;

namespace AchievementSystem {
/// The achievement icons: sprites named "<icon>_<anything>", matched by the part before the last "_".
struct AchievementIconData {
    List<std::string> achievementIconList;
    RECORD(AchievementIconData, achievementIconList)

    /// The resource path of the list.
    static constexpr const char* Path = "AchievementIcon/AchievementIconData.json";
    static std::optional<AchievementIconData> Load();
    /// The icon name of a sprite: its name up to its last "_"; empty without one, or with the "_" first.
    static std::string GetIconName(const std::string& sprite);
    /// The first sprite whose icon name is `icon`, or empty.
    std::string Find(const std::string& icon) const;
};
} // namespace AchievementSystem

/// The hub's achievement toast: completed achievements wait in a queue and show one after the other, each for the
/// length of its animation, whose out-animation ends by showing the next one. Nothing shows until the hub's
/// achievement button has been revealed; a toast that cannot show ends the chain until the hub shows again. The
/// queue outlasts the hub's hiding, and a toast cut short by it (a tour that opens the achievement screen over it)
/// goes back to the head of the queue, so that it comes when the hub is back.
class ToastNotification : public Component {
public:
    std::deque<std::string> queuedNotifications;
    std::deque<int> notificationIconIndex;
    std::optional<AchievementSystem::AchievementIconData> achIconData;
    Ref<Animator> animator;
    Ref<Label> titleLoc;
    Ref<Label> bodyLoc;
    Ref<Image> icon;

    void AddToQueue(const std::string& achievementName) { queuedNotifications.push_back(achievementName); }
    void AddToQueueIcons(int achievementIndex) { notificationIconIndex.push_back(achievementIndex); }
    int GetNotificationsCount() const { return static_cast<int>(queuedNotifications.size()); }
    /// Shows the next queued toast; the hub calls it once each time it has appeared.
    void Init() { PopNotification(); }
    void PopNotification();

    AUTHORED(ToastNotification, animator, titleLoc, bodyLoc, icon)

protected:
    void OnDisable() override;

private:
    /// Shows the toast of `name`; false when it cannot show yet.
    bool QueueToast(const std::string& name);
    void QueueToastIcon(int index);
    /// The toast on screen and its icon's index (-1 for none), until its out-animation has played.
    std::optional<std::string> showing;
    int showingIcon = -1;
};

/// On the toast's animated object: the end of the out-animation shows the next toast.
class ToastNotificationHelper : public Component {
public:
    Ref<ToastNotification> toaster;
    void OnToastOutAnimationPlayed();

    AUTHORED(ToastNotificationHelper, toaster)
    OPERATIONS(ToastNotificationHelper, OnToastOutAnimationPlayed)
};
