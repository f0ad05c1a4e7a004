#pragma once
#include <string_view>

/// Checks of names that come from the network before they become parts of a local file path.
namespace SafeNames {

/// An id, version or key: refused when it holds a path separator or is "..".
bool IsSafeId(std::string_view id);
/// A root folder name: refused when it is absolute or has a ".." element; inner separators are allowed.
bool IsSafeRoot(std::string_view root);

} // namespace SafeNames
