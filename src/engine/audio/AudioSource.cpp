/*
 * Plays its clip through the shared Audio service, keeping the id of its last sound so that it can
 * stop that one alone.
 */
#include "engine/audio/AudioSource.h"

REGISTER(AudioSource)

void AudioSource::Play() {
    if (clip.empty()) return;
    if (music) {
        Audio::PlayMusic(clip, loop);
        return;
    }
    // Starting again replaces the earlier sound, whose id would otherwise be lost.
    Audio::StopSound(playing);
    playing = Audio::PlaySound(clip, volume, loop);
}

void AudioSource::Stop() {
    // Another source may have changed the music since, and that is left playing.
    if (music && Audio::CurrentMusic() == clip) Audio::StopMusic();
    Audio::StopSound(playing);
}

bool AudioSource::IsPlaying() const {
    return music ? Audio::CurrentMusic() == clip : Audio::IsPlaying(playing);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    if (loop && !music) Audio::StopSound(playing);
}
