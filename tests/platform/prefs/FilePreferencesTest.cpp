/*
 * Tests typed settings kept in one text file: what survives a restart, how a damaged file is
 * rescued, and how saves behave when a worker writes them. Set calls change memory, Save passes
 * the entries on, and with background writing Settle waits for the worker and throws the error of
 * a failed write. A second FilePreferences over the same store plays the restart. The background
 * tests depend on the order of Save, Settle and destruction, since that decides which values have
 * reached the disk.
 */
#include "platform/prefs/FilePreferences.h"
#include "platform/PlatformError.h"
#include "platform/files/DiskFileStore.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>

using platform::DiskFileStore;
using platform::FilePreferences;
using testing::HasSubstr;

namespace {

/// A disk whose writes wait while it is held, and fail while it is full; it counts the writes that reached it.
class SlowDisk : public DiskFileStore {
public:
    using DiskFileStore::DiskFileStore;
    // The wait gives up the mutex while the disk is held, so Hold can still take it to let the
    // writer go. The mutex then stays locked through the real write, so writes run one at a time.
    // A refused write throws before the count rises.
    void Write(std::string_view path, std::string_view bytes) override {
        std::unique_lock hold(lock);
        released.wait(hold, [&] { return !held; });
        if (full) throw platform::PlatformError("No space left on device");
        ++writes;
        DiskFileStore::Write(path, bytes);
    }
    void Hold(bool on) {
        {
            std::lock_guard hold(lock);
            held = on;
        }
        // Notifies after the inner scope has released the mutex, so a woken writer does not run
        // straight into it.
        released.notify_all();
    }
    // Neither this nor the count is locked on the test's side, so a test may touch them only while
    // no write is pending, which means after Settle.
    bool full = false;
    int writes = 0;

private:
    std::mutex lock;
    std::condition_variable released;
    bool held = false;
};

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
        // Tabs and line ends separate the fields and entries of the file and the backslash is the
        // usual escape sign, so a key and a value holding them show that they are escaped on the
        // way out and restored on the way in.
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
    // A value of another type is not converted; it counts as absent and gives the caller's
    // default.
    EXPECT_EQ(prefs.GetInt("name", -1), -1);
    EXPECT_EQ(prefs.GetInt("absent"), 0);
    EXPECT_EQ(prefs.GetString("absent", "none"), "none");
    // A key holds one value of one type, so setting it as a number drops the text.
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
    // After the header come two good entries, coins and name, and three bad ones: an unknown type
    // letter, a number that does not parse, and a last line without its line end, which is taken
    // as cut short. Hence the count of 2 settings kept.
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
    // The list is sorted and "preferences" is a prefix of the other name, so the copy set aside is
    // always the second entry.
    EXPECT_THAT(files[1], HasSubstr("preferences.damaged-"));
    EXPECT_EQ(store.Read(files[1]), damaged);
    FilePreferences reread(store, "preferences");
    EXPECT_TRUE(reread.Problem().empty());
    EXPECT_EQ(reread.GetInt("coins"), 120);
}

TEST_F(PreferencesFixture, FileWithoutHeaderStillYieldsItsEntries) {
    // The entry is well formed and only the header is lacking, so the value is kept while Problem
    // still reports the file.
    store.Write("preferences", "i\tcoins\t7\n");
    FilePreferences prefs(store, "preferences");
    EXPECT_EQ(prefs.GetInt("coins"), 7);
    EXPECT_THAT(prefs.Problem(), HasSubstr("header"));
}

// Written in the background, a save never waits for the disk; saves made while the worker writes leave only the
// newest to follow, and the services going write it before they are gone. A write the disk refused is thrown by the
// next save, which writes the values again.
TEST_F(PreferencesFixture, BackgroundSavesDoNotWaitForTheDiskAndKeepTheNewestValues) {
    testing_support::TempFolder slowFolder;
    SlowDisk disk(slowFolder.Path(), DiskFileStore::Access::Writable);
    {
        FilePreferences prefs(disk, "preferences");
        prefs.WriteInBackground(true);
        // Held before the first save, so no write can finish during the loop and each Save must
        // return while the disk stands still.
        disk.Hold(true);
        for (int value = 1; value <= 3; ++value) {
            prefs.SetInt("coins", value);
            // Saves on a thread of its own, so a Save that blocks can be noticed after one second
            // instead of hanging the test.
            auto saving = std::async(std::launch::async, [&] { prefs.Save(); });
            bool back = saving.wait_for(std::chrono::seconds(1)) == std::future_status::ready;
            // Frees the blocked save first; otherwise get would wait forever and the failure would
            // never be reported.
            if (!back) disk.Hold(false);
            saving.get();
            ASSERT_TRUE(back) << "a save waited for the disk";
        }
        disk.Hold(false);
        prefs.Settle();
        EXPECT_EQ(FilePreferences(disk, "preferences").GetInt("coins"), 3);
        // The worker may already be stuck in a write of an early value, say 1; the saves of 2 and
        // 3 then merge into one more write, which makes two. If it had not started yet, a single
        // write of 3 is enough.
        EXPECT_LE(disk.writes, 2) << "the saves made meanwhile are written once";

        disk.full = true;
        prefs.SetInt("coins", 4);
        prefs.Save();
        // The disk's refusal happens on the worker, after Save has returned, so it surfaces here.
        EXPECT_THROW(prefs.Settle(), platform::PlatformError);
        disk.full = false;
        // Settle has already delivered the error, so this Save does not throw. No value has
        // changed since the failed write, yet 4 must be written again.
        prefs.Save();
        prefs.SetString("name", "Ada");
        // No Settle follows: destroying the object at the end of the scope has to write this last
        // change.
        prefs.Save();
    }
    FilePreferences reread(disk, "preferences");
    EXPECT_EQ(reread.GetInt("coins"), 4);
    EXPECT_EQ(reread.GetString("name"), "Ada");
}

// The background writer's copy of the entries is made over the entries it wrote last: what was deleted or changed
// since must not come back from them.
TEST_F(PreferencesFixture, ABackgroundSaveWritesWhatIsLeftAfterDeletesAndChanges) {
    {
        FilePreferences prefs(store, "preferences");
        prefs.WriteInBackground(true);
        prefs.SetString("greeting", "a text longer than a short string holds in place");
        prefs.SetInt("coins", 5);
        prefs.SetInt("gems", 2);
        prefs.Save();
        // Makes sure the first entries are really written. Without it the two saves could merge
        // into one, and there would be no earlier copy for the deleted key to come back from.
        prefs.Settle();
        // Three ways to differ from the earlier copy: a key removed, a number turned into text,
        // and a long text replaced by a short one.
        prefs.DeleteKey("coins");
        prefs.SetString("gems", "many");
        prefs.SetString("greeting", "hi");
        prefs.Save();
        prefs.Settle();
    }
    FilePreferences reread(store, "preferences");
    EXPECT_FALSE(reread.HasKey("coins"));
    EXPECT_EQ(reread.GetString("gems"), "many");
    EXPECT_EQ(reread.GetString("greeting"), "hi");
}
