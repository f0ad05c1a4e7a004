#pragma once
#include "base/Event.h"
#include "engine/scene/Object.h"

#include <string>

class Label;
class Slider;

enum class LoadingState : std::int32_t { NONE = 0, ASSET_BUNDLE = 1, STATIC = 2, PROGRESSBAR = 3 };
ENUM_NAMES(LoadingState, NONE, ASSET_BUNDLE, STATIC, PROGRESSBAR)

/// An analytics event that marks one loading step.
struct EventNameTranslate {
    std::string eventName;
    std::string relatedName;
    RECORD(EventNameTranslate, eventName, relatedName)
};

/// The progress bar and percentage of the loading overlay, in the mode set for its next showing. In the
/// progress-bar mode it advances on the analytics events of the loading steps.
class DisplayLoadingTask : public Component {
public:
    static LoadingState state;

    static void SetAssetBundleLoading() { state = LoadingState::ASSET_BUNDLE; }
    static void SetStaticLoading() { state = LoadingState::STATIC; }
    static void SetProgressBarLoading() { state = LoadingState::PROGRESSBAR; }

    /// Moves the bar to the step an event marks; events that mark no step change nothing.
    void DisplayCurrentLoadingText(const std::string& eventName, const std::string& parameters);

    std::string defaultTextKey;
    Ref<Label> loadingTaskText;
    Ref<Slider> progressSliderBar;
    List<EventNameTranslate> eventNameList;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine DelayedEnable(float delay);
    void ShowProgress(float progress, const std::string& text);
    void ShowBar();

    ListenerId eventListener = 0;
    bool listening = false;

    AUTHORED(DisplayLoadingTask, defaultTextKey, loadingTaskText, progressSliderBar, eventNameList)
    FIELD_MARKS(DisplayLoadingTask, Required(loadingTaskText), Required(progressSliderBar), TextKey(defaultTextKey))
};
