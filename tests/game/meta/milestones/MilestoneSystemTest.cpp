/*
 * Checks how the milestone handler picks a milestone from the completed level count, decides
 * whether its reward is due, and keeps a reached chest pending across a restart. Choosing and
 * paying are separate steps: SetCurrentMilestone fixes an index, later completions leave it alone,
 * and TakeMilestoneReward or NoteReachedChest compare the new count with that fixed milestone.
 * Most tests drive a handler of their own, while one goes through the shared instance and its
 * replacement by a remote record. Each test launches the game before it loads or asks for
 * milestones.
 */
#include "../../core/persistence/PlayerStateFixture.h"
#include "base/Json.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/remote/records/RUnlockRecords.h"
#include "game/meta/milestones/MilestoneSystemHandler.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace Scripts::MilestoneSystem;

constexpr const char* Table = R"({"IsFeatureEnabled":true,"UnlockLevel":"W01_C01_L001","MilestonesData":[
    {"CuisineId":"W01_C01","Milestones":[
        {"MilestoneValue":5,"Reward":[{"type":2,"val1":5}]},
        {"MilestoneValue":10,"Reward":[{"type":1,"val1":300},{"type":2,"val1":10}]},
        {"MilestoneValue":15,"Reward":[{"type":2,"val1":20}]}]},
    {"CuisineId":"W01_C02","Milestones":[]}]})";

// Runs on a table with three milestones for the first cuisine and an empty list for the second.
// The shared instance is reset on both sides of a test so that no handler carries over.
class MilestoneSystemTest : public player_state_testing::PlayerStateTest {
protected:
    MilestoneSystemTest() {
        files.Write(MilestoneSystemHandler::BuiltInTable, Table);
        ResetMilestoneSystemInstance();
    }
    ~MilestoneSystemTest() override { ResetMilestoneSystemInstance(); }
    // Changes the count only; the handler keeps the milestone it chose before, which is how the
    // tests imitate a win.
    void Completed(int levels) { facade->progressionHandler->AddCompletionData(0, 0, levels); }
    // Records the count and chooses again in the given mode. IsPostLevel must be set before
    // SetCurrentMilestone, because the same count can give another index: 5 levels choose 0 after
    // a level and 1 otherwise.
    int Selected(int levels, bool postLevel) {
        Completed(levels);
        handler.IsPostLevel = postLevel;
        handler.SetCurrentMilestone();
        return handler.currentMilestoneIndex;
    }
    // Separate from the handler that GetMilestoneSystemInstance returns.
    MilestoneSystemHandler handler;
};

TEST_F(MilestoneSystemTest, TheCurrentMilestoneByModeAndCount) {
    Launch();
    handler.LoadMilestonesData(nullptr);
    struct Case {
        int levels;
        bool postLevel;
        int index;
    } cases[] = {{-1, false, 0}, {4, false, 0}, {5, true, 0},   {5, false, 1}, {7, false, 1},
                 {15, false, 1}, {15, true, 2}, {16, false, 2}, {-1, true, 0}};
    // One handler runs through all the cases, and each count replaces the one before, even when it
    // is lower: the last case goes from 16 back to -1 and expects index 0.
    for (const auto& c : cases)
        EXPECT_EQ(Selected(c.levels, c.postLevel), c.index) << c.levels << " " << c.postLevel;
    Selected(16, false);
    // GetRewardIndex also stores its result in rewardIndex. Milestone index 2 gives 4 here, and
    // index 0 gives 2 below.
    handler.GetRewardIndex();
    EXPECT_EQ(handler.rewardIndex, 4); // the last milestone shows the last chest
    Selected(4, false);
    EXPECT_EQ(handler.GetRewardIndex(), 2);
    EXPECT_EQ(handler.GetRewardCollection().list.size(), 1u);
    // The table names no chance for its rewards, so the 100 comes from the code.
    EXPECT_EQ(handler.GetRewardCollection().chance, 100);
}

TEST_F(MilestoneSystemTest, AReachedMilestoneIsTakenOnceAndAnEmptyCuisinePaysNothing) {
    Launch();
    handler.LoadMilestonesData(nullptr);
    Selected(4, false);
    EXPECT_FALSE(handler.TakeMilestoneReward());
    Completed(5); // the level just won reaches the milestone chosen before it
    EXPECT_TRUE(handler.TakeMilestoneReward());
    // Choosing again at 5 levels moves on to the milestone at 10, which is not reached, so the
    // first reward cannot be taken twice.
    Selected(5, false);
    EXPECT_FALSE(handler.TakeMilestoneReward());

    // Both the current cuisine and its completion entry move to the second cuisine, whose
    // milestone list is empty.
    facade->progressionHandler->SetCuisine(1);
    facade->progressionHandler->AddCompletionData(0, 1, 0);
    handler.SetCurrentMilestone();
    EXPECT_FALSE(handler.HasMilestones());
    EXPECT_FALSE(handler.TakeMilestoneReward());
}

TEST_F(MilestoneSystemTest, TheBuiltInHandlerKeepsItsMilestoneUntilARemoteRecordComes) {
    Launch();
    Completed(4);
    // The first call creates the handler and chooses its milestone, so the 4 levels have to be
    // recorded before it.
    auto first = GetMilestoneSystemInstance();
    EXPECT_EQ(first->currentMilestoneIndex, 0);
    Completed(5);
    auto again = GetMilestoneSystemInstance();
    EXPECT_EQ(again, first);
    // Succeeds only because the second call did not choose again: the milestone at 5 is still
    // held, whereas a new choice at 5 levels would wait for 10.
    EXPECT_TRUE(again->TakeMilestoneReward());

    remote->milestoneSystemData = FromJson<Shared<GameRemoteData::RMilestoneSystemData>>(Table);
    again->IsPostLevel = true;
    EXPECT_EQ(GetMilestoneSystemInstance(), first); // not while the reached milestone is shown
    again->IsPostLevel = false;
    auto remoteOne = GetMilestoneSystemInstance();
    EXPECT_NE(remoteOne, first);
    EXPECT_TRUE(remoteOne->instance);
    // The remote record replaces the handler once; later calls return that same replacement.
    EXPECT_EQ(GetMilestoneSystemInstance(), remoteOne);
}

TEST_F(MilestoneSystemTest, AWinThatReachesAMilestoneKeepsItsChestPendingOverARestartUntilPaid) {
    Launch();
    handler.LoadMilestonesData(nullptr);
    // The note is taken at the win's save, against the milestone chosen before the level.
    struct Case {
        int before, after;
        std::string note;
    } cases[] = {{3, 4, ""}, {4, 5, "W01_C01_M0"}, {9, 10, "W01_C01_M1"}, {10, 11, ""}};
    for (const auto& c : cases) {
        // Without this, the note from the 9 to 10 case would still be there for the 10 to 11 case,
        // which expects none.
        MilestoneSystemHandler::ClearPendingChest();
        Selected(c.before, false);
        Completed(c.after);
        handler.NoteReachedChest();
        EXPECT_EQ(MilestoneSystemHandler::PendingChest(), c.note) << c.before;
    }

    Selected(4, false);
    Completed(5);
    handler.NoteReachedChest();
    // The note has to reach the save before the restart, since the new handler finds it only
    // there.
    facade->SaveAllGame();
    Restart(); // killed before the chest's popup
    MilestoneSystemHandler fresh;
    fresh.LoadMilestonesData(nullptr);
    // Loading already chooses a milestone: 5 levels outside post-level mode give index 1, so
    // ShowPendingChest has to step back to 0.
    EXPECT_EQ(fresh.currentMilestoneIndex, 1);
    EXPECT_EQ(MilestoneSystemHandler::PendingChest(), "W01_C01_M0");
    EXPECT_TRUE(fresh.ShowPendingChest());
    EXPECT_TRUE(fresh.IsPostLevel);
    EXPECT_EQ(fresh.currentMilestoneIndex, 0); // the popup pays the chest the win reached
    EXPECT_EQ(fresh.GetRewardCollection().list.size(), 1u);
    MilestoneSystemHandler::ClearPendingChest(); // as the popup's grant does
    fresh.IsPostLevel = false;
    EXPECT_FALSE(fresh.ShowPendingChest());

    // A note that is not the current cuisine's reached milestone opens nothing and is kept.
    Completed(7);
    facade->SetPlayer_PrefString(MilestoneSystemHandler::PendingChestKey, "W01_C01_M0");
    // Chooses index 1 for 7 levels, so the checks below can tell that the refused note changed
    // neither the index nor the mode.
    fresh.SetCurrentMilestone();
    EXPECT_FALSE(fresh.ShowPendingChest());
    EXPECT_FALSE(fresh.IsPostLevel);
    EXPECT_EQ(fresh.currentMilestoneIndex, 1);
    EXPECT_EQ(MilestoneSystemHandler::PendingChest(), "W01_C01_M0");
}

TEST_F(MilestoneSystemTest, TheHeldTableIsWrittenBackForAuthoring) {
    Launch();
    handler.LoadMilestonesData(nullptr);
    auto folder = std::filesystem::temp_directory_path() / "milestone-authoring";
    std::filesystem::remove_all(folder);
    // The folder was just removed, so the save has to create it. A failure ends the test here, as
    // the rest reads the written file.
    ASSERT_TRUE(handler.SaveMilestonesData(folder.string()));
    std::ifstream in(folder / MilestoneSystemHandler::NewTable);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto back = FromJson<MilestoneSystemHandler::MilestonesDataStructure>(text);
    EXPECT_EQ(ToJson(back), ToJson(handler.Data));
    ASSERT_EQ(back.MilestonesData.size(), 2u);
    EXPECT_EQ(back.MilestonesData[0].Milestones[1].MilestoneValue, 10);
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the file exists before the save
    // is tried on its path.
    std::ofstream(folder / "file") << "x"; // a file where the folder should be
    EXPECT_FALSE(handler.SaveMilestonesData((folder / "file").string()));
    std::filesystem::remove_all(folder);
}

} // namespace
