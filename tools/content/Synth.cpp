/*
 * Renders an SfxRecipe to mono samples, measures and checks them, and encodes them as a 16-bit
 * WAV. Synthesize adds up every note of every voice, each sample passing through oscillator,
 * low-pass filter and envelope in that order. For a loop, what rings past the end is added at the
 * start, and CheckSound then tests that the join is smooth. Synthesize does not limit its output,
 * so too loud a mix shows up in CheckSound, while EncodeWav would just clamp it.
 */
#include "content/Synth.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace content {

namespace {

constexpr double kMinRelease = 0.002; // a cut with no fade clicks

/// Softens the jumps of square and saw waves, which would otherwise alias into a hiss.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

class Noise {
public:
    // The state depends on the seed alone, so a recipe renders to the same noise each time.
    explicit Noise(uint32_t seed) : state(seed * 2654435761u + 1) {}
    double Next() {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits divided by 2^23 give 0 up to just under 2, so the result lies in [-1,
        // 1).
        return double(state >> 8) / double(1u << 23) - 1.0;
    }

private:
    uint32_t state;
};

// The level at t seconds into a note held for gate seconds. The release fades from the level
// reached at the gate, not from sustain: with an attack of 0.1 s and a gate of 0.05 s it starts at
// 0.5, so a short note does not jump.
double Envelope(const SfxVoice& v, double gate, double t) {
    auto held = [&](double s) {
        // An attack or decay of 0 makes its test fail, so neither division by zero is reached.
        if (s < v.attack) return s / v.attack;
        if (s < v.attack + v.decay) return 1 - (1 - v.sustain) * (s - v.attack) / v.decay;
        return v.sustain;
    };
    if (t < gate) return held(t);
    double release = std::max(v.release, kMinRelease);
    return t < gate + release ? held(gate) * (1 - (t - gate) / release) : 0;
}

double Frequency(const SfxVoice& v, const SfxNote& note, double t) {
    double f = note.frequency;
    if (f == 0) {
        // Stops at 1, so the pitch rests at its final value while the release rings. Halfway from
        // 200 to 800 Hz an exponential sweep is at 400 Hz and a linear one at 500 Hz.
        double k = note.length > 0 ? std::min(t / note.length, 1.0) : 1.0;
        f = v.exponentialSweep ? v.frequencyFrom * std::pow(v.frequencyTo / v.frequencyFrom, k)
                               : v.frequencyFrom + (v.frequencyTo - v.frequencyFrom) * k;
    }
    if (v.vibratoDepth > 0)
        f *= std::pow(2.0, v.vibratoDepth / 12 * std::sin(2 * std::numbers::pi * v.vibratoRate * t));
    return f;
}

double Oscillator(Wave wave, double phase, double dt, double duty, Noise& noise) {
    switch (wave) {
    case Wave::Sine: return std::sin(2 * std::numbers::pi * phase);
    case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5);
    case Wave::Saw: return 2 * phase - 1 - PolyBlep(phase, dt);
    case Wave::Square: {
        double square = phase < duty ? 1 : -1;
        // The wave rises at phase 0 and falls at the duty point, so each edge gets its own
        // correction. Shifting the phase moves the fall to 0: with duty 0.25, phase 0.25 becomes
        // 0.
        return square + PolyBlep(phase, dt) - PolyBlep(std::fmod(phase + 1 - duty, 1.0), dt);
    }
    case Wave::Noise: return noise.Next();
    }
    return 0;
}

/// The end of the sound: the given length, else where the music stops for a loop, else where
/// the last voice has rung out.
double SoundLength(const SfxRecipe& recipe) {
    // A loop leaves the release out of the length below, because Synthesize wraps that tail round
    // to the start.
    if (recipe.length > 0) return recipe.length;
    double end = 0;
    for (const SfxVoice& v : recipe.voices)
        for (const SfxNote& n : v.notes)
            end = std::max(end, n.start + n.length + (recipe.loop ? 0 : std::max(v.release, kMinRelease)));
    return end;
}

} // namespace

std::vector<float> Synthesize(const SfxRecipe& recipe, int sampleRate) {
    const double length = SoundLength(recipe);
    const size_t count = size_t(std::llround(length * sampleRate));
    std::vector<double> mix(count, 0.0);
    // Nothing to render; the wrap below would otherwise take a remainder by zero.
    if (count == 0) return {};
    // One generator serves all voices in turn, so adding or reordering noise voices changes the
    // noise of those that follow.
    Noise noise(recipe.seed);
    const double rate = double(sampleRate);
    for (const SfxVoice& v : recipe.voices) {
        // The share of the way the filter moves towards each new value. At 1000 Hz and 44100
        // samples a second it is about 0.13; a gain of 1 passes the wave unchanged.
        const double lowpassGain = v.lowpass > 0 ? 1 - std::exp(-2 * std::numbers::pi * v.lowpass / rate) : 1;
        for (const SfxNote& note : v.notes) {
            const double ring = note.length + std::max(v.release, kMinRelease);
            const size_t first = size_t(std::llround(note.start * rate));
            const size_t samples = size_t(std::llround(ring * rate));
            // Phase and filter start afresh for each note, so notes do not depend on those before
            // them.
            double phase = 0;
            double filtered = 0;
            for (size_t i = 0; i < samples; ++i) {
                size_t at = first + i;
                if (at >= count) {
                    // A one-shot drops what lies beyond its end, while a loop wraps it: with 44100
                    // samples, index 44200 lands on 100.
                    if (!recipe.loop) break;
                    at %= count;
                }
                double t = double(i) / rate;
                double dt = Frequency(v, note, t) / rate;
                // The cap keeps the two correction zones of PolyBlep from overlapping at very high
                // pitches; the phase itself still moves by the full step.
                double value = Oscillator(v.wave, phase, std::min(dt, 0.5), v.duty, noise);
                // Adding up steps, not multiplying time by frequency, keeps the wave continuous
                // while the pitch changes.
                phase = std::fmod(phase + dt, 1.0);
                filtered += lowpassGain * (value - filtered);
                mix[at] += filtered * Envelope(v, note.length, t) * v.volume;
            }
        }
    }
    std::vector<float> out(count);
    for (size_t i = 0; i < count; ++i)
        out[i] = float(mix[i] * recipe.volume);
    return out;
}

namespace {

double Decibels(double level) {
    // Silence has no finite logarithm, so -200 stands for it; a level of 0.5 gives about -6.
    return level > 0 ? 20 * std::log10(level) : -200;
}

/// The largest step and bend of the samples from `first` for `count` samples, read around the loop.
std::pair<double, double> LargestStepAndBend(const std::vector<float>& s, size_t first, size_t count) {
    const size_t n = s.size();
    // The remainder lets reads past the last sample go on at the first one. Callers must not pass
    // an empty vector.
    auto at = [&](size_t i) { return double(s[i % n]); };
    double step = 0, bend = 0;
    for (size_t i = first; i < first + count; ++i) {
        step = std::max(step, std::abs(at(i + 1) - at(i)));
        bend = std::max(bend, std::abs(at(i + 2) - 2 * at(i + 1) + at(i)));
    }
    return {step, bend};
}

} // namespace

Loudness Measure(const std::vector<float>& samples) {
    double peak = 0, sum = 0;
    for (float s : samples) {
        peak = std::max(peak, double(std::abs(s)));
        sum += double(s) * s;
    }
    return {Decibels(peak), samples.empty() ? -200 : Decibels(std::sqrt(sum / double(samples.size())))};
}

// Throws on the first fault found. The peak test is written as a negation so that NaN fails it
// too.
void CheckSound(const std::vector<float>& samples, bool loop, int sampleRate) {
    if (samples.empty()) throw std::runtime_error("the sound is empty");
    for (size_t i = 0; i < samples.size(); ++i)
        if (!(std::abs(samples[i]) < kPeakLimit))
            throw std::runtime_error(fmt::format("the sound clips at {:.3f} s (peak {:.2f}, limit {:.3f}); lower its "
                                                 "volume",
                                                 double(i) / sampleRate, std::abs(samples[i]), kPeakLimit));
    if (!loop) return;
    // Two milliseconds each side of the join, without the three samples that cross it.
    const size_t n = samples.size();
    // At 44100 samples a second this is 88. The quarter limit keeps the two windows apart in short
    // sounds, and the check after it ensures that n - 2 - side cannot go below zero.
    const size_t side = std::min<size_t>(size_t(sampleRate / 500), n / 4);
    if (side < 4) throw std::runtime_error("the loop is too short to join");
    auto [endStep, endBend] = LargestStepAndBend(samples, n - 2 - side, side);
    auto [startStep, startBend] = LargestStepAndBend(samples, 0, side);
    // Starts at the last two samples, so its steps and bends reach over the join into samples 0
    // and 1.
    auto [joinStep, joinBend] = LargestStepAndBend(samples, n - 2, 2);
    const double quantum = 2.0 / 32767; // what 16-bit rounding alone may add
    // The join is judged against the sound's own movement nearby: if that is at most 0.02, a jump
    // up to about 0.03 passes. A bright sound may therefore jump further than a soft one.
    const double step = std::max(endStep, startStep) + quantum;
    const double bend = std::max(endBend, startBend) + 2 * quantum;
    if (joinStep > 1.5 * step)
        throw std::runtime_error(fmt::format("the loop's end does not meet its start: it jumps {:.4f} where the sound "
                                             "moves at most {:.4f}",
                                             joinStep, step));
    if (joinBend > 1.5 * bend)
        throw std::runtime_error(fmt::format("the loop's end does not run on into its start: its slope turns by "
                                             "{:.4f} where the sound's turns at most {:.4f}",
                                             joinBend, bend));
}

// Writes the 44-byte header and then the samples, low byte first, whatever the byte order of the
// machine.
std::string EncodeWav(const std::vector<float>& samples, int sampleRate) {
    std::string bytes;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes += char((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&](uint16_t v) {
        bytes += char(v & 0xFF);
        bytes += char(v >> 8);
    };
    const uint32_t dataSize = uint32_t(samples.size() * 2);
    bytes += "RIFF";
    // The RIFF size leaves out its own first 8 bytes, so it is 36 more than the data: one second
    // at 44100 has 88200 data bytes and gives 88236.
    u32(36 + dataSize);
    bytes += "WAVEfmt ";
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(uint32_t(sampleRate));
    u32(uint32_t(sampleRate) * 2);
    u16(2);
    u16(16);
    bytes += "data";
    u32(dataSize);
    // Scaling by 32767 keeps both ends symmetric: 1 and -1 become 32767 and -32767, and values
    // beyond them are clamped so they cannot wrap round.
    for (float s : samples)
        u16(uint16_t(int16_t(std::lround(std::clamp(double(s), -1.0, 1.0) * 32767))));
    return bytes;
}

} // namespace content
