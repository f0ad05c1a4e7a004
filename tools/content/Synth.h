#pragma once

#include "content/SfxRecipe.h"

#include <string>
#include <vector>

namespace content {

constexpr int kSampleRate = 44100;

/// The loudest a sound may peak: half a decibel below full scale, so rounding to 16 bits and
/// the mixer's resampling never reach the rails.
constexpr double kPeakLimit = 0.944;

/// Renders a recipe to mono samples. Nothing is clamped: a mix past full scale stays so, for
/// `CheckSound` to refuse. Noise is seeded by the recipe, so the same text always gives the same
/// samples. A looping sound folds what rings past its end back onto its start.
std::vector<float> Synthesize(const SfxRecipe& recipe, int sampleRate = kSampleRate);

/// How loud a rendered sound is, in dB below full scale.
struct Loudness {
    double peakDb = -200;
    double rmsDb = -200; ///< over the whole sound
};
Loudness Measure(const std::vector<float>& samples);

/// Throws std::runtime_error with a sentence when the sound clips (its peak reaches
/// `kPeakLimit`) or, for a loop, when its end does not join its start: the step and the bend
/// across the join must be no larger than the sound's own near the join, so the repeat neither
/// clicks nor kinks.
void CheckSound(const std::vector<float>& samples, bool loop, int sampleRate = kSampleRate);

/// A mono 16-bit PCM WAV file holding `samples` (clamped to -1..1).
std::string EncodeWav(const std::vector<float>& samples, int sampleRate = kSampleRate);

} // namespace content
