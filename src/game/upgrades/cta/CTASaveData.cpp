/*
 * Applies the conversion between linked nodes and flat node lists to every saved tree.
 */
#include "game/upgrades/cta/CTASaveData.h"

namespace CTA {

void CTASaveData::ConstructTree() {
    for (auto& tree : CTAForrestData)
        tree.ConstructTree();
}

void CTASaveData::ConstructNodeList() {
    for (auto& tree : CTAForrestData)
        tree.ConstructNodeList();
}

} // namespace CTA
