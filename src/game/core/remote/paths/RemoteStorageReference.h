#pragma once
#include "base/Containers.h"
#include "engine/scene/Object.h"

#include <string>

/// The built-in base documents (JSON texts) from which the upgrade market, the global inventory and the reward
/// storage start before remote files arrive. Authored with the build; the first instance lives for the process
/// and a later one destroys itself.
class RemoteStorageReference : public Component {
public:
    static Ref<RemoteStorageReference> Instance() { return instance; }

    List<std::string> baseUpgradeData;
    List<std::string> baseGlobalInventoryData;
    std::string baseChestRewardCollectionNew;
    std::string baseSpinWheelSettingsNew;
    std::string baseSpinWheelRewardCollectionNew;

private:
    void Awake() override;

    static inline Ref<RemoteStorageReference> instance;

    AUTHORED(RemoteStorageReference, baseUpgradeData, baseGlobalInventoryData, baseChestRewardCollectionNew,
             baseSpinWheelSettingsNew, baseSpinWheelRewardCollectionNew)
};
