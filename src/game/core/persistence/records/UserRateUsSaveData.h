#pragma once
#include "base/Handle.h"
#include "game/core/persistence/SaveableObject.h"

#include <string>

/// The state of the rate-the-game prompt. It lives inside the player record and is also written to a file of its
/// own, which is never read back.
class UserRateUsSaveData : public SaveableObject {
public:
    SAVE_PART_KEY(RATEUSDATA)

    std::string type = "Default";
    bool cooldown = true;
    bool isTime = true;
    std::string timeStamp = "06-06-2021 00:05:00";
    int levelProgress = 0;
    std::string lastRateUsVer;

    RECORD(UserRateUsSaveData, type, cooldown, isTime, timeStamp, levelProgress, lastRateUsVer)
};

/// Holds the rate-us record inside the player record.
class UserRateUsDataHandler {
public:
    explicit UserRateUsDataHandler(Shared<UserRateUsSaveData> record) : userRateUsSaveData(record) {}
    Shared<UserRateUsSaveData> userRateUsSaveData;
};
