/*
 * Keeps three reward documents that are filled in two steps: the built-in texts first, then the
 * stored downloads over them. The order matters, since setting the base texts again puts the
 * built-in ones back.
 */
#include "game/core/remote/files/RewardStorageDataHandler.h"

#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/StorageDataHandler.h"

namespace GameRemoteData {

void RewardStorageDataHandler::SetBaseRewardStorageData(std::string chest, std::string wheelSettings,
                                                        std::string wheelRewards) {
    QelDebug::Log("setting base reward data", "");
    chestRewardCollection = {ChestRewards, std::move(chest)};
    spinWheelSettings = {SpinWheelSettings, std::move(wheelSettings)};
    spinWheelRewardCollection = {SpinWheelRewardCollection, std::move(wheelRewards)};
}

void RewardStorageDataHandler::SetRemoteRewardStorageData(const StorageDataHandler& storage) {
    if (!DevSettings::Current().useStorage) return;
    QelDebug::Log("setting remote reward data", "");
    for (RewardStorageData* document : {&chestRewardCollection, &spinWheelSettings, &spinWheelRewardCollection}) {
        std::string text = storage.GetRewardFiles(document->rewardName);
        // Each document is decided by itself: one without a usable stored text keeps what it has,
        // while the other two can still be replaced.
        if (!text.empty() && text != "NULL") *document = {document->rewardName, std::move(text)};
    }
}

} // namespace GameRemoteData
