#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "support/TempFolder.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>

namespace {
using testing_support::TempFolder;

/// A second of a quiet 440 Hz tone as 16-bit mono WAV.
void WriteTone(const std::string& path) {
    const std::uint32_t rate = 44100, samples = rate;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out << "data";
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>((i / 50) % 2 ? 800 : -800));
}

TEST(Audio, PlaysStopsAndMutesOnTheDummyDeviceAndNamesMissingSounds) {
    TempFolder folder;
    WriteTone(folder / "tone.wav");
    Audio::Open(folder.Path());
    ASSERT_FALSE(Audio::Silent());
    EXPECT_TRUE(Audio::Exists("tone"));

    SoundPlay play = Audio::PlaySound("tone", 2.0f, true);
    EXPECT_TRUE(Audio::IsPlaying(play));
    Audio::SetMuted(true);
    EXPECT_TRUE(Audio::IsPlaying(play));
    Audio::SetMuted(false);
    Audio::SetSoundVolume(-3);
    EXPECT_EQ(Audio::SoundVolume(), 0);
    Audio::StopSound(play);
    EXPECT_FALSE(Audio::IsPlaying(play));

    std::string logged;
    SetLogHook([&](std::string_view message, std::string_view) { logged = message; });
    EXPECT_FALSE(Audio::IsPlaying(Audio::PlaySound("nothing")));
    Audio::PlayMusic("silence");
    SetLogHook({});
    EXPECT_NE(logged.find("Music \"silence\" is missing"), std::string::npos);
    EXPECT_TRUE(Audio::CurrentMusic().empty());

    auto o = Object::Create("Speaker");
    o->SetActive(false);
    auto source = o->AddComponent<AudioSource>();
    source->clip = "tone";
    source->loop = true;
    source->playOnEnable = true;
    o->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    o->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    DestroyImmediate(o);
    Audio::Close();
    EXPECT_TRUE(Audio::Silent());
}
} // namespace
