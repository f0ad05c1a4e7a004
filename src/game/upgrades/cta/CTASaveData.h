#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "game/core/persistence/SaveableObject.h"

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

/// The upgrade tab a badge tree belongs to; the call-to-action badges name its members.
enum class UpgradeType : std::int32_t;

/// One badge node; `parent` is the index of its parent in the tree's node list. Children are rebuilt, not saved.
struct Node {
    std::string ID;
    int count = 0;
    int parent = 0;
    List<int> children;

    RECORD(Node, ID, count, parent)
};

/// One badge tree. Its node list exists only while the game runs and is empty after a load.
struct Tree {
    TreeType type = TreeType::None;
    UpgradeType upgradeTreeType{};
    Node root;
    List<Node> nodes;

    /// With nodes, the first becomes the root and every node's children are rebuilt from the parents; without
    /// nodes (as after a load) the tree stays as it is.
    void ConstructTree();

    RECORD(Tree, type, upgradeTreeType, root)
};

/// The call-to-action badge trees.
class CTASaveData : public SaveableObject {
public:
    SAVE_PART_KEY(CTASAVE_DATA)

    List<Tree> CTAForrestData;

    void ConstructTree();

    RECORD(CTASaveData, CTAForrestData)
};

/// Holds the loaded badge-tree record for its features.
class CTASaveDataHandler {
public:
    explicit CTASaveDataHandler(Shared<CTASaveData> record) : data(record) {}
    Shared<CTASaveData> data;
};

} // namespace CTA
