/*
 * Fills the component's level rows from a JSON text among the game's content, by wrapping the bare
 * array in an object that the record reader accepts.
 */
#include "game/devtools/LevelJumpCheatManager.h"

#include "base/Json.h"
#include "game/core/foundation/GameServices.h"
#include "platform/files/FileStore.h"

REGISTER(LevelJumpCheatManager)

LevelJumpCheatManager::LevelCheatDataList LevelJumpCheatManager::Parse(const std::string& arrayText) {
    // The text [{"world":1}] becomes {"levelCheatDataList":[{"world":1}]}, so the key has to match
    // the record's field name.
    return FromJson<LevelCheatDataList>("{\"levelCheatDataList\":" + arrayText + "}");
}

void LevelJumpCheatManager::ConvertToJson() {
    Try("LevelJumpCheatManager", [&] {
        auto text = GameServices::Content().Read(cheatDataJSON);
        if (!text) throw InvalidOperationError("No level jump table " + cheatDataJSON);
        levelCheat = Parse(*text);
    });
}
