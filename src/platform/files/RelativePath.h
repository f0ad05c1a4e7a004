#pragma once
#include <string>
#include <string_view>

namespace platform {

/// Checks a path that a caller gives relative to a store's folder: forward slashes, no empty, "." or ".." segment,
/// not absolute, no NUL. Throws std::invalid_argument otherwise, so that no caller can leave the folder.
/// An empty path names the folder itself and is accepted only when allowRoot is set.
void CheckRelativePath(std::string_view path, bool allowRoot = false);

/// Joins a folder and a checked relative path.
std::string JoinPath(std::string_view folder, std::string_view relative);

} // namespace platform
