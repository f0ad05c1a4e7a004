/*
 * Turns the YAML text of a sound into an SfxRecipe. ParseSfx checks the top-level keys and reads
 * the tempo, then passes each voice to ParseVoice, which range-checks its numbers and has its note
 * text turned into timed notes. Unknown keys and values out of range are refused, not ignored or
 * clamped. Faults travel as std::runtime_error, and errors from the YAML library are turned into
 * that type before they leave ParseSfx.
 */
#include "content/SfxRecipe.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>

namespace content {

namespace {

// Being noreturn, it lets functions that return a value end in a call to it.
[[noreturn]] void Fail(std::string message) {
    throw std::runtime_error(std::move(message));
}

// Catches misspelt keys, which would otherwise quietly fall back to a default. A key that is not
// plain text makes as() throw a YAML exception, which ParseSfx reports as a bad value.
void CheckKeys(const YAML::Node& map, const std::set<std::string>& known, const std::string& where) {
    if (!map.IsMap()) Fail(fmt::format("{} must be a map of keys", where));
    for (const auto& entry : map) {
        std::string key = entry.first.as<std::string>();
        if (!known.contains(key)) Fail(fmt::format("{} has an unknown key \"{}\"", where, key));
    }
}

double Number(const YAML::Node& map, const char* key, double fallback, double low, double high,
              const std::string& where) {
    const YAML::Node node = map[key];
    // The fallback is for an absent key and is not range-checked. A key written with no value is
    // present but null, so it fails below as not a number.
    if (!node) return fallback;
    double value = 0;
    try {
        value = node.as<double>();
    } catch (const YAML::Exception&) {
        Fail(fmt::format("{}: {} must be a number", where, key));
    }
    // YAML can spell infinity and NaN. NaN would pass both range comparisons, so it needs the
    // isfinite test; both ends of the range are allowed.
    if (!std::isfinite(value) || value < low || value > high)
        Fail(fmt::format("{}: {} is {}, outside {}..{}", where, key, value, low, high));
    return value;
}

Wave ParseWave(const std::string& name, const std::string& where) {
    static const std::pair<const char*, Wave> waves[] = {{"sine", Wave::Sine},
                                                         {"square", Wave::Square},
                                                         {"triangle", Wave::Triangle},
                                                         {"saw", Wave::Saw},
                                                         {"noise", Wave::Noise}};
    for (auto [text, wave] : waves)
        if (name == text) return wave;
    Fail(fmt::format("{}: wave \"{}\" is none of sine, square, triangle, saw, noise", where, name));
}

/// Note lists read like "C5 E5:0.5 G5:0.5 r:2 x": a pitch, a rest (r or -) or a hit of the
/// voice's sweep (x), each with an optional length in beats after a colon (default 1).
std::vector<SfxNote> ParseNotes(const std::string& text, double start, double tempo, const std::string& where) {
    std::vector<SfxNote> notes;
    std::istringstream words(text);
    std::string word;
    double at = start;
    const double secondsPerBeat = 60.0 / tempo;
    while (words >> word) {
        std::string pitch = word;
        double beats = 1;
        if (size_t colon = word.find(':'); colon != std::string::npos) {
            pitch = word.substr(0, colon);
            std::string length = word.substr(colon + 1);
            size_t used = 0;
            try {
                beats = std::stod(length, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // Requiring the whole length to be used refuses "1.5x", and writing the test as
            // !(beats > 0) also refuses NaN. Rests pass through this check too.
            if (used == 0 || used != length.size() || !(beats > 0) || beats > 64)
                Fail(fmt::format("{}: note \"{}\" has a bad length in beats", where, word));
        }
        double seconds = beats * secondsPerBeat;
        if (pitch != "r" && pitch != "-") {
            // Stays 0 for "x", which tells the synthesiser to play the voice's sweep.
            double frequency = 0;
            if (pitch != "x") {
                try {
                    frequency = NoteFrequency(pitch);
                } catch (const std::exception& e) {
                    Fail(fmt::format("{}: {}", where, e.what()));
                }
            }
            notes.push_back({at, seconds, frequency});
        }
        // Rests add no note but still move the time on.
        at += seconds;
    }
    return notes;
}

// Reads one voice. The tempo affects only note lists; at, time and the envelope values are in
// seconds. Envelope keys left out keep the defaults of SfxVoice.
SfxVoice ParseVoice(const YAML::Node& node, double tempo, const std::string& where) {
    CheckKeys(node,
              {"wave", "freq", "sweep", "at", "time", "notes", "repeat", "volume", "duty", "attack", "decay", "sustain",
               "release", "vibrato", "lowpass"},
              where);
    SfxVoice voice;
    voice.wave = ParseWave(node["wave"] ? node["wave"].as<std::string>() : "sine", where);
    if (const YAML::Node freq = node["freq"]) {
        if (freq.IsSequence()) {
            if (freq.size() != 2) Fail(fmt::format("{}: freq takes one number or [from, to]", where));
            // The two ends are put in a small map so that Number can check them and name "from" or
            // "to" in its message. The lower bound of 1 Hz also matters to an exponential sweep,
            // which divides by the starting frequency.
            YAML::Node pair = YAML::Node(YAML::NodeType::Map);
            pair["from"] = freq[0];
            pair["to"] = freq[1];
            voice.frequencyFrom = Number(pair, "from", 440, 1, 20000, where + " freq");
            voice.frequencyTo = Number(pair, "to", 440, 1, 20000, where + " freq");
        } else {
            // A single number sets both ends, so the sweep stands still.
            voice.frequencyFrom = voice.frequencyTo = Number(node, "freq", 440, 1, 20000, where);
        }
    }
    if (const YAML::Node sweep = node["sweep"]) {
        std::string kind = sweep.as<std::string>();
        if (kind != "exp" && kind != "linear") Fail(fmt::format("{}: sweep is exp or linear, not \"{}\"", where, kind));
        voice.exponentialSweep = kind == "exp";
    }
    voice.volume = Number(node, "volume", 1, 0, 4, where);
    voice.duty = Number(node, "duty", 0.5, 0.01, 0.99, where);
    voice.attack = Number(node, "attack", voice.attack, 0, 10, where);
    voice.decay = Number(node, "decay", voice.decay, 0, 10, where);
    voice.sustain = Number(node, "sustain", voice.sustain, 0, 1, where);
    voice.release = Number(node, "release", voice.release, 0, 10, where);
    voice.lowpass = Number(node, "lowpass", 0, 0, 20000, where);
    if (const YAML::Node vibrato = node["vibrato"]) {
        if (!vibrato.IsSequence() || vibrato.size() != 2)
            Fail(fmt::format("{}: vibrato takes [rate Hz, depth semitones]", where));
        YAML::Node pair = YAML::Node(YAML::NodeType::Map);
        pair["rate"] = vibrato[0];
        pair["depth"] = vibrato[1];
        voice.vibratoRate = Number(pair, "rate", 0, 0, 50, where + " vibrato");
        voice.vibratoDepth = Number(pair, "depth", 0, 0, 12, where + " vibrato");
    }

    double at = Number(node, "at", 0, 0, 600, where);
    if (node["notes"] && node["time"]) Fail(fmt::format("{}: give either time or notes, not both", where));
    if (node["notes"]) {
        int repeat = int(Number(node, "repeat", 1, 1, 256, where));
        // The cast cuts off the fraction, so comparing with the uncut value finds it: 2.5 becomes
        // 2 and is refused.
        if (repeat != Number(node, "repeat", 1, 1, 256, where))
            Fail(fmt::format("{}: repeat must be a whole number", where));
        std::string notes;
        // Repeats the text before parsing, so the timing runs on from one pass to the next. The
        // added space keeps the last word of a pass apart from the first of the next.
        for (int i = 0; i < repeat; ++i)
            notes += node["notes"].as<std::string>() + " ";
        voice.notes = ParseNotes(notes, at, tempo, where);
    } else if (node["repeat"]) {
        Fail(fmt::format("{}: repeat needs notes", where));
    } else if (node["time"]) {
        // A time makes one hit: frequency 0 plays the sweep once over the given length.
        voice.notes.push_back({at, Number(node, "time", 0, 0.001, 600, where), 0});
    } else {
        Fail(fmt::format("{} needs time (seconds) or notes", where));
    }
    return voice;
}

} // namespace

// Counts semitones so that A4 is 69, then takes twelve to the octave from 440 Hz. Bb3 is 11 - 1 =
// 10, plus 12 * 4, so 58, which is 11 semitones below A4 or about 233.1 Hz. The accidental may
// cross the octave: Cb4 gives 59, the same as B3.
double NoteFrequency(std::string_view name) {
    // Indexed by letter from A but counted from C, because octave numbers step up at C.
    static const int semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') Fail(fmt::format("\"{}\" is not a note name", name));
    int semitone = semitones[name[0] - 'A'];
    size_t at = 1;
    if (name[at] == '#')
        ++semitone, ++at;
    else if (name[at] == 'b')
        --semitone, ++at;
    // Exactly one octave digit must remain. The length is tested first, so "C#" fails before the
    // index could run past its end.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') Fail(fmt::format("\"{}\" is not a note name", name));
    int midi = 12 * (name[at] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

SfxRecipe ParseSfx(std::string_view text) {
    YAML::Node root;
    try {
        // Empty text loads as a null node, which CheckKeys then refuses as not being a map.
        root = YAML::Load(std::string(text));
    } catch (const YAML::Exception& e) {
        Fail(fmt::format("not valid YAML: {}", e.what()));
    }
    try {
        CheckKeys(root, {"volume", "length", "loop", "tempo", "seed", "voices"}, "the sound");
        SfxRecipe recipe;
        recipe.volume = Number(root, "volume", 1, 0, 4, "the sound");
        recipe.length = Number(root, "length", 0, 0, 600, "the sound");
        recipe.loop = root["loop"] && root["loop"].as<bool>();
        // The range fits uint32_t, so the cast cannot overflow; a fraction is cut off.
        recipe.seed = uint32_t(Number(root, "seed", 1, 0, 4294967295.0, "the sound"));
        // Read before the voices, since their note lengths depend on it. The lower bound keeps the
        // division by tempo away from zero.
        double tempo = Number(root, "tempo", 120, 10, 2000, "the sound");
        const YAML::Node voices = root["voices"];
        if (!voices || !voices.IsSequence() || voices.size() == 0) Fail("the sound needs a list of voices");
        for (size_t i = 0; i < voices.size(); ++i)
            recipe.voices.push_back(ParseVoice(voices[i], tempo, fmt::format("voice {}", i + 1)));
        return recipe;
    } catch (const YAML::Exception& e) {
        // Only YAML's own errors arrive here; the std::runtime_error thrown by Fail is not a
        // YAML::Exception and passes through with its message unchanged.
        Fail(fmt::format("bad value: {}", e.what()));
    }
}

} // namespace content
