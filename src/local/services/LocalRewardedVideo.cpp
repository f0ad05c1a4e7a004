/*
 * Plays one video at a time in the dialogs' overlay and tells the game about it through events.
 * Show requests and the first availability report are queued in answers, which Poll drives, so the
 * game has to keep polling to hear anything. The playing flag holds from an accepted request until
 * Close, where the watched, the skipped and the cancelled path all end.
 */
#include "local/services/LocalRewardedVideo.h"

namespace local {

using Kind = platform::ServiceMode::Kind;

LocalRewardedVideo::LocalRewardedVideo(platform::ServiceDialogs& dialogs, const platform::ServiceControl& control)
    : dialogs(dialogs), control(control) {}

void LocalRewardedVideo::Raise(const std::function<void()>& event) {
    if (event) event();
}

void LocalRewardedVideo::Initialize(std::string_view, platform::RewardedVideoEvents given) {
    events = std::move(given);
    initialized = true;
    answers.Next([this] {
        if (events.availabilityChanged) events.availabilityChanged(IsRewardedVideoAvailable());
    });
}

bool LocalRewardedVideo::IsRewardedVideoAvailable() const {
    return initialized && !playing && control.Get("video").kind != Kind::Fail;
}

void LocalRewardedVideo::Close() {
    // Cleared before closed is raised, so that a handler can ask for the next video at once; the
    // availability reported after it is then false again.
    playing = false;
    Raise(events.closed);
    if (events.availabilityChanged) events.availabilityChanged(IsRewardedVideoAvailable());
}

void LocalRewardedVideo::ShowRewardedVideo(std::string_view) {
    platform::ServiceMode mode = control.Get("video");
    if (!IsRewardedVideoAvailable()) {
        answers.Next([this] {
            if (events.showFailed) events.showFailed(509, "No video available to show");
        });
        return;
    }
    // Set before the queued answer runs: a second request in the meantime gets showFailed.
    playing = true;
    if (mode.kind == Kind::Cancel) {
        answers.Next([this] {
            Raise(events.opened);
            Close();
        });
        return;
    }
    answers.Next([this, delay = Deferred::DelayOf(mode)] {
        Raise(events.opened);
        dialogs.PlayVideo(VideoSeconds, [this, delay, alive = std::weak_ptr<int>(lifetime)](bool watchedToEnd) {
            // The dialogs are only borrowed and may answer after this object has gone; lifetime
            // expires with it, and this is then not touched.
            if (alive.expired()) return;
            answers.After(delay, [this, watchedToEnd] {
                if (watchedToEnd) {
                    Raise(events.ended);
                    if (events.rewarded) events.rewarded("Reward", 1);
                }
                Close();
            });
        });
    });
}

} // namespace local
