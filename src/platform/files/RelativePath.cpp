/*
 * Validates relative paths purely as text and joins them to a folder; the disk is not consulted,
 * so symbolic links are not examined.
 */
#include "platform/files/RelativePath.h"

#include <stdexcept>

namespace platform {

void CheckRelativePath(std::string_view path, bool allowRoot) {
    auto refuse = [&](const char* why) {
        throw std::invalid_argument("Refused path \"" + std::string(path) + "\": " + why);
    };
    if (path.empty()) {
        if (allowRoot) return;
        refuse("it is empty");
    }
    if (path.front() == '/') refuse("it is absolute");
    // System calls end a path at the first NUL, so the file opened would differ from the path
    // checked.
    if (path.find('\0') != std::string_view::npos) refuse("it holds a NUL character");
    if (path.find('\\') != std::string_view::npos) refuse("it holds a backslash");
    size_t start = 0;
    // The "<=" gives a trailing slash one more round: for "a/" start becomes 2, equal to the size,
    // and the empty last segment is refused.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (segment.empty()) refuse("it has an empty segment");
        if (segment == "." || segment == "..") refuse("it has a \".\" or \"..\" segment");
        start = end + 1;
    }
}

std::string JoinPath(std::string_view folder, std::string_view relative) {
    std::string joined(folder);
    if (relative.empty()) return joined;
    // Adds a slash only where needed: "/" with "a" gives "/a", and an empty folder leaves "a"
    // relative.
    if (!joined.empty() && joined.back() != '/') joined += '/';
    joined += relative;
    return joined;
}

} // namespace platform
