#pragma once
#include "base/Containers.h"
#include "game/core/remote/RBaseData.h"
#include "game/tutorials/triggers/TriggerList.h"
#include "game/upgrades/screenskip/ScreenSkipData.h"

namespace GameRemoteData {

/// The coins a world starts with.
struct WorldInitialData {
    std::string worldID;
    int coin = 0;
    RECORD(WorldInitialData, worldID, coin)
};

struct Tuple {
    std::string id;
    int value = 0;
    RECORD(Tuple, id, value)
};

/// The balances of a new player.
struct GlobalGameBalancing {
    int InitialGems = 0;
    int InitialBankNotes = 0;
    List<WorldInitialData> worldInitialData;
    List<Tuple> initialPowerups;
    RECORD(GlobalGameBalancing, InitialGems, InitialBankNotes, worldInitialData, initialPowerups)
};

/// Starting balances and power-ups, first-time triggers, screen skips, the chef's unlock level.
struct RGlobalGameData : RBaseData {
    GlobalGameBalancing gameBalancingData;
    Trigger::TriggerList FTUETriggerJson;
    ScreenSkip::ScreenSkipData screenSkipData;
    bool ShowNoBurnAdButton = false;
    std::string NoBurnButtonUnlockID;
    std::string chefUnlockLevelID;
    List<std::string> iOSPreRegistrationVersions;
    RECORD(RGlobalGameData, gameBalancingData, FTUETriggerJson, screenSkipData, ShowNoBurnAdButton,
           NoBurnButtonUnlockID, chefUnlockLevelID, iOSPreRegistrationVersions)
};

} // namespace GameRemoteData
