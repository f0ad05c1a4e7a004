#pragma once
#include "base/Reflect.h"

/// A 0-based (world, cuisine, level). As a position `level` is a level index; in the completion list it counts
/// the cuisine's completed levels.
struct CompletionData {
    int world = 0;
    int cuisine = 0;
    int level = 0;

    RECORD(CompletionData, world, cuisine, level)
};
