// Where the project's source folder lies, for tests that read its content. Every test file sees this header (the
// build passes it with -include), so that no compile command holds the path of its tree and every clone shares the
// compile cache.
#pragma once
#include <filesystem>
#include <string>

#ifndef PANTROVA_SOURCE_FROM_BIN
#error "the build names the source folder relative to the programs' folder"
#endif

namespace testing_support {

/// The source folder: the programs' folder (where this program runs from) joined with the relative path the build
/// gave.
inline const std::string& SourceDir() {
    static const std::string dir = [] {
        std::error_code failed;
        auto self = std::filesystem::read_symlink("/proc/self/exe", failed);
        if (failed) return std::string(".");
        return (self.parent_path() / PANTROVA_SOURCE_FROM_BIN).lexically_normal().string();
    }();
    return dir;
}

} // namespace testing_support

#define PANTROVA_SOURCE_DIR (::testing_support::SourceDir())
