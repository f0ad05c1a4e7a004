#pragma once
#include "base/Containers.h"
#include "game/core/persistence/SaveableObject.h"

#include <string>

namespace GameVarSystem {

/// A named game counter.
struct GameVar {
    std::string name;
    int count = 0;

    RECORD(GameVar, name, count)
};

class GameVarSaveData : public SaveableObject {
public:
    SAVE_PART_KEY(GAMEVARSAVE_DATA)

    List<GameVar> gameVars;

    RECORD(GameVarSaveData, gameVars)
};

} // namespace GameVarSystem
