#include "game/upgrades/cta/CTASaveData.h"

namespace CTA {

void Tree::ConstructTree() {
    if (nodes.empty()) return;
    for (auto& node : nodes)
        node.children.clear();
    for (int i = 0; i < nodes.Count(); ++i) {
        int parent = nodes[i].parent;
        if (parent >= 0 && parent < nodes.Count() && parent != i) nodes[parent].children.Add(i);
    }
    root = nodes[0];
}

void CTASaveData::ConstructTree() {
    for (auto& tree : CTAForrestData)
        tree.ConstructTree();
}

} // namespace CTA
