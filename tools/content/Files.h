#pragma once

#include <filesystem>
#include <string>

namespace content {

/// The whole content of a file; throws std::runtime_error naming the path when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Writes `bytes` to `path` through a temporary file beside it, so a failed or interrupted build
/// never leaves half a file under the final name.
void WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes);

/// Moves a finished temporary file over `path`; removes the temporary and throws on failure.
void ReplaceFile(const std::filesystem::path& temporary, const std::filesystem::path& path);

/// The temporary name WriteFileAtomically uses for `path`.
std::filesystem::path TemporaryFor(const std::filesystem::path& path);

} // namespace content
