#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/hub/ResturantScreenController.h"

#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/meta/spinwheel/SpinWheelRules.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/tooltips/Barks.h"
#include "game/ui/tooltips/Tooltip.h"
#include "game/ui/tooltips/TooltipManager.h"
#include "game/upgrades/cta/CTAManager.h"
#include "game/upgrades/cta/CTAReference.h"
#include "platform/prefs/Preferences.h"

namespace {

constexpr const char* LastVersionKey = "App_Last_Version";
constexpr const char* LanguageNoticeKey = "ShownLocalizationNotAvailablePopup";
constexpr float upgradeTooltipDelay = 0.5f;
constexpr float upgradeTooltipSeconds = 5;

bool SwitchAnimPending() {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    return flow && flow->isSwitchAnimPending;
}

} // namespace

void ResturantScreenController::OnPopupOpened(bool isAllpopupClosed) {
    DeActivateSpinwheel();
    if (auto tooltips = TooltipManager::instance) tooltips->HideTooltip(TooltipType::FreeSpinWheel);
    if (!isAllpopupClosed) return;
    CTA::CTAManager::Instance().CreateNewMailTree();
    if (newMailCTARef) newMailCTARef->Init("", "", "", "");
    ActivateSpinToolTip();
}

bool ResturantScreenController::ShouldShowFreeSpinCtaAndToolTip() {
    if (auto timers = TimerFramework::TimerManager::instance; timers && !freeSpinListening) {
        timers->Subscribe({this, &ResturantScreenController::FreeSpinTimerCompleteCallback});
        freeSpinListening = true;
    }
    return SpinWheel::FreeSpinCue::FreeSpinWaiting();
}

void ResturantScreenController::FreeSpinTimerCompleteCallback(const std::string&, const std::string& groupName, float) {
    if (groupName != SpinWheel::TimerGroup) return;
    if (auto link = UILink::instance) link->FreeSpinCallbackComplete = true;
}

void ResturantScreenController::ActivateSpinToolTip() {
    if (freeSpinWheelTooltip) freeSpinWheelTooltip->SetActive(false);
    if (freeSpinTooltipCTA) freeSpinTooltipCTA->SetActive(false);
    ShouldShowFreeSpinCtaAndToolTip();
    freeSpinCue.Activate(*this, freeSpinTooltipCTA, spinWheelTooltip, freeSpinTooltipRecurDelay,
                         SpinWheel::FreeSpinCue::UnlockLevelNumber() - 1, [] {
                             auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
                             return flow && flow->currentScreen() == flow->resturantScreen;
                         });
}

void ResturantScreenController::DeActivateSpinwheel() {
    freeSpinCue.Deactivate();
}

void ResturantScreenController::HideAllTooltips() {
    try {
        if (auto tooltips = TooltipManager::instance) tooltips->HideAllTooltipForcefully();
        GameSceneTooltipManager::StopRestaurantBarks();
    } catch (const std::exception& error) {
        QelDebug::Log(Format("HideAllTooltips {0}", error.what()));
    }
}

void ResturantScreenController::IdleTimerListener(float, int) {
    TryShowNudgeHand();
}

void ResturantScreenController::TryShowNudgeHand() {
    if (ifNudging) return;
    ifNudging = true;
    if (nudgeHand && !UITutorialManager::TourActive()) nudgeHand->SetActive(true);
    Invoke("HideNudgeHand", nudgeDuration);
    Invoke("WaitNudgeGap", nudgeDuration + nudgeGap);
}

void ResturantScreenController::HideNudgeHand() {
    if (nudgeHand) nudgeHand->SetActive(false);
}

void ResturantScreenController::WaitNudgeGap() {
    ifNudging = false;
}

Routine ResturantScreenController::CheckLocalizationUpdatePopup() {
    co_await WaitWhile([] { return SwitchAnimPending(); });
    co_await WaitEndOfFrame();
    if (UITutorialManager::TourActive()) co_return;
    auto& prefs = GameServices::Preferences();
    if (prefs.GetString(LastVersionKey).empty() || prefs.GetInt(LanguageNoticeKey, 0) != 0) co_return;
    auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
    if (!popups) co_return;
    popups->ShowPopup(popups->localizationNotAvailablePopup);
    prefs.SetInt(LanguageNoticeKey, 1);
}

Routine ResturantScreenController::ShowUpgradeToolTip() {
    co_await WaitWhile([] { return SwitchAnimPending(); });
    co_await WaitEndOfFrame();
    co_await WaitSeconds(upgradeTooltipDelay);
    bool badged = upgCTARef && !upgCTARef->ID().empty() && CTA::CTAManager::Instance().CheckExists(upgCTARef->ID());
    auto manager = GameManager::instance;
    bool heldForTutorial =
        upgradeToolTip && upgradeToolTip->skipForTutorial && manager && manager->ignoreBackForTutorial;
    heldForTutorial = heldForTutorial || UITutorialManager::TourActive();
    auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
    bool popupActive = popups && popups->mActivePopupUIRef();
    if (!upgradeToolTip || !badged || heldForTutorial || popupActive) {
        QelDebug::Log("Dont show tool tip");
        co_return;
    }
    upgradeToolTip->lifeTime = upgradeTooltipSeconds;
    upgradeToolTip->ShowTooltip();
}
