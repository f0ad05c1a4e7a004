#pragma once
#include "local/services/Deferred.h"
#include "platform/services/ServiceDialogs.h"

namespace local {

/// ServiceDialogs for runs without a window (play scripts, tests): every question gets the set answer and every
/// video runs to its end or is skipped, in the next Poll. It records what was asked.
class AutomaticDialogs : public platform::ServiceDialogs {
public:
    void Ask(const Question& question, std::function<void(bool confirmed)> onAnswer) override;
    void PlayVideo(double seconds, std::function<void(bool watchedToEnd)> onEnd) override;
    void Poll() { pending.Poll(); }

    bool confirm = true;
    bool watchVideosToEnd = true;
    std::vector<Question> asked;
    int videosPlayed = 0;

private:
    Deferred pending;
};

} // namespace local
