/*
 * Tracks what a source plays in its own flags and turns changes into engine calls. A paused or
 * muted clip is stopped in the engine and comes back through StartClip as a new play.
 */
#include "game/ui/framework/presentation/audio/SoundSource.h"

REGISTER(SoundSource)

void SoundSource::Play() {
    Stop();
    if (clip.empty()) return;
    // Set even when mute holds the sound back, so that unmuting starts the clip.
    playing = true;
    paused = false;
    StartClip();
}

void SoundSource::StartClip() {
    if (mute) return;
    if (music)
        Audio::PlayMusic(clip, loop);
    else
        clipPlay = Audio::PlaySound(clip, volume, loop);
}

void SoundSource::Stop() {
    // The music channel is shared, so it is stopped only while it plays this source's clip.
    if (music && !clip.empty() && Audio::CurrentMusic() == clip) Audio::StopMusic();
    Audio::StopSound(clipPlay);
    for (const auto& shot : oneShots)
        Audio::StopSound(shot);
    oneShots.clear();
    playing = false;
    paused = false;
}

void SoundSource::Pause() {
    if (!playing || paused) return;
    paused = true;
    if (music && Audio::CurrentMusic() == clip) Audio::StopMusic();
    Audio::StopSound(clipPlay);
}

void SoundSource::UnPause() {
    if (!paused) return;
    paused = false;
    if (playing) StartClip();
}

void SoundSource::PlayOneShot(const std::string& sound) {
    if (sound.empty()) return;
    lastOneShot = sound;
    if (mute) return;
    // Finished one-shots are dropped here, so the list does not grow with each click.
    std::erase_if(oneShots, [](const SoundPlay& p) { return !Audio::IsPlaying(p); });
    oneShots.Add(Audio::PlaySound(sound, volume));
}

void SoundSource::SetMute(bool value) {
    if (mute == value) return;
    mute = value;
    if (mute) {
        if (music && Audio::CurrentMusic() == clip) Audio::StopMusic();
        Audio::StopSound(clipPlay);
    } else if (IsPlaying()) {
        StartClip();
    }
}

void SoundSource::OnDisable() {
    if (loop || music) Stop();
}
