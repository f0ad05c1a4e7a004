/*
 * Drives one music source and the sources of the kitchen stations according to the player's
 * settings. The toggle methods read the setting back instead of taking it as an argument, so the
 * new value must be stored before they are called.
 */
#include "game/ui/framework/presentation/audio/AudioHandler.h"

#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/StationsHandler.h"
#include "game/ui/framework/presentation/audio/AudioSettings.h"
#include "game/ui/framework/presentation/audio/SoundSource.h"

REGISTER(AudioHandler)

void AudioHandler::PlayMusic(const std::string& music, bool isLoop) {
    if (!AudioSettings::MusicOn()) return;
    // This must run before the clip changes, because a music source stops the engine's music only
    // when that matches its current clip. It also clears the playing state, so the test below lets
    // the new clip start.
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
        auto game = GameManager::instance;
        audioSource->clip = game && game->isGameStart ? kitchenMusic : restrauntMusic;
        audioSource->loop = true;
        audioSource->Play();
    }
}

void AudioHandler::SoundToggled() {
    auto game = GameManager::instance;
    if (!game || !game->stationsHandler) return;
    int value = AudioSettings::SoundValue();
    for (const auto& station : game->stationsHandler->stationControls) {
        if (!station || !station->audioSource) continue;
        if (value == 1)
            station->audioSource->Stop();
        else if (value == 0)
            station->audioSource->Play();
    }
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

// Switching music off during an ad stops the source and clears its pause, so the end of the ad
// then resumes nothing.
void AudioHandler::AdInteracted(bool isAdOn) {
    if (isAdOn)
        audioSource->Pause();
    else
        audioSource->UnPause();
}
