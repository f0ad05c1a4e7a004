#pragma once
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "platform/services/ServiceDialogs.h"

#include <functional>

namespace local {

/// The dialogs of the local store, video and sign-ins, drawn over everything in the running game as a phone
/// draws its own: a question with its two buttons, and the rewarded video with its countdown, Skip and Close.
/// Each answer is given once, when the player taps; the dialog then goes away. Dialogs outlive scene changes.
class DrawnDialogs : public platform::ServiceDialogs {
public:
    static constexpr const char* QuestionTemplate = "ui/services/ServiceDialog";
    static constexpr const char* VideoTemplate = "ui/services/VideoOverlay";

    void Ask(const Question& question, std::function<void(bool confirmed)> onAnswer) override;
    void PlayVideo(double seconds, std::function<void(bool watchedToEnd)> onEnd) override;
};

/// Counts the video down on real time, so that it runs while the game stands still, and then offers Close.
/// While it runs, the logo bobs and the bar fills.
class VideoCountdown : public Component {
public:
    Ref<Label> counter;
    Ref<Image> progress;
    Ref<RectTransform> logo;
    double seconds = 0;
    Ref<Object> skipButton;
    Ref<Object> closeButton;
    double secondsLeft = 0;

    bool Finished() const { return secondsLeft <= 0; }

protected:
    void Update() override;

private:
    Vec2 logoAt;
    bool started = false;

    AUTHORED(VideoCountdown)
};

} // namespace local
