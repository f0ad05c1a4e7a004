#pragma once
#include "base/Reflect.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <string>

class Label;

namespace Kelvane::Popup {
class Popup1Btn;
}

namespace Pantrova::EventSystem {

/// The door into a selected live event: the time it still runs, what it is about and Play, which closes the popup
/// and enters the event. The very first launch popup a player sees has no close button. Opened from the hub, a copy
/// of the hub's event icon first hops to the popup.
class UIEventLaunchPopup : public Component {
public:
    Ref<Label> Timer;
    Ref<Kelvane::Popup::Popup1Btn> PopupReference;
    Ref<Object> closebtn;
    Ref<Label> playbuttonText;
    /// The in-save flag that some launch popup was shown; one flag for every event.
    std::string EVENT_FirstTime = "isFirstTimeEventOpen";
    Ref<Object> beforeDownloadContentParent;
    Ref<Object> downloadingContentParent;
    Ref<Label> _downloadInfoText;
    Ref<Object> downloadFailedContent;

    void Play();
    void Close();

    AUTHORED(UIEventLaunchPopup, Timer, PopupReference, closebtn, playbuttonText, EVENT_FirstTime,
             beforeDownloadContentParent, downloadingContentParent, _downloadInfoText, downloadFailedContent)
    OPERATIONS(UIEventLaunchPopup, Play, Close)

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void FlyIn();
    void AfterFlyIn();
    Routine HideTooltipsLater();
    Routine Countdown();
    /// Runs on the event manager, which outlives the popup: the entry follows the popup's close.
    static Routine PlayAndWait(Ref<Kelvane::Popup::Popup1Btn> popup);

    bool closing = false;
};

} // namespace Pantrova::EventSystem
