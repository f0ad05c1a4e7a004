#include "game/meta/spinwheel/SpinWheelManager.h"
#include "../../store/StoreFixture.h"
#include "game/core/persistence/SaveHandlers.h"
#include "game/core/persistence/records/UiSaveData.h"

namespace {

using namespace RewardFramework;
using SpinWheel::SpinWheelManager;
using SpinWheel::SpinWheelState;
using store_testing::StoreTest;

constexpr const char* Wheels = R"({"spinWheelRewards":[
    {"dataName":"FreeSpinWheel","spinRewards":{"list":[
        {"chance":50,"list":[{"type":2,"val1":5}]},
        {"chance":50,"list":[{"type":2,"val1":9}]},
        {"chance":1,"list":[{"type":6,"val1":1}]}]}},
    {"dataName":"BaseCoinSpinWheel","spinRewards":{"list":[{"chance":1,"list":[{"type":1,"val1":40,"val2":20}]}]}},
    {"dataName":"PowerupBoosterData","spinRewards":{"list":[{"chance":1,"list":[{"type":5,"val1":1,"val2":6}]}]}}]})";

/// A manager over a wheel table of its own: a free wheel whose last slot is the power-up booster, a coin wheel of
/// one collection.
class SpinWheelManagerTest : public StoreTest {
protected:
    ~SpinWheelManagerTest() override {
        if (rewardsObject) DestroyImmediate(rewardsObject);
    }
    void Open(const char* settings) {
        Start();
        facade->rewardStorageDataHandler.spinWheelSettings.data = settings;
        rewardsObject = Object::Create("Rewards");
        auto rewards = rewardsObject->AddComponent<RewardManager>();
        rewards->wheelTableText = [] { return std::string(Wheels); };
        manager.InitializeManager(nullptr);
    }
    SaveSpace::UiSaveData& Save() { return *facade->uiSaveDataHandler->GetUiSaveData(); }
    Ref<Object> rewardsObject;
    SpinWheelManager manager;
};

TEST_F(SpinWheelManagerTest, ABusyRefillGivesOneFreeSpinAndThenTheFirstPrice) {
    Open(R"({"riggedCost":[70,90],"freeRefillTime":60})");
    Save().spinWheelCounterOfTheDay = -2; // the timer ran out while the wheel was turning
    manager.GetDataForSpinWheel();
    EXPECT_TRUE(manager.IsSpinWheelFree());
    EXPECT_EQ(Save().spinWheelCounterOfTheDay, -1);
    manager.FindReward();
    manager.SpinTheWheel(false);
    EXPECT_EQ(manager.GetSpinWheelState(), SpinWheelState::Spinning);
    EXPECT_EQ(Save().spinWheelCounterOfTheDay, 0) << "the counters advance as the spin starts";
    EXPECT_EQ(Save().totalSpinWheelCounter, 1);

    manager.ResetSpin();
    auto wheel = manager.GetDataForSpinWheel();
    EXPECT_FALSE(manager.IsSpinWheelFree());
    EXPECT_EQ(wheel.dataName, "BaseCoinSpinWheel");
    EXPECT_EQ(manager.CalculateCostOfSpinWheel(), 70);
    EXPECT_EQ(manager.FindReward().list[0].val1, 40);
    EXPECT_EQ(manager.GetFoundRewardIndex(), 0) << "a wheel of one collection stops at its only slot";
}

TEST_F(SpinWheelManagerTest, TheFirstSpinIsRiggedAndTheBoosterSlotPaysADrawnPowerUp) {
    Open(R"({"initialRiggedSpinIndices":[2,1]})");
    manager.GetDataForSpinWheel();
    auto reward = manager.FindReward();
    EXPECT_EQ(manager.GetFoundRewardIndex(), 2) << "the wheel stops on the booster slot";
    ASSERT_EQ(reward.list.size(), 1u);
    EXPECT_EQ(reward.list[0].type, RewardType::Powerup);
    EXPECT_EQ(reward.list[0].val2, 6);

    manager.SpinTheWheel(false);
    manager.StopTheWheel();
    manager.ResetSpin();
    Save().spinWheelCounterOfTheDay = -1;
    manager.GetDataForSpinWheel();
    EXPECT_EQ(manager.FindReward().list[0].val1, 9);
    EXPECT_EQ(manager.GetFoundRewardIndex(), 1);
    int gems = Gems();
    manager.CollectReward(2);
    manager.CollectReward(2);
    EXPECT_EQ(Gems(), gems + 36);
    EXPECT_EQ(manager.SpinWheelData.spinRewards.list[1].list[0].val1, 9) << "the wheel stays as loaded";
}

TEST_F(SpinWheelManagerTest, APaidSpinTakesTheLatestWorldsCoinsOrNothing) {
    Open(R"({"riggedCost":[150]})");
    Save().spinWheelCounterOfTheDay = 0;
    manager.GetDataForSpinWheel();
    manager.CalculateCostOfSpinWheel();
    facade->economy->AddCurrency(0, 100 - Coins(0));
    EXPECT_FALSE(manager.CanSpin(0));
    EXPECT_EQ(Coins(0), 100);
    facade->economy->AddCurrency(0, 300);
    EXPECT_TRUE(manager.CanSpin(0));
    EXPECT_EQ(Coins(0), 250);
}

} // namespace
