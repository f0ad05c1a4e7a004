#include "engine/animation/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/tooltips/Tooltip.h"
#include "game/ui/tooltips/TooltipManager.h"
#include "game/ui/worldmap/AnticipationPopupController.h"
#include "game/ui/worldmap/WorldScreenController.h"
#include "game/upgrades/cta/CTAManager.h"
#include "game/upgrades/cta/CTAReference.h"

#include <any>

namespace {

void ShowTeaser(GameRemoteData::FeatureName feature) {
    FeatureAnticipation::ShowTeaserPopup(feature);
}

} // namespace

bool WorldScreenController::SetAnticipationFeatureStatus(GameRemoteData::FeatureName feature, const Ref<Slider>& slider,
                                                         const Ref<Object>& icon, const Ref<Object>& effect) {
    return FeatureAnticipation::ShowProgress(feature, slider, icon, effect);
}

void WorldScreenController::OpenDailyChallengeScreen() {
    PlayButtonClickSound();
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
    if (FeatureAnticipation::IsTeased(GameRemoteData::FeatureName::Achievement)) {
        ShowTeaser(GameRemoteData::FeatureName::Achievement);
        return;
    }
    Navigate(UI::VxScreenFlow::_sMyscreenFlow->achievementScreenWorld);
}

void WorldScreenController::OpenWheelScreen() {
    PlayButtonClickSound();
    if (wheelCTARef) CTA::CTAManager::Instance().Remove(wheelCTARef->ID());
    Navigate(UI::VxScreenFlow::_sMyscreenFlow->wheelScreenWorld);
}

void WorldScreenController::OnPopupOpened(bool allClosed) {
    DeActivateSpinwheel();
    if (auto tooltips = TooltipManager::instance) tooltips->HideTooltip(TooltipType::FreeSpinWheel);
    if (!allClosed) return;
    // TODO(inbox): rebuild the new-mail badge tree (CTAManager.CreateNewMailTree) and initialise newMailCTARef.
    ActivateSpinToolTip();
}

void WorldScreenController::ActivateSpinToolTip() {
    if (freeSpinTooltipCTA) freeSpinTooltipCTA->SetActive(false);
    if (freeSpinCue.Running()) return;
    freeSpinCue.Activate(*this, freeSpinTooltipCTA, spinWheelTooltip, freeSpinTooltipRecurDelay,
                         SpinWheel::FreeSpinCue::UnlockLevelNumber() - 1, [] {
                             auto flow = UI::VxScreenFlow::_sMyscreenFlow;
                             return flow && flow->currentScreen() == flow->worldScreen;
                         });
}

void WorldScreenController::DeActivateSpinwheel() {
    freeSpinCue.Deactivate();
}
