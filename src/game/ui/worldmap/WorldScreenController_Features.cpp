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

constexpr float teaserSliderSeconds = 1;

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

/// The teaser popup of a feature, with the feature as its one parameter.
void ShowTeaser(GameRemoteData::FeatureName feature) {
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (!popups) return;
    auto params = MakeShared<List<std::any>>();
    params->Add(feature);
    popups->ShowPopup(popups->featureAnticipationPopup, nullptr, params);
}

} // namespace

bool WorldScreenController::SetAnticipationFeatureStatus(GameRemoteData::FeatureName feature, const Ref<Slider>& slider,
                                                         const Ref<Object>& icon, const Ref<Object>& effect) {
    if (!FeatureAnticipation::IsTeased(feature)) {
        if (slider) slider->object().SetActive(false);
        return false;
    }
    auto progress = FeatureAnticipation::ProgressOf(feature);
    float end = progress.progress;
    float start = end;
    if (FeatureAnticipation::shouldUpdateAnticipation) {
        Show(effect, true);
        if (progress.target > 1)
            start = static_cast<float>(progress.completed - 1) / static_cast<float>(progress.target - 1);
    }
    if (slider) {
        slider->SetValue(start);
        Ref<Slider> bar = slider;
        Ref<Object> vfx = effect;
        Tween::To<float>(
            *slider, [bar] { return bar->value; }, [bar](float v) { bar->SetValue(v); }, end, teaserSliderSeconds)
            .OnComplete([vfx] { Show(vfx, false); });
        slider->object().SetActive(end < 1);
    }
    Show(icon, true);
    return true;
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
    // TODO(achievements): remove the achievement button's badge (CTAManager.Remove of achCTARef's id).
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
