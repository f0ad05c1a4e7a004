/*
 * These tests check the power-up rules without any screens. PowerupEffects is given a catalog and
 * a list of active power-ups and returns times, coins and tips, PowerupData is read from the
 * shipped JSON and compared with its rigs and art, and PowerupInventory is tried on owned counts
 * and gems. The effect and catalog tests need no running level, while the inventory tests use the
 * level fixture for its player state and manager.
 */
#include "LevelRulesFixture.h"
#include "engine/animation/data/AnimationAssets.h"
#include "engine/animation/skeleton/SkeletonData.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/kitchen/level/PowerupData.h"
#include "game/kitchen/level/PowerupInventory.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

PowerupClass Entry(POWERUP kind, float modifier, float speed = 1) {
    PowerupClass e;
    e.powerupType = kind;
    e.boostModifier = modifier;
    e.speedPowerup = speed;
    return e;
}

} // namespace

TEST(PowerupEffects, FollowTheCatalogFormulas) {
    PowerupData catalog;
    catalog.powerups = {Entry(POWERUP::COOKINGBOOST, 0.5f), Entry(POWERUP::INSTANTCOOKING, 1),
                        Entry(POWERUP::COINDOUBLER, 2.9f), Entry(POWERUP::TIPBOOST, 1.5f)};
    List<POWERUP> boost = {POWERUP::COOKINGBOOST};
    // The boost multiplies the time, 10 x 0.5 = 5. INSTANTCOOKING brings it to 1, yet a time of 0
    // stays 0 and is not raised to 1.
    EXPECT_FLOAT_EQ(PowerupEffects::ProcessTime(10, 1, catalog, boost, true), 5);
    EXPECT_FLOAT_EQ(PowerupEffects::ProcessTime(10, 1, catalog, {POWERUP::COOKINGBOOST, POWERUP::INSTANTCOOKING}, true),
                    1);
    EXPECT_FLOAT_EQ(PowerupEffects::ProcessTime(0, 1, catalog, {POWERUP::INSTANTCOOKING}, true), 0);
    EXPECT_FLOAT_EQ(PowerupEffects::ProcessTime(10, 1, catalog, {}, true), 10);
    // Modifiers are cut down to whole numbers and not rounded: 2.9 gives 2 and 1.5 gives 1.
    // Without an active doubler the factor is 1, so coins stay as they are.
    EXPECT_EQ(PowerupEffects::CoinDoubler(catalog, {POWERUP::COINDOUBLER}), 2);
    EXPECT_EQ(PowerupEffects::CoinDoubler(catalog, {}), 1);
    EXPECT_EQ(PowerupEffects::TipBonus(catalog, {POWERUP::TIPBOOST}), 1);

    // A second entry of the same kind also applies, so the time becomes 10 x 0.5 x 0.5 = 2.5.
    catalog.powerups.Add(Entry(POWERUP::COOKINGBOOST, 0.5f));
    EXPECT_FLOAT_EQ(PowerupEffects::ProcessTime(10, 1, catalog, boost, true), 2.5f);
    auto boosted = catalog.GetPowerup(POWERUP::COOKINGBOOST);
    ASSERT_TRUE(boosted);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): asserted above
    EXPECT_EQ(boosted->powerupType, POWERUP::COOKINGBOOST);
    EXPECT_FALSE(catalog.GetPowerup(POWERUP::NOBURN));

    PowerupData weak;
    // Cut down to a whole number, 0.5 would be 0 and wipe out the coins, so the factor is kept at
    // 1 or more.
    weak.powerups = {Entry(POWERUP::COINDOUBLER, 0.5f)};
    EXPECT_EQ(PowerupEffects::CoinDoubler(weak, {POWERUP::COINDOUBLER}), 1);
    EXPECT_EQ(PowerupEffects::ServedItemCoins(0.5f, 10, 2, 2), 34);
}

TEST(PowerupCatalog, ShippedCatalogSellsOnePackPerPurchase) {
    std::ifstream in(std::string(PANTROVA_SOURCE_DIR) + "/content/config/powerups.json");
    std::stringstream text;
    text << in.rdbuf();
    auto catalog = PowerupData::FromJson(text.str());
    EXPECT_GE(catalog.powerups.Count(), 5);
    ASSERT_EQ(catalog.inGamepowerUps.Count(), 3);
    for (auto& entry : catalog.powerups)
        EXPECT_EQ(entry.afterPurchasepowerupCount, 1) << entry.AnalyticsName;
    for (auto& entry : catalog.inGamepowerUps)
        EXPECT_EQ(entry.afterPurchasepowerupCount, 1) << entry.AnalyticsName;
    // Equal counts mean that no name in the visibility list was lost when PowerupVis turned the
    // list into its result.
    EXPECT_EQ(catalog.PowerupVis().Count(), catalog.powerUpVisibility.Count());
}

TEST(PowerupCatalog, EveryShippedEntryNamesARigWithTheButtonsClipsAndDrawnParts) {
    const std::filesystem::path content = std::filesystem::path(PANTROVA_SOURCE_DIR) / "content";
    std::ifstream in(content / "config/powerups.json");
    std::stringstream text;
    text << in.rdbuf();
    auto catalog = PowerupData::FromJson(text.str());
    auto folder = AnimationAssets::ContentFolder();
    // The folder is global and Load finds rigs through it, so it is pointed at the shipped content
    // here and put back at the end.
    AnimationAssets::SetContentFolder(content);
    List<PowerupClass> entries = catalog.powerups;
    for (auto& entry : catalog.inGamepowerUps)
        entries.Add(entry);
    for (auto& entry : entries) {
        SCOPED_TRACE(entry.AnalyticsName);
        ASSERT_FALSE(entry.powerupAnimation.empty());
        auto rig = AnimationAssets::Load<SkeletonData>(entry.powerupAnimation);
        for (auto clip : {"Idle", "Active", "Lock"})
            EXPECT_TRUE(rig->Clip(clip)) << clip;
        // Each slot's attachment names an SVG file in art/hud, so a renamed or missing drawing
        // shows up here with its name.
        for (auto& slot : rig->slots)
            EXPECT_TRUE(std::filesystem::exists(content / "art/hud" / (slot.attachment + ".svg"))) << slot.attachment;
    }
    AnimationAssets::SetContentFolder(folder);
}

using PowerupInventoryTest = LevelRulesTest;

TEST_F(PowerupInventoryTest, ABoosterUsedAtZeroDuringATutorialNeverGoesNegative) {
    // Had the use at 0 been stored as -1, adding 2 would leave 1 and the next check for 2 would
    // fail.
    EXPECT_EQ(PowerupInventory::SpendBooster(BOOSTER::REFILLPATIENCE, false), 0);
    PowerupInventory::Add(BOOSTER::REFILLPATIENCE, 2);
    EXPECT_EQ(PowerupInventory::SpendBooster(BOOSTER::REFILLPATIENCE, true), 2);
    EXPECT_EQ(PowerupInventory::SpendBooster(BOOSTER::REFILLPATIENCE, false), 1);
}

TEST_F(PowerupInventoryTest, AReplayRestoresOnlyPowerupsStillOwned) {
    PowerupInventory::Add(POWERUP::NOBURN, 1);
    // SUPERSHOES was not added, so it is filtered out of the remembered list, while the one NOBURN
    // owned is enough to keep its entry.
    auto restored = PowerupInventory::StillOwned({POWERUP::NOBURN, POWERUP::SUPERSHOES});
    EXPECT_EQ(restored, (List<POWERUP>{POWERUP::NOBURN}));
}

TEST_F(PowerupInventoryTest, NoGemsAreTakenWhileATutorialBlocksThePurchase) {
    facade->economy->AddGems(30);
    // The balance is read after the 30 gems are added, so the checks compare against it and hold
    // for any starting amount.
    int gems = facade->economy->GetGems();
    PowerupClass pack = Entry(POWERUP::NOBURN, 0);
    pack.gemCost = 20;
    manager->ignoreBackForTutorial = true;
    EXPECT_FALSE(PowerupInventory::TakeGemsForPack(pack));
    EXPECT_EQ(facade->economy->GetGems(), gems);
    manager->ignoreBackForTutorial = false;
    EXPECT_TRUE(PowerupInventory::TakeGemsForPack(pack));
    EXPECT_EQ(facade->economy->GetGems(), gems - 20);
    // The price is set to the balance from before the purchase, which is now 20 gems lower, so the
    // player falls exactly 20 short.
    pack.gemCost = gems;
    EXPECT_FALSE(PowerupInventory::TakeGemsForPack(pack)) << "too few gems left";
}
