#pragma once
#include "engine/audio/Audio.h"
#include "engine/scene/Object.h"

/// Plays one sound (or, with `music`, the music) from its object. A looping sound stops when
/// the object is disabled; a one-shot plays out.
class AudioSource : public Component {
public:
    void Play();
    void Stop();
    bool IsPlaying() const;

    std::string clip;
    float volume = 1;
    bool loop = false;
    bool playOnEnable = false;
    bool music = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SoundPlay playing;

    AUTHORED(AudioSource, clip, volume, loop, playOnEnable, music)
    OPERATIONS(AudioSource, Play, Stop)
    FIELD_MARKS(AudioSource, Sound(clip))
};
