/*
 * Joins and tidies folder paths by collapsing repeated slashes, logging the text before and after.
 */
#include "game/core/remote/paths/PathHelper.h"

#include "game/core/foundation/logging/QelDebug.h"

namespace com::tarvo::qel::utils {

std::string PathHelper::AsPosixPath(std::string_view path) {
    QelDebug::Log("PathHelper ORG: " + std::string(path), "");
    std::string result(path);
    // This platform separates folders with "/", so only doubled separators change.
    std::string prefix = "After correction : PathHelper: ";
    // The search resumes where it erased, so longer runs shrink fully: "a/" combined with "/b"
    // goes "a///b", "a//b", "a/b".
    for (auto at = result.find("//"); at != std::string::npos; at = result.find("//", at))
        result.erase(at, 1);
    QelDebug::Log(prefix + result, "");
    return result;
}

std::string PathHelper::Combine(std::string_view first, std::string_view second) {
    return AsPosixPath(std::string(first) + "/" + std::string(second));
}

} // namespace com::tarvo::qel::utils
