/*
 * Checks the path of a sound from recipe to file. ParseSfx reads the YAML, Synthesize turns the
 * recipe into float samples, CheckSound refuses clipping and loops with a seam, and EncodeWav
 * packs the samples as 16-bit PCM. Most tests use short recipes whose length, pitch or fault can
 * be worked out by hand. The last one runs the game's own recipes through the same path and
 * measures the 16-bit samples that come out.
 */
#include "content/Synth.h"
#include "content/SfxRecipe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

using content::ParseSfx;
using content::Synthesize;

namespace {

uint32_t U32(const std::string& b, size_t at) {
    uint32_t v = 0;
    // Copied because the offset need not be aligned for a uint32_t. The bytes are taken in the
    // machine's order, which matches WAV's little-endian fields on a little-endian machine. Four
    // bytes must exist at the offset; nothing checks it here.
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
uint16_t U16(const std::string& b, size_t at) {
    uint16_t v = 0;
    std::memcpy(&v, b.data() + at, 2);
    return v;
}

/// The samples of a mono 16-bit WAV file as the sound tool writes it (the data follow a 44-byte header).
std::vector<int> Samples(const std::string& wav) {
    std::vector<int> samples;
    // The test on at + 1 keeps a lone last byte from being read as half a sample. The cast to
    // int16_t brings back the sign that U16 drops.
    for (size_t at = 44; at + 1 < wav.size(); at += 2)
        samples.push_back(int16_t(U16(wav, at)));
    return samples;
}

} // namespace

TEST(Wav, HeaderDescribesMono16BitPcm) {
    std::vector<float> samples = {0.f, 1.f, -1.f, 0.5f, 2.f};
    std::string wav = content::EncodeWav(samples, 44100);
    ASSERT_EQ(wav.size(), 44u + 2 * samples.size());
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own eight-byte start: five samples make 44 + 10 = 54 bytes, so
    // the field holds 46.
    EXPECT_EQ(U32(wav, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(U32(wav, 16), 16u);
    EXPECT_EQ(U16(wav, 20), 1u);     // PCM
    EXPECT_EQ(U16(wav, 22), 1u);     // mono
    EXPECT_EQ(U32(wav, 24), 44100u); // sample rate
    EXPECT_EQ(U32(wav, 28), 88200u); // bytes a second
    EXPECT_EQ(U16(wav, 32), 2u);     // bytes a frame
    EXPECT_EQ(U16(wav, 34), 16u);    // bits a sample
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(U32(wav, 40), 2 * samples.size());
    // Sample i lies at byte 44 + 2 * i, so 46, 48 and 52 are samples 1, 2 and 4. Full scale is
    // 32767 both ways, hence -32767 for -1.
    EXPECT_EQ(int16_t(U16(wav, 46)), 32767);
    EXPECT_EQ(int16_t(U16(wav, 48)), -32767);
    EXPECT_EQ(int16_t(U16(wav, 52)), 32767); // clamped
}

TEST(Synth, LengthFollowsTheVoices) {
    struct Case {
        const char* what;
        const char* recipe;
        double seconds;
    } cases[] = {
        {"tone and its release", "voices: [{ freq: 440, time: 0.1, release: 0.05 }]", 0.15},
        {"a later voice", "voices: [{ time: 0.1, release: 0 }, { at: 0.3, time: 0.2, release: 0.1 }]", 0.6},
        {"notes at a tempo", "tempo: 120\nvoices: [{ notes: \"C4 r:2 E4:0.5\", release: 0.25 }]", 2.0},
        {"repeated notes", "tempo: 60\nvoices: [{ notes: \"C4 D4\", repeat: 3, release: 0.5 }]", 6.5},
        {"a loop ends with its music", "tempo: 60\nloop: true\nvoices: [{ notes: \"C4 D4\", release: 0.5 }]", 2.0},
        {"a given length", "length: 0.5\nvoices: [{ time: 2 }]", 0.5},
    };
    // The length is the latest end of a voice, release included: 0.3 + 0.2 + 0.1 = 0.6. At tempo
    // 120 a beat lasts half a second, so 1 + 2 + 0.5 beats take 1.75 s and the release makes 2.0.
    // A repeat adds its release once: 3 * 2 + 0.5 = 6.5. A loop leaves the release out, and a
    // given length overrides the voices.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<float> samples = Synthesize(ParseSfx(c.recipe));
        // Rounded because a product such as 0.15 * 44100 need not come out as a whole number in
        // floating point.
        EXPECT_EQ(samples.size(), size_t(std::lround(c.seconds * 44100)));
    }
}

TEST(Synth, ToneHasItsPitchAndStaysInRange) {
    std::vector<float> samples = Synthesize(ParseSfx("voices: [{ wave: square, freq: 441, time: 1 }]"));
    int crossings = 0;
    for (size_t i = 1; i < 44100; ++i) {
        EXPECT_LE(std::abs(samples[i]), 1.0f);
        // Counts rises through zero, one for each cycle. At 441 Hz a cycle is 100 samples, so one
        // second holds 441 of them, give or take the ends.
        if (samples[i - 1] < 0 && samples[i] >= 0) ++crossings;
    }
    EXPECT_NEAR(crossings, 441, 2);
    EXPECT_EQ(samples.front(), 0.0f); // the envelope starts from silence
    EXPECT_NEAR(samples.back(), 0.0f, 1e-3);
}

TEST(Synth, LoopFoldsItsTailOntoItsStart) {
    const char* recipe = "tempo: 60\nloop: true\nvolume: 0.5\nvoices: [{ wave: sine, notes: \"r A4\", release: 0.5 }]";
    std::vector<float> samples = Synthesize(ParseSfx(recipe));
    // A beat of rest and a beat of A4 at tempo 60 make two seconds; the half-second release does
    // not lengthen the loop.
    ASSERT_EQ(samples.size(), 88200u);
    float early = 0;
    // These 2000 samples, about 45 ms, fall inside the opening rest, so sound here can only come
    // from the tail folded round from the end.
    for (size_t i = 0; i < 2000; ++i)
        early = std::max(early, std::abs(samples[i]));
    EXPECT_GT(early, 0.3f); // the release of A4 rings on at the start of the next repeat
    EXPECT_NO_THROW(content::CheckSound(samples, true));
}

TEST(SoundCheck, RefusesClippingAndSeams) {
    // Fills count samples with the given number of cycles of a shape. A whole number of cycles
    // joins smoothly when repeated; a fraction leaves a jump or a corner at the join.
    auto tone = [](size_t count, double cycles, double level, double (*shape)(double)) {
        std::vector<float> s(count);
        for (size_t i = 0; i < count; ++i)
            s[i] = float(level * shape(2 * 3.14159265358979 * cycles * double(i) / double(count)));
        return s;
    };
    // Captures nothing, so it converts to the plain function pointer that tone takes.
    auto sine = [](double x) { return std::sin(x); };
    struct Case {
        const char* what;
        std::vector<float> samples;
        bool loop;
        const char* fault; ///< nullptr when the sound passes
    } cases[] = {
        {"a quiet one-shot", Synthesize(ParseSfx("voices: [{ freq: 440, time: 0.1, volume: 0.5 }]")), false, nullptr},
        {"a full-scale square", Synthesize(ParseSfx("voices: [{ wave: square, freq: 441, time: 0.1 }]")), false,
         "clips"},
        {"two voices adding past full scale",
         Synthesize(ParseSfx("voices: [{ freq: 440, time: 0.1, volume: 0.6 }, { freq: 440, time: 0.1, volume: 0.6 }]")),
         false, "clips"},
        {"a whole number of cycles", tone(1000, 10, 0.5, sine), true, nullptr},
        {"a loop cut at a crest", tone(1000, 10.25, 0.5, sine), true, "does not meet"},
        {"the same cut as a one-shot", tone(1000, 10.25, 0.5, sine), false, nullptr},
        {"a loop cut where the wave turns back", tone(1000, 10.5, 0.5, sine), true, "slope"},
        {"an arch that meets itself at a corner", tone(1000, 0.5, 0.5, sine), true, "slope"},
    };
    // Two voices at 0.6 add up to 1.2 and clip. A loop of 10.25 cycles ends near 0.5 but starts at
    // 0, so its ends do not meet. With 10.5 cycles both ends are near 0, but the wave falls at the
    // end and rises at the start, so the slope is at fault. The one-shot with the same cut passes
    // because it has no join.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.fault) {
            EXPECT_NO_THROW(content::CheckSound(c.samples, c.loop));
            // A passing case must not reach the block below, which reports a failure when
            // CheckSound does not throw.
            continue;
        }
        try {
            content::CheckSound(c.samples, c.loop);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

TEST(Synth, NoiseIsTheSameOnEveryBuild) {
    const char* recipe = "voices: [{ wave: noise, time: 0.05 }]";
    // The recipe gives no seed, so the noise must start from a fixed one; a different seed must
    // change the samples.
    EXPECT_EQ(Synthesize(ParseSfx(recipe)), Synthesize(ParseSfx(recipe)));
    EXPECT_NE(Synthesize(ParseSfx(recipe)), Synthesize(ParseSfx(std::string("seed: 9\n") + recipe)));
}

TEST(Sfx, NoteNames) {
    EXPECT_DOUBLE_EQ(content::NoteFrequency("A4"), 440.0);
    // Semitones are counted from A4 in equal temperament: C4 is nine below, 440 * 2^(-9/12) =
    // 261.626, C#5 is four above and Bb3 eleven below.
    EXPECT_NEAR(content::NoteFrequency("C4"), 261.626, 1e-3);
    EXPECT_NEAR(content::NoteFrequency("C#5"), 554.365, 1e-3);
    EXPECT_NEAR(content::NoteFrequency("Bb3"), 233.082, 1e-3);
    // These fail on an unknown letter, a missing octave (twice), a lower-case letter, an octave of
    // two digits and a stray character in place of the octave.
    for (const char* bad : {"H4", "A", "A#", "a4", "A10", "C#x"})
        EXPECT_THROW(content::NoteFrequency(bad), std::runtime_error) << bad;
}

TEST(Sfx, RejectsFaultyRecipesWithASentence) {
    struct Case {
        const char* recipe;
        const char* mentions;
    } cases[] = {
        {"voices: [{ time: 1, colour: red }]", "colour"},
        {"volumes: 1\nvoices: [{ time: 1 }]", "volumes"},
        {"voices: [{ wave: bell, time: 1 }]", "bell"},
        {"voices: [{ notes: \"C4 Q9\" }]", "Q9"},
        {"voices: [{ notes: \"C4:zero\" }]", "C4:zero"},
        {"voices: [{ notes: \"C4\", time: 1 }]", "either"},
        {"voices: [{ freq: 440 }]", "needs time"},
        {"voices: [{ time: 1, freq: [1, 2, 3] }]", "freq"},
        {"voices: [{ time: 1, freq: -5 }]", "freq"},
        {"voices: [{ time: fast }]", "time"},
        {"voices: [{ notes: \"C4\", repeat: 1.5 }]", "repeat"},
        {"voices: []", "voices"},
        {"tempo: 120", "voices"},
        {"voices: [{ time: 1 }", "YAML"},
    };
    // The message must quote the offending key or value, so that whoever wrote the recipe can find
    // it. An unknown key is refused both at the top level and inside a voice, and a missing voices
    // list is refused like an empty one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        try {
            ParseSfx(c.recipe);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

// Every sound of the game as its file is written: none reaches the peak limit, and no loop jumps at its join by more
// than the sound itself steps in the two milliseconds on either side. Prints each sound's figures.
TEST(ShippedSounds, NoneClipsAndNoLoopHasASeam) {
    namespace fs = std::filesystem;
    std::vector<fs::path> recipes;
    for (const auto& entry : fs::directory_iterator(fs::path(PANTROVA_SOURCE_DIR) / "content/audio"))
        if (entry.path().extension() == ".sfx") recipes.push_back(entry.path());
    // A directory is listed in no fixed order; sorting keeps the printed figures in the same order
    // from run to run.
    std::sort(recipes.begin(), recipes.end());
    // With no recipes the loop below would check nothing and the test would pass.
    ASSERT_FALSE(recipes.empty());
    for (const fs::path& path : recipes) {
        const std::string name = path.stem().string();
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const content::SfxRecipe recipe = ParseSfx(text.str());
        // Encoded and read back, so the figures include the rounding and clamping of the file.
        const std::vector<int> s = Samples(content::EncodeWav(Synthesize(recipe)));
        // The loop check reads about two milliseconds from each end, so it needs a sound longer
        // than that.
        ASSERT_GT(s.size(), 200u) << name;
        int peak = 0;
        for (int v : s)
            peak = std::max(peak, std::abs(v));
        // Full scale is 0 dB. A silent sound counts as a peak of 1, about -90 dB, because the
        // logarithm of 0 is minus infinity.
        const double peakDb = 20 * std::log10(std::max(peak, 1) / 32767.0);
        EXPECT_LT(peak / 32767.0, content::kPeakLimit) << name << " peaks at " << peakDb << " dB";
        if (!recipe.loop) {
            std::printf("%-18s peak %6.1f dB\n", name.c_str(), peakDb);
            continue;
        }
        // A five-hundredth of a second is two milliseconds: 88 samples at 44100 a second.
        const size_t side = content::kSampleRate / 500, n = s.size();
        int step = 0;
        // Finds the largest step between neighbours, going inwards from both ends at once. That is
        // the measure for the join, so a loud or bright sound may jump further than a quiet one.
        for (size_t i = 0; i + 1 < side; ++i)
            step = std::max({step, std::abs(s[i + 1] - s[i]), std::abs(s[n - 1 - i] - s[n - 2 - i])});
        // When the loop repeats, the first sample follows the last.
        const int jump = std::abs(s.front() - s.back());
        // Two steps of 16-bit rounding are no seam.
        EXPECT_LE(jump, step + 2) << name << ": the loop jumps " << jump << " at its join, where it steps at most "
                                  << step;
        std::printf("%-18s peak %6.1f dB  loop of %.2f s: jump %5d at the join, steps up to %5d beside it\n",
                    name.c_str(), peakDb, double(n) / content::kSampleRate, jump, step);
    }
}
