/*
 * Checks what gameplay code reports to the challenge matchers and how named counters are kept on
 * disk. In the first half the static helpers turn game facts into events of text keys and values,
 * and the bus hands each one to the daily matcher and then to the achievement matcher. Bus puts
 * two recording functions in their place, so the tests can read the order of the calls and the
 * finished events. The second half runs the counters over a temporary folder, from the first start
 * through saving and clearing to a damaged file.
 */
#include "game/AnalyticsTestSupport.h"
#include "game/meta/challenges/GameEventsHelper.h"
#include "game/meta/challenges/GameVarManager.h"
#include "platform/files/DiskFileStore.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace analytics_testing;

namespace {
// The members are initialised in the order they are declared, so the fixture and its state exist
// before the bus component is created. Both matchers capture this object's address, so it must
// stay alive and in place while events are fired.
struct Bus {
    AnalyticsFixture f;
    std::shared_ptr<TestState> state = f.InstallState();
    Ref<GameEventsManager> manager = Object::Create("Events")->AddComponent<GameEventsManager>();
    std::vector<std::string> calls;
    std::vector<GameEventParams> seen;

    Bus() {
        GameEventsManager::SetMatchers(
            [this](GameEventParams& p) {
                calls.push_back("daily");
                p.Set("SeenBy", "daily");
            },
            [this](GameEventParams& p) {
                calls.push_back("achievements");
                // Stores a copy taken after the daily matcher has run, so the recorded event
                // includes what that matcher added.
                seen.push_back(p);
            });
    }
};
} // namespace

TEST(GameplayEvents, TheBusPassesOneObjectToBothMatchersInOrder) {
    Bus bus;
    GameEventsHelper::FireEventServe("Grilled Fish", "MainDish", "Seafood");
    EXPECT_EQ(bus.calls, (std::vector<std::string>{"daily", "achievements"}));
    ASSERT_EQ(bus.seen.size(), 1u);
    const auto& e = bus.seen[0];
    // The keys come back in the order they were set. "SeenBy" at the end shows that the second
    // matcher received the very object the first one had changed, and not a fresh copy.
    EXPECT_EQ(e.Keys(), (std::vector<std::string>{"EventType", "EventCount", "FoodName", "FoodType", "FoodGroup",
                                                  "GameTimeCount", "GameTimeLeftCount", "CuisineID", "SeenBy"}));
    EXPECT_EQ(e["CuisineID"], "W01_C01");
    EXPECT_EQ(e["GameTimeLeftCount"], "60");
}

TEST(GameplayEvents, NothingReachesTheMatchersInsideALiveEvent) {
    Bus bus;
    bus.state->insideLiveEvent = true;
    GameEventsHelper::FireEventCompleteLevel(0, 0, 0, 0);
    GameEventsHelper::FireEventUsePowerUp(POWERUP::NOBURN);
    // Neither matcher is called at all, so the bus stops the event before any challenge code sees
    // it.
    EXPECT_TRUE(bus.calls.empty());
}

TEST(GameplayEvents, LevelResultsAndStreaks) {
    Bus bus;
    GameEventsHelper::FireEventCompleteLevel(1, 2, 3, 0);
    // Equipped between the two events, so the first one reports no power-up and the second one
    // reports this one.
    bus.state->equipped = {POWERUP::FOURARMS};
    GameEventsHelper::FireEventLevelFinished(0, 0, 0, 2);
    const auto& complete = bus.seen.at(0);
    EXPECT_EQ(complete["AnyPowerupUsed"], "False");
    EXPECT_EQ(complete["PowerupUsedName"], "");
    EXPECT_EQ(complete["WinStreak"], "-1"); // never written
    EXPECT_EQ(complete["LoseStreak"], "-1");
    EXPECT_EQ(complete["AnyCombobarUsed"], "False");
    const auto& finished = bus.seen.at(1);
    EXPECT_EQ(finished["PowerupUsedName"], "FourArms");
    // The fourth argument decides this flag: 0 gave "False" above although the other three were
    // not 0, and here 2 gives "True" with the others at 0.
    EXPECT_EQ(finished["AnyCombobarUsed"], "True");
    auto keys = finished.Keys(); // the daily matcher added "SeenBy" last
    EXPECT_EQ(keys.at(keys.size() - 2), "LoseStreak");
}

TEST(GameplayEvents, SpendEventsOfCoinsAndOfMinutes) {
    Bus bus;
    GameEventsHelper::FireEventSpendCoins(50, 0);
    GameEventsHelper::FireEventSpendMinutes(3);
    EXPECT_EQ(bus.seen.at(0)["IsSpendOnUpgrade"], "True");
    // A value the event does not carry reads as empty text here, while the coin type of a minutes
    // event is the explicit "NA".
    EXPECT_EQ(bus.seen.at(0)["Minutes"], "");
    EXPECT_EQ(bus.seen.at(1)["CoinsType"], "NA");
    EXPECT_EQ(bus.seen.at(1)["Minutes"], "3");
}

TEST(GameplayEvents, ConversionTables) {
    struct Case {
        std::string got, expected;
    };
    // The expected texts are what challenge files are compared with, so a reworded result would
    // stop challenges from matching. Type and name of one power-up may differ: FOURARMS is of type
    // "Supershoes" but is called "FourArms".
    const Case cases[] = {
        {GameEventsHelper::ConvertPowerupType(POWERUP::FOURARMS), "Supershoes"},
        {GameEventsHelper::ConvertPowerupName(POWERUP::FOURARMS), "FourArms"},
        {GameEventsHelper::ConvertPowerupName(POWERUP::LIVES), "NA"},
        {GameEventsHelper::ConvertCustomerType("TIPIGNORANT"), "CustomerNormal"},
        {GameEventsHelper::ConvertCustomerType("VIP"), "CustomerVIP"},
        {GameEventsHelper::ConvertCustomerEmotion("GRUMPY"), "CustomerHalfPatience"},
        {GameEventsHelper::ConvertCombobarTier(7), "CombobarTierOne"},
        {GameEventsHelper::ConvertUpgradeType(9), "Decor"},
        {GameEventsHelper::ConvertCoinsType(1), "CoinsThroughTips"},
        {GameEventsManager::foodTypeDrink, "Snack"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

namespace {
/// A manager over an empty writable folder.
struct Vars {
    AnalyticsFixture f;
    testing_support::TempFolder folder;
    platform::DiskFileStore files{folder.Path(), platform::DiskFileStore::Access::Writable};
    Ref<GameVarManager> vars;
    Vars() {
        f.InstallFiles(files);
        vars = Object::Create("Vars")->AddComponent<GameVarManager>();
    }
};
} // namespace

TEST(GameVariables, AFirstStartBeginsWithAnEmptyRecord) {
    Vars v;
    auto& vars = v.vars;
    auto& files = v.files;
    vars->LoadGameVars();
    EXPECT_TRUE(vars->GetData().gameVars.empty());

    vars->AddToVar("gameWin", 1);
    vars->AddToVar("gameWin", 1);
    // Two steps of 1 give 2, so a new counter starts from 0 and not from the -1 that GetVar
    // returns for an unknown name.
    EXPECT_EQ(vars->GetVar("gameWin"), 2);
    EXPECT_EQ(vars->ToString(), "GameVar: Name: gameWin, Value: 2\n");
    EXPECT_FALSE(files.Exists(vars->path)); // nothing is saved by itself
    vars->Save();
    // Clearing also writes the file: the only Save came before it, when the counter still stood at
    // 2, yet the file now holds an empty list.
    vars->ClearAllVars();
    EXPECT_EQ(files.Read(vars->path), std::optional<std::string>(R"({"gameVars":[]})"));
}

TEST(GameVariables, AnUnreadableFileGivesAnEmptyRecordAndUnknownNamesReadMinusOne) {
    Vars v;
    auto& vars = v.vars;
    v.files.Write(vars->path, "{\"gameVars\": [broken");
    vars->LoadGameVars();
    EXPECT_TRUE(vars->GetData().gameVars.empty());
    EXPECT_EQ(vars->GetVar("missing"), -1);
    EXPECT_EQ(vars->GetVar("missing"), -1);
    // Every failed lookup logs its own message, so asking twice for the same name gives two.
    EXPECT_EQ(AnalyticsFixture::QueuedCount("Var not in saved list."), 2);
}
