/*
 * Gives direct access to the fields of a shared rate-us record and keeps no state besides the
 * handle to it.
 */
#pragma once
#include "base/Handle.h"
#include "game/core/persistence/records/UserRateUsSaveData.h"

/// The rate-the-game prompt's state, over the player record's rate-us member.
class UserRateUsDataHandler {
public:
    explicit UserRateUsDataHandler(Shared<UserRateUsSaveData> record) : userRateUsSaveData(record) {}

    Shared<UserRateUsSaveData> GetUSerRateUsSaveData() const { return userRateUsSaveData; }
    // The accessors return references into the record, so Cooldown() = true changes the shared
    // record itself, even through a const handler.
    std::string& Type() const { return userRateUsSaveData->type; }
    bool& Cooldown() const { return userRateUsSaveData->cooldown; }
    bool& IsTime() const { return userRateUsSaveData->isTime; }
    std::string& TimeStamp() const { return userRateUsSaveData->timeStamp; }
    int& LevelProgress() const { return userRateUsSaveData->levelProgress; }
    std::string& lastRateUsVer() const { return userRateUsSaveData->lastRateUsVer; }

private:
    Shared<UserRateUsSaveData> userRateUsSaveData;
};
