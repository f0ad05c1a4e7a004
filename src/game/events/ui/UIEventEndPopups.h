#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "engine/scene/Component.h"
#include "game/store/rewards/RewardItem.h"

#include <string>

class Label;

namespace Pantrova::EventSystem {

class UIReward;

/// The event is won: its button plays the event's win narration, if it has one, and leaves the event.
class UIEventCompletePopup : public Component {
public:
    void Close();
    static void OnEventWinNarrationComplete();

    AUTHORED(UIEventCompletePopup)
    OPERATIONS(UIEventCompletePopup, Close)
};

/// The event's time ran out before it was won: its button plays the expiry narration, if there is one, and leaves
/// the event.
class UIEventNotCompletePopup : public Component {
public:
    void Close();
    static void OnEventExpiryNarrationComplete();

    AUTHORED(UIEventNotCompletePopup)
    OPERATIONS(UIEventNotCompletePopup, Close)
};

/// The special reward of the current level.
class UIEventSpecialRewardPopup : public Component {
public:
    Ref<Label> Title;
    Ref<Pantrova::EventSystem::UIReward> UIReward;
    List<RewardFramework::RewardItem> rewards;

    AUTHORED(UIEventSpecialRewardPopup, Title, UIReward)

protected:
    void Start() override;
};

/// Leaves the event after the narration `narration` of the entered event, at once when it has none or there is
/// no story to play it.
void LeaveEventAfter(const std::string& narration, void (*onComplete)());

} // namespace Pantrova::EventSystem

/// The event's information pages; its controls play the popup's button sound.
class EventInfoPopupController : public Component {
public:
    void PlaySoundClip();

    AUTHORED(EventInfoPopupController)
    OPERATIONS(EventInfoPopupController, PlaySoundClip)
};
