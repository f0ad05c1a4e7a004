#pragma once
#include "base/Event.h"
#include "base/time/DateTime.h"
#include "engine/scene/Object.h"

class VideoPlayer;

namespace UI {

/// The intro video screen: prepares the film when shown, plays it once prepared and shows Skip after a while.
/// The film's end or Skip reports the story and goes on to the login screen. On the first launch it also reports
/// how long the game took to load.
class IntroVideoScreenController : public Component {
public:
    static constexpr const char* loadTimeKey = "LOADINGTIMETAKEN";

    void Skip();

    Ref<VideoPlayer> videoPlayer;
    float skipAppearTime = 2;
    Ref<Object> skipButton;
    DateTime storyStartTime;
    float loadTimeTaken = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PrepareComplete();
    void EndReached();
    int SecondsSinceStart() const;
    Routine ShowSkipLater();

    ListenerId preparedListener = 0;
    ListenerId endListener = 0;

    AUTHORED(IntroVideoScreenController, videoPlayer, skipAppearTime, skipButton)
    OPERATIONS(IntroVideoScreenController, Skip)
    FIELD_MARKS(IntroVideoScreenController, Required(videoPlayer), Required(skipButton))
};

} // namespace UI
