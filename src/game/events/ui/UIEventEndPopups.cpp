/*
 * Closes the popups shown at the end of an event and leaves the event, after a story conversation
 * if there is one to play. Both Close methods hand their narration to LeaveEventAfter, which
 * either exits at once or starts the conversation and lets its completion handler exit. Its answer
 * tells CloseIfLeft whether the popup has to be cancelled now. The special reward popup and the
 * info popup's sound stand apart from this path.
 */
#include "game/events/ui/UIEventEndPopups.h"

#include "engine/ui/Label.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/events/EventManager.h"
#include "game/events/ui/UIReward.h"
#include "game/meta/story/StoryManager.h"
#include "game/ui/framework/popups/PopupUI.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "platform/prefs/Preferences.h"

#include <algorithm>

REGISTER(Pantrova::EventSystem::UIEventCompletePopup)
REGISTER(Pantrova::EventSystem::UIEventNotCompletePopup)
REGISTER(Pantrova::EventSystem::UIEventSpecialRewardPopup)
REGISTER(EventInfoPopupController)

namespace Pantrova::EventSystem {

namespace {

void ClickSound() {
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
}

// Returns a copy, so the text stays valid even if leaving the event drops the progression. Without
// a current event it is empty, which makes LeaveEventAfter exit at once.
std::string Narration(std::string REventProgression::* field) {
    auto event = EventManager::CurrentEventProgression();
    return event ? (*event).*field : std::string();
}

} // namespace

// Answers true when the event has already been left, and false when a conversation was started. In
// the second case onComplete has to call ExitEvent, as nothing else here will.
bool LeaveEventAfter(const std::string& narration, void (*onComplete)()) {
    auto story = StoryModule::StoryManager::instance.TryGet();
    const bool known = story && std::any_of(story->miscConversations.begin(), story->miscConversations.end(),
                                            [&](const auto& misc) { return misc.misConvID == narration; });
    // Without a conversation to play nothing would ever report its end: the event is left at once.
    if (narration.empty() || !known) {
        EventManager::ExitEvent();
        return true;
    }
    story->PlayMiscConversation(narration, onComplete, false);
    return false;
}

namespace {
/// Leaving from a screen that stays (no scene loads to clear the popups) still takes the popup away.
void CloseIfLeft(bool left, Component& popup) {
    if (!left) return;
    // Leaving may already have taken the popup down, so it is cancelled only while still active.
    if (auto ui = popup.GetComponent<Kelvane::Popup::PopupUI>(); ui && popup.ObjectRef()->ActiveInHierarchy())
        ui->CancelPopUp();
}
} // namespace

void UIEventCompletePopup::Close() {
    ClickSound();
    CloseIfLeft(LeaveEventAfter(Narration(&REventProgression::EventWinNarration), &OnEventWinNarrationComplete), *this);
}

// Static, as the conversation takes a plain function pointer; it therefore needs nothing from the
// popup, which may be gone by then.
void UIEventCompletePopup::OnEventWinNarrationComplete() {
    EventManager::ExitEvent();
}

void UIEventNotCompletePopup::Close() {
    ClickSound();
    CloseIfLeft(LeaveEventAfter(Narration(&REventProgression::EventExpiryNarration), &OnEventExpiryNarrationComplete),
                *this);
}

void UIEventNotCompletePopup::OnEventExpiryNarrationComplete() {
    EventManager::ExitEvent();
}

void UIEventSpecialRewardPopup::Start() {
    auto event = EventManager::CurrentEventProgression();
    // Without a current event the list is empty and the reward widget is left untouched. Of
    // several rewards only the first is shown.
    rewards = event ? event->GetSpecialReward(EventManager::CurrentLevel()) : List<RewardFramework::RewardItem>{};
    if (Title) Title->SetText(LocalizationManager::GetTranslation("EventPopup_SpecialRewardTitle", "Common_UI"));
    if (UIReward && !rewards.empty()) UIReward->Initialize(MakeShared<RewardItemModel>(rewards[0]));
}

} // namespace Pantrova::EventSystem

void EventInfoPopupController::PlaySoundClip() {
    // Zero means sound is on here, and a missing preference counts as zero, so the clip plays by
    // default.
    if (GameServices::Preferences().GetInt("IsSound", 0) != 0) return;
    if (auto popup = GetComponent<Kelvane::Popup::Popup1Btn>()) popup->playBackgroundButtonSound();
}
