// What the runner's files share: how a line fails, and waiting for the save on disk.
#pragma once
#include "playtest/PlayRunner.h"

#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/SaveSystem.h"

#include <string>

namespace play_runner {

[[noreturn]] inline void Fail(const std::string& reason) {
    throw PlayFailure(reason);
}

// The save's worker thread may still be writing the last save: what a script reads of the data folder waits for it,
// as a reader of the files after the game has ended would find them.
inline void SettleSave() {
    if (auto* facade = DataProvider::instance.TryGet()) facade->saveSystem().Settle();
}

} // namespace play_runner
