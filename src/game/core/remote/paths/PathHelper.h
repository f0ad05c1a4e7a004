#pragma once
#include <string>
#include <string_view>

namespace com::tarvo::qel::utils {

/// Normalises paths to forward slashes.
class PathHelper {
public:
    /// Backslashes become "/" and every "//" becomes "/"; both forms are logged.
    static std::string AsPosixPath(std::string_view path);
    static std::string Combine(std::string_view first, std::string_view second);
};

} // namespace com::tarvo::qel::utils
