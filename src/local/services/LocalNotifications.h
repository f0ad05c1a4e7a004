#pragma once
#include "base/time/WallClock.h"
#include "platform/files/FileStore.h"
#include "platform/services/LocalNotifications.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace local {

/// Local notifications on the desktop. The pending ones live in the platform folder's "notifications.json", so
/// they are kept across runs (written at the poll after a change, once for all the changes of a frame); one that falls
/// due while the game runs is handed to the desktop's own notification program (started without a shell, as addresses
/// are opened), and one that fell due while the game was closed counts as delivered at the next start. Cancelling takes
/// back pending notifications only: a delivered one stays until it is hidden or clicked, and OpenFrom starts the game
/// as a click on it would.
class LocalNotifications : public platform::LocalNotificationService {
public:
    static constexpr const char* FileName = "notifications.json";

    struct Held {
        Notification notification;
        /// When it falls due, universal time.
        DateTime due;
        /// Delivered: whether the desktop's notification program took it.
        bool shownOnDesktop = false;
    };

    /// files and clock must outlive this object. notifier is the program that shows a notification, given the
    /// title and the text as its two last arguments; empty shows nothing on the desktop.
    LocalNotifications(platform::FileStore& files, const WallClock& clock, std::string notifier = "notify-send");
    /// Writes what changed since the last poll.
    ~LocalNotifications() override;
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;

    int Listen(std::function<void()> onInitialized, ClickListener onClicked) override;
    void StopListening(int id) override;
    bool Initialize() override;
    bool Schedule(int delaySeconds, const Notification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    void HideShown() override;
    void SetBadge(int number) override;
    void Poll() override;

    /// The game starts as if the player had clicked the delivered notification with this id: the click reaches
    /// the listeners once the service has started. Before Initialize.
    void OpenFrom(int id) { openedFrom = id; }
    /// The notification that OpenFrom named was not among the delivered ones.
    bool OpenedFromUnknown() const { return openedFromUnknown; }

    const std::map<int, Held>& Pending() const { return pending; }
    const std::map<int, Held>& Delivered() const { return delivered; }
    int Badge() const { return badge; }

private:
    struct Listener {
        std::function<void()> onInitialized;
        ClickListener onClicked;
    };
    void Load();
    /// Marks the file for writing at the next poll (or when the service goes), once however many changes come first.
    void Store();
    void WriteFile();
    void Deliver(bool onDesktop);

    platform::FileStore& files;
    const WallClock& clock;
    std::string notifier;
    std::map<int, Held> pending;
    /// The soonest due among the pending, once a poll has looked; false again whenever the pending change.
    bool soonestKnown = false;
    DateTime soonest;
    std::map<int, Held> delivered;
    int badge = 0;
    std::map<int, Listener> listeners;
    int lastListener = 0;
    bool initialized = false;
    bool initializedHeard = false;
    std::optional<int> openedFrom;
    std::optional<Notification> click;
    bool openedFromUnknown = false;
    /// The reminders changed since the file was last written.
    bool changed = false;
};

} // namespace local
