/*
 * Defines a save record that is a list of named integer counters, and a holder that keeps shared
 * ownership of one such record for the code that uses it.
 */
#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "game/core/persistence/SaveableObject.h"

#include <string>
#include <utility>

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

/// Holds the loaded game-variable record for its features.
class GameVarSaveDataHandler {
public:
    explicit GameVarSaveDataHandler(Shared<GameVarSaveData> record) : _data(std::move(record)) {}
    // The pointer is const but the record is not: edits made through it reach every other holder.
    const Shared<GameVarSaveData>& GetGameVarSaveData() const { return _data; }

private:
    Shared<GameVarSaveData> _data;
};

} // namespace GameVarSystem
