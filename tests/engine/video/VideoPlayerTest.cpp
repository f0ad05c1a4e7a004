/*
 * Encodes tiny films in memory and checks them at two levels: FilmFile decoding to a given frame
 * or refusing bad bytes, and VideoPlayer playing a film from a temporary content folder. The
 * player tests advance time by hand with Engine::RunFrame and read the order of events from a log
 * filled by callbacks.
 */
#include "engine/video/VideoPlayer.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/scene/Object.h"
#include "engine/video/FilmFile.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

/// A 4x2 film whose frame i has every byte equal to 10 * i, so a decoded frame tells which it is.
std::vector<std::vector<std::uint8_t>> Frames(int count) {
    std::vector<std::vector<std::uint8_t>> frames;
    // Three bytes per pixel make 24 per frame. The cast would wrap from i = 26 on, where 260
    // becomes 4; the tests here use at most 7 frames.
    for (int i = 0; i < count; ++i)
        frames.emplace_back(4 * 2 * 3, static_cast<std::uint8_t>(10 * i));
    return frames;
}

// The frame count is left alone: a film encoded from this header reads back with the number of
// frames it was given.
video::FilmHeader Header(int fps) {
    video::FilmHeader h;
    h.width = 4;
    h.height = 2;
    h.framesPerSecond = fps;
    return h;
}

TEST(FilmFile, DecodesForwardBackAndAcrossWholeFrames) {
    auto film = video::FilmFile::Read(video::EncodeFilm(Header(10), Frames(7), 3), "test.film");
    EXPECT_EQ(film.Header().frameCount, 7);
    EXPECT_FLOAT_EQ(film.Length(), 0.7f);
    std::vector<std::uint8_t> rgba;
    // One film and one buffer serve all the targets, so the order is part of the test: steps
    // forward, a jump, a step back, the same frame twice, then targets beyond either end, where 40
    // shows frame 6 and -3 shows frame 0.
    for (int target : {0, 1, 5, 2, 6, 6, 40, -3}) {
        int shown = film.DecodeTo(target, rgba);
        int expected = std::clamp(target, 0, 6);
        EXPECT_EQ(shown, expected);
        // Decoded pixels have four bytes where the encoded ones had three; the added alpha is 255.
        ASSERT_EQ(rgba.size(), 4u * 2 * 4);
        EXPECT_EQ(rgba[0], 10 * expected) << "frame " << target;
        EXPECT_EQ(rgba[3], 255);
    }
}

TEST(FilmFile, ABadFileNamesItselfAndItsFault) {
    auto good = video::EncodeFilm(Header(10), Frames(2));
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* fault;
    };
    auto cut = good;
    cut.resize(good.size() - 5);
    auto notFilm = good;
    notFilm[0] = 'X';
    auto badKind = good;
    badKind[16] = 7; // the first frame's kind
    auto badVersion = good;
    badVersion[4] = 9;
    for (const auto& c : std::vector<Case>{{cut, "cut short"},
                                           {notFilm, "not a film"},
                                           {badKind, "unknown kind"},
                                           {badVersion, "version"},
                                           {{}, "cut short"}}) {
        // The message has to be read, so the error is caught here and not left to EXPECT_THROW.
        // ADD_FAILURE is reached only if Read accepts the bytes.
        try {
            video::FilmFile::Read(c.bytes, "intro.film");
            ADD_FAILURE() << c.fault;
        } catch (const video::FilmError& e) {
            EXPECT_NE(std::string(e.what()).find("intro.film"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
    auto damaged = good;
    // Flipping all the bits is sure to change the byte. Read still accepts the film, and the
    // damage shows only when that frame is decoded.
    damaged[good.size() - 12] ^= 0xFF; // inside the last frame's gzip
    auto film = video::FilmFile::Read(damaged, "intro.film");
    std::vector<std::uint8_t> rgba;
    EXPECT_THROW(film.DecodeTo(1, rgba), video::FilmError);
}

class VideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() / ("pantrova-video-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "video");
        auto bytes = video::EncodeFilm(Header(10), Frames(5));
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before a player opens it.
        std::ofstream(folder / "video" / "short.film", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        SceneLoader::SetContentFolder(folder);
        object = Object::Create("Film");
        player = object->AddComponent<VideoPlayer>();
        player->clip = "video/short.film";
        player->prepareCompleted.Add([this] { log.push_back("prepared"); });
        player->started.Add([this] { log.push_back("started"); });
        player->loopPointReached.Add([this] { log.push_back("end"); });
    }
    void TearDown() override {
        // The player goes before its folder does, and while the log its callbacks write to still
        // exists.
        DestroyImmediate(object);
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    Ref<Object> object;
    Ref<VideoPlayer> player;
    std::vector<std::string> log;
};

// Five frames at 10 per second last 0.5 s, so a step of 0.1 is one frame. Three steps reach frame
// 3 and three more pass the end, where the player stays on frame 4, the last one.
TEST_F(VideoPlayerTest, PreparesInALaterFramePlaysToTheEndAndStopsOnTheLastFrame) {
    player->Play();
    EXPECT_TRUE(log.empty()) << "preparing answers in a later frame";
    EXPECT_FALSE(player->IsPrepared());
    Engine::RunFrame(0.05f);
    EXPECT_EQ(log, (std::vector<std::string>{"prepared", "started"}));
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->Frame(), 0);
    EXPECT_DOUBLE_EQ(player->Length(), 0.5);
    for (int i = 0; i < 3; ++i)
        Engine::RunFrame(0.1f);
    EXPECT_EQ(player->Frame(), 3);
    for (int i = 0; i < 3; ++i)
        Engine::RunFrame(0.1f);
    EXPECT_EQ(log.back(), "end");
    EXPECT_EQ(std::count(log.begin(), log.end(), "end"), 1) << "the end fires once";
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Frame(), 4);
    player->Play();
    // One step already gives frame 1, so a prepared player starts from the beginning without
    // spending a frame on preparing again.
    Engine::RunFrame(0.1f);
    EXPECT_TRUE(player->IsPlaying()) << "playing again starts over";
    EXPECT_EQ(player->Frame(), 1);
    player->Stop();
    log.clear();
    player->Prepare();
    Engine::RunFrame(0.1f);
    // Prepare alone does not play, so no "started" follows.
    EXPECT_EQ(log, std::vector<std::string>{"prepared"}) << "a prepared player answers again";
}

TEST_F(VideoPlayerTest, LoopingPassesTheEndEachTimeAndAMissingFilmReportsItself) {
    player->isLooping = true;
    player->Play();
    // Twelve steps come to 1.2 s, past the ends at 0.5 and 1.0 but short of 1.5. A step spent on
    // preparing would not change the count.
    for (int i = 0; i < 12; ++i)
        Engine::RunFrame(0.1f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "end"), 2);
    EXPECT_TRUE(player->IsPlaying());

    auto missing = Object::Create("Missing");
    auto other = missing->AddComponent<VideoPlayer>();
    other->clip = "video/none.film";
    std::string error;
    other->errorReceived.Add([&](const std::string& e) { error = e; });
    other->Play();
    Engine::RunFrame(0.1f);
    EXPECT_NE(error.find("video/none.film"), std::string::npos) << error;
    EXPECT_FALSE(other->IsPrepared());
    EXPECT_FALSE(other->IsPlaying());
    // The fixture knows nothing of this object, and its callback refers to a local string, so it
    // has to be destroyed before the test returns.
    DestroyImmediate(missing);
}

} // namespace
