/*
 * Checks a single call-to-action tree: a root for the cuisine, categories such as kitchen or decor
 * below it, and items as leaves. Trees are built one item at a time and merged through their first
 * child, which is the category with its item. The cases then cover removal, the saved form, and
 * the flat node list from which the links can be rebuilt.
 */
#include "game/upgrades/cta/CTATree.h"
#include "base/Json.h"
#include "game/upgrades/cta/CTASaveData.h"

#include <gtest/gtest.h>

using namespace CTA;

namespace {

Tree Kitchen(const std::string& item) {
    return GenericUpgradeTree(TreeType::Upgrade, UpgradeType::Kitchen, "W01_C02", item, CTAID::kitchenSuffix,
                              CTAID::kitchenItemSuffix);
}

Tree Decor(int group) {
    return GenericUpgradeTree(TreeType::Upgrade, UpgradeType::Decor, "W01_C02", "Group" + std::to_string(group),
                              CTAID::decorSuffix, CTAID::decorGroupSuffix);
}

} // namespace

TEST(CTATreeTest, MergingAddsEachItemOnceUnderItsCategory) {
    Tree tree = Kitchen("Station03$1$0");
    EXPECT_TRUE(tree.CheckExists("W01_C02Station03$1$0_KitchenItem"));
    // Merging the same item again changes nothing, Station04 joins the existing kitchen category,
    // and Decor becomes a second category: two children under the root, two items under the
    // kitchen.
    tree.AddChildToRootUpgrade(Kitchen("Station03$1$0").GetFirstChild());
    tree.AddChildToRootUpgrade(Kitchen("Station04$0$1").GetFirstChild());
    tree.AddChildToRootUpgrade(Decor(2).GetFirstChild());
    ASSERT_EQ(tree.root.children.Count(), 2);
    EXPECT_EQ(tree.GetFirstChild().children.Count(), 2);
    EXPECT_TRUE(tree.GetNodeForId("W01_C02_Decor"));
    EXPECT_FALSE(tree.GetNodeForId("W01_C02Group2_DecorGroup")); // only the root's children are searched
}

TEST(CTATreeTest, RemovingALeafTakesEveryAncestorLeftWithoutChildren) {
    Tree tree = Kitchen("Station03$1$0");
    tree.AddChildToRootUpgrade(Decor(2).GetFirstChild());
    EXPECT_FALSE(tree.Remove("W01_C02_Upgrade")); // a node with children never goes by its own id
    EXPECT_FALSE(tree.Remove("W01_C02_Kitchen"));
    // The group goes and takes the emptied decor category with it, but the kitchen remains, so the
    // tree is not empty and the answer is false.
    EXPECT_FALSE(tree.Remove("W01_C02Group2_DecorGroup"));
    EXPECT_FALSE(tree.CheckExists("W01_C02_Decor"));
    EXPECT_TRUE(tree.CheckExists("W01_C02_Kitchen"));
    EXPECT_TRUE(tree.Remove("W01_C02Station03$1$0_KitchenItem"));
    EXPECT_TRUE(tree.root.children.empty());
}

TEST(CTATreeTest, ASavedTreeComesBackAsItsRootAlone) {
    CTASaveData record;
    record.CTAForrestData.Add(Kitchen("Station03$1$0"));
    record.CTAForrestData.Add(GenericTree(TreeType::Wheel, CTAID::wheel, CTAID::freeSpin));
    auto text = ToJson(record);
    // Items are left out of the text; the type, the upgrade type and the root are what come back.
    EXPECT_EQ(text.find("KitchenItem"), std::string::npos);
    auto loaded = FromJson<CTASaveData>(text);
    loaded.ConstructTree();
    ASSERT_EQ(loaded.CTAForrestData.Count(), 2);
    auto& upgrade = loaded.CTAForrestData[0];
    EXPECT_EQ(upgrade.type, TreeType::Upgrade);
    EXPECT_EQ(upgrade.upgradeTreeType, UpgradeType::Kitchen);
    EXPECT_EQ(upgrade.root.ID, "W01_C02_Upgrade");
    EXPECT_EQ(upgrade.root.parent, -1);
    EXPECT_TRUE(upgrade.root.children.empty());
    // A root loaded without children still accepts new ones.
    upgrade.AddChildToRoot(Node{"W01_C02_Interior"});
    EXPECT_TRUE(upgrade.CheckExists("W01_C02_Interior"));
    EXPECT_TRUE(loaded.CTAForrestData[1].Remove("Wheel")); // the root alone goes by its own id
}

TEST(CTATreeTest, TheFlatListRebuildsTheLinks) {
    Tree tree = Kitchen("Station03$1$0");
    tree.AddChildToRootUpgrade(Kitchen("Station04$0$1").GetFirstChild());
    tree.ConstructNodeList();
    // The list runs root 0, kitchen 1, Station03 2, Station04 3, so the last node's parent is
    // index 1.
    ASSERT_EQ(tree.Nodes.Count(), 4);
    EXPECT_EQ(tree.Nodes[3].parent, 1);
    // Dropping the children first proves that ConstructTree takes them from the flat list, which
    // has to be filled before this.
    tree.root.children.clear();
    tree.ConstructTree();
    EXPECT_EQ(tree.GetFirstChild().children.Count(), 2);
    EXPECT_TRUE(tree.CheckExists("W01_C02Station04$0$1_KitchenItem"));
}
