/*
 * Checks that effects and music obey the player's sound and music settings, through the shared
 * controller, the world map's music, the level's handler and the clip table for power-ups. The
 * settings are integers in the preferences, where 0 means on and 1 means off. The controller sets
 * the engine's channel volumes from them frame by frame, while starting, stopping and toggling a
 * source read them when called.
 */
#include "engine/audio/Audio.h"
#include "game/core/foundation/FoundationFixture.h"
#include "game/core/persistence/records/PowerUpData.h"
#include "game/ui/framework/presentation/audio/AudioClipSets.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/presentation/audio/AudioHandler.h"
#include "game/ui/framework/presentation/audio/PlayBgMusic.h"
#include "game/ui/framework/presentation/audio/SoundSource.h"

#include <gtest/gtest.h>

namespace {

struct AudioFixture : testing::Test {
    foundation_test::Services services;
    Ref<AudioController> controller;

    AudioFixture() {
        auto object = Object::Create("Audio");
        controller = object->AddComponent<AudioController>();
        controller->_click = "click";
    }
    void Set(const char* key, int value) { services.preferences.SetInt(key, value); }
    SoundSource& Own() { return *controller->audioSource; }
};

TEST_F(AudioFixture, OneShotsFollowTheSoundSettingAndTakeTheirCallsVolume) {
    // No setting has been stored yet, and the click is heard: a missing key counts as on.
    controller->PlayClickSound();
    EXPECT_EQ(Own().LastOneShot(), "click");
    EXPECT_EQ(Own().volume, 1);

    Set("IsSound", 1);
    controller->PlaySFX("coin", 0.4f);
    // The coin was dropped while sound was off, so the click is still the last clip played.
    EXPECT_EQ(Own().LastOneShot(), "click");

    Set("IsSound", 0);
    controller->PlaySFXDelayed("coin", 0.5f, 0.3f);
    // Twenty frames of 0.02 s make 0.4 s, short of the 0.5 s delay; ten more reach 0.6 s, and the
    // coin has played.
    services.RunFrames(20, 0.02f);
    EXPECT_EQ(Own().LastOneShot(), "click");
    services.RunFrames(10, 0.02f);
    EXPECT_EQ(Own().LastOneShot(), "coin");
    EXPECT_FLOAT_EQ(Own().volume, 0.3f);
}

TEST_F(AudioFixture, TheEnginesChannelsFollowTheSettingsAtOnceSoButtonClicksFallSilentToo) {
    // The channel volumes are brought up to date during a frame, so each change of a setting needs
    // one frame before it can be read back.
    services.RunFrames(1);
    EXPECT_EQ(Audio::SoundVolume(), 1);
    EXPECT_EQ(Audio::MusicVolume(), 1);
    Set("IsSound", 1);
    services.RunFrames(1);
    EXPECT_EQ(Audio::SoundVolume(), 0);
    EXPECT_EQ(Audio::MusicVolume(), 1);
    Set("IsMusic", 1);
    Set("IsSound", 0);
    services.RunFrames(1);
    EXPECT_EQ(Audio::SoundVolume(), 1);
    EXPECT_EQ(Audio::MusicVolume(), 0);
    Set("IsMusic", 0);
    services.RunFrames(1);
    EXPECT_EQ(Audio::MusicVolume(), 1);
}

TEST_F(AudioFixture, ASecondControllerDestroysItselfAndTheFirstStays) {
    auto second = Object::Create("Audio2")->AddComponent<AudioController>();
    // The frame lets the second controller remove itself, after which its reference tests as
    // false.
    services.RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(AudioController::instance.TryGet(), controller.TryGet());
}

TEST_F(AudioFixture, WorldMusicStartsRegistersAndFollowsOnlyExactToggleValues) {
    auto map = Object::Create("WorldMap");
    auto source = map->AddComponent<SoundSource>();
    auto music = map->AddComponent<PlayBgMusic>();
    music->music = "music";
    // In this frame the music starts, looped, and hands its source to the controller, which the
    // toggles below act on.
    services.RunFrames(1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(controller->newWorldMapAudioSource.TryGet(), source.TryGet());

    // A value of 2 is neither on nor off, so the toggle leaves the source as it finds it: playing
    // here, stopped further down.
    Set("IsMusic", 2);
    controller->ToggleWorldBGMusic();
    EXPECT_TRUE(source->IsPlaying());
    Set("IsMusic", 1);
    controller->ToggleWorldBGMusic();
    EXPECT_FALSE(source->IsPlaying());
    Set("IsMusic", 2);
    controller->ToggleWorldBGMusic();
    EXPECT_FALSE(source->IsPlaying());
    Set("IsMusic", 0);
    controller->ToggleWorldBGMusic();
    EXPECT_TRUE(source->IsPlaying());

    // An advertisement silences the map's music while it shows; the music comes back afterwards
    // with the setting at 0.
    music->AdInteractedWorld(true);
    EXPECT_FALSE(source->IsPlaying());
    music->AdInteractedWorld(false);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioFixture, LevelMusicIsSilentWhileOffAndSfxStopsItsSourceWhenSoundIsOff) {
    auto level = Object::Create("Level");
    auto handler = level->AddComponent<AudioHandler>();
    handler->audioSource = level->AddComponent<SoundSource>();
    handler->restrauntMusic = "music";

    // Unlike the map's toggle, which leaves a playing source alone at 2, starting level music
    // needs the setting to be exactly 0.
    Set("IsMusic", 2);
    handler->PlayMusic("music", true);
    EXPECT_FALSE(handler->audioSource->IsPlaying());
    handler->MusicToggled();
    EXPECT_FALSE(handler->audioSource->IsPlaying());

    Set("IsMusic", 0);
    handler->MusicToggled();
    EXPECT_EQ(handler->audioSource->clip, "music");
    EXPECT_TRUE(handler->audioSource->IsPlaying());
    Set("IsMusic", 1);
    handler->MusicToggled();
    EXPECT_FALSE(handler->audioSource->IsPlaying());

    auto station = level->AddComponent<SoundSource>();
    handler->PlaySFX(station, "coin", true);
    EXPECT_TRUE(station->IsPlaying());
    // With sound off the call does more than skip the clip: it stops the source that the earlier
    // call left playing.
    Set("IsSound", 1);
    handler->PlaySFX(station, "coin", true);
    EXPECT_FALSE(station->IsPlaying());
}

TEST(PowerupUIAudio, EachPowerUpWithoutItsOwnClipGetsTheCommonOne) {
    PowerupUIAudio clips;
    clips.powerupSelectedAudio = "common";
    clips.superShoesPowerupSelectedAudio = "shoes";
    clips.noBurnPowerupSelectedAudio = "noburn";
    clips.instantCookPowerupSelectedAudio = "instant";
    clips.coinDoublerPowerupSelectedAudio = "doubler";
    EXPECT_EQ(clips.GetPowerupEquipAudio(POWERUP::SUPERSHOES), "shoes");
    EXPECT_EQ(clips.GetPowerupEquipAudio(POWERUP::NOBURN), "noburn");
    EXPECT_EQ(clips.GetPowerupEquipAudio(POWERUP::INSTANTCOOKING), "instant");
    EXPECT_EQ(clips.GetPowerupEquipAudio(POWERUP::COINDOUBLER), "doubler");
    // TIPBOOST has no clip field of its own here and falls back to the common clip.
    EXPECT_EQ(clips.GetPowerupEquipAudio(POWERUP::TIPBOOST), "common");
}

} // namespace
