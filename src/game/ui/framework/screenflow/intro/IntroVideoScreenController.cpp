/*
 * Runs the film as a chain of callbacks: enabling asks the player to prepare, and the prepared
 * callback starts playback, the story clock and the Skip delay. The film's end and Skip both lead
 * to the login screen. Each removes the end listener before it reports, so a skipped film does not
 * also count as completed.
 */
#include "game/ui/framework/screenflow/intro/IntroVideoScreenController.h"

#include "base/Text.h"
#include "base/time/WallClock.h"
#include "engine/video/VideoPlayer.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimeTracker.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "platform/prefs/Preferences.h"

#include <cmath>

namespace UI {

REGISTER(IntroVideoScreenController)

void IntroVideoScreenController::OnEnable() {
    skipButton->SetActive(false);
    // Subscribed before Prepare, so a completion raised straight away still finds its listener.
    preparedListener = videoPlayer->prepareCompleted.Add(*this, [this] { PrepareComplete(); });
    videoPlayer->Prepare();
    auto& prefs = GameServices::Preferences();
    // The stored flag limits this report to the first launch; on later launches `loadTimeTaken`
    // stays 0, and the story start event carries that 0.
    if (prefs.GetInt(loadTimeKey, 0) == 0) {
        prefs.SetInt(loadTimeKey, 1);
        if (auto tracker = FindObjectOfType<TimeTracker>())
            loadTimeTaken = tracker->GetTimerAndUnregister(TIMERIDS::LOADINGTIMETAKEN);
        QelDebug::Log("Load Time Taken : " + ToText(loadTimeTaken));
        AnalyticsMediator::FireEvent("First_time_game_loaded", static_cast<int>(std::floor(loadTimeTaken)));
    }
}

void IntroVideoScreenController::OnDisable() {
    // The player may already be gone when the scene is torn down; then there is nothing left to
    // unsubscribe from or stop.
    if (!videoPlayer) return;
    videoPlayer->prepareCompleted.Remove(preparedListener);
    videoPlayer->loopPointReached.Remove(endListener);
    videoPlayer->Stop();
}

void IntroVideoScreenController::PrepareComplete() {
    videoPlayer->prepareCompleted.Remove(preparedListener);
    endListener = videoPlayer->loopPointReached.Add(*this, [this] { EndReached(); });
    videoPlayer->Play();
    storyStartTime = GameServices::Clock().UtcNow();
    AnalyticsMediator::FireStoryStartEvent(loadTimeTaken);
    StartRoutine(ShowSkipLater());
}

Routine IntroVideoScreenController::ShowSkipLater() {
    co_await WaitSeconds(skipAppearTime);
    skipButton->SetActive(true);
}

int IntroVideoScreenController::SecondsSinceStart() const {
    // The cast drops the fraction: 12.9 seconds are reported as 12.
    return static_cast<int>((GameServices::Clock().UtcNow() - storyStartTime).TotalSeconds());
}

void IntroVideoScreenController::EndReached() {
    videoPlayer->loopPointReached.Remove(endListener);
    AnalyticsMediator::FireIntroStoryCompleteEvent(SecondsSinceStart());
    if (auto flow = VxScreenFlow::_sMyscreenFlow) flow->SwitchToScreen(flow->loginScreen);
}

void IntroVideoScreenController::Skip() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
    videoPlayer->loopPointReached.Remove(endListener);
    AnalyticsMediator::FireSkipStoryEvent(SecondsSinceStart());
    if (auto flow = VxScreenFlow::_sMyscreenFlow) flow->SwitchToScreen(flow->loginScreen);
}

} // namespace UI
