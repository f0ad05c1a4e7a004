/*
 * Exercises the file store and the atomic write on real temporary folders. Beyond reading back
 * contents, the tests list the whole tree, so a temporary file left behind by a finished or failed
 * write shows up as an extra entry. Misuse is told apart from refusal by the exception: a
 * malformed path gives invalid_argument, while a change to a read-only store or a failed write
 * gives PlatformError.
 */
#include "platform/files/DiskFileStore.h"
#include "platform/PlatformError.h"
#include "platform/files/AtomicFile.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::DiskFileStore;

namespace {

// Lists files and folders at every depth, relative to the folder: one log in Logs gives "Logs" and
// "Logs/a.log". Sorted because directory iteration has no fixed order, and the tests compare whole
// lists.
std::vector<std::string> AllEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.push_back(std::filesystem::relative(entry.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(DiskFileStore, WritesReplaceWholeAndLeaveNoTemporaryFiles) {
    testing_support::TempFolder folder;
    DiskFileStore store(folder.Path(), DiskFileStore::Access::Writable);
    // The longer text goes first: written over in place without truncation, it would leave its
    // tail after "second".
    store.Write("Logs/a.log", "first version, longer than the second");
    store.Write("Logs/a.log", "second");
    EXPECT_EQ(store.Read("Logs/a.log"), "second");
    EXPECT_EQ(AllEntries(folder.Path()), (std::vector<std::string>{"Logs", "Logs/a.log"}));
    EXPECT_FALSE(store.Read("Logs/missing.log").has_value());
}

TEST(DiskFileStore, ListsDeletesAndReportsExistence) {
    testing_support::TempFolder folder;
    DiskFileStore store(folder.Path(), DiskFileStore::Access::Writable);
    store.Write("b.json", "{}");
    store.Write("a.csv", "x");
    store.Write("sub/c.stg", "y");
    // The listing is sorted and stays at one level: a.csv comes first although b.json was written
    // before it, and sub/c.stg shows up only through its folder.
    EXPECT_EQ(store.ListFiles(), (std::vector<std::string>{"a.csv", "b.json"}));
    EXPECT_EQ(store.ListFolders(), (std::vector<std::string>{"sub"}));
    EXPECT_TRUE(store.ListFiles("nothing-here").empty());
    EXPECT_TRUE(store.Delete("b.json"));
    // Deleting what is already gone answers false and does not throw.
    EXPECT_FALSE(store.Delete("b.json"));
    EXPECT_FALSE(store.Exists("b.json"));
    EXPECT_TRUE(store.Exists("sub"));
}

TEST(DiskFileStore, RefusesPathsThatLeaveTheFolder) {
    testing_support::TempFolder folder;
    DiskFileStore store(folder.Path(), DiskFileStore::Access::Writable);
    // Paths are judged by their form, not by where they end up: "a/./b" and "a//b" would stay
    // inside the folder and are refused all the same. Read applies the same rule as Write, so a
    // bad path is an error there and not a missing file.
    for (const char* path : {"", "/etc/passwd", "../x", "a/../../x", "a/./b", "a//b", "a\\b", "a/"}) {
        EXPECT_THROW(store.Write(path, "x"), std::invalid_argument) << path;
        EXPECT_THROW(store.Read(path), std::invalid_argument) << path;
    }
    EXPECT_THROW(store.ListFiles(".."), std::invalid_argument);
}

TEST(DiskFileStore, ReadOnlyStoreRefusesChanges) {
    testing_support::TempFolder folder;
    std::ofstream(folder / "shipped.json") << "{}";
    DiskFileStore store(folder.Path(), DiskFileStore::Access::ReadOnly);
    EXPECT_EQ(store.Read("shipped.json"), "{}");
    EXPECT_THROW(store.Write("shipped.json", "[]"), platform::PlatformError);
    EXPECT_THROW(store.Delete("shipped.json"), platform::PlatformError);
    EXPECT_EQ(store.Read("shipped.json"), "{}");
}

TEST(AtomicFile, FailedReplaceLeavesTheOldEntryAndNoTemporaryFile) {
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder / "taken/inside");
    // A file cannot be renamed over a folder, so the last step fails after the temporary file was written.
    try {
        platform::WriteFileAtomically(folder / "taken", "new");
        FAIL() << "the write should fail";
    } catch (const platform::PlatformError& error) {
        EXPECT_NE(std::string(error.what()).find(folder / "taken"), std::string::npos);
    }
    // The inner folder is still there, so the target was not emptied to make room for the file.
    EXPECT_EQ(AllEntries(folder.Path()), (std::vector<std::string>{"taken", "taken/inside"}));
}

// A kill between a temporary's creation and its rename leaves the temporary behind. The next write of that file
// sweeps those of processes that no longer run, and leaves those of a running one (which may still rename its own)
// and those of other files.
TEST(AtomicFile, AWriteSweepsTheTemporariesThatKilledWritesOfItsFileLeft) {
    testing_support::TempFolder folder;
    // Yields a process id that has ended. The waitpid below matters: until it is reaped, a
    // finished child stays a zombie and its id still counts as existing.
    pid_t dead = ::fork();
    // _exit skips the exit handlers and buffered output that the child copied from the test
    // program.
    if (dead == 0) ::_exit(0);
    ASSERT_GT(dead, 0);
    ::waitpid(dead, nullptr, 0);
    // The parent runs while the test does and is not the writing process itself, so its temporary
    // plays the part of another live writer's.
    std::string live = std::to_string(::getppid());
    for (const auto& name :
         {"prefs.txt.tmp-" + std::to_string(dead) + "-0", "prefs.txt.tmp-" + std::to_string(dead) + "-7",
          "prefs.txt.tmp-" + live + "-1", "font.ttf.tmp-" + std::to_string(dead) + "-0"})
        std::ofstream(folder / name) << "partial";
    platform::WriteFileAtomically(folder / "prefs.txt", "whole");
    // If the dead id were 4321, prefs.txt.tmp-4321-0 and prefs.txt.tmp-4321-7 are swept. The
    // font's temporary has the same dead id but belongs to another file, so it stays until that
    // file is written.
    EXPECT_EQ(AllEntries(folder.Path()), (std::vector<std::string>{"font.ttf.tmp-" + std::to_string(dead) + "-0",
                                                                   "prefs.txt", "prefs.txt.tmp-" + live + "-1"}));
}
