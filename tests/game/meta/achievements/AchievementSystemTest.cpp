/*
 * Runs the achievement feature from its list file to the claim of a reward. Start writes a list
 * built by Entry and List_ and initializes the manager, which pairs each entry with a saved
 * variable of the same index. Fire sends an event through the matcher, which raises the counts of
 * the entries it fits, and the tests read the result through Var. Some tests set counts and
 * statuses by hand to reach a state quickly, and those about saving rebuild the manager after
 * Restart so that the values must come from the save.
 */
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/PlayerStateFixture.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/records/RLiveFeatureRecords.h"
#include "game/core/remote/records/RRemoteStorageData.h"
#include "game/devtools/harness/TestAch.h"
#include "game/meta/achievements/ACGameEventManager.h"
#include "game/meta/achievements/AchievementCard.h"
#include "game/meta/achievements/AchievementScreenController.h"
#include "game/meta/achievements/AchievementSystemManager.h"
#include "game/meta/challenges/GameEventsManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "platform/prefs/Preferences.h"

#include <gtest/gtest.h>

using namespace AchievementSystem;

namespace {

// Written by Start through the fixture's files, and read by the manager as the built-in list.
const char* ListPath = "Achievement/Data/Achievement.txt";

/// An entry of the list file; `tiers` gives three tier targets and rewards, `count` the first target.
std::string Entry(const std::string& name, const std::string& type, const std::string& param, const std::string& count,
                  const std::string& conditions = "", bool tiered = false, const std::string& targets = "",
                  const std::string& unlock = "W01_C01_L001") {
    // The JSON is glued together without escaping, so arguments must not contain quotes or
    // backslashes. Numbers are written as text, which lets a test replace one with a word.
    // `conditions` is the exception: it goes into the array as it is and must already be JSON, as
    // Condition returns it.
    return R"({"Name":")" + name + R"(","Description":")" + name + R"(_Desc","Reward":"7","Icon":"i","Unlock":")" +
           unlock + R"(","CompleteIn":"Any","Tier":")" + (tiered ? "3" : "") +
           R"(","TierReward":"5,10,20","TierTarget":")" + targets + R"(","CompletionType":{"Type":")" + type +
           R"(","Param":")" + param + R"(","Count":")" + count + R"("},"If":[)" + conditions + "]}";
}

std::string List_(std::initializer_list<std::string> entries) {
    std::string text = R"({"Achievements":[)";
    bool first = true;
    for (const auto& e : entries) {
        // The comma goes before every entry but the first, because JSON allows none after the
        // last.
        if (!first) text += ",";
        text += e;
        first = false;
    }
    return text + "]}";
}

std::string Condition(const std::string& var, const std::string& comparison, const std::string& value) {
    return R"({"varName":")" + var + R"(","comparison":")" + comparison + R"(","value":")" + value + R"("})";
}

class AchievementSystemTest : public player_state_testing::PlayerStateTest {
protected:
    AchievementSystemTest() {
        // The remote records are filled before Launch, so they are in place when the game starts.
        remote->acData = MakeShared<RACData>();
        remote->remoteStorageData = MakeShared<GameRemoteData::RRemoteStorageData>();
        Launch();
        bus = Object::Create("Bus")->AddComponent<GameEventsManager>();
        auto object = Object::Create("Achievements");
        manager = object->AddComponent<AchievementSystemManager>();
        matcher = object->AddComponent<ACGameEventManager>();
        // Manager and matcher need each other, and both links are set by hand: the matcher updates
        // the manager's variables, and the manager knows its matcher. Both sit on one object, so
        // destroying that object removes the pair.
        matcher->manager = manager;
        manager->eventsManager = matcher;
        link = Object::Create("GameLink")->AddComponent<GameLink>();
    }
    ~AchievementSystemTest() override {
        // Goes through the manager's current object, since the restart tests put a new one in this
        // member.
        DestroyImmediate(manager->ObjectRef());
        DestroyImmediate(bus->ObjectRef());
        DestroyImmediate(link->ObjectRef());
    }

    /// Writes the built-in list and starts the feature on it.
    void Start(const std::string& list) {
        // The file has to exist before initialization, which reads it.
        files.Write(ListPath, list);
        manager->StartInitialization();
    }
    // Looks the variable up through the current manager on each call, so it also works after the
    // manager was replaced. The index is the entry's position in the list and shifts when an entry
    // is inserted before it. FileChanged works on these variables, so fetch the reference again
    // afterwards instead of keeping it.
    ACVar& Var(int i) { return manager->_acSaveData->acVars[i]; }
    void Fire(GameEventParams event) { matcher->FireEvent(event); }
    // The player's own streak lives in the preferences, apart from the WinStreak value an event
    // carries; tests set both to the same number.
    static void Streak(int wins) { GameServices::Preferences().SetInt("WINSTREAK", wins); }

    Ref<GameEventsManager> bus;
    Ref<AchievementSystemManager> manager;
    Ref<ACGameEventManager> matcher;
    Ref<GameLink> link;
};

GameEventParams Params(std::initializer_list<std::pair<std::string, std::string>> pairs) {
    GameEventParams event;
    for (const auto& [k, v] : pairs)
        event.Add(k, v);
    return event;
}

} // namespace

TEST_F(AchievementSystemTest, AListReconcilesWithTheSavedProgressAndSurvivesARestart) {
    Start(List_({Entry("Serve", "Serve", "MainDish", "10", "", true, "10,20,40"), Entry("Old", "Burn", "Any", "3"),
                 Entry("Wins", "CompleteLevel", "", "5")}));
    ASSERT_EQ(manager->_acSaveData->acVars.Count(), 3);
    EXPECT_EQ(Var(0).status, AchievementStatus::Active); // a new variable counts at once
    // The tier value counts from 0: 1 means the second tier, whose target is 20, so a count of 20
    // is ready to claim.
    Var(0).count = 20;
    Var(0).currentTierVal = 1;
    Var(0).status = AchievementStatus::ReadyToClaim;
    Var(2).count = 5;
    Var(2).status = AchievementStatus::ReadyToClaim;
    manager->Save();

    Restart();
    // The matcher went with the old object and the new one gets none, so no event can be fired
    // from here on.
    DestroyImmediate(manager->ObjectRef());
    manager = Object::Create("Achievements")->AddComponent<AchievementSystemManager>();
    // "Old" left the list, "New" came in; the later tier takes its target from the tier list, and a raised target
    // makes a reached achievement count again while a lowered one caps the count and keeps the status.
    Start(List_({Entry("Serve", "Serve", "MainDish", "10", "", true, "10,30,40"), Entry("New", "Burn", "Any", "4"),
                 Entry("Wins", "CompleteLevel", "", "3")}));
    ASSERT_EQ(manager->_acSaveData->acVars.Count(), 3);
    // Tier value 1 picks the second number of "10,30,40", not the entry's own count of 10. The
    // saved 20 now falls short of 30, which is why the status goes back to Active.
    EXPECT_EQ(Var(0).target, 30);
    EXPECT_EQ(Var(0).count, 20);
    EXPECT_EQ(Var(0).currentTierVal, 1);
    EXPECT_EQ(Var(0).status, AchievementStatus::Active);
    EXPECT_EQ(Var(1).name, "New");
    EXPECT_EQ(Var(1).count, 0);
    // The saved count of 5 is cut to the new target of 3.
    EXPECT_EQ(Var(2).count, 3);
    EXPECT_EQ(Var(2).status, AchievementStatus::ReadyToClaim);
}

TEST_F(AchievementSystemTest, AnEntryWithoutANumberKeepsItsSaveAndSparesTheOthers) {
    Start(List_({Entry("A", "Burn", "Any", "3"), Entry("B", "Burn", "Any", "3")}));
    Var(0).count = 2;
    Var(1).count = 1;
    manager->Save();
    // The raw entry is changed in memory and FileChanged reconciles again, so no new file is
    // needed. The saved count and the last good target of 3 both stay.
    manager->rawData->at(1).count = "three";
    manager->FileChanged();
    EXPECT_EQ(Var(0).count, 2);
    EXPECT_EQ(Var(1).count, 1);
    EXPECT_EQ(Var(1).target, 3);
    // A new entry that cannot be read counts nothing and is never offered an event.
    manager->rawData->Add(manager->rawData->at(0));
    // The copy needs its own name, or it would be a second "A".
    manager->rawData->back().name = "C";
    manager->rawData->back().count = "";
    manager->FileChanged();
    EXPECT_EQ(Var(2).status, AchievementStatus::None);
    Fire(Params({{"EventType", "Burn"}, {"FoodName", "Any"}}));
    // The event brings "A" from 2 to its target of 3, while the unreadable "C" stays at 0.
    EXPECT_EQ(Var(0).count, 3);
    EXPECT_EQ(Var(2).count, 0);
}

TEST_F(AchievementSystemTest, AnEmptyFileListOrADownloadThatDoesNotParseUsesTheBuiltInList) {
    Start(List_({Entry("A", "Burn", "Any", "3")}));
    EXPECT_EQ(manager->rawData->Count(), 1);

    GameRemoteData::FileInfo file;
    file.remoteDataType = GameRemoteData::RemoteDataType::Achievement;
    file.cuisineID = "Achievement";
    file.versionID = "2";
    file.fileExtension = GameRemoteData::FileExtension::txt;
    remote->remoteStorageData->achStorageData.data.Add(file);
    // The file is saved under the name its remote record yields, which ties the record to the text
    // on disk.
    facade->saveSystem().SaveFileByName("{ not a list", file.FileName());
    // Emptying the list first proves the point: "A" can only be back if Init loaded the built-in
    // list again.
    manager->rawData = MakeShared<List<AchievementDataRaw>>();
    manager->Init(true);
    ASSERT_EQ(manager->rawData->Count(), 1);
    EXPECT_EQ(manager->rawData->at(0).name, "A");

    // The same file name now holds a list that parses, and its two entries replace the single
    // built-in one.
    facade->saveSystem().SaveFileByName(List_({Entry("D1", "Burn", "Any", "2"), Entry("D2", "Burn", "Any", "2")}),
                                        file.FileName());
    manager->Init(true);
    EXPECT_EQ(manager->rawData->Count(), 2);
}

TEST_F(AchievementSystemTest, TypeRulesAndConditions) {
    // The targets are far above what the events add. An entry that reached its target would no
    // longer be offered events, and the later checks would fail for that reason alone.
    Start(List_({Entry("Time", "Spend", "Minutes", "100"), Entry("Coins", "Spend", "CoinsAny", "1000"),
                 Entry("Tips", "Spend", "CoinsThroughTips", "1000"),
                 Entry("NotFish", "Serve", "MainDish", "100", Condition("FoodName", "!=", "Fish")),
                 Entry("Few", "CompleteLevel", "", "100", Condition("BurnFoodCount", "<", "1")),
                 Entry("Fails", "FailLevel", "", "100")}));
    // Minutes come as coins of no kind: they count for the play time, not for coins.
    Fire(Params({{"EventType", "Spend"}, {"CoinsType", "NA"}, {"EventCount", "4"}, {"Minutes", "4"}}));
    Fire(Params({{"EventType", "Spend"}, {"CoinsType", "CoinsAny"}, {"EventCount", "50"}, {"Minutes", ""}}));
    // Each spending event moves one variable: 50 coins leave the minutes at 4, and the 4 minutes
    // leave the coins at 50 instead of 54. Neither event is a tip.
    EXPECT_EQ(Var(0).count, 4);
    EXPECT_EQ(Var(1).count, 50);
    EXPECT_EQ(Var(2).count, 0);

    // Fish fails the "!=" condition and Crab passes it, so two servings count 1.
    Fire(Params({{"EventType", "Serve"}, {"FoodName", "Fish"}, {"FoodType", "MainDish"}, {"FoodGroup", "G"}}));
    Fire(Params({{"EventType", "Serve"}, {"FoodName", "Crab"}, {"FoodType", "MainDish"}, {"FoodGroup", "G"}}));
    EXPECT_EQ(Var(3).count, 1); // without EventCount an event counts 1

    Fire(Params({{"EventType", "FailLevel"}}));
    Fire(Params({{"EventType", "FailLevel"}}));
    EXPECT_EQ(Var(5).count, 2);
    // A won level ends the run of failed levels; a text that is no number compares as 0.
    Fire(Params({{"EventType", "CompleteLevel"}, {"BurnFoodCount", "none"}}));
    EXPECT_EQ(Var(5).count, 0);
    EXPECT_EQ(Var(4).count, 1);
    // A missing key counts nothing.
    Fire(Params({{"EventType", "CompleteLevel"}}));
    EXPECT_EQ(Var(4).count, 1);
}

TEST_F(AchievementSystemTest, AWinStreakOfThreeCompletesWithoutTouchingThePlayersStreak) {
    // The target is a single event, and the condition does the counting: streaks of 1 and 2 fail
    // ">= 3", and the third win completes the achievement.
    Start(List_({Entry("Streak", "LevelFinished", "", "1", Condition("WinStreak", ">=", "3"))}));
    for (int wins : {1, 2, 3}) {
        Streak(wins);
        Fire(Params({{"EventType", "LevelFinished"}, {"WinStreak", std::to_string(wins)}}));
        // The default of -1 would also expose a removed key, not just a changed number.
        EXPECT_EQ(GameServices::Preferences().GetInt("WINSTREAK", -1), wins);
    }
    EXPECT_EQ(Var(0).status, AchievementStatus::ReadyToClaim);
    EXPECT_EQ(manager->_acSaveData->totalCompleted, 1);
    // A reached achievement is not offered events, so nothing resets it.
    Streak(0);
    Fire(Params({{"EventType", "LevelFinished"}, {"WinStreak", "0"}}));
    EXPECT_EQ(Var(0).count, 1);
}

TEST_F(AchievementSystemTest, AStreakAtZeroStartsTheCountOverBeforeTheEventCounts) {
    // The condition ">= 0" lets the event with a streak of 0 count as well, so the order of reset
    // and count shows in the result.
    Start(List_({Entry("Streak", "LevelFinished", "", "10", Condition("WinStreak", ">=", "0"))}));
    Streak(2);
    Fire(Params({{"EventType", "LevelFinished"}, {"WinStreak", "2"}, {"EventCount", "1"}}));
    Fire(Params({{"EventType", "LevelFinished"}, {"WinStreak", "2"}, {"EventCount", "1"}}));
    EXPECT_EQ(Var(0).count, 2);
    Streak(0);
    Fire(Params({{"EventType", "LevelFinished"}, {"WinStreak", "0"}, {"EventCount", "1"}}));
    // The count goes 2, then 0 by the reset, then 1 by the event. Without the reset it would be 3,
    // and with the reset last it would be 0.
    EXPECT_EQ(Var(0).count, 1);
    EXPECT_EQ(GameServices::Preferences().GetInt("WINSTREAK", -1), 0);
}

TEST_F(AchievementSystemTest, ProgressCapsAtTheTargetCountsACompletionOnceAndHonoursTheSwitch) {
    Start(List_({Entry("Serve", "Serve", "MainDish", "10", "", true, "10,20,40"), Entry("B", "Burn", "Any", "3")}));
    // An amount of 25 would also pass the second tier's 20, but the count stops at the current
    // tier's 10 and waits for the claim.
    manager->UpdateAchievement(0, 25);
    EXPECT_EQ(Var(0).count, 10);
    EXPECT_EQ(Var(0).status, AchievementStatus::ReadyToClaim);
    EXPECT_EQ(manager->GetTierTargetFromName("Serve"), 10);
    // More progress on a reached achievement must not raise the completed total again.
    manager->UpdateAchievement(0, 5);
    EXPECT_EQ(manager->_acSaveData->totalCompleted, 1);
    EXPECT_TRUE(manager->isAnyAchievementCompleted());
    EXPECT_EQ(manager->GetUIData(1).countText, "0/3");

    // The switch is turned off after the feature has started, so it has to be read when the event
    // arrives.
    remote->acData->isAchievementEnabled = false;
    Fire(Params({{"EventType", "Burn"}, {"FoodName", "Any"}}));
    EXPECT_EQ(Var(1).count, 0);
}

TEST_F(AchievementSystemTest, TheMigrationCountsEarlierProgressOnceAndStopsAtAnUnresolvedUpgrade) {
    UseFameThresholds({{"W01_C01", {10, 20, 30}}});
    Start(List_({Entry("Fame", "Reach", "Fame", "5"),
                 Entry("Wins", "CompleteLevel", "", "50", Condition("CuisineID", "=", "W01_C01"))}));
    // Entry writes "Any" here, so the cuisine is set on the raw data before the migration reads
    // it.
    manager->rawData->at(1).completeIn = "W01_C01";
    manager->AchievementPreviousDataMigrator();
    EXPECT_TRUE(manager->_acSaveData->isMigrationDone);
    EXPECT_EQ(Var(0).count, 0); // fame level 1
    // The flag marks the migration as done; it is cleared to allow a second run.
    manager->_acSaveData->isMigrationDone = false;
    // The copy goes in front and becomes the upgrade entry, while "Fame" moves to index 1 and
    // "Wins" to index 2.
    manager->rawData->Insert(0, manager->rawData->at(0));
    manager->rawData->at(0).type = "Upgrade";
    manager->rawData->at(0).completeIn = "";
    manager->rawData->at(0).name = "Kitchen";
    // Lines the saved variables up with the three entries, which Var(2) below depends on.
    manager->FileChanged();
    Var(2).count = 7;
    manager->AchievementPreviousDataMigrator();
    // Stopping early still marks the migration as done, so it is not tried again.
    EXPECT_TRUE(manager->_acSaveData->isMigrationDone);
    EXPECT_EQ(Var(2).count, 7); // the loop ended at the upgrade entry
}

TEST_F(AchievementSystemTest, CardsComeInTheirOrderAndTitlesThatReadAlikeEachKeepACard) {
    // The keys equal the names of the first two entries, which gives both the title "Same".
    LocalizationManager::AddDataToLibrary("Common_UI", R"([{"localizeKey":"Twin1","localizeValue":"Same"},)"
                                                       R"({"localizeKey":"Twin2","localizeValue":"Same"}])");
    Start(List_({Entry("Twin1", "Burn", "Any", "4"), Entry("Twin2", "Burn", "Any", "4"),
                 Entry("Done", "Burn", "Any", "4"), Entry("Half", "Burn", "Any", "4"),
                 Entry("Ready", "Burn", "Any", "4"), Entry("Later", "Burn", "Any", "4", "", false, "", "W01_C02_L001"),
                 Entry("Quarter", "Burn", "Any", "4")}));
    Var(2).status = AchievementStatus::Claimed;
    Var(3).count = 2;
    Var(4).count = 4;
    Var(4).status = AchievementStatus::ReadyToClaim;
    Var(5).count = 3; // locked: keeps counting, listed among the locked ones
    Var(6).count = 1;
    auto screen = Object::Create("Screen")->AddComponent<AchievementScreenController>();
    screen->manager = manager;
    screen->InitFillData();
    // The library is static, so the entries are taken out again before they can affect other
    // tests.
    LocalizationManager::RemoveDataFromLibrary("Common_UI");
    std::vector<std::string> order;
    for (const auto& card : screen->_achievementCardList)
        order.push_back(manager->GetName(card.rawDataIndex));
    // A reward ready to claim comes first, then open entries by progress (2, 1, 0 and 0 of 4),
    // then the locked one, then the claimed one. "Later" has 3 of 4 and would stand before "Half"
    // if progress alone decided.
    EXPECT_EQ(order, (std::vector<std::string>{"Ready", "Half", "Quarter", "Twin1", "Twin2", "Later", "Done"}));
    // "Later" is at index 5, so 4 is the slot of the last open card before it.
    EXPECT_EQ(screen->GetLockSlotIndex(), 4);
    DestroyImmediate(screen->ObjectRef());
}

TEST_F(AchievementSystemTest, TheHarnessResetKeyZeroesEveryCounterAndTheSaveKeepsIt) {
    Start(List_({Entry("Serve", "Serve", "MainDish", "10"), Entry("Wins", "CompleteLevel", "", "5")}));
    Var(0).count = 7;
    Var(1).count = 5;
    Var(1).status = AchievementStatus::ReadyToClaim;
    manager->Save();
    auto harness = Object::Create("Harness")->AddComponent<TestAch>();
    // The harness has found the manager by the end of its first frame; the key is pressed only
    // after that.
    Engine::RunFrame(1 / 60.0f);
    EXPECT_EQ(harness->acsm.TryGet(), manager.TryGet());
    Input::PressKey(Key::C);
    Engine::RunFrame(1 / 60.0f);
    // Released again so that the key does not stay down for later tests.
    Input::ReleaseKey(Key::C);
    DestroyImmediate(harness->ObjectRef());

    Restart();
    DestroyImmediate(manager->ObjectRef());
    manager = Object::Create("Achievements")->AddComponent<AchievementSystemManager>();
    // The last explicit Save held 7 and 5. Zeros after the restart therefore mean that the reset
    // wrote its own result.
    Start(List_({Entry("Serve", "Serve", "MainDish", "10"), Entry("Wins", "CompleteLevel", "", "5")}));
    EXPECT_EQ(Var(0).count, 0);
    EXPECT_EQ(Var(1).count, 0);
}

TEST_F(AchievementSystemTest, AClaimsGemsAndItsNextStateReachTheDiskAsOneSave) {
    // Saved apart, a kill between the gems and the status would leave the reward to be claimed again.
    Start(List_({Entry("Once", "Burn", "Any", "4"), Entry("Tiers", "Burn", "Any", "4", "", true, "4,8,12")}));
    struct Case {
        // Without tiers the claim ends the achievement; with tiers it goes on to the next one,
        // from a target of 4 to 8.
        int index;
        AchievementStatus after;
    } cases[] = {{0, AchievementStatus::Claimed}, {1, AchievementStatus::Active}};
    for (const auto& c : cases) {
        Var(c.index).count = 4;
        Var(c.index).status = AchievementStatus::ReadyToClaim;
        // Puts the state set by hand on disk first, so that the watcher below sees the claim's
        // write and not the setup's.
        facade->SaveAllGame();
        // Read on each pass, because the first claim has already raised the balance.
        const int gems = facade->economy->GetGems();
        auto card = Object::Create("Card")->AddComponent<AchievementCard>();
        card->Index = card->RawDataIndex = c.index;
        card->rewardedGems = 7;
        {
            player_state_testing::DiskStates states(*facade, files);
            card->ButtonClicked(AchievementStatus::ReadyToClaim);
            EXPECT_EQ(states.Changes(), 1) << c.index;
        }
        EXPECT_EQ(facade->economy->GetGems(), gems + 7) << c.index;
        EXPECT_EQ(Var(c.index).status, c.after) << c.index;
        DestroyImmediate(card->ObjectRef());
    }
}
