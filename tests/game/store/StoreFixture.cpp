/*
 * Loads a whole file from the source tree as a string; one that cannot be opened reads as empty.
 */
#include "StoreFixture.h"

#include <fstream>
#include <sstream>

namespace store_testing {

std::string StoreTest::ReadSource(const std::string& relative) {
    std::ifstream in(std::string(PANTROVA_SOURCE_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace store_testing
