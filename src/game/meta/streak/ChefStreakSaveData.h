#pragma once
#include "base/Handle.h"
#include "game/core/persistence/SaveableObject.h"

/// The chef streak: levels won in a row.
class ChefStreakSaveData : public SaveableObject {
public:
    SAVE_PART_KEY(CHEFSTREAKSAVE_DATA)

    int streak = 0;

    RECORD(ChefStreakSaveData, streak)
};

/// Holds the loaded chef-streak record for its features.
class ChefStreakSaveDataHandler {
public:
    explicit ChefStreakSaveDataHandler(Shared<ChefStreakSaveData> record) : _data(record) {}

    const Shared<ChefStreakSaveData>& GetChefStreakSaveData() const { return _data; }

private:
    Shared<ChefStreakSaveData> _data;
};
