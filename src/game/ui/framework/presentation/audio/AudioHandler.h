#pragma once
#include "engine/scene/Object.h"

#include <string>

class SoundSource;

/// The level scene's music: the restaurant, kitchen and narration music on one music source, and the stations'
/// own sources. Lives and ends with its scene.
class AudioHandler : public Component {
public:
    /// When music is on: stops the music source, puts the clip on it and plays it from the beginning.
    void PlayMusic(const std::string& music, bool isLoop);
    void StopMusic();
    /// Follows the music setting: 1 stops the music, 0 plays the music of where the player is.
    void MusicToggled();
    /// Follows the sound setting for the kitchen stations' sources.
    void SoundToggled();
    /// Plays a clip on the given source, or stops that source while sound is off.
    void PlaySFX(const Ref<SoundSource>& source, const std::string& sfx, bool isLoop);
    void MuteAudio(const Ref<SoundSource>& source);
    void UnMuteAudio(const Ref<SoundSource>& source);
    /// Holds the music while an ad plays and resumes it afterwards.
    void AdInteracted(bool isAdOn);

    Ref<SoundSource> audioSource;
    std::string restrauntMusic;
    std::string kitchenMusic;
    std::string narrationMusic;
    std::string winMusic;

    AUTHORED(AudioHandler, audioSource, restrauntMusic, kitchenMusic, narrationMusic, winMusic)
    FIELD_MARKS(AudioHandler, Required(audioSource), Sound(restrauntMusic), Sound(kitchenMusic), Sound(narrationMusic),
                Sound(winMusic))
};
