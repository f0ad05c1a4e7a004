/*
 * Exercises content and storage-directory persistence through a SaveSystem that works on a
 * temporary folder. Text saved by name is wrapped in the part file encoding, and loading decodes
 * it again, with an empty string as the answer for a file that is absent, damaged or refused. The
 * storage directory is a separate record of known files, loaded once, shared by pointer, and
 * written back by SaveStorageDirectory. StorageDataHandler joins the two: it turns an id into a
 * file name through the remote lists and then loads that file through the same SaveSystem.
 */
#include "base/Json.h"
#include "game/core/persistence/PartFile.h"
#include "game/core/persistence/SaveSystem.h"
#include "game/core/persistence/SaveTestSupport.h"
#include "game/core/persistence/StorageDataHandler.h"

#include <gtest/gtest.h>

namespace {

class ContentStorageTest : public save_testing::SaveFolderTest {
protected:
    // Works on the fixture's own store, preferences and environment, so a test can plant raw bytes
    // in the store and then read them through this object, or check its log lines.
    SaveSystem saves{store, preferences, environment};
};

TEST_F(ContentStorageTest, ContentFilesRoundTripUnderTheirNames) {
    auto path = saves.SaveFileByName("a,b\n1,2", "Level_W01_C01_3.csv");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, temp / "Level_W01_C01_3.csv"); // NOLINT(bugprone-unchecked-optional-access): asserted above
    EXPECT_EQ(saves.LoadFileByName("Level_W01_C01_3.csv"), "a,b\n1,2");
    EXPECT_TRUE(saves.IsFileExist("Level_W01_C01_3.csv"));

    // The content comes first and the name second. Saving appends .stg to the bare id, while
    // LoadLevelFile wants the full file name with that extension.
    auto level = saves.SaveLevelFile("csv", "W01_C02");
    ASSERT_TRUE(level);
    EXPECT_EQ(*level, temp / "W01_C02.stg"); // NOLINT(bugprone-unchecked-optional-access): asserted above
    EXPECT_EQ(saves.LoadLevelFile("W01_C02.stg"), "csv");

    // A shorter content over a longer one: the old tail after the end record does not matter.
    store.Write("tail.json", EncodePartFile("short") + "trailing bytes");
    EXPECT_EQ(saves.LoadFileByName("tail.json"), "short");
}

TEST_F(ContentStorageTest, MissingOrDamagedFilesReadAsEmpty) {
    EXPECT_EQ(saves.LoadFileByName("absent.json"), "");
    // Absent and undecodable files both give an empty string, so the log line is what tells the
    // two cases apart.
    EXPECT_TRUE(environment.Logged("Cannot open a file that dont exist absent.json"));
    store.Write("broken.json", "not a serialized string");
    EXPECT_EQ(saves.LoadDCFile("broken.json"), "");
    EXPECT_TRUE(environment.Logged("loaded desirealized object is null"));
    EXPECT_FALSE(saves.IsFileExist("absent.json"));
}

TEST_F(ContentStorageTest, FailedWriteReportsAndLeavesNoFile) {
    // With 0 the very next write fails; -1 below switches the failure off again. The empty file
    // list then shows that no partial file stays behind.
    store.failAfter = 0;
    EXPECT_FALSE(saves.SaveFileByName("content", "chestRewards_1.json"));
    EXPECT_FALSE(saves.SaveLevelFile("content", "W01_C01"));
    store.failAfter = -1;
    EXPECT_EQ(store.ListFiles(), std::vector<std::string>{});
    EXPECT_EQ(environment.errors.front(), "SaveFileByName Fails chestRewards_1.json");
    // rfind with position 0 matches at the start or not at all, so this is a prefix check; the
    // text after the bar is left open.
    EXPECT_EQ(environment.events.front().rfind("SaveFileByName|", 0), 0u);
    EXPECT_EQ(environment.events.back().rfind("SaveLevelFile|", 0), 0u);
}

TEST_F(ContentStorageTest, NamesThatLeaveTheDataFolderAreRefused) {
    // Covers a step to the parent, a subfolder, an absolute path, an empty name, the bare parent
    // and a backslash. Save, load and the existence check must all refuse the same names.
    for (const char* name : {"../outside.json", "sub/inner.json", "/etc/passwd", "", "..", "a\\b"}) {
        EXPECT_FALSE(saves.SaveFileByName("x", name)) << name;
        EXPECT_EQ(saves.LoadFileByName(name), "") << name;
        EXPECT_FALSE(saves.IsFileExist(name)) << name;
    }
    EXPECT_FALSE(saves.SaveLevelFile("x", "../up"));
    // Refusing sub/inner.json must also not create the folder as a side effect.
    EXPECT_FALSE(std::filesystem::exists(temp / "sub"));
}

TEST_F(ContentStorageTest, StorageDirectoryIsCreatedSavedAndDeleted) {
    auto storage = saves.LoadStorageDirectory();
    EXPECT_TRUE(environment.Logged("Storage DB dont exist creating empty"));
    // Each directory is serialized to a JSON string of its own and then stored as a value in the
    // outer object, which is why the inner quotes are escaped.
    EXPECT_EQ(DecodePartFile(store.Read("storage.vbkg").value_or("")),
              R"({"directoryJson":"{\"directory\":[]}","narrativeJson":"{\"directory\":[]}"})");

    auto level = saves.SaveLevelFile("csv", "W01_C01");
    ASSERT_TRUE(level);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): asserted above
    storage->directoryData.directory.Add({"W01_C01", "3", *level});
    // This URL lies outside the data folder. DeleteStorage has to cope with such an entry and
    // still remove W01_C01.stg and the directory file.
    storage->directoryData.directory.Add({"W01_C02", "1", "/elsewhere/file.stg"});
    storage->narrativeDirectory.directory.Add({"story", "2", "story.json"});
    saves.SaveStorageDirectory();

    save_testing::RecordingEnvironment other;
    // A second SaveSystem on the same store has nothing in memory, so what it loads must have come
    // from the disk.
    SaveSystem again(store, preferences, other);
    auto loaded = again.LoadStorageDirectory();
    ASSERT_EQ(loaded->directoryData.directory.Count(), 2);
    EXPECT_EQ(loaded->narrativeDirectory.directory[0].URL, "story.json");

    again.DeleteStorage();
    EXPECT_FALSE(store.Exists("W01_C01.stg"));
    EXPECT_FALSE(store.Exists("storage.vbkg"));
}

TEST_F(ContentStorageTest, DamagedStorageDirectoryGivesAnEmptyOne) {
    // The outer object parses and the inner string does not, so the failure arises in the second
    // parsing step.
    store.Write("storage.vbkg", EncodePartFile(R"({"directoryJson":"{not json"})"));
    auto storage = saves.LoadStorageDirectory();
    EXPECT_TRUE(storage->directoryData.directory.empty());
    EXPECT_TRUE(environment.Logged("New Storage Created"));
}

// Remote lists under the test's control. A null pointer stands for a list that was not delivered,
// which differs from a list that is present and empty.
class Lists : public RemoteFileLists {
public:
    const List<GameRemoteData::FileInfo>* LevelFiles() const override { return &levels; }
    const List<GameRemoteData::FileInfo>* UpgradeMarketFiles() const override { return nullptr; }
    const List<GameRemoteData::FileInfo>* DailyChallengeFiles() const override { return nullptr; }
    const List<GameRemoteData::FileInfo>* AchievementFiles() const override { return nullptr; }
    const List<GameRemoteData::FileInfo>* RewardFiles() const override { return &rewards; }

    List<GameRemoteData::FileInfo> levels, rewards;
};

TEST_F(ContentStorageTest, TablesAreFoundThroughTheFirstListedEntry) {
    using GameRemoteData::FileExtension;
    using GameRemoteData::RemoteDataType;
    Lists lists;
    lists.levels.Add({RemoteDataType::Level, "W01_C01", "3", "", FileExtension::csv});
    // Same id with a higher version, placed second. The lookup stops at the first match, so
    // version 3 is read even though the file of version 4 exists too.
    lists.levels.Add({RemoteDataType::Level, "W01_C01", "4", "", FileExtension::csv});
    lists.rewards.Add({RemoteDataType::Reward, "chestRewards", "2", "", FileExtension::json});
    EXPECT_EQ(lists.levels[0].FileName(), "Level_W01_C01_3.csv");
    ASSERT_TRUE(saves.SaveFileByName("level three", "Level_W01_C01_3.csv"));
    ASSERT_TRUE(saves.SaveFileByName("level four", "Level_W01_C01_4.csv"));
    ASSERT_TRUE(saves.SaveFileByName("chests", "Reward_chestRewards_2.json"));

    StorageDataHandler handler(saves.LoadStorageDirectory(), saves, lists);
    std::vector<std::string> loaded;
    // Called for files that were found; the two failed lookups below add nothing to the list.
    handler.onFileLoaded = [&](const std::string& name, const std::string& what) {
        loaded.push_back(name + " " + what);
    };
    EXPECT_EQ(handler.GetCuisineCsvNew("W01_C01"), "level three");
    EXPECT_EQ(handler.GetRewardFiles("chestRewards"), "chests");
    EXPECT_EQ(handler.GetCuisineCsvNew("W09_C01"), "");
    EXPECT_EQ(handler.GetAchievementFiles("Achievement"), "") << "a missing list finds nothing";
    EXPECT_EQ(loaded,
              (std::vector<std::string>{"Level_W01_C01_3.csv File Loaded", "Reward_chestRewards_2.json File Loaded"}));

    // The handler changes the directory object that LoadStorageDirectory handed out, so saving
    // through SaveSystem includes the new entry without any call on the handler.
    handler.AddLevelDataFileToDirectory("W01_C01", "3", "x.stg");
    saves.SaveStorageDirectory();
    EXPECT_EQ(saves.LoadStorageDirectory()->directoryData.directory.Count(), 1) << "the handler shares the directory";
}

} // namespace
