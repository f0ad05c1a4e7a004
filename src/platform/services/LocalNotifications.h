#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// The device's local notifications: shown by the device at their moment, also while the game is closed, and
/// opening the game when the player clicks one. The service keeps at most one pending notification per id;
/// scheduling under an id in use replaces what it held. Listeners hear in later frames, from Poll.
class LocalNotificationService {
public:
    /// Text values that travel with a notification and come back with its click, in the order they were added.
    using UserData = std::vector<std::pair<std::string, std::string>>;
    struct Notification {
        int id = 0;
        std::string title;
        std::string text;
        UserData userData;
        /// How the device presents it (channel, icon, sound); empty for the default.
        std::string profile;
        /// The app badge to show with it; -1 leaves the badge alone.
        int badge = -1;
    };
    using ClickListener = std::function<void(const Notification& clicked)>;

    virtual ~LocalNotificationService() = default;
    /// Listeners for the service's start and for clicks; a click the game was opened with reaches them once the
    /// service has started. The returned id removes them.
    virtual int Listen(std::function<void()> onInitialized, ClickListener onClicked) = 0;
    virtual void StopListening(int id) = 0;
    /// Starts the service; false when it cannot serve.
    virtual bool Initialize() = 0;
    /// Shows the notification after delaySeconds. False when the service does not take it: a delay of zero or
    /// less is dropped.
    virtual bool Schedule(int delaySeconds, const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    /// Takes the notifications already shown off the device.
    virtual void HideShown() = 0;
    virtual void SetBadge(int number) = 0;
    virtual void Poll() = 0;
};

} // namespace platform
