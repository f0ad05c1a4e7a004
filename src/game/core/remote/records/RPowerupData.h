#pragma once
#include "base/Containers.h"
#include "game/core/remote/RBaseData.h"
#include "game/kitchen/powerups/PowerupClass.h"

namespace GameRemoteData {

struct RPowerupAdsData {
    std::string powerupID;
    int noOfAdsRequired = 0;
    bool isEnabled = false;
    RECORD(RPowerupAdsData, powerupID, noOfAdsRequired, isEnabled)
};

/// The power-ups chosen before a level, the boosters used inside one, and which power-ups show.
struct RPowerUpFillData {
    List<PowerupClass> powerups;
    List<PowerupClass> inGamepowerups;
    List<std::string> powerupvis;
    RECORD(RPowerUpFillData, powerups, inGamepowerups, powerupvis)
};

struct RPowerupData : RBaseData {
    List<RPowerupAdsData> powerupAdsData;
    RPowerUpFillData powerUpDataJson;
    RECORD(RPowerupData, powerupAdsData, powerUpDataJson)
};

} // namespace GameRemoteData
