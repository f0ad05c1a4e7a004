#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace content {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

/// One sounded note of a voice, in seconds from the start of the sound. A `frequency` of 0
/// plays the voice's own sweep (a hit); otherwise the note holds that pitch.
struct SfxNote {
    double start = 0;
    double length = 0;
    double frequency = 0;
};

/// One layer of a sound: a waveform, its pitch, its envelope, and when it sounds.
struct SfxVoice {
    Wave wave = Wave::Sine;
    double frequencyFrom = 440;
    double frequencyTo = 440;
    bool exponentialSweep = true;
    double volume = 1;
    double duty = 0.5;
    double attack = 0.005;
    double decay = 0;
    double sustain = 1;
    double release = 0.05;
    double vibratoRate = 0;
    double vibratoDepth = 0; ///< semitones
    double lowpass = 0;      ///< cut-off in Hz, 0 for none
    std::vector<SfxNote> notes;
};

/// A synthesised sound as the .sfx text describes it (see the content documentation).
struct SfxRecipe {
    double volume = 1;
    double length = 0; ///< seconds; 0 lets the voices decide
    bool loop = false;
    uint32_t seed = 1;
    std::vector<SfxVoice> voices;
};

/// Parses the YAML text of a .sfx file. Throws std::runtime_error with a sentence naming the
/// faulty key, value or note.
SfxRecipe ParseSfx(std::string_view text);

/// The frequency of a note name such as "A4" (440 Hz), "C#5" or "Bb3"; throws on a bad name.
double NoteFrequency(std::string_view name);

} // namespace content
