/*
 * Sets the loading overlay's bar and text according to a static mode, which has to be chosen
 * before the component is enabled because OnEnable is where it is read. The static mode shows a
 * full bar, the asset-bundle mode just reveals the bar, and the progress-bar mode subscribes to
 * analytics events. Each event is looked up by name in eventNameList, and its position there
 * becomes the progress.
 */
#include "game/ui/framework/loading/DisplayLoadingTask.h"

#include "base/Text.h"
#include "engine/animation/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/remote/localization/LocalizationManager.h"

REGISTER(DisplayLoadingTask)

LoadingState DisplayLoadingTask::state = LoadingState::NONE;

namespace {
// Short enough that the bar jumps to its new value instead of visibly gliding.
constexpr float barSeconds = 0.001f;
}

void DisplayLoadingTask::OnEnable() {
    switch (state) {
    case LoadingState::STATIC: StartRoutine(DelayedEnable(0)); break;
    case LoadingState::PROGRESSBAR:
        // The listener is held outside this component, so it captures a Ref and checks it before
        // the call.
        eventListener = AnalyticsManager::SetEventAction(
            [self = Ref<DisplayLoadingTask>(this)](const std::string& eventName, const std::string& parameters) {
                if (self) self->DisplayCurrentLoadingText(eventName, parameters);
            });
        listening = true;
        ShowBar();
        loadingTaskText->SetText(LocalizationManager::GetTranslation("LoadingBarEvent_Default", "Common_UI"));
        break;
    case LoadingState::ASSET_BUNDLE: ShowBar(); break;
    case LoadingState::NONE: break;
    }
}

void DisplayLoadingTask::OnDisable() {
    // The flag decides, not the mode: the mode is static and may have been changed for the next
    // showing since this one subscribed.
    if (!listening) return;
    AnalyticsManager::RemoveEventAction(eventListener);
    listening = false;
}

Routine DisplayLoadingTask::DelayedEnable(float delay) {
    co_await WaitSeconds(delay);
    ShowProgress(1, "100 %");
    ShowBar();
}

void DisplayLoadingTask::ShowBar() {
    progressSliderBar->object().SetActive(true);
}

void DisplayLoadingTask::ShowProgress(float progress, const std::string& text) {
    loadingTaskText->SetText(text);
    Ref<Slider> bar = progressSliderBar;
    Tween::To<float>(*bar, [bar] { return bar->value; }, [bar](float v) { bar->SetValue(v); }, progress, barSeconds);
}

void DisplayLoadingTask::DisplayCurrentLoadingText(const std::string& eventName, const std::string&) {
    for (size_t i = 0; i < eventNameList.size(); ++i) {
        if (eventNameList[i].eventName != eventName) continue;
        // Counting from one lets the last entry fill the bar. With eight entries, the third gives
        // 3 / 8 = 0.375, shown as "37 %" because the cast drops the fraction.
        float progress = static_cast<float>(i + 1) / static_cast<float>(eventNameList.size());
        ShowProgress(progress, Format("{0} %", static_cast<int>(progress * 100)));
        return;
    }
}
