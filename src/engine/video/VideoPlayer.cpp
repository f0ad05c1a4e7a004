/*
 * Runs a film against the clock and uploads the frame that is due to a texture. Prepare only sets
 * a flag; the next Update loads the film, answers, and starts it if Play was waiting. From then on
 * Update advances time, turns it into a frame number and hands that to Show, which skips a frame
 * already shown.
 */
#include "engine/video/VideoPlayer.h"

#include "base/Errors.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/draw/Display.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/video/FilmFile.h"

#include <cmath>

REGISTER(VideoPlayer)

VideoPlayer::VideoPlayer() = default;
// Defined here, where FilmFile is a complete type, as the unique_ptr needs to delete it.
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Awake() {
    if (playOnAwake) Play();
}

void VideoPlayer::Prepare() {
    // A prepared player answers again, so that a screen shown a second time hears it too.
    preparing = true;
}

void VideoPlayer::Play() {
    // Waits for a pending Prepare even with the film loaded, so started comes after
    // prepareCompleted.
    if (!prepared || preparing) {
        playWhenPrepared = true;
        Prepare();
        return;
    }
    if (playing) return;
    if (film && time >= film->Length()) time = 0;
    playing = true;
    if (!startedSent) {
        startedSent = true;
        Show(0);
        started();
    }
}

void VideoPlayer::Pause() {
    playing = false;
    playWhenPrepared = false;
}

// A pending Prepare still answers afterwards but no longer starts the film.
void VideoPlayer::Stop() {
    playing = false;
    playWhenPrepared = false;
    startedSent = false;
    time = 0;
}

void VideoPlayer::OnDisable() {
    Stop();
}

long long VideoPlayer::FrameCount() const {
    return film ? film->Header().frameCount : 0;
}

double VideoPlayer::Length() const {
    return film ? film->Length() : 0;
}

int VideoPlayer::Width() const {
    return film ? film->Header().width : 0;
}

int VideoPlayer::Height() const {
    return film ? film->Header().height : 0;
}

void VideoPlayer::Load() {
    preparing = false;
    if (film) {
        Answer();
        return;
    }
    try {
        film = std::make_unique<video::FilmFile>(video::FilmFile::Load(SceneLoader::ContentFolder() / clip));
    } catch (const std::exception& e) {
        playWhenPrepared = false;
        LogError(std::string("VideoPlayer ") + e.what());
        errorReceived(e.what());
        return;
    }
    prepared = true;
    Answer();
}

void VideoPlayer::Answer() {
    prepareCompleted();
    // A handler may have stopped, paused or destroyed the player, so both are checked after the
    // event.
    if (playWhenPrepared && !IsDestroyed()) {
        playWhenPrepared = false;
        Play();
    }
}

void VideoPlayer::Show(int frame) {
    if (!film || frame == shownFrame) return;
    shownFrame = film->DecodeTo(frame, pixels);
    Display* display = Display::Current();
    if (!display) return;
    const auto& h = film->Header();
    if (!texture || texture->Width() != h.width || texture->Height() != h.height)
        texture = std::make_shared<render::Texture>(h.width, h.height);
    texture->Update(0, 0, h.width, h.height, pixels);
    if (targetImage) targetImage->texture = texture;
}

void VideoPlayer::Update() {
    if (preparing) {
        // Prepared in the frame after the request, as every answer of the engine comes.
        Load();
        return;
    }
    if (!playing || !film) return;
    float step = unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    time += static_cast<double>(step) * playbackSpeed;
    double length = film->Length();
    if (time >= length) {
        if (isLooping && length > 0) {
            // Keeps the overshoot: in a 10 s film at 24 frames per second, 10.25 becomes 0.25 and
            // shows frame 6.
            time = std::fmod(time, length);
        } else {
            time = length;
            playing = false;
            startedSent = false;
        }
        // Once stopped at the end, time * framesPerSecond would give frameCount, one past the last
        // frame.
        Show(isLooping ? static_cast<int>(time * film->Header().framesPerSecond) : film->Header().frameCount - 1);
        // Without looping, playing is already false here, so a handler may call Play to start
        // again from 0.
        loopPointReached();
        return;
    }
    Show(static_cast<int>(time * film->Header().framesPerSecond));
}
