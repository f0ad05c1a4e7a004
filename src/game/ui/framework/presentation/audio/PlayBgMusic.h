#pragma once
#include "engine/scene/Object.h"

#include <string>

class SoundSource;

/// The world map's music, on the sound source of its own object. When it starts it plays and registers itself
/// and its source with the audio controller, which other screens use to stop it.
class PlayBgMusic : public Component {
public:
    static Ref<PlayBgMusic> worldMusicIntance;

    /// Plays the music, looping, when music is on.
    void PlayMusic();
    /// Holds the world map music while an ad plays and resumes it afterwards.
    void AdInteractedWorld(bool isAdOn);

    Ref<SoundSource> audioSource;
    std::string music;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    AUTHORED(PlayBgMusic, music)
    FIELD_MARKS(PlayBgMusic, Sound(music))
};
