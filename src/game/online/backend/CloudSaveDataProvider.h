#pragma once
#include "engine/scene/Object.h"
#include "game/core/persistence/GameData.h"
#include "game/core/persistence/records/CompletionData.h"

#include <memory>
#include <optional>
#include <string>

class GamePrefHandler;

namespace com::tarvo::qel::server::core {

/// Holds the cloud copy downloaded at the last login, for the cloud/local decision and its popup. A scene
/// component; `Instance` is the last one created. Every accessor but HasData needs a held copy.
class CloudSaveDataProvider : public Component {
public:
    static inline Ref<CloudSaveDataProvider> Instance;

    void Awake() override;

    void InitCloudData(GameData copy);
    bool HasData() const { return gameData.has_value(); }
    GameData& Data();

    std::string GetPlayerName();
    int GetGems();
    int GetBankNotes();
    /// 0 when the copy has no coins for that world.
    int GetWorldCoins(int worldIndex);
    int GetCurrency(int worldIndex);
    int GetTotalLevelsPlayed();
    CompletionData GetHighestCuisine();
    std::string GetHighestProgressString();
    std::string GetHighestProgressCuisineString();
    std::string GetHighestProgressWorldString();
    /// The last active time for display; the stored text when it does not read.
    std::string GetTimestamp();
    /// Whether the user's clock shows the 24-hour form, as the device tells.
    static bool Is24HourFormate();
    GamePrefHandler& GetPrefHandler();
    int GetIapCounter();
    /// A forced update the copy carries and this device has not handled yet.
    bool IsForceUpdate();
    void DisableForceUpdate();
    void SetPreRegisterRewardGiven(bool given);

    /// After fetched remote data is applied: the device preference "facebookloginreward" holds the JSON of the
    /// chest table's collection "FacebookLogin", or the empty text when the table has none.
    static void SetFacebookRewardData();
    /// The device preference "preRegisterReward01" keeps the table's pre-registration collection when it has one;
    /// otherwise it stays as it was.
    static void SetPreRegisterRewardData();

    /// The furthest entry: the highest world, then the highest cuisine; ties keep the earlier entry.
    static CompletionData HighestOf(const List<CompletionData>& completions);

private:
    std::optional<GameData> gameData;
    std::shared_ptr<GamePrefHandler> gamePrefHandler;

    AUTHORED(CloudSaveDataProvider)
};

} // namespace com::tarvo::qel::server::core
