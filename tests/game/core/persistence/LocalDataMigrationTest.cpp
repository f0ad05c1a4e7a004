/*
 * Checks how older per-part files are turned into one game data root, and when that must not
 * happen. The tests put files into a temporary folder, build a LocalDataMigration over the same
 * store and environment, and then look at the root it offers and at the logs, errors and
 * progression text the environment recorded. The last two tests bring in SaveSystem as well, to
 * follow a migrated root through saving and loading and to produce older files with their own
 * writer.
 */
#include "game/core/persistence/LocalDataMigration.h"
#include "game/core/persistence/PartFile.h"
#include "game/core/persistence/SaveSystem.h"
#include "game/core/persistence/SaveTestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

class LocalDataMigrationTest : public testing::Test {
protected:
    LocalDataMigrationTest() : store(temp.Path(), platform::DiskFileStore::Access::Writable) {}

    // Wraps the text in the part file encoding, so even text that is not JSON sits in a
    // well-formed wrapper. A test that needs a broken wrapper writes its bytes to the store
    // directly.
    void PutLegacy(GameDataEnum part, std::string_view text) {
        store.Write(LocalDataMigration::LegacyPath(part), EncodePartFile(text));
    }

    // Declared before the store, since members are built in this order and the store takes the
    // folder's path in its constructor.
    testing_support::TempFolder temp;
    platform::DiskFileStore store;
    save_testing::RecordingEnvironment environment;
};

TEST_F(LocalDataMigrationTest, NothingHappensWithoutAnOlderPlayerFileOrWithACurrentSave) {
    // An economy file alone starts nothing: the older player file decides whether there is a save
    // to migrate.
    PutLegacy(GameDataEnum::ECONOMY_DATA, "{}");
    EXPECT_FALSE(LocalDataMigration(store, environment).OldGameData());

    PutLegacy(GameDataEnum::PLAYER_DATA, R"({"playerName":"old"})");
    // The older player file is still there, but a player part in the current place is enough to
    // turn the migration off.
    store.Write(SaveSystem::PartPath(GameDataEnum::PLAYER_DATA), EncodePartFile("{}"));
    EXPECT_FALSE(LocalDataMigration(store, environment).OldGameData());
    EXPECT_TRUE(store.Exists("PLAYER_DATA.vbkv")) << "the migration deletes nothing";
}

TEST_F(LocalDataMigrationTest, OlderFilesBuildTheRootAndBadOnesGetDefaults) {
    PutLegacy(GameDataEnum::PLAYER_DATA, R"({"playerName":"old","sessionNumber":12})");
    // Three kinds of bad content follow: a good wrapper around text that is not JSON, bytes
    // without the wrapper, and valid JSON of the wrong shape. Each may cost only its own part, so
    // the player data must still arrive.
    PutLegacy(GameDataEnum::NARRATIVE_DATA, "not json");
    store.Write(LocalDataMigration::LegacyPath(GameDataEnum::INVENTORY_DATA), "not a serialized string");
    PutLegacy(GameDataEnum::SELECTION_DATA, "[1]");
    PutLegacy(GameDataEnum::CTASAVE_DATA, R"({"CTAForrestData":[{"type":1,"root":{"ID":"spin"}}]})");
    PutLegacy(GameDataEnum::EVENTSYSTEM_DATA, R"([{"type":"Pass"}])");
    PutLegacy(GameDataEnum::RATEUSDATA, R"({"levelProgress":4})");
    environment.progression = "live";

    LocalDataMigration migration(store, environment);
    ASSERT_TRUE(migration.OldGameData());
    GameData root = *migration.TakeOldGameData(); // NOLINT(bugprone-unchecked-optional-access): asserted above
    EXPECT_EQ(root.playerData->playerName, "old");
    EXPECT_EQ(root.playerData->sessionNumber, 12);
    // -1 is the default that stands in for the unreadable narrative file; no file here holds it.
    EXPECT_EQ(root.narrativeData->currentEpisodeNumber, -1);
    EXPECT_TRUE(root.inventory->inventory.empty());
    EXPECT_TRUE(root.selectionData->selectionList.empty());
    ASSERT_EQ(root.ctaForrestSaveData->CTAForrestData.Count(), 1);
    EXPECT_EQ(root.ctaForrestSaveData->CTAForrestData[0].root.ID, "spin");
    // The event text arrives in the root character for character.
    EXPECT_EQ(root.PlayerEventsProgression, R"([{"type":"Pass"}])");
    EXPECT_EQ(root.playerData->userRateUsSaveData->levelProgress, 0) << "the rate-us file is dropped";
    EXPECT_EQ(environment.progression, "live") << "an existing event file resets nothing";
    EXPECT_TRUE(environment.Logged("Failed to recognize old file"));
    EXPECT_TRUE(environment.Logged("Load completed.....Welcome"));
}

TEST_F(LocalDataMigrationTest, MissingEventFileEmptiesTheProgression) {
    // An empty player object is enough to migrate. With no event file beside it, both the root's
    // text and the environment's "live" must end up empty.
    PutLegacy(GameDataEnum::PLAYER_DATA, "{}");
    environment.progression = "live";
    LocalDataMigration migration(store, environment);
    ASSERT_TRUE(migration.OldGameData());
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): asserted above
    EXPECT_EQ(migration.OldGameData()->PlayerEventsProgression, "");
    EXPECT_EQ(environment.progression, "");
}

// The migrated root is saved once in the current format, after its progression text reached the live-event
// manager; the next start loads it and does not migrate again.
TEST_F(LocalDataMigrationTest, MigratedSaveIsWrittenOnceWithItsProgression) {
    PutLegacy(GameDataEnum::PLAYER_DATA, R"({"playerName":"old"})");
    PutLegacy(GameDataEnum::EVENTSYSTEM_DATA, "[9]");
    platform::DiskFileStore platformStore(temp / ".platform", platform::DiskFileStore::Access::Writable);
    platform::FilePreferences preferences(platformStore, "prefs.txt");
    {
        // The objects of this first start are gone before the second SaveSystem opens the same
        // store and preferences, so what is loaded below has to come from what was stored.
        SaveSystem saves(store, preferences, environment);
        LocalDataMigration migration(store, environment);
        ASSERT_TRUE(migration.OldGameData());
        GameData root = *migration.TakeOldGameData(); // NOLINT(bugprone-unchecked-optional-access): asserted above
        saves.overridelocalData(root);
        saves.SaveAllFiles(root);
    }
    // Cleared so that the "[9]" expected at the end can only have been brought back by
    // LoadGameFile.
    environment.progression.clear();
    SaveSystem saves(store, preferences, environment);
    EXPECT_FALSE(LocalDataMigration(store, environment).OldGameData());
    GameData loaded;
    saves.LoadGameFile(loaded);
    EXPECT_EQ(loaded.playerData->playerName, "old");
    EXPECT_EQ(environment.progression, "[9]");
}

// The older writer makes the files the migration reads. While the older save's marker exists it writes over a
// file without cutting it, and what a longer text left past the new end is ignored. A write that fails is reported.
TEST_F(LocalDataMigrationTest, FilesOfTheOlderWriterMigrateAlsoWithBytesLeftPastTheirEnd) {
    platform::DiskFileStore platformStore(temp / ".platform", platform::DiskFileStore::Access::Writable);
    platform::FilePreferences preferences(platformStore, "prefs.txt");
    SaveSystem saves(store, preferences, environment);
    store.Write(SaveSystem::LegacySaveFile, "");
    saves.SaveDataLocally(R"({"playerName":"a much longer older name","sessionNumber":3})", GameDataEnum::PLAYER_DATA);
    saves.SaveDataLocally(R"({"playerName":"old"})", GameDataEnum::PLAYER_DATA);
    // The second text has 20 characters against 59 in the first, so a file that was not cut stays
    // longer than a fresh encoding of the second text.
    EXPECT_GT(store.Read("PLAYER_DATA.vbkv").value_or("").size(), EncodePartFile(R"({"playerName":"old"})").size());

    // A directory at the file's path makes the next write fail.
    std::filesystem::create_directory(temp / "INVENTORY_DATA.vbkv");
    saves.SaveDataLocally("{}", GameDataEnum::INVENTORY_DATA);
    // One error also shows that the two player writes before it reported none. The test must stop
    // here on a mismatch, because errors[0] is read next.
    ASSERT_EQ(environment.errors.size(), 1u);
    EXPECT_TRUE(environment.errors[0].starts_with("SaveDataLocally Fails ")) << environment.errors[0];
    EXPECT_TRUE(environment.events.back().starts_with("SaveDataLocallyFails|"));

    LocalDataMigration migration(store, environment);
    ASSERT_TRUE(migration.OldGameData());
    // NOLINTBEGIN(bugprone-unchecked-optional-access): asserted above
    EXPECT_EQ(migration.OldGameData()->playerData->playerName, "old");
    // The bytes left over still contain the longer text's sessionNumber of 3, so the default 0
    // shows that they were not read.
    EXPECT_EQ(migration.OldGameData()->playerData->sessionNumber, 0);
    // NOLINTEND(bugprone-unchecked-optional-access)
}

} // namespace
