/*
 * Checks the daily challenges from a game event up to the reward: which events count, how slots
 * fill, are drawn, swapped and restored from a save, and how finished quests climb the milestone
 * ladder. The fixture starts a game and hangs the event bus, the tours, the matcher and the
 * manager on one object. Events go through the bus or straight to the matcher, and the tests read
 * the result from the slots in the manager's save data. Ladder adds the milestone strip and moves
 * the fixture's clock from day to day. The last test needs no fixture: it holds the shipped
 * content to the rules it is read by.
 */
#include "base/Json.h"
#include "base/Random.h"
#include "engine/core/Engine.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/PlayerStateFixture.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/persistence/SaveSystem.h"
#include "game/core/persistence/records/PlayerData.h"
#include "game/core/remote/records/RRemoteStorageData.h"
#include "game/kitchen/level/CuisineTables.h"
#include "game/meta/challenges/daily/DCGameEventsManager.h"
#include "game/meta/challenges/daily/DailyChallengeMilestones.h"
#include "game/meta/challenges/daily/DailyChallengeSystemManager.h"
#include "game/tutorials/triggers/TriggerManager.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "support/SourceFile.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace DailyChallengeSystem;

// The target count is text here, as in the challenge files, and becomes a number through Target().
// The defaults give a challenge that is open from the first level and bound to no cuisine, so a
// test names just the fields it is about.
DailyChallengeDataRaw Challenge(std::string name, std::string difficulty, std::string type, std::string param,
                                std::string count, std::string completeIn = "Any",
                                std::string unlock = "W01_C01_L001") {
    DailyChallengeDataRaw c;
    // The assignment runs from the right: the argument is moved into localizationKey and copied
    // from there into name, so both hold the same text.
    c.name = c.localizationKey = std::move(name);
    c.difficulty = std::move(difficulty);
    c.completionType = {std::move(type), std::move(param), std::move(count)};
    c.completeIn = std::move(completeIn);
    c.unlockKey = std::move(unlock);
    c.category = "MAINDISHES";
    return c;
}

// The challenges are pasted between the brackets as they are, so several entries must be joined
// with commas by the caller. Nothing is escaped, so the arguments must not hold quotes or
// backslashes.
std::string File(const std::string& difficulty, const std::string& challenges) {
    return R"({"DailyChallengeSettingsRaw":{"Name":"x","Difficulty":")" + difficulty +
           R"(","Reward":"R"},"ChallengeList":[)" + challenges + "]}";
}

// The count goes into the JSON as a quoted string, which lets a test pass a word such as "many"
// and still get well-formed JSON with a bad target.
std::string Entry(const std::string& name, const std::string& count = "3") {
    return R"({"Name":")" + name +
           R"(","Unlock":"W01_C01_L001","CompleteIn":"Any","Category":"DRINKS","CompletionType":{"Type":"Serve","Param":"Drinks","Count":")" +
           count + R"("},"If":[]})";
}

/// A player in the first cuisine with 3 levels done, the event bus, the tours (with the hub's button shown unless a
/// test hides it) and the daily-challenge manager with its matcher.
class DailyChallengesTest : public player_state_testing::PlayerStateTest {
protected:
    // Builds the game in dependency order: level counts and remote record first, then the launch
    // that gives the facade, then the components. The manager comes last, when the bus, the tours
    // and the matcher are already on the object.
    DailyChallengesTest() {
        UseLevelCounts({{"W01_C01", 30}, {"W01_C02", 30}});
        remote->dcData = MakeShared<RDCData>();
        Launch();
        facade->progressionHandler->GetProgressionData()->completionData = {CompletionData{0, 0, 3}};
        root = Object::Create("Challenges");
        bus = root->AddComponent<GameEventsManager>();
        tours = root->AddComponent<UITutorialManager>();
        tours->tutorialCollection = MakeShared<TutorialCollection>();
        tours->Init();
        // Marks the hub's button as shown. Without this entry the matcher counts nothing, and
        // every test that expects progress from a fired event would see 0.
        tours->AddToAppearDic({"RES_DC_BUTTON"}, {});
        matcher = root->AddComponent<DCGameEventsManager>();
        manager = root->AddComponent<DailyChallengeSystemManager>();
        manager->Init();
    }
    // This body runs before the base fixture is torn down, so the components are destroyed while
    // the facade and the remote record they work with still exist.
    ~DailyChallengesTest() override { DestroyImmediate(root); }

    /// The pool, and these challenges in the three slots at count 0.
    void Slots(List<DailyChallengeDataRaw> pool) {
        // The pool has to be in place before the slots are loaded, because loading looks up each
        // saved name in it and replaces one it does not find. The slots follow the order of the
        // pool, so Var(0) is the first challenge passed in. A fourth challenge stays in the pool
        // as a candidate for a draw.
        manager->AddRawDataToList(pool, {}, {});
        manager->_dcSaveData->dcVars.clear();
        for (int i = 0; i < 3 && i < pool.Count(); ++i)
            manager->_dcSaveData->dcVars.Add(DCVar(pool[i].name, pool[i].Target(), pool[i].category));
        manager->LoadFromSaveActiveChallenges();
    }
    /// A served drink, through the bus as the kitchen sends it.
    void Serve() {
        // The food's own name is no challenge parameter in these tests. The event matches "Drinks"
        // through FoodType, so a challenge for "Fish" stays where it is.
        GameEventParams serve{{"EventType", "Serve"},
                              {"EventCount", "1"},
                              {"FoodName", "W01_C01_F004"},
                              {"FoodType", "Drinks"},
                              {"FoodGroup", "None"}};
        bus->FireEvent(serve);
    }
    // Refers to the slot inside the live save data, so a new call after an event or a draw shows
    // the new state. A reference kept across a call that rebuilds the list may dangle.
    const DCVar& Var(int slot) { return manager->_dcSaveData->dcVars.at(slot); }

public:
    // Ladder is neither a friend nor a subclass of the fixture and cannot reach its protected
    // members, hence these public accessors. The references lead to the live objects, so an edit
    // made through them changes what the running game reads.
    Ref<Object> Holder() { return root; }
    AdjustableClock& Clock() { return clock; }
    GameRemoteData::RemoteData& Remote() { return *remote; }
    DataProvider& Facade() { return *facade; }

protected:
    Ref<Object> root;
    Ref<GameEventsManager> bus;
    Ref<UITutorialManager> tours;
    Ref<DCGameEventsManager> matcher;
    Ref<DailyChallengeSystemManager> manager;
};

TEST_F(DailyChallengesTest, ServingAdvancesTheMatchingSlotsFromTheButtonsRevealOn) {
    // The targets are chosen so that two served drinks leave the first slot half full at 2 of 4,
    // finish the third at 2 of 2 and do not touch the second.
    Slots({Challenge("Drinks4", "Easy", "Serve", "Drinks", "4"), Challenge("Fish", "Medium", "Serve", "Fish", "6"),
           Challenge("Drinks2", "Hard", "Serve", "Drinks", "2")});
    Serve();
    Serve();
    EXPECT_EQ(Var(0).count, 2);
    EXPECT_EQ(Var(1).count, 0);
    EXPECT_EQ(Var(2).status, DailyChallengeStatus::ReadyToClaim);
    auto ui = manager->GetUIData(0);
    EXPECT_EQ(ui.countText, "2/4");
    EXPECT_FLOAT_EQ(ui.fill, 0.5f);
    // A ready slot counts no more; the updates of the level list each challenge once with its advances.
    Serve();
    EXPECT_EQ(Var(2).count, 2);
    // Three drinks produced five advances, three for "Drinks4" and two for "Drinks2", yet the list
    // has two entries, because the advances of one challenge are added up under its name.
    ASSERT_EQ(manager->dailyChallengeStatuses.Count(), 2);
    EXPECT_EQ(manager->dailyChallengeStatuses[0].identifier, "Drinks4");
    EXPECT_EQ(manager->dailyChallengeStatuses[0].count, 3);
    EXPECT_EQ(manager->TotalCompleted(), 1);
    EXPECT_TRUE(manager->IsAnyDailyChallengeCompleted());
}

TEST_F(DailyChallengesTest, NothingCountsBeforeTheButtonIsRevealedNorInsideALiveEvent) {
    Slots({Challenge("Drinks4", "Easy", "Serve", "Drinks", "4")});
    // CurrentEvent is static and outlives the test, so it is cleared right after the serve. Left
    // set, it would also hide what the second half of this test checks.
    EventManager::CurrentEvent = "FoodTruck";
    Serve();
    EventManager::CurrentEvent.clear();
    EXPECT_EQ(Var(0).count, 0);
    tours->ResetAppearDic({}, {"RES_DC_BUTTON"});
    GameEventParams serve{{"EventType", "Serve"}, {"FoodName", "Drinks"}};
    // The event skips the bus and names "Drinks" directly, which the challenge would accept. The
    // count staying at 0 shows that the matcher itself checks the button.
    matcher->FireEvent(serve);
    EXPECT_EQ(Var(0).count, 0);
}

TEST_F(DailyChallengesTest, MatchingByTypeParameterCountAndConditions) {
    // Builds a CompleteLevel challenge with an empty parameter, so the outcome of a case depends
    // on the one condition alone.
    auto withCondition = [](std::string var, std::string op, std::string value) {
        auto c = Challenge("c", "Easy", "CompleteLevel", "", "10");
        c.conditions.Add({std::move(var), std::move(op), std::move(value)});
        return c;
    };
    // Each case asks for a yes or no and changes no slot. Order comparisons work on numbers: "12"
    // passes >= "3", though as text it would sort before it, " -1" passes < "1" despite its
    // leading space, and "abc" fails. Equality works on text and minds the case, so "true" is not
    // "True". The operator is written "=", and "==" counts for nothing even with equal values.
    // Burn is refused although its food matches, as the type has to be one the matcher knows.
    struct Case {
        DailyChallengeDataRaw challenge;
        GameEventParams event;
        bool counts;
    } cases[] = {
        {Challenge("c", "Easy", "Serve", "Drinks", "1"),
         {{"EventType", "Serve"}, {"FoodName", "Tea"}, {"FoodType", "Drinks"}},
         true},
        {Challenge("c", "Easy", "Serve", "Tea", "1"), {{"EventType", "Serve"}, {"FoodName", "Tea"}}, true},
        {Challenge("c", "Easy", "Serve", "Rice", "1"), {{"EventType", "Serve"}, {"FoodName", "Tea"}}, false},
        {Challenge("c", "Easy", "ServiceComplete", "CustomerFullPatience", "1"),
         {{"EventType", "ServiceComplete"},
          {"CustType", "CustomerNormal"},
          {"CustPatienceStatus", "CustomerFullPatience"}},
         true},
        {Challenge("c", "Easy", "FillCombobar", "CombobarTierTwo", "1"),
         {{"EventType", "FillCombobar"}, {"CombobarTier", "CombobarTierTwo"}},
         true},
        {Challenge("c", "Easy", "UseCombobar", "CombobarTierTwo", "1"),
         {{"EventType", "FillCombobar"}, {"CombobarTier", "CombobarTierTwo"}},
         false},
        {Challenge("c", "Easy", "CollectPatience", "ignored", "1"), {{"EventType", "CollectPatience"}}, true},
        {Challenge("c", "Easy", "Burn", "Fish", "1"), {{"EventType", "Burn"}, {"FoodName", "Fish"}}, false},
        {withCondition("WinStreak", ">=", "3"), {{"EventType", "CompleteLevel"}, {"WinStreak", "3"}}, true},
        {withCondition("WinStreak", ">=", "3"), {{"EventType", "CompleteLevel"}, {"WinStreak", "12"}}, true},
        {withCondition("WinStreak", ">=", "3"), {{"EventType", "CompleteLevel"}, {"WinStreak", "2"}}, false},
        {withCondition("WinStreak", ">=", "3"), {{"EventType", "CompleteLevel"}, {"WinStreak", "abc"}}, false},
        {withCondition("WinStreak", "<", "1"), {{"EventType", "CompleteLevel"}, {"WinStreak", " -1"}}, true},
        {withCondition("AnyPowerupUsed", "=", "True"),
         {{"EventType", "CompleteLevel"}, {"AnyPowerupUsed", "true"}},
         false},
        {withCondition("CustType", "!=", "CustomerVIP"),
         {{"EventType", "CompleteLevel"}, {"CustType", "CustomerNormal"}},
         true},
        {withCondition("CustType", "!=", "CustomerVIP"),
         {{"EventType", "CompleteLevel"}, {"CustType", "CustomerVIP"}},
         false},
        {withCondition("WinStreak", "==", "3"), {{"EventType", "CompleteLevel"}, {"WinStreak", "3"}}, false},
        {withCondition("Missing", ">", "0"), {{"EventType", "CompleteLevel"}}, false},
        // A missing key the comparison needs is caught: the challenge just does not count.
        {Challenge("c", "Easy", "Serve", "Rice", "1"), {{"EventType", "Serve"}}, false},
        {Challenge("c", "Easy", "Serve", "Rice", "1"), {{"FoodName", "Rice"}}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matcher->CheckChallenge(c.event, c.challenge), c.counts)
            << c.challenge.completionType.Type << " " << c.challenge.completionType.Param;
}

TEST_F(DailyChallengesTest, AnEventCountAdvancesByItsAmountAndATargetCapsIt) {
    Slots({Challenge("Patience", "Easy", "CollectPatience", "", "10"),
           Challenge("Patience2", "Medium", "CollectPatience", "", "100")});
    // The amounts 8 and 5 add up to 13. The first slot stops at its target of 10 and the second,
    // with a target of 100, keeps the full 13.
    GameEventParams patience{{"EventType", "CollectPatience"}, {"EventCount", "8"}};
    matcher->FireEvent(patience);
    patience["EventCount"] = "5";
    matcher->FireEvent(patience);
    EXPECT_EQ(Var(0).count, 10);
    EXPECT_EQ(Var(1).count, 13);
    // A direct update of a full slot changes nothing either: the count stays at 10 and the
    // challenge is counted as completed once.
    manager->UpdateChallenge(0, 5);
    EXPECT_EQ(Var(0).count, 10);
    EXPECT_EQ(manager->TotalCompleted(), 1);
}

TEST_F(DailyChallengesTest, ADrawNeverRepeatsAnActiveOrLockedChallenge) {
    // No challenge is bound to the first cuisine, so the cuisine's share of the draws (r below 0.33) goes to the
    // "Any" ones instead of emptying the list of drawn names.
    List<DailyChallengeDataRaw> pool;
    // All candidates are easy, while the draws below ask for one easy, one medium and one hard. A
    // slot whose difficulty has no candidate must therefore be filled from the others, or fewer
    // than three names would come back.
    for (auto name : {"A", "B", "C", "D", "E", "F"})
        pool.Add(Challenge(name, "Easy", "Serve", "x", "1"));
    // The player has done three levels of the first cuisine, so a challenge that unlocks at level
    // 10 of the second is out of reach. "Other" is open but bound to a cuisine the player is not
    // in.
    pool.Add(Challenge("Locked", "Easy", "Serve", "x", "1", "Any", "W01_C02_L010"));
    pool.Add(Challenge("Other", "Easy", "Serve", "x", "1", "W01_C02"));
    manager->AddRawDataToList(pool, {}, {});
    // Collects the names into a set, so a challenge held by two slots would show as a size below
    // 3.
    auto active = [&] {
        std::set<std::string> names;
        for (const auto& c : manager->ActiveChallenges())
            names.insert(c.name);
        return names;
    };
    manager->CommonQuestProbability = 2; // every draw asks for the cuisine's own challenges first
    std::set<std::string> any{"A", "B", "C", "D", "E", "F"};
    manager->PickNewChallenges({"Easy", "Medium", "Hard"}, false);
    auto first = active();
    EXPECT_EQ(first.size(), 3u);
    for (const auto& name : first)
        EXPECT_TRUE(any.count(name)) << name;
    manager->PickNewChallenges({"Easy", "Medium", "Hard"}, false);
    auto second = active();
    EXPECT_EQ(second.size(), 3u);
    for (const auto& name : second) {
        EXPECT_TRUE(any.count(name)) << name;
        EXPECT_FALSE(first.count(name)) << name;
    }
    // Two draws of three used all six open names, and the save remembers them. That list is what
    // keeps the second draw apart from the first.
    EXPECT_EQ(manager->_dcSaveData->completed.Count(), 6);
    // Every unlocked "Any" challenge is used up: the list starts over, still without a locked one or a second copy
    // of an active one.
    for (int round = 0; round < 4; ++round) {
        manager->PickNewChallenges({"Easy", "Medium", "Hard"}, false);
        auto names = active();
        EXPECT_EQ(names.size(), 3u);
        EXPECT_FALSE(names.count("Locked"));
        // A single draw for slot 1 has to avoid the two challenges that stay in the other slots,
        // even just after the list has started over.
        manager->PickNewSingleChallenge("Easy", 1);
        EXPECT_EQ(active().size(), 3u);
        EXPECT_FALSE(active().count("Locked"));
    }
}

TEST_F(DailyChallengesTest, RerollsCostAVideoWhileFreeOnesRemainThenTheDifficultysPrice) {
    Slots({Challenge("A", "Easy", "Serve", "x", "1"), Challenge("B", "Medium", "Serve", "x", "1"),
           Challenge("C", "Hard", "Serve", "x", "1"), Challenge("D", "Hard", "Serve", "x", "1")});
    // Writes into the remote record the manager reads its prices from. Of the three difficulties
    // this test sets the hard price alone, so the price is checked further down only if the slot
    // holds a hard challenge.
    manager->_remoteData()->hardRerollCost = {RerollCostType::Gem, 20};
    manager->_dcSaveData->freeRerolls = 2;
    EXPECT_EQ(manager->GetRerollCost(2).rerollCostType, RerollCostType::Ad);
    // Both free swaps are spent on the same slot, taking the counter from 2 to 0. From then on
    // GetRerollCost answers with the price of the difficulty in that slot.
    manager->RerollChallenge(2);
    manager->RerollChallenge(2);
    EXPECT_EQ(manager->_dcSaveData->freeRerolls, 0);
    auto price = manager->GetRerollCost(2);
    // The slot now holds whichever challenge was drawn; "D" is the only hard one left besides "C".
    if (manager->GetDifficulty(2) == "Hard") {
        EXPECT_EQ(price.rerollCostType, RerollCostType::Gem);
        EXPECT_EQ(price.value, 20);
    }
    manager->RerollChallenge(2);
    // The counter goes on below zero with a paid swap, so code that asks for free swaps must test
    // for more than 0 and not for a value other than 0.
    EXPECT_EQ(manager->_dcSaveData->freeRerolls, -1);
    // A swapped slot starts afresh: nothing of the old challenge's count or status carries over to
    // the new one.
    EXPECT_EQ(Var(2).count, 0);
    EXPECT_EQ(Var(2).status, DailyChallengeStatus::Active);
}

TEST_F(DailyChallengesTest, RewardsByNameThenTestThenDefault) {
    // A reference to the live record, so each change to the list shows in the next lookup.
    auto& map = manager->_remoteData()->RewardCollectionMap;
    RewardFramework::DailyQuestRewardCollection own, test, fallback;
    own.name = "A";
    test.name = "test";
    fallback.name = "default";
    // The default stands before the entry for "A", so finding "A" proves that a matching name wins
    // over the position in the list.
    map = {fallback, own};
    EXPECT_EQ(manager->GetRewardCollection("A").name, "A");
    EXPECT_EQ(manager->GetRewardCollection("B").name, "default");
    map.Add(test);
    EXPECT_EQ(manager->GetRewardCollection("B").name, "test");
    // With an empty list the lookup still returns a collection, one without a name, and does not
    // fail.
    map.clear();
    EXPECT_EQ(manager->GetRewardCollection("B").name, "");
}

TEST_F(DailyChallengesTest, ASavedSlotWhoseChallengeLeftTheFilesGetsOneOfItsDifficulty) {
    Slots({Challenge("A", "Easy", "Serve", "x", "4"), Challenge("B", "Medium", "Serve", "x", "4"),
           Challenge("C", "Hard", "Serve", "x", "4")});
    // Gives the first slot some progress to lose. Its challenge is still in the new pool, so the
    // count of 2 has to survive the reload.
    manager->UpdateChallenge(0, 2);
    manager->_dcSaveData->completed = {"A", "B", "C"};
    // "B" is gone from the new pool and "M" is its only medium challenge, which makes the
    // replacement predictable. Its target of 5 differs from the old 4, so a slot that kept the old
    // target would be noticed.
    manager->AddRawDataToList({Challenge("A", "Easy", "Serve", "x", "4"), Challenge("M", "Medium", "Serve", "x", "5"),
                               Challenge("C", "Hard", "Serve", "x", "4")},
                              {}, {});
    manager->LoadFromSaveActiveChallenges();
    EXPECT_EQ(Var(0).count, 2);
    EXPECT_EQ(Var(1).name, "M");
    EXPECT_EQ(Var(1).target, 5);
    EXPECT_EQ(Var(1).status, DailyChallengeStatus::Active);
    // The vanished name also leaves the list of completed ones, while the names the pool still
    // knows stay there in their order.
    EXPECT_EQ(manager->_dcSaveData->completed, (List<std::string>{"A", "C"}));
    EXPECT_EQ(manager->GetName(1), "M");
}

TEST_F(DailyChallengesTest, TheFilesMergeWithTheFirstNameWinning) {
    auto easy = DailyChallengeParser::Parse(File("Easy", Entry("Same") + "," + Entry("Bad", "many")));
    auto hard = DailyChallengeParser::Parse(File("Hard", Entry("Same") + "," + Entry("Hard1")));
    ASSERT_EQ(easy.Count(), 1); // a target that is no whole number is left out
    EXPECT_EQ(easy[0].difficulty, "Easy");
    EXPECT_EQ(easy[0].rewardKey, "R");
    manager->AddRawDataToList(easy, {}, hard);
    // Four entries went in and two remain: "Bad" fell out in the parser, and the second "Same" was
    // dropped in the merge. The easy list comes first, so its copy is the one kept.
    ASSERT_EQ(manager->Pool().Count(), 2);
    EXPECT_EQ(manager->Pool()[0].difficulty, "Easy");
    EXPECT_EQ(manager->Pool()[1].name, "Hard1");
}

TEST_F(DailyChallengesTest, DownloadedFilesThatDoNotParseGiveWayToTheBuiltInOnes) {
    testing_support::TempFolder content;
    // This local path hides the fixture's member of the same name until the end of the test.
    std::filesystem::path root(content.Path());
    std::filesystem::create_directories(root / "DailyChallenge" / "Data");
    for (auto [file, difficulty] : {std::pair{"easy.txt", "Easy"}, {"medium.txt", "Medium"}, {"hard.txt", "Hard"}})
        std::ofstream(root / "DailyChallenge" / "Data" / file)
            << File(difficulty, Entry(std::string(difficulty) + "1") + "," + Entry(std::string(difficulty) + "2"));
    // The content folder is a static setting, so it is put back at the end of the test. Otherwise
    // later tests would look in a temporary folder that is deleted when this one ends.
    CuisineTables::SetContentFolder(content.Path());
    remote->remoteStorageData = MakeShared<GameRemoteData::RRemoteStorageData>();
    for (auto key : {"easy", "medium", "hard"}) {
        // Registers a download for each difficulty and stores broken text under the name the
        // record itself computes, so the file is found and fails in the parser, not in the lookup.
        GameRemoteData::FileInfo info;
        info.remoteDataType = GameRemoteData::RemoteDataType::DailyChallenge;
        info.cuisineID = key;
        info.versionID = "1";
        info.fileExtension = GameRemoteData::FileExtension::txt;
        remote->remoteStorageData->dcStorageData.data.Add(info);
        files.Write(info.FileName(), "{ not json");
    }
    facade->LoadStorage();
    // The constructor has already run Init without these files, so it is run again now that the
    // storage record and both sets of files are in place.
    manager->Init();
    for (int i = 0; i < 3; ++i)
        Engine::RunFrame(0.01f);
    // Three built-in files with two challenges each give six. A difficulty that stayed with its
    // broken download would leave fewer.
    EXPECT_EQ(manager->Pool().Count(), 6);
    EXPECT_EQ(manager->ActiveChallenges().Count(), 3);
    CuisineTables::SetContentFolder("");
}

RewardFramework::RewardItem Item(RewardFramework::RewardType type, int amount) {
    RewardFramework::RewardItem item;
    item.type = type;
    item.val1 = amount;
    return item;
}

/// A ladder {3 quests: 50 coins, 5 quests: a gift of coins and gems} over the player's record, one day at a time.
struct Ladder {
    // Writes the ladder into the remote record and stops the clock at nine in the morning local
    // time, so a test depends neither on the real time nor on the machine's time zone. The fixture
    // must outlive this object, which keeps a reference to it.
    explicit Ladder(DailyChallengesTest& t) : test(t) {
        DailyChallengeMilestone first{{Item(RewardFramework::RewardType::Coin, 50)}, 3};
        DailyChallengeMilestone gift{
            {Item(RewardFramework::RewardType::Coin, 100), Item(RewardFramework::RewardType::Gem, 4)}, 5};
        ladder().milestoneList = {first, gift};
        strip = test.Holder()->AddComponent<DailyChallengeMilestoneManager>();
        test.Clock().Freeze(DateTime(2026, 12, 1, 9, 0, 0, DateTimeKind::Local).ToUniversalTime());
    }
    DailyChallengeMilestoneData& ladder() { return test.Remote().dcData->milestoneData; }
    DCM_Progression& progress() { return test.Facade().GetPlayerData()->dcm_Progression; }
    /// The next day, as the challenge screen begins it.
    void NewDay() {
        test.Clock().Advance(TimeSpan::FromHours(24));
        // The change time is written before the reset and the clock then moves on five minutes, so
        // quests collected afterwards lie after the change and not on it.
        progress().timerChangeTime = DcmDataProvider::TimeText(DcmDataProvider::Now());
        strip->ResetCurrentMilestoneProgression();
        test.Clock().Advance(TimeSpan::FromMinutes(5));
    }
    void Collect(int quests) {
        for (int i = 0; i < quests; ++i)
            strip->IncrementMilestone();
    }
    DailyChallengesTest& test;
    Ref<DailyChallengeMilestoneManager> strip;
};

} // namespace

TEST_F(DailyChallengesTest, AMilestoneAdayPaysWhenReachedAndTheLadderStartsOver) {
    Ladder day(*this);
    int coins = facade->GetCurrency();
    // A fresh record lets the first quest count; the third pays the first milestone and closes the day.
    day.Collect(3);
    EXPECT_EQ(facade->GetCurrency(), coins + 50);
    EXPECT_EQ(day.progress().completedMilestones.milestoneList.Count(), 1);
    EXPECT_FALSE(DcmDataProvider().CanIncrementMilestone());
    // The day is closed once its milestone is paid, so a fourth quest is dropped and does not
    // count towards the next milestone.
    day.Collect(1);
    EXPECT_EQ(day.progress().currentMilestoneProgression, 0);
    // The gift's items are the player's as the milestone is reached, before its popup shows them.
    day.NewDay();
    int gems = facade->economy->GetGems();
    // The second milestone counts from zero, so it takes five new quests and not two more on top
    // of the three. Its 100 coins and the earlier 50 make the 150 checked next.
    day.Collect(5);
    EXPECT_EQ(facade->GetCurrency(), coins + 150);
    EXPECT_EQ(facade->economy->GetGems(), gems + 4);
    EXPECT_EQ(manager->CurrentMilestoneReward.Count(), 2);
    // The last milestone starts the ladder over.
    EXPECT_TRUE(day.progress().completedMilestones.milestoneList.empty());
    // After the restart the coins still stand at 150 more than at the start, so the payments were
    // kept and not made a second time.
    Restart();
    EXPECT_EQ(facade->GetPlayerData()->dcm_Progression.currentMilestoneProgression, 0);
    EXPECT_EQ(facade->GetCurrency(), coins + 150);
}

TEST_F(DailyChallengesTest, ALadderShortenedBelowTheReachedMilestonesStartsANewRound) {
    Ladder day(*this);
    day.Collect(3);
    day.NewDay();
    // Shortens the ladder to one milestone of one quest and adds an entry to the player's
    // completed ones. The record then holds at least as many milestones as the ladder has, so
    // there is no next one to move on to.
    day.ladder().milestoneList.RemoveAt(1);
    day.ladder().milestoneList[0].numberOfQuests = 1;
    day.progress().completedMilestones.milestoneList.Add(day.ladder().milestoneList[0]);
    int coins = facade->GetCurrency();
    day.Collect(1);
    // One quest pays the 50 coins of the first milestone again: the ladder begins anew where it
    // could have read past its end.
    EXPECT_EQ(facade->GetCurrency(), coins + 50);
    EXPECT_FALSE(DcmDataProvider().CanIncrementMilestone());
}

// The shipped challenge files and record against the rules that read them: a value the matcher cannot count, a name
// seen twice or a reward the lookup cannot reach would leave a card that never finishes or pays the wrong reward.
TEST(DailyChallengeContent, TheShippedFilesAndRecordKeepTheRulesTheyAreReadBy) {
    const std::set<std::string> countable{"Serve",        "ServiceComplete", "UseCombobar",
                                          "FillCombobar", "CollectPatience", "CompleteLevel"};
    // The fifth level of the second restaurant opens the feature.
    const std::string featureUnlock = "W01_C02_L005";
    // Shared by the three files, because merging keeps the first of two equal names and a repeat
    // in another file would silently vanish.
    std::set<std::string> names;
    int unlockedAtFeature = 0;
    for (auto [file, difficulty] : {std::pair{"easy", "Easy"}, {"medium", "Medium"}, {"hard", "Hard"}}) {
        auto text = testing_support::ReadSourceFile(std::string("content/DailyChallenge/Data/") + file + ".txt");
        ASSERT_FALSE(text.empty()) << file;
        // Read twice, once as plain data and once through the parser. The parser drops bad entries
        // without a word, so the difference in number is what reveals them.
        auto raw = FromJson<DailyChallengeData>(text);
        EXPECT_EQ(raw.DailyChallengeSettingsRaw.Difficulty, difficulty);
        auto pool = DailyChallengeParser::Parse(text);
        // A challenge whose count does not read as a whole number above 0 is left out by the parser.
        EXPECT_EQ(pool.Count(), raw.ChallengeList.Count()) << file;
        int open = 0;
        for (const auto& c : pool) {
            EXPECT_TRUE(names.insert(c.name).second) << c.name;
            EXPECT_TRUE(countable.contains(c.completionType.Type)) << c.name;
            // Turning the text into a category and back must give the same text. A misspelt
            // category would come back as something else.
            EXPECT_EQ(EnumName(ParseCategory(c.category)), c.category) << c.name;
            if (c.completeIn != "Any" && c.completeIn != "Highest") {
                // A search from the back that may start only at position 0 is a test for a prefix:
                // with "W01_C02" the unlock key has to begin with "W01_C02_L".
                EXPECT_EQ(c.unlockKey.rfind(c.completeIn + "_L", 0), 0u) << c.name << " unlocks before its cuisine";
                // The matcher does not read where a challenge is played: only a condition keeps it to its kitchen.
                bool ownKitchen = false;
                // The comparison has to be the single "=", since the matcher lets a condition with
                // "==" fail.
                for (const auto& condition : c.conditions)
                    ownKitchen = ownKitchen || (condition.varName == "CuisineID" && condition.comparison == "=" &&
                                                condition.value == c.completeIn);
                EXPECT_TRUE(ownKitchen) << c.name << " counts in every cuisine";
            }
            // Keys are compared as text, which follows the order of play because their numbers are
            // padded to a fixed width: "W01_C01_L030" sorts before "W01_C02_L005".
            if (c.unlockKey <= featureUnlock) ++open;
        }
        EXPECT_GT(open, 0) << file;
        unlockedAtFeature += open;
    }
    // Six leave three to swap in after the three slots are filled.
    EXPECT_GE(unlockedAtFeature, 6);

    auto record = FromJson<RDCData>(testing_support::ReadSourceFile("content/config/remote/dcData.json"));
    EXPECT_EQ(record.resetTime, 86400);
    std::set<std::string> rewards;
    for (const auto& collection : record.RewardCollectionMap) {
        EXPECT_FALSE(collection.list.empty()) << collection.name;
        rewards.insert(collection.name);
    }
    // Without a default, a challenge that has no collection of its own would get the nameless,
    // empty one.
    EXPECT_TRUE(rewards.contains("default"));
    EXPECT_FALSE(rewards.contains("test")) << "a \"test\" reward would win over \"default\"";
    ASSERT_FALSE(record.milestoneData.milestoneList.empty());
    for (const auto& milestone : record.milestoneData.milestoneList)
        EXPECT_FALSE(milestone.reward.empty()) << milestone.numberOfQuests;

    // Every free swap is paid with a video of the capped placement.
    auto ads = ParseJson(testing_support::ReadSourceFile("content/config/remote/videoAdVisibility.json"));
    // Starting at -1 makes the test fail if the placement is not in the list at all, since a gap
    // of -1 is not above 0.
    int videos = -1, gap = -1;
    for (const auto& placement : ads["videoAdProperty"].Items())
        if (placement["adID"].AsString() == "DailyChallenge") {
            videos = static_cast<int>(placement["maxAdsPerCycle"].AsInt());
            gap = static_cast<int>(placement["timeBetweenAds"].AsInt());
        }
    EXPECT_GE(videos, record.freeRerollCount);
    // Without a gap between videos only the cycle's timer decides, and it shuts the button at the first video.
    EXPECT_GT(gap, 0);
}
