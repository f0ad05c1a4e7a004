#include "game/ui/framework/presentation/audio/AudioHandler.h"

#include "game/ui/framework/presentation/audio/AudioSettings.h"
#include "game/ui/framework/presentation/audio/SoundSource.h"

REGISTER(AudioHandler)

void AudioHandler::PlayMusic(const std::string& music, bool isLoop) {
    if (!AudioSettings::MusicOn()) return;
    audioSource->Stop();
    audioSource->clip = music;
    audioSource->loop = isLoop;
    if (!audioSource->IsPlaying()) audioSource->Play();
}

void AudioHandler::StopMusic() {
    audioSource->Stop();
}

void AudioHandler::MusicToggled() {
    int value = AudioSettings::MusicValue();
    if (value == 1) {
        audioSource->Stop();
    } else if (value == 0) {
        // TODO(kitchen-level): play kitchenMusic instead while a level runs (GameManager.isGameStart).
        audioSource->clip = restrauntMusic;
        audioSource->loop = true;
        audioSource->Play();
    }
}

void AudioHandler::SoundToggled() {
    // TODO(kitchen-stations): stop (IsSound 1) or play (IsSound 0) the source of every station of
    // GameManager.stationsHandler.stationControls that has one.
}

void AudioHandler::PlaySFX(const Ref<SoundSource>& source, const std::string& sfx, bool isLoop) {
    if (!AudioSettings::SoundOn()) {
        source->Stop();
        return;
    }
    source->clip = sfx;
    source->loop = isLoop;
    source->Play();
}

void AudioHandler::MuteAudio(const Ref<SoundSource>& source) {
    source->SetMute(true);
}

void AudioHandler::UnMuteAudio(const Ref<SoundSource>& source) {
    source->SetMute(false);
}

void AudioHandler::AdInteracted(bool isAdOn) {
    if (isAdOn)
        audioSource->Pause();
    else
        audioSource->UnPause();
}
