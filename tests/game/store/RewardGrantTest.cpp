/*
 * Checks that rewards reach the player's balances and the save, and that the reward tables give
 * the right collection. The grant tests note the balances, pass rewards to RewardHandler and call
 * Start() again to see what was saved. The table tests give a RewardManager its JSON through two
 * string members. A new chest text takes effect in two steps: OnChestFilesLoaded, then a change to
 * the Resturant screen.
 */
#include "StoreFixture.h"
#include "base/Random.h"
#include "game/core/persistence/InventoryHandler.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/store/rewards/RewardHandler.h"
#include "game/store/rewards/RewardManager.h"

namespace {

using namespace RewardFramework;
using store_testing::StoreTest;

class RewardGrantTest : public StoreTest {};

TEST_F(RewardGrantTest, ACollectionGrantsEveryKindInOrderAndSurvivesARestart) {
    Start();
    int gems = Gems(), coins = Coins(0), second = Coins(1), notes = BankNotes();
    RewardCollection collection;
    // For coins val2 picks the purse, counted from one: 40 with val2 of 2 land in Coins(1), while
    // the 100 without it land in Coins(0). The Decor and the blank item have no balance to check;
    // they only must not stop the grant.
    collection.list = {Item(RewardType::Coin, 100),
                       Item(RewardType::Coin, 40, 2),
                       Item(RewardType::Gem, 5),
                       Item(RewardType::Bank_Cash, 7),
                       Item(RewardType::Powerup, 2, static_cast<int>(POWERUP::NOBURN)),
                       Item(RewardType::Booster, 3, static_cast<int>(BOOSTER::REFILLPATIENCE)),
                       Item(RewardType::Global_Interior_Item, 0, 0, 0, "lamp_01"),
                       Item(RewardType::Decor, 9),
                       RewardItem{}};
    RewardHandler::GiveRewards(collection);

    // The balances below are read after a reload, so they show what was saved and not just what
    // was in memory.
    Start();
    EXPECT_EQ(Coins(0), coins + 100);
    EXPECT_EQ(Coins(1), second + 40);
    EXPECT_EQ(Gems(), gems + 5);
    EXPECT_EQ(BankNotes(), notes + 7);
    EXPECT_EQ(facade->progressionHandler->GetPowerUpCount(POWERUP::NOBURN), 2);
    EXPECT_EQ(facade->progressionHandler->GetInGamePowerUpCount(BOOSTER::REFILLPATIENCE), 3);
    auto global = facade->inventory->GetGlobalInventoryData(INVENTORYCATEGORY::GLOBAL);
    EXPECT_NE(std::find(global.begin(), global.end(), "lamp_01"), global.end());
}

TEST_F(RewardGrantTest, LivesStopAtTheMaximumAndEventLivesLeaveTheBankNotesAlone) {
    Start();
    // Adding the difference brings the lives to exactly 3. The grant of 5 would make 8 and stops
    // at 5.
    facade->economy->AddLife(3 - facade->economy->GetLife(), "");
    int notes = BankNotes();
    RewardHandler::GiveRewards(List<RewardItem>{Item(RewardType::Life, 5), Item(RewardType::Event_Lives, 4)});
    EXPECT_EQ(facade->economy->GetLife(), 5);
    EXPECT_EQ(BankNotes(), notes);

    // With a current event the lives are counted under its name.
    EventManager::CurrentEvent = "Carnival";
    int before = facade->economy->GetEventLife("Carnival");
    RewardHandler::GiveReward(Item(RewardType::Event_Lives, 4));
    EXPECT_EQ(facade->economy->GetEventLife("Carnival"), before + 4);
    EXPECT_EQ(BankNotes(), notes);
}

TEST_F(RewardGrantTest, AFailingGrantStopsTheRestAndSavesNothing) {
    Start();
    int gems = Gems();
    auto jackpot = Item(RewardType::Spin_Jackpot, 10, 1, 1);
    jackpot.pVal1 = 999; // no such catalog entry
    RewardCollection collection;
    collection.list = {Item(RewardType::Gem, 5), jackpot, Item(RewardType::Gem, 6)};
    EXPECT_ANY_THROW(RewardHandler::GiveRewards(collection));
    // The grant goes in order: the 5 gems before the failing jackpot are already in memory, the 6
    // after it are not reached.
    EXPECT_EQ(Gems(), gems + 5);
    Start();
    // The reload drops the 5 gems as well, because nothing is saved until the whole collection has
    // been granted.
    EXPECT_EQ(Gems(), gems);
}

/// The manager over table texts given by the test.
class RewardTableTest : public StoreTest {
protected:
    RewardManager& Manager(std::string chests, std::string wheels = R"({"spinWheelRewards":[]})") {
        chestText = std::move(chests);
        wheelText = std::move(wheels);
        auto holder = Object::Create("Rewards");
        manager = holder->AddComponent<RewardManager>();
        // The lambda reads the member at each call, so a test can assign chestText later and the
        // next load sees the new text.
        manager->chestTableText = [this] { return chestText; };
        manager->wheelTableText = [this] { return wheelText; };
        manager->defaultReward.list = {Item(RewardType::Coin, 1)};
        return *manager;
    }
    ~RewardTableTest() override {
        if (manager) DestroyImmediate(manager->ObjectRef());
    }
    std::string chestText, wheelText;
    Ref<RewardManager> manager;
};

TEST_F(RewardTableTest, ChestsDrawByChanceTheFirstOfANameWinsAndAMissingOneGivesTheDefault) {
    auto& rewards = Manager(R"({"chestRewards":[
        {"name":"EP1","list":[{"chance":0,"list":[{"type":2,"val1":3}]}]},
        {"name":"Tier","list":[{"chance":50,"list":[{"type":1,"val1":10}]},{"chance":50,"list":[{"type":1,"val1":20}]}]},
        {"name":"EP1","list":[{"chance":100,"list":[{"type":2,"val1":99}]}]}]})");
    // The entry is drawn although its chance is 0, as it is the only one in its list. The later
    // EP1 with 99 is ignored.
    EXPECT_EQ(rewards.GetRewardCollection("EP1", false)->list[0].val1, 3);
    // The lowest raw value falls into the first entry's half, the highest one below into the
    // second's.
    Random::SetSource([] { return 0u; });
    EXPECT_EQ(rewards.GetRewardCollection("Tier", false)->list[0].val1, 10);
    Random::SetSource([] { return 4294967295u; });
    EXPECT_EQ(rewards.GetRewardCollection("Tier", false)->list[0].val1, 20);
    Random::SetSource({});
    // Names are matched with their case, so ep1 is missing: null without the default, the
    // manager's own defaultReward with it.
    EXPECT_EQ(rewards.GetRewardCollection("ep1", false), nullptr);
    EXPECT_EQ(rewards.GetRewardCollection("ep1", true), &rewards.defaultReward);
}

TEST_F(RewardTableTest, ATableThatDoesNotParseKeepsTheLastOneOrTheBuiltIn) {
    // Written before the manager exists, so the table is there to fall back on when the first text
    // does not parse.
    files.Write(RewardManager::BuiltInChestTable,
                R"({"chestRewards":[{"name":"FacebookLogin","list":[{"chance":100,"list":[{"type":2,"val1":50}]}]}]})");
    auto& rewards = Manager("not a table");
    EXPECT_EQ(rewards.GetRewardCollection("FacebookLogin", false)->list[0].val1, 50);

    chestText = R"({"chestRewards":[{"name":"EP1","list":[{"chance":100,"list":[{"type":1,"val1":7}]}]}]})";
    rewards.OnChestFilesLoaded();
    // A change to the kitchen leaves the loaded table waiting, so the old one still answers.
    rewards.OnBeforeScreenChange(Screens::Kitchen);
    EXPECT_NE(rewards.GetRewardCollection("FacebookLogin", false), nullptr);
    rewards.OnBeforeScreenChange(Screens::Resturant);
    EXPECT_EQ(rewards.GetRewardCollection("EP1", false)->list[0].val1, 7);

    // The text breaks off in the middle. EP1 from the last good table stays, and the built-in one
    // does not come back.
    chestText = R"({"chestRewards":[{"name":)";
    rewards.OnChestFilesLoaded();
    rewards.OnBeforeScreenChange(Screens::Resturant);
    EXPECT_EQ(rewards.GetRewardCollection("EP1", false)->list[0].val1, 7);
}

} // namespace
