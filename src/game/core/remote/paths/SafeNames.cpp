/*
 * Tests names as plain text, without touching the file system.
 */
#include "game/core/remote/paths/SafeNames.h"

namespace SafeNames {

bool IsSafeId(std::string_view id) {
    // An empty id passes, and so does "a..b".
    return id != ".." && id.find_first_of("/\\") == std::string_view::npos;
}

bool IsSafeRoot(std::string_view root) {
    if (!root.empty() && (root.front() == '/' || root.front() == '\\')) return false;
    if (root.size() >= 2 && root[1] == ':') return false;
    std::size_t start = 0;
    // Walks the elements: "a/../b" yields "a", then "..", and is refused. The last step sets start
    // to size + 1, which ends the loop.
    while (start <= root.size()) {
        std::size_t end = root.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = root.size();
        if (root.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

} // namespace SafeNames
