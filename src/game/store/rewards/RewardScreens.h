#pragma once
#include "game/store/rewards/ChestReward.h"

#include <string>

class Label;
class Image;
class CanvasGroup;
class RectTransform;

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
    /// The avatar background the player chose, behind the chef's portrait.
    Ref<Image> playerBackgroundImage;
    /// The avatar background shown last.
    std::string loadAsset;
    std::string titleKey;

    AUTHORED(OfferRewardScreenController, text, playerBackgroundImage)
    OPERATIONS(OfferRewardScreenController)

protected:
    void Fill() override;
    void Closing() override;
    void OnEnable() override;
};

/// The gift a tour hands over: the reward collection that the tour names, granted once when the screen opens, after
/// which the tour goes on. Closing goes back to the restaurant.
class GiftBoxRewardsScreenController : public RewardScreenBase {
public:
    /// The one-button popup that hosts the screen, when there is one.
    Ref<Component> popup;

    /// Sums the boosters and the power-ups of `items` per kind, each in the order of its first occurrence.
    static List<std::pair<int, int>> SumPerKind(const List<RewardFramework::RewardItem>& items,
                                                RewardFramework::RewardType type);

    AUTHORED(GiftBoxRewardsScreenController, popup)
    OPERATIONS(GiftBoxRewardsScreenController)

protected:
    void Fill() override;
    void Closing() override;
};

/// The reward of a finished story episode: the chest "EP" and the episode's number, after the gift box has flown
/// from the story's bar to the middle of the screen. Closing opens the episode book on the next episode.
class NarrativeRewardScreenController : public RewardScreenBase {
public:
    Ref<CanvasGroup> headerTitle;
    Ref<CanvasGroup> mainScreenContent;
    Ref<CanvasGroup> starProgressParent;
    Ref<Object> giftBox;
    Ref<Object> giftBox_startWaypoint;
    Ref<Object> giftBox_endWaypoint;
    Ref<RectTransform> canvasLayer1RectTrans;
    Ref<RectTransform> canvasLayer2RectTrans;
    std::string _episodeRewardPrefix = "EP";

    /// The chest of a finished episode, by the episode's index.
    static std::string ChestName(const std::string& prefix, int episodeNumber);
    /// Saves the story, moves it into the next episode and opens the episode book, which leads back to the story.
    static void TriggerEpisodeScreen();
    /// Continue: camera input back on and the new episode reported, then the rewards are collected.
    void Continue();

    AUTHORED(NarrativeRewardScreenController, headerTitle, mainScreenContent, starProgressParent, giftBox,
             giftBox_startWaypoint, giftBox_endWaypoint, canvasLayer1RectTrans, canvasLayer2RectTrans,
             _episodeRewardPrefix)
    OPERATIONS(NarrativeRewardScreenController, Continue)

protected:
    void OnEnable() override;
    void Fill() override;
    void Closing() override;
    /// The rewards are out: the tap hint gives way to continue.
    void OnAnimationComplete() override;

private:
    Routine GiftBoxTransition();
};

} // namespace UI
