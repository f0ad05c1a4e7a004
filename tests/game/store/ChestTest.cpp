/*
 * Drives chest rewards through small object trees built in code: the taps that reveal a chest, the
 * paging of its row, the grants of the reward screens, the analytics they cause and the tables
 * they read. A typical test starts the services, builds an inactive tree, attaches a controller,
 * fills in its fields and then activates the tree. The fixture holds the created roots and takes
 * them down after the test.
 */
#include "StoreFixture.h"
#include "engine/animation/data/AnimationAssets.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/skeleton/SkeletonState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsGameState.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/GameServices.h"
#include "game/online/backend/CloudSaveDataProvider.h"
#include "game/store/rewards/ChestReward.h"
#include "game/store/rewards/RewardContainer.h"
#include "game/store/rewards/RewardManager.h"
#include "game/store/rewards/RewardScreens.h"
#include "game/store/rewards/RewardSlot.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "platform/prefs/Preferences.h"

#include <filesystem>

namespace {

using namespace RewardFramework;
using store_testing::StoreTest;

/// A chest over a container whose slot template is a bare slot.
class ChestTest : public StoreTest {
protected:
    // The listener goes first, because its lambda captures this fixture and writes to sourced; a
    // report sent while the objects are destroyed would otherwise still reach it. The mediator
    // doubles as the sign that a listener was set, and the null checks allow for tests that create
    // no chest or no manager.
    ~ChestTest() override {
        if (mediator) {
            AnalyticsManager::RemoveEventAction(listener);
            DestroyImmediate(mediator);
        }
        if (root) DestroyImmediate(root);
        if (rewardsObject) DestroyImmediate(rewardsObject);
    }
    /// Keeps the analytics reports of the boosters handed out from here on in `sourced`.
    void ListenForSourcedBoosts() {
        mediator = Object::Create("Analytics");
        mediator->AddComponent<AnalyticsMediator>();
        listener = AnalyticsManager::SetEventAction([this](std::string name, std::string parameters) {
            if (name == "BOOSTS_SOURCED") sourced.push_back(std::move(parameters));
        });
    }
    /// A reward manager that reads `table` as its chest table.
    Ref<RewardManager> Rewards(std::string table) {
        rewardsObject = Object::Create("Rewards");
        auto manager = rewardsObject->AddComponent<RewardManager>();
        manager->chestTableText = [table = std::move(table)] { return table; };
        return manager;
    }
    // The root stays inactive so that a test can attach its screen and set rewardContainer first;
    // the fame and gift screens grant inside SetActive(true) and would otherwise run without their
    // fields.
    void Build() {
        root = Object::Create("Chest");
        root->SetActive(false);
        auto row = Object::Create("Row", root);
        row->AddComponent<RectTransform>();
        auto slot = Object::Create("Slot", root);
        slot->AddComponent<RectTransform>()->sizeDelta = {200, 200};
        slot->AddComponent<RewardSlot>();
        slot->SetActive(false);
        container = root->AddComponent<RewardContainer>();
        container->content = row;
        container->slotTemplate = slot;
        continueButton = Object::Create("Continue", root);
    }
    // Amounts rise by ten, which lets a test tell the slots apart: Many(5) gives 10, 20, 30, 40
    // and 50, so index 4 holds 50.
    RewardCollection Many(int count) {
        RewardCollection collection;
        for (int i = 0; i < count; ++i)
            collection.list.Add(Item(RewardType::Coin, 10 * (i + 1)));
        return collection;
    }
    int ShownSlots() {
        int shown = 0;
        for (const auto& slot : container->slotList)
            if (slot->ObjectRef()->ActiveSelf()) ++shown;
        return shown;
    }

    Ref<Object> root, continueButton, rewardsObject, mediator;
    Ref<RewardContainer> container;
    ListenerId listener{};
    std::vector<std::string> sourced;
};

// No skeleton is set here, so the chest has no opening to play. The first tap leaves the slots
// hidden, and the second shows all five at once together with the continue button.
TEST_F(ChestTest, WithoutAnOpenAnimationTheFirstTapRevealsNothingAndTheSecondRevealsEverything) {
    Start();
    Build();
    auto chest = root->AddComponent<ChestReward>();
    chest->rewardContainer = container;
    chest->continueGO = continueButton;
    root->SetActive(true);
    bool collected = false;
    chest->StartClaimSequence(Many(5), [&] { collected = true; });
    chest->ChestClicked();
    EXPECT_EQ(ShownSlots(), 0);
    chest->ChestClicked();
    EXPECT_EQ(ShownSlots(), 5);
    EXPECT_TRUE(continueButton->ActiveSelf());
    EXPECT_EQ(container->slotList[4]->pRewardItem.val1, 50);
    chest->Continue();
    // The claim callback may need some frames after Continue. The loop steps at most 300 frames of
    // 0.02 s, about 6 simulated seconds, and stops as soon as the callback has run.
    for (int i = 0; i < 300 && !collected; ++i)
        Engine::RunFrame(0.02f);
    EXPECT_TRUE(collected);
}

TEST_F(ChestTest, AChestTappedAsItsScreenOpensLiftsItsLidThoughItsRigWasNotBuiltYet) {
    // A screen that taps its chest from its own OnEnable does so before the chest's rig has woken up.
    auto folder = AnimationAssets::ContentFolder();
    AnimationAssets::SetContentFolder(std::filesystem::path(PANTROVA_SOURCE_DIR) / "content");
    Start();
    Build();
    auto chest = root->AddComponent<ChestReward>();
    chest->rewardContainer = container;
    auto rig = Object::Create("ChestRig", root)->AddComponent<SkeletonGraphic>();
    rig->rig = "rigs/chest.rig";
    chest->skeletonGraphic = rig;
    // The root was not activated, so the rig is not valid yet. ChestClicked has to get it built
    // before "Open" can play on track 0.
    ASSERT_FALSE(rig->Valid());
    chest->ChestClicked();
    ASSERT_TRUE(rig->Valid());
    auto current = rig->State().Current(0);
    ASSERT_TRUE(current);
    EXPECT_EQ(current->animation, "Open");
    AnimationAssets::SetContentFolder(folder);
}

// A row shorter than a page of three is centred: with slots 240 wide, one slot starts at (3 - 1) *
// 240 / 2 = 240 and two at 120, while five start at 0. A page move covers the slots left from the
// given index on: from 3 of five it is 2 * 240 = 480, from 6 of nine 3 * 240 = 720. Index 2 lies
// inside the first page, so nothing moves.
TEST_F(ChestTest, TheRowPagesByThreeAndDescriptionsFallBackToDefault) {
    EXPECT_EQ(RewardContainer::RowStart(1, 240), 240);
    EXPECT_EQ(RewardContainer::RowStart(2, 240), 120);
    EXPECT_EQ(RewardContainer::RowStart(5, 240), 0);
    EXPECT_EQ(RewardContainer::PageMove(5, 3, 240), 480);
    EXPECT_EQ(RewardContainer::PageMove(5, 2, 240), 0);
    EXPECT_EQ(RewardContainer::PageMove(9, 6, 240), 720);

    RewardContainer keys;
    EXPECT_EQ(keys.DescriptionKey(Item(RewardType::Powerup, 1, static_cast<int>(POWERUP::TIPBOOST))), "QEL_FAME_BTS");
    EXPECT_EQ(keys.DescriptionKey(Item(RewardType::Powerup, 1, static_cast<int>(POWERUP::COINDOUBLER))),
              "QEL_FAME_B2XR");
    EXPECT_EQ(keys.DescriptionKey(Item(RewardType::Booster, 1, 2)), "QEL_FAME_BCANDY");
    EXPECT_EQ(keys.DescriptionKey(Item(RewardType::Booster, 1, 0)), "default");
    EXPECT_EQ(keys.DescriptionKey(Item(RewardType::Booster, 1, 4)), "default");
    EXPECT_EQ(keys.DescriptionKey(Item(RewardType::Decor, 1)), "default");
}

TEST_F(ChestTest, AFameScreenGrantsItsChestWhenItOpensOrTheDefaultWhenTheTableLacksIt) {
    Start();
    rewardsObject = Object::Create("Rewards");
    auto manager = rewardsObject->AddComponent<RewardManager>();
    manager->chestTableText = [] { return std::string(R"({"chestRewards":[]})"); };
    manager->defaultReward.list = {Item(RewardType::Gem, 4)};
    Build();
    auto screen = root->AddComponent<UI::FameRewardScreenController>();
    screen->rewardContainer = container;
    int gems = Gems();
    root->SetActive(true);
    EXPECT_EQ(Gems(), gems + 4);
    EXPECT_EQ(ShownSlots(), 0) << "granted before the chest is tapped";
}

TEST_F(ChestTest, AGrantedPowerUpIsReportedWithItsOwnCountAndKind) {
    Start();
    ListenForSourcedBoosts();
    auto manager = Rewards(R"({"chestRewards":[]})");
    manager->defaultReward.list = {Item(RewardType::Powerup, 3, static_cast<int>(POWERUP::TIPBOOST))};
    Build();
    root->AddComponent<UI::FameRewardScreenController>()->rewardContainer = container;
    root->SetActive(true);
    ASSERT_EQ(sourced.size(), 1u);
    // Fragments are searched for rather than the whole text, so the other fields of the report do
    // not matter here. The quantity is the val1 of the item and the name comes from its kind.
    EXPECT_NE(sourced[0].find("[quantity, 3]"), std::string::npos) << sourced[0];
    EXPECT_NE(sourced[0].find("[boost_name, tipboost]"), std::string::npos) << sourced[0];
}

TEST_F(ChestTest, ATourGiftIsGrantedOnceWithItsBoostersSummedPerKindAndTheTourGoesOn) {
    Start();
    ListenForSourcedBoosts();
    // One collection at chance 100, so the draw has a single outcome: 6 gems and two boosters of
    // kind 1, with 2 and 3 pieces. The pair has to arrive as one report of 5.
    auto manager = Rewards(R"({"chestRewards":[{"name":"Gift","list":[{"chance":100,"list":[)"
                           R"({"type":2,"val1":6},{"type":14,"val1":2,"val2":1},{"type":14,"val1":3,"val2":1}]}]}]})");
    // A large default makes a wrong fallback visible: it would add 100 gems instead of 6.
    manager->defaultReward.list = {Item(RewardType::Gem, 100)};
    auto toursObject = Object::Create("Tours");
    auto tours = toursObject->AddComponent<UITutorialManager>();
    // The flag and the name tell the gift screen which collection to grant. It clears both with
    // the grant, which is why the second activation below finds nothing to give.
    tours->narrativeRewardTutorialInProgress = true;
    tours->narrativeRewardTutorialRewardString = "Gift";
    Build();
    root->AddComponent<UI::GiftBoxRewardsScreenController>()->rewardContainer = container;
    int gems = Gems();
    root->SetActive(true);
    EXPECT_EQ(Gems(), gems + 6);
    EXPECT_FALSE(tours->narrativeRewardTutorialInProgress) << "the tour goes on";
    EXPECT_EQ(tours->narrativeRewardTutorialRewardString, "");
    // Shown again without a tour's gift: nothing, not even the default collection.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(Gems(), gems + 6);
    DestroyImmediate(toursObject);
    ASSERT_EQ(sourced.size(), 1u);
    EXPECT_NE(sourced[0].find("[quantity, 5]"), std::string::npos) << sourced[0];
    // Reported around the grant: from the count before it to the count it made.
    const int after = AnalyticsGameState::Current().BoosterCount(static_cast<BOOSTER>(1));
    EXPECT_NE(sourced[0].find("[before_boost_count, " + std::to_string(after - 5) + "]"), std::string::npos)
        << sourced[0];
    EXPECT_NE(sourced[0].find("[after_boost_count, " + std::to_string(after) + "]"), std::string::npos) << sourced[0];
}

// Without a table of its own the manager reads the reward storage: the tables the server's files put there, not
// only the built-in ones.
TEST_F(ChestTest, TheTablesAreTheServedOnes) {
    Start();
    // chestTableText is left unset in this test, so the manager falls back to the texts stored
    // here. The amounts 7 and 3 identify them as the source.
    facade->rewardStorageDataHandler.chestRewardCollection.data =
        R"({"chestRewards":[{"name":"Served","list":[{"chance":100,"list":[{"type":2,"val1":7}]}]}]})";
    facade->rewardStorageDataHandler.spinWheelRewardCollection.data =
        R"({"spinWheelRewards":[{"dataName":"ServedWheel","spinRewards":{"list":[{"chance":1,"list":[{"type":2,"val1":3}]}]}}]})";
    rewardsObject = Object::Create("Rewards");
    auto manager = rewardsObject->AddComponent<RewardManager>();
    auto* chest = manager->GetRewardCollection("Served", false);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->list.at(0).val1, 7);
    auto* wheel = manager->GetSpinWheelData("ServedWheel");
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->spinRewards.list.at(0).list.at(0).val1, 3);
}

} // namespace

// After the remote data is applied the two rewards of a first link and of pre-registration are kept for the device.
TEST_F(ChestTest, TheTablesLinkAndPreRegistrationRewardsAreKeptAsDevicePreferences) {
    using com::tarvo::qel::server::core::CloudSaveDataProvider;
    Start();
    auto& prefs = GameServices::Preferences();
    // Seeded so that a lookup that finds nothing can be seen to leave an earlier value in place
    // rather than blank it.
    prefs.SetString("preRegisterReward01", "kept");
    rewardsObject = Object::Create("Rewards");
    auto manager = rewardsObject->AddComponent<RewardManager>();
    std::string table = R"({"chestRewards":[]})";
    // Captured by reference, so the new text assigned to table below reaches the manager through
    // the same lambda.
    manager->chestTableText = [&] { return table; };
    CloudSaveDataProvider::SetFacebookRewardData();
    CloudSaveDataProvider::SetPreRegisterRewardData();
    EXPECT_EQ(prefs.GetString("facebookloginreward"), "");
    EXPECT_EQ(prefs.GetString("preRegisterReward01"), "kept");

    table = R"({"chestRewards":[
        {"name": "FacebookLogin", "list": [{"chance": 100, "list": [{"type": 2, "val1": 50}]}]},
        {"name": "preRegisterRewardAndriod", "list": [{"chance": 100, "list": [{"type": 2, "val1": 100}]}]}]})";
    // Clears the initialised state so that the next lookup reads the new text instead of the empty
    // table already taken in.
    manager->ifInit = false;
    CloudSaveDataProvider::SetFacebookRewardData();
    CloudSaveDataProvider::SetPreRegisterRewardData();
    EXPECT_EQ(FromJson<RewardCollection>(prefs.GetString("facebookloginreward")).list.at(0).val1, 50);
    EXPECT_EQ(FromJson<RewardCollection>(prefs.GetString("preRegisterReward01")).list.at(0).val1, 100);
}
