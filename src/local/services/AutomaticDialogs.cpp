/*
 * Queues a preset answer for each question or video, so callbacks run from Poll and not inside the
 * call that asked.
 */
#include "local/services/AutomaticDialogs.h"

namespace local {

void AutomaticDialogs::Ask(const Question& question, std::function<void(bool confirmed)> onAnswer) {
    asked.push_back(question);
    // The answer is copied now; changing confirm later leaves queued questions as they were.
    pending.Next([onAnswer = std::move(onAnswer), answer = confirm] { onAnswer(answer); });
}

void AutomaticDialogs::PlayVideo(double, std::function<void(bool watchedToEnd)> onEnd) {
    ++videosPlayed;
    pending.Next([onEnd = std::move(onEnd), watched = watchVideosToEnd] { onEnd(watched); });
}

} // namespace local
