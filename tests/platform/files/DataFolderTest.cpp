/*
 * Checks the folder that holds a program's data: one holder at a time, platform files kept in a
 * subfolder of their own, a readable error when the folder cannot be made, and the default place
 * taken from the environment. The tests that expect a refusal catch the error themselves, because
 * its wording is checked too.
 */
#include "platform/files/DataFolder.h"
#include "platform/PlatformError.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using platform::DataFolder;
using testing::HasSubstr;

TEST(DataFolder, SecondCopyOnTheSameFolderIsRefusedUntilTheFirstEnds) {
    testing_support::TempFolder folder;
    {
        DataFolder first(folder.Path());
        try {
            // The first object is still alive in this same process, so the refusal must work
            // within one process as well as between two.
            DataFolder second(folder.Path());
            FAIL() << "a second copy must be refused";
        } catch (const platform::PlatformError& error) {
            EXPECT_THAT(error.what(), HasSubstr("Another copy of Pantrova"));
            EXPECT_THAT(error.what(), HasSubstr(folder.Path()));
        }
    }
    EXPECT_NO_THROW(DataFolder again(folder.Path()));
}

TEST(DataFolder, KeepsPlatformFilesOutOfTheTopLevel) {
    testing_support::TempFolder folder;
    DataFolder data(folder.Path());
    data.PlatformFiles().Write("preferences", "x");
    EXPECT_TRUE(data.Files().ListFiles().empty());
    EXPECT_EQ(data.Files().ListFolders(), std::vector<std::string>{".platform"});
}

TEST(DataFolder, UnwritableFolderGivesAClearMessage) {
    testing_support::TempFolder folder;
    std::ofstream(folder / "a-file") << "not a folder";
    try {
        // A regular file stands where a parent folder is needed, so creation fails whatever rights
        // the user has.
        DataFolder data(folder / "a-file/pantrova");
        FAIL() << "the folder cannot be made";
    } catch (const platform::PlatformError& error) {
        EXPECT_THAT(error.what(), HasSubstr("cannot write its data folder"));
        EXPECT_THAT(error.what(), HasSubstr("--data"));
    }
}

TEST(DataFolder, DefaultFollowsXdgDataHome) {
    // The pointer from getenv may not outlive a later setenv, so HOME is copied before it is
    // changed and put back from the copy.
    const char* homeVariable = std::getenv("HOME");
    std::string home = homeVariable ? homeVariable : "";
    ::setenv("XDG_DATA_HOME", "/somewhere/data", 1);
    EXPECT_EQ(platform::DefaultDataFolder(), "/somewhere/data/pantrova");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/cook", 1);
    EXPECT_EQ(platform::DefaultDataFolder(), "/home/cook/.local/share/pantrova");
    ::setenv("HOME", home.c_str(), 1);
}
