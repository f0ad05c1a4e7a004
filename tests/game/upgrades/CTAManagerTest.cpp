/*
 * Checks the forest of call-to-action trees that the manager keeps: how new trees join those with
 * the same root, how removals report back, and what a restart reloads. A second case covers the
 * lookup of decor unlock positions.
 */
#include "game/upgrades/cta/CTAManager.h"
#include "../store/StoreFixture.h"
#include "game/upgrades/cta/CTASaveData.h"

#include <gtest/gtest.h>

using namespace CTA;

using CTAManagerTest = store_testing::StoreTest;

TEST_F(CTAManagerTest, TreesWithOneRootMergeAndADroppedTreeIsSaved) {
    Start();
    auto& manager = CTAManager::Instance();
    manager.LoadSavedData();
    manager.CreateTree(TreeType::Upgrade, "W01", "W01_C01", "", UpgradeType::Kitchen, "Grill$1$0");
    manager.CreateTree(TreeType::Upgrade, "W01", "W01_C01", "", UpgradeType::Kitchen, "Fish$0$1");
    manager.CreateTree(TreeType::Upgrade, "W01", "W01_C01", "", UpgradeType::None, "Ignored");
    manager.CreateTree(TreeType::Wheel, "", "", "", UpgradeType::None, "");
    // Grill and Fish share the root of W01_C01 and become one tree, the None type adds nothing,
    // and the wheel is the second tree.
    ASSERT_EQ(manager.Trees().Count(), 2);
    EXPECT_EQ(manager.GetTree(TreeType::Upgrade)->GetFirstChild().children.Count(), 2);

    EXPECT_FALSE(manager.Remove("Wheel"));
    EXPECT_FALSE(manager.Remove("W01_C01Grill$1$0_KitchenItem"));
    // Remove returns true when it empties a whole tree: Grill leaves Fish behind and gives false,
    // Fish is the last leaf and gives true.
    EXPECT_TRUE(manager.Remove("W01_C01Fish$0$1_KitchenItem"));
    EXPECT_FALSE(manager.CheckExists("W01_C01_Upgrade"));

    // The record is the manager's own list: a restart brings the wheel tree back as its root.
    Start();
    manager.LoadSavedData();
    ASSERT_EQ(manager.Trees().Count(), 1);
    EXPECT_EQ(manager.Trees()[0].root.ID, "Wheel");
    EXPECT_TRUE(manager.Trees()[0].root.children.empty());
    EXPECT_TRUE(manager.Remove("Wheel"));
}

TEST_F(CTAManagerTest, TheDecorUnlockPositionOfAGroupBeyondTheScanIsTheFirst) {
    auto& manager = CTAManager::Instance();
    manager.decorUnlockList = {0, 2, 0};
    // Group 1 reads the 2 stored at index 1; index 5, index -1 and an empty list fall back to 0.
    EXPECT_EQ(manager.GetDecorItemUnlockIndex(1), 2);
    EXPECT_EQ(manager.GetDecorItemUnlockIndex(5), 0);
    EXPECT_EQ(manager.GetDecorItemUnlockIndex(-1), 0);
    manager.decorUnlockList = {};
    EXPECT_EQ(manager.GetDecorItemUnlockIndex(0), 0);
}
