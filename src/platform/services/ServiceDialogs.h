#pragma once
#include <functional>
#include <string>

namespace platform {

/// The small dialogs and overlays of the local services (store, rewarded video, sign-in). The interface layer
/// draws them; each answers exactly once, in a later frame.
class ServiceDialogs {
public:
    struct Question {
        /// The asking service ("store", "social", "games"), for the look of the dialog.
        std::string service;
        std::string title;
        std::string message;
        std::string confirm;
        std::string cancel;
    };

    virtual ~ServiceDialogs() = default;
    virtual void Ask(const Question& question, std::function<void(bool confirmed)> onAnswer) = 0;
    /// Plays the rewarded video overlay of the given length; onEnd(true) when it ran to its end, false when the
    /// player skipped it.
    virtual void PlayVideo(double seconds, std::function<void(bool watchedToEnd)> onEnd) = 0;
};

} // namespace platform
