#pragma once
#include "base/Event.h"
#include "base/Handle.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class RawImage;
namespace render {
class Texture;
}
namespace video {
class FilmFile;
}

/// Plays a film of the content folder into a raw image. `Prepare` reads it and answers with `prepareCompleted`
/// in a later frame, also when it was prepared already; `Play` prepares first when needed. The picture follows game
/// time (or real time); at the end `loopPointReached` fires and the film stops on its last frame or starts again when
/// looping. Without a display the film still runs and fires its events, it only draws nothing.
class VideoPlayer : public Component {
public:
    /// A film below the content folder, such as "video/intro.film".
    std::string clip;
    bool playOnAwake = false;
    bool isLooping = false;
    bool unscaledTime = false;
    float playbackSpeed = 1;
    Ref<RawImage> targetImage;

    Event<> prepareCompleted;
    Event<> started;
    Event<> loopPointReached;
    /// A film that can't be read: the sentence says why. The player stays unprepared.
    Event<const std::string&> errorReceived;

    VideoPlayer();
    ~VideoPlayer() override;

    void Prepare();
    void Play();
    void Pause();
    /// Back to the start, unprepared is kept; the picture stays as it was.
    void Stop();
    bool IsPrepared() const { return prepared; }
    bool IsPlaying() const { return playing; }
    double time = 0;
    /// The frame shown, -1 before the first.
    long long Frame() const { return shownFrame; }
    long long FrameCount() const;
    /// Seconds, 0 until prepared.
    double Length() const;
    int Width() const;
    int Height() const;

    AUTHORED(VideoPlayer, clip, playOnAwake, isLooping, unscaledTime, playbackSpeed, targetImage)
    OPERATIONS(VideoPlayer, Prepare, Play, Pause, Stop)

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Load();
    void Answer();
    void Show(int frame);

    std::unique_ptr<video::FilmFile> film;
    std::shared_ptr<render::Texture> texture;
    std::vector<std::uint8_t> pixels;
    bool preparing = false;
    bool prepared = false;
    bool playing = false;
    bool playWhenPrepared = false;
    bool startedSent = false;
    long long shownFrame = -1;
};
