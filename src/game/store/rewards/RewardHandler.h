#pragma once
#include "base/Containers.h"

#include "game/store/rewards/RewardCollection.h"
#include <string>

namespace RewardFramework {

/// The one place where rewards turn into player state. It keeps nothing and catches nothing: a failing grant ends
/// the call, the items after it are not granted and nothing is saved. Every entry point saves the whole game at the
/// end; the collection form first pushes the save to the cloud, so it is the one to use when a grant must reach the
/// cloud at once. Kinds without an effect (None, Decor, unknown numbers) grant nothing.
class RewardHandler {
public:
    static void GiveReward(const RewardItem& item);
    static void GiveRewards(const List<RewardItem>& items);
    static void GiveRewards(const DailyQuestRewardCollection& collection);
    static void GiveRewards(const RewardCollection& collection);
    /// Only the item at that position.
    static void GiveRewards(const RewardCollection& collection, int index);
    /// As the collection form, and each item's sourced analytics goes out just before that item is granted, so that
    /// its balances are the ones around its own grant: one event per item.
    static void GiveRewardsReported(const RewardCollection& collection, const std::string& location,
                                    const std::string& sourceType, const std::string& idType);
    /// One item, reported just before it is granted.
    static void GiveRewardReported(const RewardItem& item, const std::string& location, const std::string& sourceType,
                                   const std::string& idType);

    static void HandleCoin(const RewardItem& item);
    static void HandleGem(const RewardItem& item);
    static void HandleLives(const RewardItem& item);
    static void HandleUpgrade(const RewardItem& item);
    static void HandlePowerup(const RewardItem& item);
    static void HandleSpin_Powerup(const RewardItem& item);
    static void HandleSpin_Jackpot(const RewardItem& item);
    static void HandleInfiniteLife(const RewardItem& item);
    static void HandleGlobalDecorItem(const RewardItem& item);
    static void HandleGlobalCustomizationItem(const RewardItem& item);
    static void HandleBankCash(const RewardItem& item);
    static void HandleEventLives(const RewardItem& item);
    static void HandleBooster(const RewardItem& item);

private:
    static void Grant(const RewardItem& item);
    static void Save();
};

} // namespace RewardFramework
