#include "engine/audio/AudioSource.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "support/TempFolder.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
using testing_support::TempFolder;

/// A second of a quiet 440 Hz tone as 16-bit mono WAV, at `rate` samples a second.
void WriteTone(const std::string& path, std::uint32_t rate = 44100) {
    const std::uint32_t samples = rate;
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
        u16(static_cast<std::uint16_t>((i * 44100 / rate / 50) % 2 ? 800 : -800));
}

/// An 8x8 grey 24-bit BMP, written byte by byte, so that writing it asks nothing of SDL.
void WriteBmp(const std::string& path) {
    const std::uint32_t side = 8, row = side * 3, pixels = row * side;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "BM";
    u32(54 + pixels), u32(0), u32(54);
    u32(40), u32(side), u32(side), u16(1), u16(24), u32(0), u32(pixels), u32(2835), u32(2835), u32(0), u32(0);
    for (std::uint32_t i = 0; i < pixels; ++i)
        out.put(static_cast<char>(0x80));
}

/// In a process that has not used SDL yet: atlas pages are read on the reader threads, then a sound at half the
/// device's rate, which is converted as it is read, is played.
[[noreturn]] void ReadPagesThenPlay(const TempFolder& folder) {
    std::vector<std::unique_ptr<render::FileTexture>> pages;
    for (int i = 0; i < 6; ++i)
        pages.push_back(std::make_unique<render::FileTexture>(folder / ("page" + std::to_string(i) + ".bmp"),
                                                              render::FileRegion{8, 8, 8, 8}));
    for (auto& page : pages)
        page->Prefetch();
    for (auto& page : pages)
        page->Release();
    Audio::Open(folder.Path());
    std::_Exit(Audio::IsPlaying(Audio::PlaySound("tone", 1, true)) ? 0 : 1);
}

// The first reads of atlas pages, made at once on several threads, now and then left SDL believing the processor
// had no SSE2; from then on no sound that needs converting could be loaded. It happened in about two tries in a
// hundred, so each try is a fresh process, forked from this one, and there are enough of them to meet it.
TEST(Audio, SoundsLoadAfterTheFirstAtlasPagesAreReadOnSeveralThreads) {
    // Run with the other tests of the program in one process, this one may follow a test that started the page
    // readers: a forked child would have no threads to serve its reads, and SDL would be set up already anyway.
    if (std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}) > 1)
        GTEST_SKIP() << "needs a process of its own that has started no threads";
    testing::FLAGS_gtest_death_test_style = "fast";
    TempFolder folder;
    WriteTone(folder / "tone.wav", 22050);
    for (int i = 0; i < 6; ++i)
        WriteBmp(folder / ("page" + std::to_string(i) + ".bmp"));
    for (int run = 0; run < 300; ++run)
        ASSERT_EXIT(ReadPagesThenPlay(folder), testing::ExitedWithCode(0), "") << "in run " << run;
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

TEST(Audio, APreloadedSoundIsReadOnceAheadAndPlaysFromWhatWasRead) {
    TempFolder folder;
    WriteTone(folder / "tone.wav");
    Audio::Open(folder.Path());
    ASSERT_FALSE(Audio::Silent());
    Audio::Preload("tone");
    Audio::Preload("nothing"); // missing: nothing is read and nothing is said
    // The file is not read again at the first play.
    std::filesystem::remove(folder / "tone.wav");
    EXPECT_TRUE(Audio::IsPlaying(Audio::PlaySound("tone")));
    Audio::Close();
}

// A machine with no sound card and no sound server plays on the dummy device, and says so in one line instead of
// the drivers' complaints.
TEST(Audio, WithoutASoundDeviceOpensSilentlyWithOneLine) {
    if (std::filesystem::exists("/dev/snd")) GTEST_SKIP() << "this machine has a sound card";
    TempFolder folder, runtime;
    WriteTone(folder / "tone.wav");
    Audio::Close();
    auto kept = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    auto driver = kept("SDL_AUDIODRIVER"), server = kept("PULSE_SERVER"), home = kept("XDG_RUNTIME_DIR");
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("PULSE_SERVER");
    setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    testing::internal::CaptureStderr();
    Audio::Open(folder.Path());
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "pantrova: no sound device was found; the game plays silently.\n");
    EXPECT_FALSE(Audio::Silent());
    EXPECT_TRUE(Audio::IsPlaying(Audio::PlaySound("tone")));
    Audio::Close();
    auto put = [](const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    };
    put("SDL_AUDIODRIVER", driver);
    put("PULSE_SERVER", server);
    put("XDG_RUNTIME_DIR", home);
}
} // namespace
