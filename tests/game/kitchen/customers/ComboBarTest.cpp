/*
 * Covers the combo bar: how serves earn points, how a full tier arms its booster, how firing
 * drains the bar and which tiers a level unlocks. The fixture puts a bar with three equal tiers in
 * the kitchen and counts its trigger callback in `fired`. Some tests call the bar's serve handler
 * directly with a serve time; others serve a seated guest, which also shows that a serve finds the
 * right bar. The last test is about the chef's rig and doesn't use the bar.
 */
#include "CustomerFixture.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "game/kitchen/level/BaseBooster.h"

namespace {

class ComboBarTest : public CustomerTest {
protected:
    ComboBarTest() {
        combo = AddBar(kitchen);
        combo->comboBarTriggerredCallback.Add([this] { ++fired; });
    }
    // The default tiers are listed first, then a frame lets the component start, and then the bar
    // is reset and its callbacks are set. The tests read the working list `comboTierList`, not the
    // default list filled here.
    static Ref<ComboBarHandler> AddBar(const Ref<Object>& where) {
        auto bar = where->AddComponent<ComboBarHandler>();
        bar->baseFillRate = 50;
        for (int i = 0; i < 3; ++i) {
            ComboTier tier;
            tier.tierMultiplier = 1;
            // The first number is the phase's time range and the second its bonus. The ranges
            // shrink from 5 to 2, and the three bonus phases all double the points, so a serve in
            // any of them is worth 50 * 2 = 100.
            tier.defaultTime = ServePhase{5, 1, 0};
            tier.orderTimeBonus1 = ServePhase{4, 2, 1};
            tier.orderTimeBonus2 = ServePhase{3, 2, 2};
            tier.orderTimeBonus3 = ServePhase{2, 2, 3};
            bar->comboTierListDefault.Add(tier);
        }
        Engine::RunFrame(0.01f);
        bar->ResetComboBar();
        bar->SetUICallbacks();
        return bar;
    }
    /// Seats a guest who orders grilled fish and serves it.
    void ServeAGuest() {
        // Each call makes a seat of its own, so a guest still on the way out doesn't stand in the
        // way.
        auto seat = AddSeat();
        Seat(seat, {"GrilledFish", "NULL"});
        GiveHand(0, Stations::Station01 | Stations::Station02, 10);
        seat->OnThisStationReached();
        // Shows that the food was accepted. A failed assertion ends just this helper; the calling
        // test runs on.
        ASSERT_TRUE(seat->isExiting);
    }
    Ref<ComboBarHandler> combo;
    int fired = 0;
};

TEST_F(ComboBarTest, FastServesFillATierFasterAndAFullTierArmsItsBooster) {
    combo->OnCustomerServed(10); // slow: default phase, 50 points
    EXPECT_FLOAT_EQ(combo->comboTierList[0].currentPtsValue, 50);
    EXPECT_FLOAT_EQ(combo->comboTierList[0].GetCurrentBonus(), 1);
    EXPECT_FLOAT_EQ(combo->comboTierList[0].GetNextPhase().timeRange, 4) << "the first bonus phase follows";
    // A copy, so moving it to the last phase leaves the live tier as the first serve left it.
    auto later = combo->comboTierList[0];
    later.currentPhase = 3;
    EXPECT_FLOAT_EQ(later.GetCurrentBonus(), 2);
    EXPECT_FLOAT_EQ(later.GetNextPhase().timeRange, 2) << "the last phase stays";
    combo->OnCustomerServed(1); // fast: bonus phase doubles, the tier fills
    // 50 from the slow serve and 100 from the fast one fill tier 0. It becomes the active tier,
    // whose booster can be fired, while filling moves on to tier 1.
    EXPECT_EQ(combo->activeTierIndex, 0);
    EXPECT_EQ(combo->currentTierIndex, 1);
    EXPECT_EQ(combo->GetActiveType(), BOOSTER::PAUSEPATIENCE);
    ASSERT_TRUE(combo->GetActivePowerUp());
    EXPECT_EQ(combo->GetActivePowerUp(), combo->comboTierList[0].booster);
}

TEST_F(ComboBarTest, EveryServeReportsTheCurrentPhaseForTheServePopUp) {
    List<int> phases;
    combo->onCustomerServedPhase.Add([&](int phase) { phases.Add(phase); });
    // Small steps keep the tier open for two serves: 20, then 20 + 40 = 60, and the third serve's
    // 40 brings it to 100, which fills it.
    combo->comboTierList[0].baseFillPts = 20;
    combo->OnCustomerServed(10); // slow: the default phase, no pop-up
    combo->OnCustomerServed(1);  // fast: the first bonus phase
    combo->OnCustomerServed(1);  // faster again: the tier fills and the next one starts without a phase
    EXPECT_EQ(phases, (List<int>{0, 1, 0}));
    EXPECT_EQ(combo->currentTierIndex, 1);
}

TEST_F(ComboBarTest, AServeFillsTheBarInTheKitchenNotOneDestroyedOrHidden) {
    // Sums over the tiers, so a serve shows up whichever tier its points go to.
    auto points = [](const Ref<ComboBarHandler>& bar) {
        float sum = 0;
        for (auto& tier : bar->comboTierList)
            sum += tier.currentPtsValue;
        return sum;
    };
    ServeAGuest();
    EXPECT_GT(points(combo), 0);
    DestroyImmediate(combo);
    // The new bar gets an object of its own, so it can be hidden below without hiding the kitchen
    // around it.
    auto holder = Object::Create("Combo", kitchen);
    auto bar = AddBar(holder);
    ServeAGuest();
    EXPECT_GT(points(bar), 0) << "the bar that took the destroyed one's place";
    float before = points(bar);
    holder->SetActive(false);
    ServeAGuest();
    EXPECT_EQ(points(bar), before) << "a hidden bar is left alone";
    holder->SetActive(true);
    ServeAGuest();
    EXPECT_GT(points(bar), before);
}

TEST_F(ComboBarTest, TheGettersReportEveryTiersLockAndUnlockLevel) {
    EXPECT_EQ(combo->GetActivePowerUp(), nullptr) << "no tier is full yet";
    combo->comboTierList[1].tier.isLocked = true;
    combo->comboTierList[1].tier.UnlockedAtLevel = 4;
    combo->comboTierList[2].tier.UnlockedAtLevel = 9;
    // The third tier names level 9 but isn't marked locked, so it reports false: the two getters
    // read separate fields. `SetUICallbacks` isn't called after these edits, as it would apply the
    // level rule to the locks.
    EXPECT_EQ(combo->GetLockedStatuses(), (List<bool>{false, true, false}));
    EXPECT_EQ(combo->GetComboTierUnlockLevels(), (List<int>{0, 4, 9}));
}

TEST_F(ComboBarTest, FiringDrainsTheBarAndTheButtonFiresNothingMoreUntilATierFillsAgain) {
    auto seat = AddSeat();
    Seat(seat, {"Fish"});
    combo->CompletelyFillComboBar(0);
    combo->OnPowerUpTriggered();
    EXPECT_EQ(fired, 1);
    // The bar drains over several frames, so the points are checked after a second and not right
    // after firing.
    RunSeconds(1, 0.02f);
    EXPECT_FLOAT_EQ(combo->comboTierList[0].currentPtsValue, 0);
    EXPECT_FALSE(combo->isDepleting);
    combo->comboTierList[0].booster->ArmBooster(); // as the end of a booster button's hold does
    // The booster is armed but the bar is empty. The count stays at 1, so an armed booster is not
    // enough without a full tier.
    combo->OnPowerUpTriggered();
    EXPECT_EQ(fired, 1);
    combo->CompletelyFillComboBar(0);
    combo->OnPowerUpTriggered();
    EXPECT_EQ(fired, 2);
}

} // namespace

namespace {
TEST_F(ComboBarTest, TiersUnlockByLevelInTheFirstCuisineAndAreOpenEverywhereElse) {
    // Run before each `SetUICallbacks`, since that call clears the locks; without locking again,
    // the later checks would pass on the flags of the step before.
    auto lockAll = [&] {
        for (int i = 0; i < 3; ++i) {
            combo->comboTierList[i].tier.isLocked = true;
            combo->comboTierList[i].tier.UnlockedAtLevel = 5;
        }
    };
    int announced = 0;
    combo->comboUnlockedCallback.Add([&](int) { ++announced; });
    facade->ChangeCurrentCuisine(0, 0);
    facade->setLevelNumber(2);
    lockAll();
    combo->SetUICallbacks();
    EXPECT_EQ(combo->GetLockedStatuses(), (List<bool>{true, true, true})) << "the first cuisine, before level 5";

    facade->setLevelNumber(5);
    lockAll();
    combo->SetUICallbacks();
    EXPECT_EQ(combo->GetLockedStatuses(), (List<bool>{false, false, false})) << "the first cuisine, at level 5";
    EXPECT_EQ(announced, 3) << "each tier is news on the level it unlocks";

    facade->setLevelNumber(6);
    lockAll();
    combo->SetUICallbacks();
    EXPECT_EQ(combo->GetLockedStatuses(), (List<bool>{false, false, false})) << "the first cuisine, after level 5";
    EXPECT_EQ(announced, 3) << "a tier unlocked before is no news";
    // Starts the count again, so the check for the second cuisine stands on its own.
    announced = 0;

    facade->ChangeCurrentCuisine(0, 1);
    lockAll();
    combo->SetUICallbacks();
    EXPECT_EQ(combo->GetLockedStatuses(), (List<bool>{false, false, false})) << "the second cuisine, at its start";
    EXPECT_EQ(announced, 0) << "an open tier of another cuisine is no news";
}

TEST_F(ComboBarTest, TheChefInTheKitchenIsTheOneChosenOnTheGenderScreen) {
    for (auto [gender, rig] :
         {std::pair{PLAYERGENDER::FEMALE, "rigs/chef.rig"}, std::pair{PLAYERGENDER::MALE, "rigs/chef_male.rig"}}) {
        facade->playerData->playerGender = gender;
        auto object = Object::Create("Chef", kitchen);
        // The object stays inactive while its rig names are filled in, so the component wakes with
        // both names and the chosen gender in place.
        object->SetActive(false);
        auto look = object->AddComponent<PlayerAnimControl>();
        look->animation = object->AddComponent<SkeletonAnimation>();
        look->femaleSkeletonAsset = "rigs/chef.rig";
        look->maleSkeletonAsset = "rigs/chef_male.rig";
        object->SetActive(true);
        Engine::RunFrame(0.01f);
        EXPECT_EQ(look->animation->rig, rig);
        DestroyImmediate(object);
    }
}
} // namespace
