#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "game/core/persistence/SaveableObject.h"
#include "game/upgrades/cta/CTATree.h"

namespace CTA {

/// The call-to-action badge trees, each saved as its root alone.
class CTASaveData : public SaveableObject {
public:
    SAVE_PART_KEY(CTASAVE_DATA)

    List<Tree> CTAForrestData;

    /// Rebuilds every tree's links from its flat node list (none after a load: the trees stay their roots).
    void ConstructTree();
    void ConstructNodeList();

    RECORD(CTASaveData, CTAForrestData)
};

/// Holds the loaded badge-tree record for its features.
class CTASaveDataHandler {
public:
    explicit CTASaveDataHandler(Shared<CTASaveData> record) : data(record) {}
    Shared<CTASaveData> GetSavedCTAForrest() const { return data; }
    Shared<CTASaveData> data;
};

} // namespace CTA
