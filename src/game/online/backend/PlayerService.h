#pragma once
#include "base/Containers.h"
#include "base/Json.h"
#include "game/online/backend/ServiceRequest.h"

#include <string>

namespace Tarvo::Service {

/// One named text value of the player's store on the backend.
struct PairData {
    std::string key;
    std::string value;

    RECORD(PairData, key, value)
};

/// Keys of the store beside the save itself.
struct CatalogItems {
    static constexpr const char* Gem = "GEM";
    static constexpr const char* World1Coin = "WORLD1_CURRENCY";
    static constexpr const char* World2Coin = "WORLD2_CURRENCY";
    static constexpr const char* BankNote = "BANK_NOTE";
};

/// A balance written when the store is created: {"balance": n, "itemVersion": "1"}.
struct PlayerDataItemRequestObj {
    int balance = 0;
    std::string itemVersion = "1";

    static PairData GetPairData(const std::string& key, int value);
};

/// A balance written over the stored one: {"override": n}.
struct PlayerDataOverrideReqObj {
    int Override = 0;

    static PairData GetPairData(const std::string& key, int value);
};

namespace Player {

/// The player-data requests. The download sends the held access token, before the cloud/local decision; the
/// writes need a logged-in player and are otherwise refused with (false, "400 - No token", "token not available
/// yet") without being sent.
class PlayerService {
public:
    static constexpr const char* PlayerDataPath = "api/player/data";
    static constexpr const char* CreateDataPath = "api/player/data/create-multiple-data";
    static constexpr const char* UpdateDataPath = "api/player/data/update-multiple-data";

    /// Success gives the list of pairs as its JSON array.
    static void GetPlayerData(ServiceRequestCallback callback);
    static void CreateKeyPairs(const List<PairData>& pairs, ServiceRequestCallback callback);
    static void UpdateKeyPairs(const List<PairData>& pairs, ServiceRequestCallback callback);

    /// The device profile and the device id, posted to the player-static-data address with the held access token
    /// (the backend accepts the profile from any logged-in player, also before the cloud/local decision). Without a
    /// token it is refused like the writes, without being sent. The answer is the body text.
    static void SendPlayerStaticData(ServiceRequestCallback callback, const JsonValue& deviceData);

    /// The pairs of a JSON array; false when the value is not an array of objects with text keys and values.
    static bool ReadPairs(const JsonValue& value, List<PairData>& pairs);

private:
    static void SendPairs(const char* path, const List<PairData>& pairs, ServiceRequestCallback callback);
};

} // namespace Player
} // namespace Tarvo::Service
