/*
 * Plays one looping track and makes it reachable through a static reference and through the audio
 * controller. Pausing for an ad goes through the controller's registered source, not through this
 * object's own field.
 */
#include "game/ui/framework/presentation/audio/PlayBgMusic.h"

#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/presentation/audio/AudioSettings.h"
#include "game/ui/framework/presentation/audio/SoundSource.h"

REGISTER(PlayBgMusic)

Ref<PlayBgMusic> PlayBgMusic::worldMusicIntance;

void PlayBgMusic::Start() {
    worldMusicIntance = Ref<PlayBgMusic>(this);
    // PlayMusic does nothing without a source, so the lookup comes first.
    audioSource = GetComponent<SoundSource>();
    PlayMusic();
    if (auto controller = AudioController::instance) {
        controller->newWorldMapAudioSource = audioSource;
        controller->worldMusicInstance = Ref<PlayBgMusic>(this);
    }
}

void PlayBgMusic::OnDestroy() {
    // A newer instance may have taken the reference already, and it must keep it.
    if (worldMusicIntance.TryGet() == this) worldMusicIntance.Reset();
}

void PlayBgMusic::PlayMusic() {
    if (!AudioSettings::MusicOn() || !audioSource) return;
    audioSource->clip = music;
    audioSource->loop = true;
    audioSource->Play();
}

void PlayBgMusic::AdInteractedWorld(bool isAdOn) {
    auto controller = AudioController::instance;
    if (!controller || !controller->newWorldMapAudioSource) return;
    if (isAdOn)
        controller->newWorldMapAudioSource->Pause();
    else
        controller->newWorldMapAudioSource->UnPause();
}
