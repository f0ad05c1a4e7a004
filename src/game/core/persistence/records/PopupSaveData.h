#pragma once
#include "game/core/persistence/SaveableObject.h"

namespace SaveSpace {

/// Popup state; its one counter is kept for the file layout.
class PopupSaveData : public SaveableObject {
public:
    SAVE_PART_KEY(POPUPSAVE_DATA)

    int testVariable = 0;

    RECORD(PopupSaveData, testVariable)
};

} // namespace SaveSpace
