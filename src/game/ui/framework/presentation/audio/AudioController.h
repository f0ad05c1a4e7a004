#pragma once
#include "engine/scene/Object.h"

#include <string>

class PlayBgMusic;
class SoundSource;

/// The global sound owner: plays clicks and short effects as one-shots on its own source, which it adds to its
/// object, and reaches the world map's music. The first instance stays across scene loads; a later one destroys
/// its object. Every play is silent while its channel is off, and nothing is kept to play later.
class AudioController : public Component {
public:
    static Ref<AudioController> instance;

    /// Sets the own source's volume to the call's and plays the clip once, when sound is on.
    void PlaySoundClip(const std::string& clip, float customVolume);
    void PlaySFX(const std::string& clip, float volume);
    void PlaySFXDelayed(const std::string& clip, float delay, float volume);
    void PlayClickSound();
    void ClickSoundOnPlayButton();
    void PlayPauseSFX();
    void PlayDefaultUpgradeSFX();
    void StartTypwriterAudio(const std::string& clip);
    /// Stops every sound of the own source, clicks included.
    void StopTypeWriterAudio();
    void PlayMusic(const std::string& music, bool isLoop);
    /// Follows the music setting for the registered world map music: 0 restarts it, 1 stops it.
    void ToggleWorldBGMusic();

    Ref<SoundSource> audioSource;
    Ref<PlayBgMusic> worldMusicInstance;
    Ref<SoundSource> worldMapAudioSource;
    Ref<SoundSource> newWorldMapAudioSource;

    std::string _click;
    std::string _playButtonClick;
    std::string pauseClick;
    std::string UpgradeSFX;
    std::string coinVfxTrailAudio;
    std::string gemVfxTrailAudio;
    std::string banknotesVfxTrailAudio;
    std::string boosterVfxTrailAudio;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    Routine PlayLater(std::string clip, float delay, float volume);

    bool applied = false;
    bool soundApplied = true;
    bool musicApplied = true;

    AUTHORED(AudioController, worldMapAudioSource, _click, _playButtonClick, pauseClick, UpgradeSFX, coinVfxTrailAudio,
             gemVfxTrailAudio, banknotesVfxTrailAudio, boosterVfxTrailAudio)
    OPERATIONS(AudioController, PlayClickSound, ClickSoundOnPlayButton, PlayPauseSFX, PlayDefaultUpgradeSFX,
               StopTypeWriterAudio, ToggleWorldBGMusic)
    FIELD_MARKS(AudioController, Sound(_click), Sound(_playButtonClick), Sound(pauseClick), Sound(UpgradeSFX),
                Sound(coinVfxTrailAudio), Sound(gemVfxTrailAudio), Sound(banknotesVfxTrailAudio),
                Sound(boosterVfxTrailAudio))
};
