/*
 * Gives a test a folder of its own, and the path of the shared drawings.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

/// A fresh folder for one test, removed when the test ends.
class TempFolder {
public:
    TempFolder() {
        // Null outside a running test, so a TempFolder must be made inside one.
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        path = std::filesystem::path(testing::TempDir()) / ("pantrova-" + std::string(test->test_suite_name()) + "-" +
                                                            test->name() + "-" + std::to_string(getpid()));
        // Clears what an earlier run with the same process id may have left.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        // With an error code a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path path;
};

/// The small SVGs the content tests draw.
inline std::filesystem::path TestArt() {
    return std::filesystem::path(PANTROVA_SOURCE_DIR) / "tests/tools/content/data/art";
}
