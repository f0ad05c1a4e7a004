/*
 * Plays clicks, effects and music through one source, and keeps the engine's sound and music
 * volumes in step with the player's settings. The click methods end in PlaySoundClip, which tests
 * the sound setting at the moment of playing. The world map's music has its own source:
 * PlayBgMusic registers it here, and ToggleWorldBGMusic acts on what was registered.
 */
#include "game/ui/framework/presentation/audio/AudioController.h"

#include "engine/audio/Audio.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/singletons/SingleInstance.h"
#include "game/ui/framework/presentation/audio/AudioSettings.h"
#include "game/ui/framework/presentation/audio/PlayBgMusic.h"
#include "game/ui/framework/presentation/audio/SoundSource.h"

REGISTER(AudioController)

Ref<AudioController> AudioController::instance;

void AudioController::Awake() {
    // A later instance stops here and gets no source of its own.
    if (!ClaimSingleInstance(instance, *this)) return;
    audioSource = object().AddComponent<SoundSource>();
}

void AudioController::OnDestroy() {
    ReleaseSingleInstance(instance, *this);
}

void AudioController::Update() {
    if (instance.TryGet() != this) return;
    // Buttons click through the engine, and music may play there without a source of ours: the engine's two
    // channels follow the settings, so a switch silences everything at once.
    bool sound = AudioSettings::SoundOn();
    bool music = AudioSettings::MusicOn();
    // The applied flag makes the first pass write both volumes even when the settings equal the
    // initial values of soundApplied and musicApplied.
    if (applied && sound == soundApplied && music == musicApplied) return;
    Audio::SetSoundVolume(sound ? 1.0f : 0.0f);
    Audio::SetMusicVolume(music ? 1.0f : 0.0f);
    soundApplied = sound;
    musicApplied = music;
    applied = true;
}

void AudioController::PlaySoundClip(const std::string& clip, float customVolume) {
    if (!AudioSettings::SoundOn() || !audioSource) return;
    audioSource->volume = customVolume;
    audioSource->PlayOneShot(clip);
}

void AudioController::PlaySFX(const std::string& clip, float volume) {
    PlaySoundClip(clip, volume);
}

void AudioController::PlaySFXDelayed(const std::string& clip, float delay, float volume) {
    StartRoutine(PlayLater(clip, delay, volume));
}

// The clip is taken by value because the routine outlives the call that started it, and a
// reference could dangle during the wait.
Routine AudioController::PlayLater(std::string clip, float delay, float volume) {
    co_await WaitSeconds(delay);
    // The sound setting is read after the delay, so switching sound off during the wait silences
    // the clip.
    PlaySoundClip(clip, volume);
}

void AudioController::PlayClickSound() {
    PlaySoundClip(_click, 1);
}
void AudioController::ClickSoundOnPlayButton() {
    PlaySoundClip(_playButtonClick, 1);
}
void AudioController::PlayPauseSFX() {
    PlaySoundClip(pauseClick, 1);
}
void AudioController::PlayDefaultUpgradeSFX() {
    PlaySoundClip(UpgradeSFX, 1);
}
void AudioController::StartTypwriterAudio(const std::string& clip) {
    PlaySoundClip(clip, 1);
}

void AudioController::StopTypeWriterAudio() {
    if (audioSource) audioSource->Stop();
}

void AudioController::PlayMusic(const std::string& music, bool isLoop) {
    if (!AudioSettings::MusicOn() || !audioSource) return;
    audioSource->clip = music;
    audioSource->loop = isLoop;
    audioSource->Play();
}

void AudioController::ToggleWorldBGMusic() {
    if (!worldMusicInstance) return;
    int value = AudioSettings::MusicValue();
    if (value == 0) {
        worldMusicInstance->PlayMusic();
    } else if (value == 1) {
        QelDebug::Log("stop-----------music");
        if (newWorldMapAudioSource) newWorldMapAudioSource->Stop();
    }
}
