#include "platform/prefs/FilePreferences.h"
#include "platform/files/DiskFileStore.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using platform::DiskFileStore;
using platform::FilePreferences;
using testing::HasSubstr;

namespace {

struct PreferencesFixture : testing::Test {
    testing_support::TempFolder folder;
    DiskFileStore store{folder.Path(), DiskFileStore::Access::Writable};
};

} // namespace

TEST_F(PreferencesFixture, ValuesOfEachTypeSurviveARestart) {
    {
        FilePreferences prefs(store, "preferences");
        prefs.SetInt("QEL_NEW_INSTALL", 1);
        prefs.SetFloat("volume", 0.25f);
        prefs.SetString("Last_Login_AppVersion", "1.4.2");
        prefs.SetString("tricky\tkey\n", "line one\nline two\\ with\ttab");
        prefs.Save();
    }
    FilePreferences prefs(store, "preferences");
    EXPECT_EQ(prefs.GetInt("QEL_NEW_INSTALL"), 1);
    EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.25f);
    EXPECT_EQ(prefs.GetString("Last_Login_AppVersion"), "1.4.2");
    EXPECT_EQ(prefs.GetString("tricky\tkey\n"), "line one\nline two\\ with\ttab");
    EXPECT_TRUE(prefs.Problem().empty());
}

TEST_F(PreferencesFixture, MissingKeysAndOtherTypesAnswerTheDefault) {
    FilePreferences prefs(store, "preferences");
    prefs.SetString("name", "Ada");
    EXPECT_EQ(prefs.GetInt("name", -1), -1);
    EXPECT_EQ(prefs.GetInt("absent"), 0);
    EXPECT_EQ(prefs.GetString("absent", "none"), "none");
    prefs.SetInt("name", 3);
    EXPECT_EQ(prefs.GetString("name"), "");
    EXPECT_EQ(prefs.GetInt("name"), 3);
}

TEST_F(PreferencesFixture, UnsavedChangesDoNotReachTheFileAndDeleteAllEmptiesIt) {
    FilePreferences prefs(store, "preferences");
    prefs.SetInt("a", 1);
    EXPECT_FALSE(store.Exists("preferences"));
    prefs.Save();
    prefs.DeleteAll();
    prefs.Save();
    EXPECT_FALSE(FilePreferences(store, "preferences").HasKey("a"));
}

TEST_F(PreferencesFixture, DamagedFileKeepsEveryReadableEntryAndIsKeptAside) {
    std::string damaged = "pantrova preferences 1\ni\tcoins\t120\nx\tgarbage line\ns\tname\tAda\ni\tbad\tnot-a-number\n"
                          "s\tcut\tno line end";
    store.Write("preferences", damaged);
    {
        FilePreferences prefs(store, "preferences");
        EXPECT_EQ(prefs.GetInt("coins"), 120);
        EXPECT_EQ(prefs.GetString("name"), "Ada");
        EXPECT_FALSE(prefs.HasKey("bad"));
        EXPECT_THAT(prefs.Problem(), HasSubstr("was damaged"));
        EXPECT_THAT(prefs.Problem(), HasSubstr("2 settings were kept"));
        prefs.Save();
    }
    std::vector<std::string> files = store.ListFiles();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_THAT(files[1], HasSubstr("preferences.damaged-"));
    EXPECT_EQ(store.Read(files[1]), damaged);
    FilePreferences reread(store, "preferences");
    EXPECT_TRUE(reread.Problem().empty());
    EXPECT_EQ(reread.GetInt("coins"), 120);
}

TEST_F(PreferencesFixture, FileWithoutHeaderStillYieldsItsEntries) {
    store.Write("preferences", "i\tcoins\t7\n");
    FilePreferences prefs(store, "preferences");
    EXPECT_EQ(prefs.GetInt("coins"), 7);
    EXPECT_THAT(prefs.Problem(), HasSubstr("header"));
}
