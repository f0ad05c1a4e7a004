#include "game/meta/spinwheel/SpinWheelManager.h"
#include "../../store/StoreFixture.h"
#include "base/Angles.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/persistence/SaveHandlers.h"
#include "game/core/persistence/records/UiSaveData.h"
#include "game/meta/spinwheel/SpinWheelScreenController.h"
#include "game/meta/spinwheel/SpinWheelView.h"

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
    {"dataName":"PowerupBoosterData","spinRewards":{"list":[{"chance":1,"list":[{"type":5,"val1":1,"val2":6}]}]}},
    {"dataName":"InitialRiggedSpinData","spinRewards":{"list":[{"chance":1,"list":[{"type":2,"val1":77}]}]}}]})";

/// A manager over a wheel table of its own: a free wheel whose last slot is the power-up booster, a coin wheel of
/// one collection, and the screen's rigged first prize.
class SpinWheelManagerTest : public StoreTest {
protected:
    ~SpinWheelManagerTest() override {
        if (rewardsObject) DestroyImmediate(rewardsObject);
    }
    void Open(const char* settings, const char* wheels = Wheels) {
        Start();
        facade->rewardStorageDataHandler.spinWheelSettings.data = settings;
        rewardsObject = Object::Create("Rewards");
        auto rewards = rewardsObject->AddComponent<RewardManager>();
        rewards->wheelTableText = [wheels] { return std::string(wheels); };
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

// A game closed while the wheel turns: the spin's save holds the price and the prize pending; the next run pays that
// prize once, and a spin of the current run is left to its Collect.
TEST_F(SpinWheelManagerTest, APrizePendingAtAKillIsPaidOnceByTheNextRun) {
    const char* settings = R"({"riggedCost":[150],"initialRiggedSpinIndices":[0,1]})";
    Open(settings);
    Save().spinWheelCounterOfTheDay = 0;
    facade->economy->AddCurrency(0, 400 - Coins(0));
    int gems = Gems();
    manager.GetDataForSpinWheel();
    manager.CalculateCostOfSpinWheel();
    ASSERT_EQ(manager.FindReward().list[0].val1, 40);
    {
        DataProvider::HeldSaves held(*facade);
        ASSERT_TRUE(manager.CanSpin(0));
        manager.SpinTheWheel(false);
    }
    EXPECT_FALSE(SpinWheel::PayLeftoverPrize()) << "this run's own spin waits for its Collect";

    auto next = [&] {
        Start();
        facade->playerData->sessionNumber += 1; // as every launch does
        facade->rewardStorageDataHandler.spinWheelSettings.data = settings;
    };
    next();
    EXPECT_EQ(Coins(0), 250) << "the price is on the disk";
    EXPECT_EQ(Save().totalSpinWheelCounter, 1);
    ASSERT_TRUE(SpinWheel::PendingPrize());
    EXPECT_TRUE(SpinWheel::PayLeftoverPrize());
    EXPECT_FALSE(SpinWheel::PayLeftoverPrize());
    EXPECT_EQ(Coins(0), 290);
    next();
    EXPECT_FALSE(SpinWheel::PayLeftoverPrize()) << "the payment's save cleared the note";
    EXPECT_EQ(Coins(0), 290);
    EXPECT_EQ(Gems(), gems);

    // Collected in its own run: paid once, nothing left for the next.
    manager.InitializeManager(nullptr);
    Save().spinWheelCounterOfTheDay = -1;
    manager.GetDataForSpinWheel();
    ASSERT_EQ(manager.FindReward().list[0].val1, 9);
    manager.SpinTheWheel(false);
    manager.StopTheWheel();
    manager.CollectReward(1);
    EXPECT_FALSE(SpinWheel::PendingPrize());
    next();
    EXPECT_FALSE(SpinWheel::PayLeftoverPrize());
    EXPECT_EQ(Gems(), gems + 9);

    // A note that cannot be read pays nothing and goes.
    facade->SetPlayer_PrefString(SpinWheel::PendingPrizeKey, "{not json");
    EXPECT_FALSE(SpinWheel::PayLeftoverPrize());
    EXPECT_EQ(facade->GetPlayer_PrefString(SpinWheel::PendingPrizeKey), "");
    EXPECT_EQ(Gems(), gems + 9);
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

// The wheel screen's rigged first spin puts its prize into this fill alone: it shows and pays what it stops on, and
// the reward manager's free wheel, which later fills start from, stays as loaded.
TEST_F(SpinWheelManagerTest, TheScreensRiggedFirstSpinChangesOnlyItsOwnFill) {
    Open(R"({"initialRiggedSpinIndices":[1]})");
    facade->progressionHandler->GetProgressionData()->completionData = {{0, 0, 5}};
    auto object = Object::Create("Wheel");
    auto wheel = object->AddComponent<UI::SpinWheelScreenController>();
    ASSERT_EQ(wheel->_currentSpinData.spinRewards.list.size(), 3u);
    EXPECT_EQ(wheel->_currentSpinData.spinRewards.list[1].list[0].val1, 77);
    EXPECT_EQ(wheel->rewardSlot, 1);
    EXPECT_EQ(wheel->_foundRewardColl.list[0].val1, 77);
    auto* shared = RewardManager::instance->GetSpinWheelData("FreeSpinWheel");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->spinRewards.list[1].list[0].val1, 9);

    // With the shipped tuning the spin brakes to a stop with that slot under the pointer.
    wheel->idleSpeed = 12;
    wheel->minSpeed = 250;
    wheel->stopAngleMin = -178;
    wheel->stopAngleMax = -120;
    wheel->freeSpinCurve = {{0, 1, 0, 0}, {0.3f, 1, 0, 0}, {0.5f, -0.9f, 0, 0}, {0.9f, -0.9f, 0, 0}, {1, 0, 0, 0}};
    wheel->wheelRoot = Object::Create("Disc", object);
    wheel->GoToSpinFree();
    for (int frame = 0; frame < 3000 && wheel->_state != UI::SpinWheelScreenController::State::Stopped; ++frame)
        Engine::RunFrame(1.0f / 60);
    ASSERT_EQ(wheel->_state, UI::SpinWheelScreenController::State::Stopped);
    // Slot 1 of three sits 120 degrees clockwise on the disc: the disc has turned it back to the top, give or take
    // the turn of the last braking step, far inside the slot.
    float off = std::remainder(wheel->wheelRoot->transform().localRotation - 120, 360.0f);
    EXPECT_NEAR(off, 0, 4);
    EXPECT_NEAR(SignedAngle(wheel->_rewardDir, wheel->_stopDir), 0, 4);
    DestroyImmediate(object);
}

// A coin on the wheel and in the reveal shows the coin picture, not the gem's, and its row says how many coins.
TEST_F(SpinWheelManagerTest, ACoinSlotAndItsRevealRowShowCoins) {
    Open("{}");
    facade->progressionHandler->GetProgressionData()->completionData = {{0, 0, 5}};
    using SpinWheel::SpinWheelSlotController;
    auto coin = SpinWheelSlotController::GetRewardSprite({RewardType::Coin, 300});
    EXPECT_FALSE(coin.empty());
    EXPECT_NE(coin, SpinWheelSlotController::GetRewardSprite({RewardType::Gem, 5}));
    auto row = Object::Create("Row");
    auto image = Object::Create("Icon", row)->AddComponent<Image>();
    auto label = Object::Create("Amount", row)->AddComponent<Label>();
    SpinWheelSlotController::ShowRevealItem({RewardType::Coin, 300}, image, label);
    EXPECT_EQ(image->sprite, coin);
    EXPECT_NE(label->GetText().find("300"), std::string::npos) << label->GetText();
    DestroyImmediate(row);
}

// A free wheel of seven gem slots.
constexpr const char* SevenSlots = R"({"spinWheelRewards":[
    {"dataName":"FreeSpinWheel","spinRewards":{"list":[
        {"chance":1,"list":[{"type":2,"val1":1}]},{"chance":1,"list":[{"type":2,"val1":2}]},
        {"chance":1,"list":[{"type":2,"val1":3}]},{"chance":1,"list":[{"type":2,"val1":4}]},
        {"chance":1,"list":[{"type":2,"val1":5}]},{"chance":1,"list":[{"type":2,"val1":6}]},
        {"chance":1,"list":[{"type":2,"val1":7}]}]}},
    {"dataName":"BaseCoinSpinWheel","spinRewards":{"list":[{"chance":1,"list":[{"type":1,"val1":40,"val2":20}]}]}}]})";

List<Ref<SpinWheel::SpinWheelSlotController>> MakeSlots(const Ref<Object>& parent, int count) {
    List<Ref<SpinWheel::SpinWheelSlotController>> slots;
    for (int i = 0; i < count; ++i) {
        auto slot = Object::Create("Slot", parent);
        slot->SetActive(false);
        slots.Add(slot->AddComponent<SpinWheel::SpinWheelSlotController>());
    }
    return slots;
}

/// The popup's wheel under `object`, with `count` slots and its disc, opened.
Ref<SpinWheel::SpinWheelView> OpenPopupWheel(const Ref<Object>& object, int count) {
    object->SetActive(false);
    auto view = object->AddComponent<SpinWheel::SpinWheelView>();
    view->SpinWheelSlots = MakeSlots(object, count);
    view->SpinWheelGO = Object::Create("Disc", object);
    object->SetActive(true);
    return view;
}

// Seven slots stand 360 div 7 = 51 whole degrees apart on both wheels: the screen's go clockwise from the top, the
// popup's counter-clockwise.
TEST_F(SpinWheelManagerTest, SlotsStandWholeDegreeStepsApartEachWheelItsOwnWay) {
    Open("{}", SevenSlots);
    facade->progressionHandler->GetProgressionData()->completionData = {{0, 0, 5}};
    auto screenObject = Object::Create("Screen");
    screenObject->SetActive(false);
    auto screen = screenObject->AddComponent<UI::SpinWheelScreenController>();
    screen->spinWheelSlots = MakeSlots(screenObject, 8);
    screenObject->SetActive(true);
    auto viewObject = Object::Create("Popup");
    auto view = OpenPopupWheel(viewObject, 8);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(screen->spinWheelSlots[i]->transform().localRotation, -51.0f * i);
        EXPECT_FLOAT_EQ(view->SpinWheelSlots[i]->transform().localRotation, 51.0f * i);
    }
    EXPECT_FALSE(screen->spinWheelSlots[7]->ObjectRef()->ActiveSelf());
    DestroyImmediate(screenObject);
    DestroyImmediate(viewObject);
}

// The popup's spin ends ten turns clockwise past its prize's slot, so that slot, counter-clockwise from the top,
// comes to rest within ten degrees of the pointer.
TEST_F(SpinWheelManagerTest, ThePopupsSpinEndsTenTurnsClockwisePastItsPrize) {
    Open("{}");
    facade->progressionHandler->GetProgressionData()->completionData = {{0, 0, 5}};
    auto object = Object::Create("Popup");
    auto view = OpenPopupWheel(object, 3);
    const int prize = 2;
    view->SpinWheelManager.FoundRewardIndex = prize;
    view->SpinTheWheel(false);
    Tweens::Complete(view->SpinWheelGO);
    float end = view->SpinWheelGO->transform().localRotation;
    EXPECT_LE(end, -(prize * 36 - 10 + 3600.0f));
    EXPECT_GT(end, -(prize * 36 + 10 + 3600.0f));
    DestroyImmediate(object);
}

// However often the store's wheel is opened, each of its buttons holds one handler: a tap runs it once.
TEST_F(SpinWheelManagerTest, TheStoreWheelConnectsItsButtonsOnce) {
    Open("{}");
    facade->progressionHandler->GetProgressionData()->completionData = {{0, 0, 5}};
    auto object = Object::Create("Wheel");
    object->SetActive(false);
    auto view = object->AddComponent<SpinWheel::SpinWheelView>();
    List<Ref<Button>> buttons;
    for (const char* name : {"Close", "Video", "Double"})
        buttons.Add(Object::Create(name, object)->AddComponent<Button>());
    view->CloseButton = buttons[0];
    view->FreeSpinVideoPlayer = buttons[1];
    view->MultiplierVideoPlayer = buttons[2];
    for (int opening = 0; opening < 3; ++opening) {
        object->SetActive(true);
        object->SetActive(false);
    }
    for (const auto& button : buttons)
        EXPECT_EQ(button->onClick.listeners.Count(), 1) << button->ObjectRef()->Name();
    DestroyImmediate(object);
}

} // namespace
