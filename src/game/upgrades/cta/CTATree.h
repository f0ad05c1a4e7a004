#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"

#include <cstdint>
#include <string>

namespace CTA {

enum class TreeType : std::int32_t {
    None = 0,
    Wheel = 1,
    Idle = 2,
    Upgrade = 3,
    DailyChallenge = 4,
    Achievement = 5,
    Support = 6,
    NewMail = 7,
};
ENUM_NAMES(TreeType, None, Wheel, Idle, Upgrade, DailyChallenge, Achievement, Support, NewMail)

/// The upgrade tab a badge tree was first made for.
enum class UpgradeType : std::int32_t { None = 0, Kitchen = 1, Interior = 2, Decor = 3 };
ENUM_NAMES(UpgradeType, None, Kitchen, Interior, Decor)

/// The ids of the badge nodes.
struct CTAID {
    static constexpr const char* wheel = "Wheel";
    static constexpr const char* freeSpin = "FreeSpin";
    static constexpr const char* worldSuffix = "_World";
    static constexpr const char* idleEarningSuffix = "_IdleEarning";
    static constexpr const char* upgradeSuffix = "_Upgrade";
    static constexpr const char* kitchenSuffix = "_Kitchen";
    static constexpr const char* interiorSuffix = "_Interior";
    static constexpr const char* decorSuffix = "_Decor";
    static constexpr const char* decorGroupSuffix = "_DecorGroup";
    static constexpr const char* kitchenItemSuffix = "_KitchenItem";
    static constexpr const char* interiorItemSuffix = "_InteriorItem";
    static constexpr const char* dailyChallenge = "DailyChallenge";
    static constexpr const char* achievement = "Achievement";
    static constexpr const char* achievementClose = "AchievementClose";
    static constexpr const char* support = "Support";
    static constexpr const char* supportNewMessage = "SupportNewMessage";
    static constexpr const char* newMail = "NewMail";
};

/// One badge node. Its children are never saved: a node read back from the save has none until some are added.
struct Node {
    std::string ID;
    int count = 0;
    /// Position of the parent in the tree's flat node list; -1 for a root and a new node.
    int parent = -1;
    List<Node> children;

    /// This node or one below it has the id.
    bool CheckExits(const std::string& id) const;
    bool CheckLeaf(const std::string& id) const;
    /// Removes the leaf with the id and every ancestor it leaves without children. True: this node itself is to
    /// go. A node with children never goes by its own id.
    bool Remove(const std::string& id);
    std::string ToString() const;

    RECORD(Node, ID, count, parent)
};

/// One badge tree; saved as its type, its upgrade type and its root alone.
struct Tree {
    TreeType type = TreeType::None;
    UpgradeType upgradeTreeType = UpgradeType::None;
    Node root;
    /// The flat pre-order node list; never saved.
    List<Node> Nodes;

    bool CheckExists(const std::string& id) const { return root.CheckExits(id); }
    bool CheckLeaf(const std::string& id) const { return root.CheckLeaf(id); }
    /// True: the tree is now empty and is to be dropped.
    bool Remove(const std::string& id) { return root.Remove(id); }
    bool IfSameRoot(const Tree& other) const { return type == other.type && root.ID == other.root.ID; }
    void AddChildToRoot(const Node& node);
    /// Merges a category node with its item node (the first child of a new upgrade chain).
    void AddChildToRootUpgrade(const Node& category);
    void AddChildToFirstChild(const Node& node);
    /// The root's first child; throws when the root has none.
    Node& GetFirstChild() { return root.children[0]; }
    Node& GetFirstChildOfFirstChild() { return GetFirstChild().children[0]; }
    /// The root's direct child with the id, or nullptr.
    Node* GetNodeForId(const std::string& id);
    void ConstructNodeList();
    /// Rebuilds the links from the flat list; nothing when the list is empty (as after a load).
    void ConstructTree();
    std::string ToString() const;

    RECORD(Tree, type, upgradeTreeType, root)
};

/// A tree of a kind whose root has the root id and, when given, one child.
Tree GenericTree(TreeType type, const std::string& rootId, const std::string& childId);
/// The chain cuisine + "_Upgrade" > cuisine + category suffix > cuisine + group + item suffix.
Tree GenericUpgradeTree(TreeType type, UpgradeType upgradeType, const std::string& cuisineId,
                        const std::string& groupId, const std::string& categorySuffix, const std::string& itemSuffix);

} // namespace CTA
