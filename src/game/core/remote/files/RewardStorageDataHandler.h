#pragma once
#include "base/Reflect.h"

#include <string>

class StorageDataHandler;

namespace GameRemoteData {

/// One reward document and its name.
struct RewardStorageData {
    std::string rewardName;
    std::string data;
    RECORD(RewardStorageData, rewardName, data)
};

/// The chest and spin-wheel reward documents: the built-in ones, each replaced by its downloaded file once
/// one is stored.
class RewardStorageDataHandler {
public:
    static constexpr const char* ChestRewards = "chestRewards";
    static constexpr const char* SpinWheelSettings = "spinWheelSettings";
    static constexpr const char* SpinWheelRewardCollection = "spinWheelRewardCollection";

    /// The built-in documents, at save load.
    void SetBaseRewardStorageData(std::string chest, std::string wheelSettings, std::string wheelRewards);
    /// Each document whose stored file holds text other than "NULL" is replaced by it.
    void SetRemoteRewardStorageData(const StorageDataHandler& storage);

    RewardStorageData chestRewardCollection{ChestRewards, {}};
    RewardStorageData spinWheelSettings{SpinWheelSettings, {}};
    RewardStorageData spinWheelRewardCollection{SpinWheelRewardCollection, {}};
};

} // namespace GameRemoteData
