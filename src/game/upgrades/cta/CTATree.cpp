/*
 * Implements the badge tree as nodes that hold their children by value, with searches and removal
 * done by recursion. The builders at the end make small trees, and the AddChild methods merge
 * nodes into an existing tree while skipping ids already present at that level. ConstructNodeList
 * flattens a tree into Nodes with parent positions, and ConstructTree reverses this.
 */
#include "game/upgrades/cta/CTATree.h"

namespace CTA {

namespace {

bool HasChild(const Node& node, const std::string& id) {
    return node.children.FindIndex([&](const Node& c) { return c.ID == id; }) >= 0;
}

// Sets each child's parent before visiting it, so the copy put in the list carries the right
// position. Root A with children B and D, and C under B, gives A(-1), B(0), C(1), D(0).
void Visit(List<Node>& nodes, Node& node) {
    nodes.Add(node);
    int at = nodes.Count() - 1;
    for (auto& child : node.children) {
        child.parent = at;
        Visit(nodes, child);
    }
}

// The copied node may bring old children along, so they are cleared and collected again by parent
// position. The i != index test keeps an entry that names itself as parent from recursing forever.
void Link(const List<Node>& nodes, Node& node, int index) {
    node.children.clear();
    for (int i = 0; i < nodes.Count(); ++i)
        if (nodes[i].parent == index && i != index) {
            node.children.Add(nodes[i]);
            Link(nodes, node.children.back(), i);
        }
}

} // namespace

bool Node::CheckExits(const std::string& id) const {
    if (ID == id) return true;
    for (const auto& child : children)
        if (child.CheckExits(id)) return true;
    return false;
}

bool Node::CheckLeaf(const std::string& id) const {
    if (ID == id) return children.empty();
    for (const auto& child : children)
        if (child.CheckLeaf(id)) return true;
    return false;
}

// A node cannot erase itself, so true tells the parent to do it. Removing the only item under
// "Thai_Kitchen" empties that node, which is erased in turn; if the root is then empty too, the
// caller drops the tree. With a second item left, "Thai_Kitchen" stays and the result is false.
bool Node::Remove(const std::string& id) {
    if (ID == id) return children.empty();
    for (int i = 0; i < children.Count(); ++i)
        if (children[i].Remove(id)) {
            children.erase(children.begin() + i);
            if (children.empty()) return true;
            // Steps back so that the sibling moved into this position is checked as well.
            --i;
        }
    return false;
}

std::string Node::ToString() const {
    std::string text = "Node: " + ID + "\t";
    for (const auto& child : children)
        text += "Child: " + child.ID + "\t";
    return text;
}

void Tree::AddChildToRoot(const Node& node) {
    if (!HasChild(root, node.ID)) root.children.Add(node);
}

void Tree::AddChildToRootUpgrade(const Node& category) {
    int at = root.children.FindIndex([&](const Node& c) { return c.ID == category.ID; });
    if (at < 0) {
        root.children.Add(category);
        return;
    }
    if (category.children.empty()) return;
    auto& existing = root.children[at];
    // Only the category's first child is merged, which is enough for the single-item chains
    // GenericUpgradeTree builds.
    if (!HasChild(existing, category.children[0].ID)) existing.children.Add(category.children[0]);
}

void Tree::AddChildToFirstChild(const Node& node) {
    auto& first = GetFirstChild();
    if (!HasChild(first, node.ID)) first.children.Add(node);
}

Node* Tree::GetNodeForId(const std::string& id) {
    int at = root.children.FindIndex([&](const Node& c) { return c.ID == id; });
    return at < 0 ? nullptr : &root.children[at];
}

void Tree::ConstructNodeList() {
    Nodes.clear();
    // Set before Visit, which copies the root into the list as it stands.
    root.parent = -1;
    Visit(Nodes, root);
}

void Tree::ConstructTree() {
    if (Nodes.empty()) return;
    root = Nodes[0];
    Link(Nodes, root, 0);
}

std::string Tree::ToString() const {
    std::string text = "Tree: " + root.ID + "\n";
    for (const auto& child : root.children)
        text += "Child: " + child.ID + "\n";
    if (!root.children.empty())
        for (const auto& child : root.children[0].children)
            text += "Child Child: " + child.ID + "\n";
    return text;
}

Tree GenericTree(TreeType type, const std::string& rootId, const std::string& childId) {
    Tree tree;
    tree.type = type;
    tree.root = Node{rootId};
    if (!childId.empty()) tree.root.children.Add(Node{childId});
    return tree;
}

// groupId carries the item id for kitchen and interior chains and the group name for decor. "Thai"
// and "Group1" with the decor suffixes give "Thai_Upgrade" > "Thai_Decor" >
// "ThaiGroup1_DecorGroup".
Tree GenericUpgradeTree(TreeType type, UpgradeType upgradeType, const std::string& cuisineId,
                        const std::string& groupId, const std::string& categorySuffix, const std::string& itemSuffix) {
    Tree tree;
    tree.type = type;
    tree.upgradeTreeType = upgradeType;
    tree.root = Node{cuisineId + CTAID::upgradeSuffix};
    Node category{cuisineId + categorySuffix};
    category.children.Add(Node{cuisineId + groupId + itemSuffix});
    tree.root.children.Add(std::move(category));
    return tree;
}

} // namespace CTA
