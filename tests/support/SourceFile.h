#pragma once
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

/// A file of the source tree (for example "content/config/SpriteDirectory.json"); empty when it is missing.
inline std::string ReadSourceFile(const std::string& relative) {
    std::ifstream in(std::string(PANTROVA_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace testing_support
