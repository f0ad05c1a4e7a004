#pragma once
#include "engine/audio/Audio.h"
#include "engine/scene/Object.h"

#include <string>

/// A sound source of the game: one clip with a loop flag, volume and mute, plus one-shots that share its volume.
/// A `music` source plays through the engine's single music channel. What it plays is kept here as well as in
/// the engine, so the game's rules can read it on a machine without sound.
class SoundSource : public Component {
public:
    void Play();
    /// Stops the clip and every one-shot of this source.
    void Stop();
    void Pause();
    void UnPause();
    /// Plays `sound` once at the source's volume, beside whatever plays.
    void PlayOneShot(const std::string& sound);
    bool IsPlaying() const { return playing && !paused; }
    bool IsPaused() const { return paused; }
    void SetMute(bool value);
    bool Mute() const { return mute; }
    /// The one-shot started last, for reading what a source played.
    const std::string& LastOneShot() const { return lastOneShot; }

    std::string clip;
    float volume = 1;
    bool loop = false;
    bool music = false;

protected:
    void OnDisable() override;

private:
    void StartClip();

    bool playing = false;
    bool paused = false;
    bool mute = false;
    SoundPlay clipPlay;
    List<SoundPlay> oneShots;
    std::string lastOneShot;

    AUTHORED(SoundSource, clip, volume, loop, music)
    FIELD_MARKS(SoundSource, Sound(clip))
};
