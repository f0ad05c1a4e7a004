#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace content {

/// A file the build copies from the system into <out>/fonts/, or, for a font the content network serves, into
/// served/cdn/localization/fonts/ of the source tree, listed in that folder's catalog under its key.
struct FontSource {
    std::string name; ///< file name in <out>/fonts/ (or in the served fonts folder)
    std::filesystem::path path;
    std::string package;        ///< the Debian package that installs it, for the error message
    std::string servedKey = {}; ///< the content key of a served font; empty for a font of the build
};

/// The game font and its fallbacks for Cyrillic and Japanese.
std::vector<FontSource> DefaultFonts();

struct BuildOptions {
    std::filesystem::path source;
    std::filesystem::path out;
    std::vector<FontSource> fonts = DefaultFonts();
    double scale = 1.5; ///< atlas texels per authored px
};

/// What one build did; `errors` holds one sentence for each product that could not be made.
struct BuildReport {
    int atlases = 0;
    int copied = 0;
    int sounds = 0;
    int fonts = 0;
    int films = 0;
    int removed = 0;
    int upToDate = 0;
    std::vector<std::string> errors;
};

/// Brings `options.out` up to date with `options.source`: remakes what changed since the last
/// build, removes outputs whose source is gone, and keeps going past a faulty source so one
/// mistake reports every other. Progress lines go to `log`.
BuildReport BuildContent(const BuildOptions& options, std::ostream& log);

} // namespace content
