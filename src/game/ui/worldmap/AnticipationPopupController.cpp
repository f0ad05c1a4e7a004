/*
 * Fills the teaser popup of a feature and drives the small teaser on a feature's button, both from
 * the progress that FeatureAnticipation reports. ShowTeaserPopup passes the feature as a std::any
 * parameter, OnEnable unpacks it, and SetUpFeature finds its row in a table of texts and fills the
 * widgets. A feature without a row cancels the popup. ShowProgress works without the popup and
 * sets a button's slider, effect and icon.
 */
#include "game/ui/worldmap/AnticipationPopupController.h"
#include "base/time/TimerUtility.h"
#include "game/events/EventManager.h"

#include "base/Text.h"
#include "engine/animation/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"

#include <any>
#include <cstdlib>

REGISTER(AnticipationPopupController)

namespace {

constexpr const char* sameDefault = "Complete levels to unlock these features";

// A row is what lets a feature open the popup. A null `titleKey` leaves the title label as it is.
struct TeaserTexts {
    GameRemoteData::FeatureName feature;
    const char* titleKey;
    const char* titleDefault;
    const char* descriptionKey;
};

constexpr TeaserTexts teaserTexts[] = {
    {GameRemoteData::FeatureName::Achievement, "Achievements_header", "Achievements",
     "anticipation_achievement_description"},
    {GameRemoteData::FeatureName::DailyChallenge, "Daily_Quest_Title", "Daily Quests",
     "anticipation_dailyquest_description"},
    {GameRemoteData::FeatureName::ChefStreak, "ChefStreakPopup_CakeTower", "Cake Tower",
     "anticipation_caketower_description"},
    {GameRemoteData::FeatureName::DideziviEvent, nullptr, nullptr, "anticipation_carnivalevent_description"},
};

} // namespace

void AnticipationPopupController::OnEnable() {
    FeatureName feature = FeatureName::None;
    if (popupParamsData && !popupParamsData->empty()) {
        // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
        // parameter leaves the feature at None, which has no row, and the popup is cancelled.
        if (const auto* value = std::any_cast<FeatureName>(&popupParamsData->at(0))) feature = *value;
    }
    if (!SetUpFeature(feature, FeatureAnticipation::ProgressOf(feature))) CancelPopUp();
}

bool AnticipationPopupController::SetUpFeature(FeatureName feature, const FeatureAnticipationProgress& progress) {
    const TeaserTexts* texts = nullptr;
    for (const auto& entry : teaserTexts)
        if (entry.feature == feature) texts = &entry;
    // Leaves before any widget or `currentFeaturePopup` is changed.
    if (!texts) return false;
    currentFeaturePopup = feature;
    if (slider) slider->SetValue(progress.progress);
    if (texts->titleKey) I2Translation(titleText, texts->titleKey, texts->titleDefault);
    I2Translation(infoText, texts->descriptionKey, sameDefault);

    // The sign is dropped, so -3 reads as 3. Only exactly 1 takes the singular text; 0 uses the
    // plural.
    int left = std::abs(progress.levelsLeft);
    std::string goal = LocalizationManager::GetTranslation(
        left == 1 ? "Anticipation_unlock_level_singular" : "Anticipation_unlock_level", "Common_UI");
    // Replaces every placeholder, 7 being the length of "{value}". The search restarts from the
    // beginning and still ends, since the digits put in never form a new placeholder. With 12
    // levels left, "{value} levels" becomes "12 levels".
    for (auto at = goal.find("{value}"); at != std::string::npos; at = goal.find("{value}"))
        goal.replace(at, 7, ToText(left));
    if (targetGoalText) targetGoalText->SetText(goal);

    bool carnival = feature == FeatureName::DideziviEvent;
    // The carnival keeps the icon and background it already has. Among the others the last choice
    // is a catch-all: a feature newly added to the table gets the chef streak icon unless it is
    // given a case here.
    if (!carnival) {
        if (icon)
            icon->SetSprite(feature == FeatureName::Achievement      ? achievementIcon
                            : feature == FeatureName::DailyChallenge ? dailyChallengeIcon
                                                                     : chefstreakIcon);
        if (background)
            background->SetSprite(feature == FeatureName::ChefStreak ? chefstreakBackground : featuresBackground);
    }
    if (timerBar) timerBar->SetActive(carnival);
    if (carnival && timerText)
        if (const auto* schedule = EventManager::FindSchedule("FoodTruck");
            schedule && (schedule->isUpcoming() || !schedule->isUnlocked()))
            timerText->SetText("Event Ends in " +
                               TimerUtility::GetDoubleStringFormattedTime(schedule->upcomingTimeLeft()));
    return true;
}

void AnticipationPopupController::PlayClickSound() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
}

void AnticipationPopupController::I2Translation(const Ref<Label>& label, const std::string& key,
                                                const std::string& defaultText) {
    if (!label) return;
    std::string text = LocalizationManager::GetTranslation(key, "Common_UI");
    label->SetText(text.empty() ? defaultText : text);
}

namespace {
constexpr float teaserSliderSeconds = 1;

void ShowObject(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}
} // namespace

bool FeatureAnticipation::ShowProgress(GameRemoteData::FeatureName feature, const Ref<Slider>& slider,
                                       const Ref<Object>& icon, const Ref<Object>& effect) {
    if (!IsTeased(feature)) {
        if (slider) slider->object().SetActive(false);
        return false;
    }
    auto way = ProgressOf(feature);
    float end = way.progress;
    float start = end;
    // The flag is read but not reset here, so several buttons can animate from the same finished
    // level.
    if (shouldUpdateAnticipation) {
        ShowObject(effect, true);
        // One step back on a scale from 0 to target - 1: 3 completed of 5 starts at 2 / 4 = 0.5. A
        // target of 1 would divide by zero, so there the bar starts at its end value.
        if (way.target > 1) start = static_cast<float>(way.completed - 1) / static_cast<float>(way.target - 1);
    }
    if (slider) {
        slider->SetValue(start);
        // The tween outlives this call, so its callbacks hold copies of the references rather than
        // the caller's parameters.
        Ref<Slider> bar = slider;
        Ref<Object> vfx = effect;
        Tween::To<float>(
            *slider, [bar] { return bar->value; }, [bar](float v) { bar->SetValue(v); }, end, teaserSliderSeconds)
            .OnComplete([vfx] { ShowObject(vfx, false); });
        // Decided by the end value, not the animated one, so a completed way hides the bar at once
        // instead of after the tween.
        slider->object().SetActive(end < 1);
    }
    ShowObject(icon, true);
    return true;
}

void FeatureAnticipation::ShowTeaserPopup(GameRemoteData::FeatureName feature) {
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (!popups) return;
    auto params = MakeShared<List<std::any>>();
    // The stored type must stay exactly FeatureName, because OnEnable's any_cast would not accept
    // a plain number.
    params->Add(feature);
    popups->ShowPopup(popups->featureAnticipationPopup, nullptr, params);
}
