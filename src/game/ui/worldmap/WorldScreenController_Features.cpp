/*
 * Runs the feature buttons of the world map: opening their screens, clearing their badges, cueing
 * the free spin and keeping the chef streak button in step with its event. A tap on daily
 * challenge or achievements goes to a teaser popup while the feature is teased, and to its screen
 * otherwise. CheckChefStreak is the centre of the streak part: it stores the manager that the
 * timer handlers read, picks the button's look and subscribes the handlers. When the timer
 * completes, its handler unsubscribes both and runs CheckChefStreak again, which subscribes them
 * anew if the event still runs.
 */
#include "engine/animation/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/records/RLiveFeatureRecords.h"
#include "game/kitchen/level/GameManager.h"
#include "game/meta/streak/ChefStreakManager.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/tooltips/Tooltip.h"
#include "game/ui/tooltips/TooltipManager.h"
#include "game/ui/worldmap/AnticipationPopupController.h"
#include "game/ui/worldmap/WorldScreenController.h"
#include "game/upgrades/cta/CTAManager.h"
#include "game/upgrades/cta/CTAReference.h"
#include "platform/prefs/Preferences.h"

#include <any>

namespace {

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

void ShowTeaser(GameRemoteData::FeatureName feature) {
    FeatureAnticipation::ShowTeaserPopup(feature);
}

} // namespace

// The result tells the caller whether the feature is being teased; CheckChefStreak bases the whole
// look of its button on it.
bool WorldScreenController::SetAnticipationFeatureStatus(GameRemoteData::FeatureName feature, const Ref<Slider>& slider,
                                                         const Ref<Object>& icon, const Ref<Object>& effect) {
    return FeatureAnticipation::ShowProgress(feature, slider, icon, effect);
}

void WorldScreenController::OpenDailyChallengeScreen() {
    PlayButtonClickSound();
    // The badge goes before the teaser check, so a tap clears it even if the screen itself does
    // not open. An unset dcCTARef gives an empty reference and the removal is skipped.
    if (auto badge = dcCTARef ? dcCTARef->GetComponent<CTA::CTAReference>() : Ref<CTA::CTAReference>())
        CTA::CTAManager::Instance().Remove(badge->ID());
    if (FeatureAnticipation::IsTeased(GameRemoteData::FeatureName::DailyChallenge)) {
        ShowTeaser(GameRemoteData::FeatureName::DailyChallenge);
        return;
    }
    Navigate(UI::VxScreenFlow::_sMyscreenFlow->dailyChallengeScreenWorld);
}

void WorldScreenController::OpenAchievementScreen() {
    PlayButtonClickSound();
    if (auto badge = achCTARef ? achCTARef->GetComponent<CTA::CTAReference>() : nullptr)
        CTA::CTAManager::Instance().Remove(badge->ID());
    // Same order as for the daily challenge: the badge is already gone here, and the return keeps
    // a teased feature from also navigating.
    if (FeatureAnticipation::IsTeased(GameRemoteData::FeatureName::Achievement)) {
        ShowTeaser(GameRemoteData::FeatureName::Achievement);
        return;
    }
    Navigate(UI::VxScreenFlow::_sMyscreenFlow->achievementScreenWorld);
}

void WorldScreenController::OpenWheelScreen() {
    PlayButtonClickSound();
    // This reference is the badge component itself, so no component lookup is needed. The wheel
    // has no teaser branch and navigates on every tap.
    if (wheelCTARef) CTA::CTAManager::Instance().Remove(wheelCTARef->ID());
    Navigate(UI::VxScreenFlow::_sMyscreenFlow->wheelScreenWorld);
}

// The free spin cue is stopped and its tooltip hidden on every call, whatever the argument. Only
// with allClosed true are the mail badge set up again and the cue restarted; with false the cue
// stays off until a later call starts it.
void WorldScreenController::OnPopupOpened(bool allClosed) {
    DeActivateSpinwheel();
    if (auto tooltips = TooltipManager::instance) tooltips->HideTooltip(TooltipType::FreeSpinWheel);
    if (!allClosed) return;
    CTA::CTAManager::Instance().CreateNewMailTree();
    if (newMailCTARef) newMailCTARef->Init("", "", "", "");
    ActivateSpinToolTip();
}

void WorldScreenController::ActivateSpinToolTip() {
    if (freeSpinTooltipCTA) freeSpinTooltipCTA->SetActive(false);
    // A running cue is left as it is, so repeated calls do not start it twice.
    if (freeSpinCue.Running()) return;
    // The level passed is one below the unlock number: an unlock number of 10 passes 9. The
    // predicate looks up the flow each time it is called, so it follows later screen changes, and
    // it answers false while there is no flow.
    freeSpinCue.Activate(*this, freeSpinTooltipCTA, spinWheelTooltip, freeSpinTooltipRecurDelay,
                         SpinWheel::FreeSpinCue::UnlockLevelNumber() - 1, [] {
                             auto flow = UI::VxScreenFlow::_sMyscreenFlow;
                             return flow && flow->currentScreen() == flow->worldScreen;
                         });
}

void WorldScreenController::DeActivateSpinwheel() {
    freeSpinCue.Deactivate();
}

// Can be called repeatedly. It ends in one of three looks: the live event (icon with timer text),
// the teaser (icon with progress slider), or neither (the label alone).
void WorldScreenController::CheckChefStreak() {
    mChefStreak = ChefStreakManager::_instance;
    auto manager = mChefStreak.TryGet();
    if (!manager) return;
    manager->InitChefStreak();
    // Removed ahead of all branches: a repeated call then does not add the handler a second time,
    // and an event that is no longer active gets no more text updates.
    manager->_timerUpdateCallback.Remove(this, &WorldScreenController::UpdateChefStreakTimer);
    auto remote = manager->GetRemoteVariables();
    // The common resting look, used both for an event past its end and as the starting point for
    // the teaser decision below.
    auto hide = [this] {
        Show(chefStreakIcon, false);
        if (chefstreakAnticiSlider) chefstreakAnticiSlider->ObjectRef()->SetActive(false);
        Show(chefStreakIconLabel, true);
    };
    // All of these must hold for the live look. A missing remote record counts as inactive and
    // falls through to the teaser part.
    if (manager->isEventUnlockedAndLatest && remote && remote->isChefStreakActive &&
        manager->mCurrentState != ChefStreakState::INACTIVE) {
        if (_chefStreakTimerText) _chefStreakTimerText->SetText(manager->_timerResult);
        manager->_timerUpdateCallback.Add(this, &WorldScreenController::UpdateChefStreakTimer);
        manager->_timerCompleteCallback.Remove(this, &WorldScreenController::CompleteChefStreakTimer);
        manager->_timerCompleteCallback.Add(this, &WorldScreenController::CompleteChefStreakTimer);
        // The handlers are already subscribed at this point, so in POSTEND the button is hidden
        // while the timer is still listened to.
        if (manager->mCurrentState == ChefStreakState::POSTEND)
            hide();
        else {
            // The button shows for the window it is in; its text follows the timer.
            Show(chefStreakIcon, true);
            // Called directly so the text fits the state at once instead of at the next tick. The
            // handler ignores its arguments, so empty ones will do.
            UpdateChefStreakTimer({}, 0);
        }
        return;
    }
    hide();
    // This and the lines below settle the look after the reset: teased shows icon and slider and
    // hides the label, not teased leaves the label alone.
    const bool teased = SetAnticipationFeatureStatus(GameRemoteData::FeatureName::ChefStreak, chefstreakAnticiSlider,
                                                     chefStreakIcon, chefstreakAnticiVfx);
    manager->isChefStreakPopupShownFirstTime = !teased;
    Show(chefStreakIcon, teased);
    if (chefstreakAnticiSlider && teased) chefstreakAnticiSlider->ObjectRef()->SetActive(true);
    Show(chefStreakIconLabel, !teased);
}

void WorldScreenController::OnClickChefStreakButton() {
    PlayButtonClickSound();
    // mChefStreak is filled by CheckChefStreak; a tap that comes before it falls back on the
    // global instance.
    auto manager = mChefStreak ? mChefStreak.TryGet() : ChefStreakManager::_instance.TryGet();
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (!manager || !popups) return;
    if (manager->isEventUnlockedAndLatest) {
        // In END the tap makes its click sound and opens nothing. PRESTART opens the teaser popup,
        // and the remaining states open the main one.
        if (manager->mCurrentState == ChefStreakState::END) return;
        popups->ShowPopup(manager->mCurrentState == ChefStreakState::PRESTART ? popups->chefStreakTeaserPopup
                                                                              : popups->chefStreakPopup);
        return;
    }
    // CheckAnticipation needs this string as an argument, but only its yes or no answer is used
    // here.
    std::string unlockLevelId;
    if (GameManager::CheckAnticipation(GameRemoteData::FeatureName::ChefStreak, unlockLevelId))
        ShowTeaser(GameRemoteData::FeatureName::ChefStreak);
}

// The timer's arguments are ignored; state and text are read from the manager. Nothing is written
// while another screen is active, which is why CheckChefStreak also calls this itself.
void WorldScreenController::UpdateChefStreakTimer(const std::string&, float) {
    auto manager = mChefStreak.TryGet();
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    if (!manager || !flow || flow->currentActiveScreen != Screens::World || !_chefStreakTimerText) return;
    switch (manager->mCurrentState) {
    case ChefStreakState::END:
        _chefStreakTimerText->SetText(LocalizationManager::GetTranslation("Chefstreak_Timer_Finished", "Common_UI"));
        break;
    case ChefStreakState::START:
        // A stored value of 1 replaces the countdown with the completed text. A missing entry
        // reads as 0 and keeps the countdown.
        _chefStreakTimerText->SetText(
            GameServices::Preferences().GetInt(ChefStreakManager::EventCompletionKey, 0) == 1
                ? LocalizationManager::GetTranslation("Chefstreak_Timer_Completed", "Common_UI")
                : manager->_timerResult);
        break;
    case ChefStreakState::PRESTART:
        _chefStreakTimerText->SetText(
            LocalizationManager::GetTranslation("Chefstreak_Timer_StartingSoon", "Common_UI"));
        break;
    default: break;
    }
}

void WorldScreenController::CompleteChefStreakTimer(const std::string&, const std::string&, float) {
    auto manager = mChefStreak.TryGet();
    if (!manager) return;
    // Both handlers come off before CheckChefStreak, which decides afresh whether they are needed.
    // Unsubscribing after it would undo the subscriptions it has just made.
    manager->_timerUpdateCallback.Remove(this, &WorldScreenController::UpdateChefStreakTimer);
    manager->_timerCompleteCallback.Remove(this, &WorldScreenController::CompleteChefStreakTimer);
    CheckChefStreak();
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    // The state is read after CheckChefStreak has run InitChefStreak, so the finished text depends
    // on the refreshed state and not on the one the timer ended in.
    if (flow && flow->currentActiveScreen == Screens::World && manager->mCurrentState == ChefStreakState::END &&
        _chefStreakTimerText)
        _chefStreakTimerText->SetText(LocalizationManager::GetTranslation("Chefstreak_Timer_Finished", "Common_UI"));
}
