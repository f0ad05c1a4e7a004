// One reader under fuzzing. A target file writes
//
//     FUZZ_TARGET(save) { ...read data/size, catch what the game's own caller catches...; return 0; }
//
// Built for fuzzing (PANTROVA_FUZZ_ONE) each target is a libFuzzer program of its own; otherwise all targets share
// one replay program that feeds them files, so that the corpus and every input that once failed stay tests.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {
using Input = int (*)(const std::uint8_t* data, std::size_t size);
/// Adds a target to the replay program's table.
struct Registration {
    Registration(std::string_view name, Input input);
};
/// The source checkout, for targets that read the shipped content.
const char* SourceFolder();
} // namespace fuzz

#ifdef PANTROVA_FUZZ_ONE
#define PANTROVA_FUZZ_ENTRY(name)                                                                                      \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {                                \
        return name##Input(data, size);                                                                                \
    }
#else
#define PANTROVA_FUZZ_ENTRY(name) static const fuzz::Registration name##Registration(#name, name##Input);
#endif

#define FUZZ_TARGET(name)                                                                                              \
    static int name##Input(const std::uint8_t* data, std::size_t size);                                                \
    PANTROVA_FUZZ_ENTRY(name)                                                                                          \
    static int name##Input(const std::uint8_t* data, std::size_t size)
