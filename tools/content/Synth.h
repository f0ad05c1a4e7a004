#pragma once

#include "content/SfxRecipe.h"

#include <string>
#include <vector>

namespace content {

constexpr int kSampleRate = 44100;

/// Renders a recipe to mono samples in -1..1. Noise is seeded by the recipe, so the same text
/// always gives the same samples. A looping sound folds what rings past its end back onto its
/// start, so it repeats without a seam.
std::vector<float> Synthesize(const SfxRecipe& recipe, int sampleRate = kSampleRate);

/// A mono 16-bit PCM WAV file holding `samples` (clamped to -1..1).
std::string EncodeWav(const std::vector<float>& samples, int sampleRate = kSampleRate);

} // namespace content
