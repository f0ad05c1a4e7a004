/*
 * Start begins loading the intro menu scene but holds back its activation while the timeline
 * plays. Skip does not release the scene itself: it stops the timeline, and OnTimelineStopped,
 * which also handles the natural end, lets the scene in.
 */
#include "game/ui/framework/screenflow/intro/TarvoTimeline.h"

#include "base/time/WallClock.h"
#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/analytics/timing/DelayedIntroAnalytics.h"
#include "game/core/foundation/GameServices.h"
#include "game/ui/framework/loading/LoadingManager.h"
#include "platform/prefs/Preferences.h"

#include <cmath>

namespace UI {

REGISTER(TarvoTimeline)

namespace {
constexpr const char* introScene = "IntroMenuScene";

void ShowLoading() {
    if (auto loading = LoadingManager::instance) loading->ShowLoading();
}
} // namespace

void TarvoTimeline::Start() {
    int since = static_cast<int>(std::floor(Time::RealtimeSinceStartup()));
    if (analytics) {
        analytics->GameLoadedEvent(since);
        analytics->StoryStartedEvent(since);
    }
    storyStartTime = GameServices::Clock().UtcNow();
    _nextSceneOperation = SceneManager::LoadSceneAsync(introScene, LoadSceneMode::Single);
    // The scene is loaded in Single mode, so without this hold it would replace the running story
    // as soon as it was ready.
    _nextSceneOperation->allowSceneActivation = false;
    stoppedListener = timelinePlayer->stopped.Add(*this, [this] { OnTimelineStopped(); });
    timelinePlayer->Play();
    skipButton->SetActive(false);
    StartRoutine(ShowSkipLater());
}

Routine TarvoTimeline::ShowSkipLater() {
    co_await WaitSeconds(skipAppearTime);
    skipButton->SetActive(true);
}

void TarvoTimeline::OnTimelineStopped() {
    ShowLoading();
    // LoginScreenController reads this flag: once it is 1, its Story button opens the video screen
    // instead of the timeline.
    GameServices::Preferences().SetInt(introPlayedKey, 1);
    if (analytics) analytics->StoryCompleteEvent(GameServices::Clock().UtcNow() - storyStartTime);
    timelinePlayer->stopped.Remove(stoppedListener);
    // Released only after the loading screen has been asked for, so that it can cover the change
    // of scene.
    if (_nextSceneOperation) _nextSceneOperation->allowSceneActivation = true;
    object().SetActive(false);
}

void TarvoTimeline::Skip() {
    GameServices::Preferences().SetInt(introPlayedKey, 1);
    ShowLoading();
    if (analytics) analytics->StorySkipEvent(GameServices::Clock().UtcNow() - storyStartTime);
    timelinePlayer->Stop();
    object().SetActive(false);
}

} // namespace UI
