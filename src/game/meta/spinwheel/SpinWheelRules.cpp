#include "game/meta/spinwheel/SpinWheelRules.h"

#include "base/Json.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/records/UiSaveData.h"
#include "game/store/rewards/ChanceTable.h"
#include "game/store/rewards/RewardHandler.h"

#include <cmath>

namespace RewardFramework {

SpinWheelSettings SpinWheelSettings::Parse(const std::string& text) {
    SpinWheelSettings settings;
    if (text.empty()) return settings;
    try {
        FromJsonOverlay(settings, text);
    } catch (const std::exception& e) {
        QelDebug::LogError(std::string("Reading the spin wheel settings Fails : ") + e.what());
        settings = {};
    }
    return settings;
}

int SpinWheelSettings::Price(int counter) const {
    long long price;
    if (counter >= 0 && counter < static_cast<int>(riggedCost.size())) {
        price = riggedCost[counter];
    } else {
        long long multiplier = static_cast<long long>(costMultiplier);
        price = static_cast<long long>(deltaCost) * multiplier * counter;
    }
    return static_cast<int>(price > maxCost ? maxCost : price);
}

} // namespace RewardFramework

namespace SpinWheel {

using namespace RewardFramework;

SpinWheelSettings CurrentSettings() {
    auto provider = DataProvider::instance.TryGet();
    return SpinWheelSettings::Parse(provider ? provider->GetRewardStorageDataForSpinWheelSettings() : std::string());
}

SpinWheelData DerivedCoinData(const SpinWheelData& base, int price) {
    SpinWheelData wheel = base;
    for (auto& collection : wheel.spinRewards.list) {
        if (collection.list.empty() || collection.list[0].type != RewardType::Coin) continue;
        auto& coin = collection.list[0];
        coin.val1 = static_cast<int>(static_cast<float>(coin.val2) / 100.0f * static_cast<float>(price));
    }
    return wheel;
}

int RiggedSlot(const SpinWheelSettings& settings, int total, int slotCount) {
    if (total < 0 || total >= static_cast<int>(settings.initialRiggedSpinIndices.size())) return -1;
    int slot = settings.initialRiggedSpinIndices[total];
    return slot >= 0 && slot < slotCount ? slot : -1;
}

int DrawSlot(const SpinWheelData& wheel) {
    const auto& list = wheel.spinRewards.list;
    if (list.size() <= 1) return 0;
    List<float> chances;
    for (const auto& collection : list)
        chances.Add(collection.chance);
    return ChanceUtil::GetFloatingPointChance(chances);
}

RewardCollection DrawBooster(RewardManager& rewards) {
    auto* wheel = rewards.GetSpinWheelData(BoosterWheelName);
    if (!wheel || wheel->spinRewards.list.empty()) return {};
    return wheel->spinRewards.list[DrawSlot(*wheel)];
}

void Grant(const RewardCollection& reward, float multiplier) {
    RewardCollection copy = reward;
    copy *= multiplier;
    if (!copy.list.empty() && copy.list[0].type == RewardType::Spin_Jackpot) {
        for (std::size_t i = 1; i < copy.list.size(); ++i)
            RewardHandler::GiveReward(copy.list[i]);
        return;
    }
    RewardHandler::GiveRewards(copy);
}

namespace {

void Save() {
    if (auto provider = DataProvider::instance.TryGet()) provider->SaveGame(GameDataEnum::UISAVE_DATA);
}

} // namespace

void AdvanceCounter(SaveSpace::UiSaveData& save) {
    save.totalSpinWheelCounter += 1;
    save.spinWheelCounterOfTheDay += 1;
    Save();
}

void ApplyRefill(SaveSpace::UiSaveData& save, bool idle) {
    save.spinWheelCounterOfTheDay = idle ? FreeCounter : PendingRefillCounter;
    Save();
}

void SettlePendingRefill(SaveSpace::UiSaveData& save) {
    if (save.spinWheelCounterOfTheDay >= FreeCounter) return;
    save.spinWheelCounterOfTheDay = FreeCounter;
    Save();
}

} // namespace SpinWheel
