#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace content {

/// Size and modification time of a source file: a change in either means "rebuild".
struct Stamp {
    uintmax_t size = 0;
    int64_t modified = 0;
    bool operator==(const Stamp&) const = default;
};

/// Reads the stamp of a regular file; throws std::filesystem::filesystem_error when it is gone.
Stamp StampOf(const std::filesystem::path& path);

/// One thing the build makes: the sources it was made from and the files it wrote
/// (relative to the output folder).
struct Product {
    std::map<std::string, Stamp> sources;
    std::vector<std::string> outputs;
};

/// What the last build made, kept in the output folder so the next build redoes only what changed.
struct Manifest {
    std::map<std::string, Product> products;
};

/// Reads a manifest; a missing, unreadable or older-format file gives an empty one (a full build).
Manifest LoadManifest(const std::filesystem::path& path);
void SaveManifest(const Manifest& manifest, const std::filesystem::path& path);

} // namespace content
