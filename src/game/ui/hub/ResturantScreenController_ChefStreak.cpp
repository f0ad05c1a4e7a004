// The hub's chef-streak button and the streak's popups that open by themselves: the teaser once a day before the
// event, the cake tower when a cuisine was just completed, a milestone was reached, after a give-up, or at the first
// level of the day.
#include "base/Text.h"
#include "engine/animation/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/records/RLiveFeatureRecords.h"
#include "game/kitchen/level/GameManager.h"
#include "game/meta/streak/ChefStreakManager.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/hub/ResturantScreenController.h"
#include "game/ui/worldmap/AnticipationPopupController.h"
#include "platform/prefs/Preferences.h"

#include <any>
#include <exception>

namespace {

using Pref = GameManager::LevelPrefs;

/// The device store's integers, 0 when missing.
int Stored(const char* key) {
    return GameServices::Preferences().GetInt(key, 0);
}

// Null when there is no popup flow, so callers test it before use.
Kelvane::Popup::VxPopupFlow* PopupFlow() {
    return Kelvane::Popup::VxPopupFlow::Instance().TryGet();
}

bool UITutorialRuns() {
    return UITutorialManager::TourActive();
}

// The flow gives the top popup by name, so the comparison is by name too. No popup on top gives
// false.
bool TopMostIs(const Shared<Kelvane::Popup::Popup>& popup) {
    auto popups = PopupFlow();
    if (!popups || !popup) return false;
    auto top = popups->GetTopMostName();
    return top && *top == popup->popupName();
}

std::string Translation(const char* key) {
    return LocalizationManager::GetTranslation(key, "Common_UI");
}

} // namespace

// Holds the streak check back until the switch animation is over and one more frame has ended, so
// that a popup does not open in the middle of a switch.
Routine ResturantScreenController::WaitForScreenSwitch() {
    co_await WaitWhile([] {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
        return flow && flow->isSwitchAnimPending;
    });
    co_await WaitEndOfFrame();
    CheckChefStreak();
}

// True and false show the icon with its label, false and true show it with the progress slider in
// place of the label, and false twice hides the icon.
void ResturantScreenController::SwitchChefStreakIcon(bool enableButton, bool enableAnticipation) {
    if (chefStreakIcon) chefStreakIcon->SetActive(enableButton || enableAnticipation);
    if (chefstreakAnticiSlider) chefstreakAnticiSlider->ObjectRef()->SetActive(enableAnticipation);
    if (chefStreakIconLabel) chefStreakIconLabel->SetActive(!enableAnticipation);
}

// Sets up the button and timer callbacks for the event's state, and opens the teaser or moves on
// to CheckChefStreakStart. An event that is inactive, or not unlocked and latest, falls through to
// the anticipation look at the end.
void ResturantScreenController::CheckChefStreak() {
    // Stored for the other streak methods, several of which return at once while it is unset.
    mChefStreak = ChefStreakManager::_instance;
    auto manager = mChefStreak.TryGet();
    if (!manager) return;
    manager->InitChefStreak();
    // Removed before it can be added below, so repeated checks keep one subscription and an
    // inactive event keeps none.
    manager->_timerUpdateCallback.Remove(this, &ResturantScreenController::UpdateChefStreakTimer);
    auto& prefs = GameServices::Preferences();
    const std::string today = ChefStreakManager::TodayText();
    auto remote = manager->GetRemoteVariables();
    auto popups = PopupFlow();
    if (remote && remote->isChefStreakActive && manager->mCurrentState != ChefStreakState::INACTIVE) {
        manager->_timerUpdateCallback.Add(this, &ResturantScreenController::UpdateChefStreakTimer);
        manager->_timerCompleteCallback.Remove(this, &ResturantScreenController::CompleteChefStreakTimer);
        manager->_timerCompleteCallback.Add(this, &ResturantScreenController::CompleteChefStreakTimer);
        if (chefStreakIconLabel) chefStreakIconLabel->SetActive(true);
        if (manager->isEventUnlockedAndLatest) {
            switch (manager->mCurrentState) {
            case ChefStreakState::PRESTART:
                SwitchChefStreakIcon(true, false);
                // Both tests must pass: on a new day with the status still at 1, the teaser stays
                // closed. With no popup flow nothing is recorded, so a later check can still show
                // it.
                if (prefs.GetString(ChefStreakManager::TeaserDateKey) != today &&
                    Stored(ChefStreakManager::TeaserStatusKey) == 0 && !UITutorialRuns() && popups) {
                    OpenChefStreakPopup(popups->chefStreakTeaserPopup);
                    prefs.SetString(ChefStreakManager::TeaserDateKey, today);
                    prefs.SetInt(ChefStreakManager::TeaserStatusKey, 1);
                }
                TimerTextUI();
                return;
            case ChefStreakState::START:
                SwitchChefStreakIcon(true, false);
                TimerTextUI();
                // Comes last because it has many early returns, and the icon and timer text must
                // be right whichever one it takes.
                CheckChefStreakStart();
                return;
            case ChefStreakState::END:
                SwitchChefStreakIcon(true, false);
                TimerTextUI();
                return;
            case ChefStreakState::POSTEND: SwitchChefStreakIcon(false, false); return;
            // Already ruled out by the test around the switch.
            case ChefStreakState::INACTIVE: break;
            }
        }
    }
    SwitchChefStreakIcon(false, false);
    const bool teased = SetAnticipationFeatureStatus(GameRemoteData::FeatureName::ChefStreak, chefstreakAnticiSlider,
                                                     chefStreakIcon, chefstreakAnticiVfx);
    // A teased icon lowers this flag, which makes OpenChefStreakPopup pass the icon along and swap
    // its label for the slider.
    manager->isChefStreakPopupShownFirstTime = !teased;
    SwitchChefStreakIcon(false, teased);
}

// Compares the saved streak with the cached one, then with the layer's milestones, and opens the
// cake popup where they call for it. Tours hold back the openings in the milestone loop and the
// last one of the day.
void ResturantScreenController::CheckChefStreakStart() {
    auto manager = mChefStreak.TryGet();
    auto provider = DataProvider::instance.TryGet();
    auto popups = PopupFlow();
    if (!manager || !provider || !popups) return;
    auto& prefs = GameServices::Preferences();
    // A completed event opens nothing more by itself.
    if (Stored(ChefStreakManager::EventCompletionKey) != 0) return;
    if (!provider->IsLatestCuisine(provider->GetCurrentCuisineID())) return;
    const std::string streakKey = GameManager::PrefKey(Pref::CHEFSTREAKCOUNT);
    const int layer = manager->ChefLayerCount();
    if (provider->KeyExists(streakKey)) {
        const int s = provider->GetPlayer_PrefNew(streakKey);
        // -1 matches no index in the loop below, so a streak of 0 or 1 on the first layer drops a
        // milestone left pending.
        if (s <= 1 && layer == 1) prefs.SetInt(ChefStreakManager::PendingMilestoneKey, -1);
        // An unchanged streak opens the popup only after a give-up. The flag is lowered either
        // way, so one give-up opens it at most once.
        if (s == Stored(ChefStreakManager::CachedStreakKey)) {
            if (manager->isGiveup) OpenChefStreakPopup(popups->chefStreakPopup);
            manager->isGiveup = false;
        } else if (provider->GetCompletedLevelsCount(provider->lastEnteredCuisineNumber()) ==
                   provider->GetMaxLevelsCount(provider->GetCurrentCuisineID())) {
            // Reached when the streak has changed and the cuisine's levels are all complete.
            // Caching the streak sends the next check into the unchanged branch above.
            prefs.SetInt(ChefStreakManager::CachedStreakKey, s);
            // Layers count from 1 here but are indexed from 0, so layer 1 looks in entry 0. With
            // milestones at 3, 5 and 10, a streak of 5 stores index 1 and a streak of 4 stores -1.
            prefs.SetInt(ChefStreakManager::PendingMilestoneKey, GetMileStoneIndexForStreak(layer - 1, s));
            if (!TopMostIs(popups->chefStreakPopup)) {
                if (UITutorialRuns()) return;
                OpenChefStreakPopup(popups->chefStreakPopup);
            }
        }
    }
    currentStreak_ = provider->KeyExists(streakKey) ? provider->GetPlayer_PrefNew(streakKey) : 0;
    const std::string today = ChefStreakManager::TodayText();
    // Also records the day and a status of 1, either of which keeps the daily opening at the end
    // from following. It captures by reference, so it must not outlive this call.
    auto open = [&] {
        OpenChefStreakPopup(popups->chefStreakPopup);
        prefs.SetString(ChefStreakManager::StartDateKey, today);
        prefs.SetInt(ChefStreakManager::StartStatusKey, 1);
    };
    try {
        const auto& milestones = manager->CurrentLayerMilestones();
        const int pending = Stored(ChefStreakManager::PendingMilestoneKey);
        // With milestones at 3, 5 and 10, a streak of 5 matches the second entry and opens if no
        // event reward is stored. A streak of 6 matches none, but opens at the second entry if
        // index 1 is still pending, since 5 is below 6.
        for (int i = 0; i < static_cast<int>(milestones.size()); ++i) {
            if (currentStreak_ == milestones[i].noOflevel && Stored(ChefStreakManager::EventRewardKey) == 0) {
                if (UITutorialRuns()) return;
                // Goes on instead of returning, so a pending milestone further along is still
                // looked at.
                if (TopMostIs(popups->chefStreakPopup)) continue;
                open();
            } else if (i == pending && milestones[i].noOflevel < currentStreak_) {
                if (UITutorialRuns()) return;
                open();
            }
        }
    } catch (const std::exception&) {
        // A failure while reading milestones also skips the daily opening below.
        return;
    }
    if (prefs.GetString(ChefStreakManager::StartDateKey) != today && Stored(ChefStreakManager::StartStatusKey) == 0 &&
        !UITutorialRuns() && !TopMostIs(popups->chefStreakPopup) && manager->isUserStartGameplay) {
        // Using up the flag keeps the next check from opening the popup again until gameplay
        // raises it anew.
        manager->isUserStartGameplay = false;
        OpenChefStreakPopup(popups->chefStreakPopup);
    }
}

// Only an exact match counts, so a streak between two milestones gives -1, as does a layer index
// out of range.
int ResturantScreenController::GetMileStoneIndexForStreak(int a_layerIndex, int a_currentStreak) {
    auto manager = mChefStreak.TryGet();
    auto remote = manager ? manager->GetRemoteVariables() : nullptr;
    if (!remote || a_layerIndex < 0 || a_layerIndex >= static_cast<int>(remote->chefStreakLayers.size())) return -1;
    const auto& milestones = remote->chefStreakLayers[a_layerIndex].milestoneData;
    for (int i = 0; i < static_cast<int>(milestones.size()); ++i)
        if (milestones[i].noOflevel == a_currentStreak) return i;
    return -1;
}

void ResturantScreenController::OpenChefStreakPopup(const Shared<Kelvane::Popup::Popup>& popup) {
    auto popups = PopupFlow();
    auto manager = mChefStreak.TryGet();
    if (!popups || !popup || !manager) return;
    // The first entry tells the two forms apart: false stands alone, while true is followed by the
    // icon. In the second form the slider replaces the label until OnChefStreakPopupFirstTimeClose
    // puts it back.
    auto params = MakeShared<List<std::any>>();
    if (manager->isChefStreakPopupShownFirstTime) {
        params->Add(false);
    } else {
        params->Add(true);
        params->Add(chefStreakIcon);
        if (chefStreakIconLabel) chefStreakIconLabel->SetActive(false);
        if (chefstreakAnticiSlider) chefstreakAnticiSlider->ObjectRef()->SetActive(true);
    }
    // The popup may close after the hub has gone, so the callback tests its Ref before the call.
    Ref<ResturantScreenController> self(this);
    popups->ShowPopup(
        popup,
        [self](int) {
            if (self) self->OnChefStreakPopupFirstTimeClose();
        },
        params);
}

// Runs on closing after either form of the popup, so it sets the icon's parts outright instead of
// assuming they were changed.
void ResturantScreenController::OnChefStreakPopupFirstTimeClose() {
    if (chefStreakIconLabel) chefStreakIconLabel->SetActive(true);
    if (chefstreakAnticiSlider) chefstreakAnticiSlider->ObjectRef()->SetActive(false);
    if (chefStreakIcon) {
        if (chefStreakIcon->ChildCount() > 0) chefStreakIcon->Child(0)->SetActive(true);
        chefStreakIcon->SetActive(true);
    }
}

void ResturantScreenController::TimerTextUI() {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    auto manager = mChefStreak.TryGet();
    // The timer can tick while another screen is up, so the text is touched only on the hub.
    if (!flow || flow->currentActiveScreen != Screens::Resturant || !_chefStreakTimerText || !manager) return;
    switch (manager->mCurrentState) {
    case ChefStreakState::END: _chefStreakTimerText->SetText(Translation("Chefstreak_Timer_Finished")); break;
    case ChefStreakState::START:
        // In a running event, a completion value of 1 shows the completed text, and other values
        // show the manager's latest timer string.
        _chefStreakTimerText->SetText(Stored(ChefStreakManager::EventCompletionKey) == 1
                                          ? Translation("Chefstreak_Timer_Completed")
                                          : manager->_timerResult);
        break;
    case ChefStreakState::PRESTART: _chefStreakTimerText->SetText(Translation("Chefstreak_Timer_StartingSoon")); break;
    default: break;
    }
}

// The arguments are not needed, since TimerTextUI reads the state and time from the manager.
void ResturantScreenController::UpdateChefStreakTimer(const std::string&, float) {
    TimerTextUI();
}

void ResturantScreenController::CompleteChefStreakTimer(const std::string&, const std::string&, float) {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    const bool onHub = flow && flow->currentActiveScreen == Screens::Resturant;
    auto manager = mChefStreak.TryGet();
    if (!manager) return;
    // Both handlers come off first. CheckChefStreak adds them again if the event is still active.
    manager->_timerUpdateCallback.Remove(this, &ResturantScreenController::UpdateChefStreakTimer);
    manager->_timerCompleteCallback.Remove(this, &ResturantScreenController::CompleteChefStreakTimer);
    // CheckChefStreak reaches TimerTextUI only for an unlocked and latest event, so the finished
    // text is set here directly for the other case.
    if (onHub && manager->mCurrentState == ChefStreakState::END && _chefStreakTimerText)
        _chefStreakTimerText->SetText(Translation("Chefstreak_Timer_Finished"));
    CheckChefStreak();
}

void ResturantScreenController::OnClickChefStreakButton() {
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
    auto popups = PopupFlow();
    // A tap may come before CheckChefStreak has stored the manager, so the shared instance stands
    // in.
    auto manager = mChefStreak ? mChefStreak.TryGet() : ChefStreakManager::_instance.TryGet();
    if (!popups || !manager) return;
    if (manager->isEventUnlockedAndLatest) {
        // After the end the button only clicks. Before the start it opens the teaser, and in other
        // states the cake popup, with an empty list in place of the parameters OpenChefStreakPopup
        // builds.
        if (manager->mCurrentState == ChefStreakState::END) return;
        auto popup = manager->mCurrentState == ChefStreakState::PRESTART ? popups->chefStreakTeaserPopup
                                                                         : popups->chefStreakPopup;
        popups->ShowPopup(popup, nullptr, MakeShared<List<std::any>>());
        return;
    }
    std::string unlockLevelId;
    // A locked event that is being anticipated gets the general feature popup, told which feature
    // it is for.
    if (GameManager::CheckAnticipation(GameRemoteData::FeatureName::ChefStreak, unlockLevelId)) {
        auto params = MakeShared<List<std::any>>();
        params->Add(GameRemoteData::FeatureName::ChefStreak);
        popups->ShowPopup(popups->featureAnticipationPopup, nullptr, params);
    }
}

// Does nothing until CheckChefStreak has stored the manager.
void ResturantScreenController::SwitchingFromWorld() {
    auto manager = mChefStreak.TryGet();
    if (!manager || !manager->isSwichedFromWorld) return;
    // Lowered before the routine starts, so a second call does not start it twice.
    manager->isSwichedFromWorld = false;
    if (auto link = UILink::instance.TryGet()) link->cuisineJumpDestination = CuisineJumpDestination::Kitchen;
    StartRoutine(manager->SameCuisineComplete());
}
