#pragma once
#include "game/store/rewards/ChestReward.h"

#include <string>

class Label;
class Image;

namespace UI {

/// The common flow of the full reward screens: open with the chest waiting for its tap, fill (each screen draws
/// and grants its own chest), reveal, collect, close. A screen grants when it opens, before the chest is tapped.
class RewardScreenBase : public RewardFramework::ChestRewardFlow {
public:
    RewardFramework::RewardCollection _rewards;

    AUTHORED(RewardScreenBase)

protected:
    void OnEnable() override;
    const RewardFramework::RewardCollection& Shown() const override { return _rewards; }
    void OnCollectSequeneComplete() override;
    /// Draws and grants the screen's chest.
    virtual void Fill() {}
    virtual void Closing() {}
    /// The chest of that name, or the default collection.
    void DrawChest(const std::string& chestName);
    /// "Chest_Collected" with the summed coins and gems of the collection.
    void FireChestSummary(const std::string& source) const;
    void SwitchToRestaurant() const;
};

/// The chest of the current cuisine's fame level.
class FameRewardScreenController : public RewardScreenBase {
public:
    /// The chest's name for a cuisine and fame level.
    static std::string ChestName(const std::string& cuisineId, int fameLevel);

    AUTHORED(FameRewardScreenController)
    OPERATIONS(FameRewardScreenController)

protected:
    void Fill() override;
    void Closing() override;
};

/// The chest of the current cuisine's leaderboard tier, inside the leaderboard reward popup.
class LeaderboardRewardScreenController : public RewardScreenBase {
public:
    Ref<Component> popup;

    AUTHORED(LeaderboardRewardScreenController, popup)
    OPERATIONS(LeaderboardRewardScreenController)

protected:
    void Fill() override;
    void Closing() override;
};

/// The contents of a bought offer pack; the purchase has granted already, so the counters start from the balances
/// before it. Parameters: [0] the pack's collection, [1] the key of the pack's title.
class OfferRewardScreenController : public RewardScreenBase {
public:
    Ref<Label> text;
    std::string titleKey;

    AUTHORED(OfferRewardScreenController, text)
    OPERATIONS(OfferRewardScreenController)

protected:
    void Fill() override;
    void Closing() override;
    void OnEnable() override;
};

} // namespace UI
