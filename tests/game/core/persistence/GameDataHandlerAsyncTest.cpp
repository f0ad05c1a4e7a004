/*
 * Runs saves and loads of single save parts through the handler that SaveSystem hands out, using
 * the store, preferences and environment of the test folder fixture. Requests return before their
 * work is done, so Wait has to come before the stored text, the completion count or the loaded
 * records are checked. The last test mixes such a save with whole saves, which must notice that a
 * part's file changed in between.
 */
#include "game/core/persistence/PartFile.h"
#include "game/core/persistence/SaveSystem.h"
#include "game/core/persistence/SaveTestSupport.h"

#include <gtest/gtest.h>

namespace {

class GameDataHandlerAsyncTest : public save_testing::SaveFolderTest {
protected:
    SaveSystem saves{store, preferences, environment};
};

TEST_F(GameDataHandlerAsyncTest, SaveOfAPartBeingWrittenIsRepeatedWithTheLatestText) {
    auto& async = saves.Async();
    int completions = 0;
    async.SaveAync(GameDataEnum::NARRATIVE_DATA, R"({"currentStars":1})", [&] { ++completions; });
    async.SaveAync(GameDataEnum::NARRATIVE_DATA, R"({"currentStars":2})", [&] { ++completions; });
    // Three requests leave one save running. After Wait the file holds the third text, and of the
    // two completions handed over just one has run.
    async.SaveAync(GameDataEnum::NARRATIVE_DATA, R"({"currentStars":3})");
    EXPECT_EQ(async.SavesRunning(), 1);
    EXPECT_EQ(completions, 0) << "completions run only when polled";
    async.Wait();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(PartText(GameDataEnum::NARRATIVE_DATA), R"({"currentStars":3})");
    EXPECT_TRUE(environment.Logged("Some save is pending in queue"));
    EXPECT_TRUE(environment.Logged("added pending queue >> 2"));
}

TEST_F(GameDataHandlerAsyncTest, LoadsReachTheRootThroughTheConsumer) {
    GameData saved;
    saved.playerData->playerName = "async";
    saved.narrativeData->currentStars = 8;
    saves.SaveAllFiles(saved);

    GameData root;
    int loadedCalls = 0;
    saves.LoadedDataCallBackRegister = [&] { ++loadedCalls; };
    auto consumer = [&](const GameDataHandlerAsync::Loaded& loaded) { saves.LoadedDataCallBack(root, loaded); };
    saves.Async().LoadAsync(GameDataEnum::PLAYER_DATA, consumer);
    // The repeated PLAYER_DATA request is turned away with a log line, so the consumer runs for
    // two parts and loadedCalls ends at 2, not 3.
    saves.Async().LoadAsync(GameDataEnum::PLAYER_DATA, consumer);
    saves.Async().LoadAsync(GameDataEnum::NARRATIVE_DATA, consumer);
    saves.Async().Wait();
    EXPECT_TRUE(environment.Logged("already loading PLAYER_DATA"));
    EXPECT_EQ(root.playerData->playerName, "async");
    EXPECT_EQ(root.narrativeData->currentStars, 8);
    EXPECT_EQ(loadedCalls, 2);

    int emptyCalls = 0;
    saves.DeleteSave(GameDataEnum::INVENTORY_DATA);
    saves.Async().LoadAsync(GameDataEnum::INVENTORY_DATA, [&](const GameDataHandlerAsync::Loaded& loaded) {
        EXPECT_TRUE(loaded.Empty());
        ++emptyCalls;
    });
    EXPECT_EQ(emptyCalls, 1) << "a missing file answers at once";
}

TEST_F(GameDataHandlerAsyncTest, WholeSaveAfterAnAsynchronousOneDoesNotTrustOldBytes) {
    GameData root;
    saves.SaveAllFiles(root);
    saves.Async().SaveAync(GameDataEnum::NARRATIVE_DATA, R"({"currentStars":5})");
    saves.Async().Wait();
    // The root has not changed since the first whole save. A whole save that compared the part
    // only with its own last output would skip it and leave the stars at 5.
    saves.SaveAllFiles(root);
    EXPECT_EQ(PartText(GameDataEnum::NARRATIVE_DATA), root.PartJson(GameDataEnum::NARRATIVE_DATA));
}

} // namespace
