#include "engine/animation/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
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
    // TODO(daily-challenges): remove the daily-challenge button's badge (CTAManager.Remove of dcCTARef's id).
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
    // TODO(spin-wheel): remove the wheel button's badge (CTAManager.Remove of wheelCTARef's id).
    Navigate(UI::VxScreenFlow::_sMyscreenFlow->wheelScreenWorld);
}

void WorldScreenController::OnPopupOpened(bool) {
    DeActivateSpinwheel();
    // TODO(spin-wheel): force-close the free-spin tooltips and, once no popup is open, rebuild the new-mail badge
    // and ActivateSpinToolTip.
}

void WorldScreenController::DeActivateSpinwheel() {
    // TODO(spin-wheel): stop the repeating free-spin tooltip timer and its routine once the tooltip exists.
}
