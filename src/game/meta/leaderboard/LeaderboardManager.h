#pragma once
#include "base/Containers.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "engine/ui/ControlEvent.h"
#include "game/core/persistence/records/UiSaveData.h"
#include "game/meta/leaderboard/CuisineLeaderboard.h"

#include <optional>
#include <string>

class Button;
class CanvasGroup;
class RectTransform;
class ScrollRect;

namespace Leaderboard {

class TierController;

/// The leaderboard popup after a won level: the cuisine's tiers as a vertical list with the player's card at the
/// score saved last time, then the climb to the new score, and on a tier change the chest of the tier left and the
/// jump into the new one. The saved status follows the committed score.
class LeaderboardManager : public Component {
public:
    static inline Ref<LeaderboardManager> Instance;

    Ref<RectTransform> parentRectTrans;
    Ref<Object> tierPrefab;
    Ref<Object> playerPrefab;
    Ref<Object> infoPrefab;
    /// The layer above the list that carries the moving copy of the player's card.
    Ref<RectTransform> gratificationRectTrans;
    Ref<Button> continueButton;
    /// Switched off while cards move.
    Ref<CanvasGroup> lbGraphicRayCaster;
    Ref<Object> withoutAdsPanel;
    Ref<Object> withoutAdsStar;
    Ref<ScrollRect> scrollRef;
    float GratificationStartDelay = 0.2f;
    float ScrollStartDelay = 0.5f;
    float TierChestDelay = 0.5f;
    float scrollSpeed = 0.8f;
    float scrollRectOffset = 0.15f;

    CuisineLeaderboard _leaderboard;
    bool ifReward = false;
    SaveSpace::LeaderboardStatus _leaderboardStatus;
    Ref<Object> _actualPlayerObject;
    PlayerOnLeaderboad _actualPlayerData;
    bool hasActualPlayerData = false;
    Ref<Object> _dummyPlayer;
    Ref<Object> infoPlayer;
    Ref<Object> rewardInfo;
    int _currentPatienceCollected = 0;
    List<Ref<TierController>> _leaderBoardTierControllerRefs;
    /// The cards of the player's previous tier, and of the tier above it on a tier change, by row id.
    List<std::pair<PlayerOnLeaderboad, Ref<Object>>> _tierPlayersRefs;
    List<std::pair<PlayerOnLeaderboad, Ref<Object>>> _newtierPlayersRefs;
    int currentTier = 0;
    int currentRank = 0;
    int previousTier = 0;
    int previousRank = 0;
    bool isLeaderBoardRewardGiven = false;
    bool _ifLeaderboardReward = false;
    List<Ref<Object>> prefabsToClear;
    bool isGratStarted = false;
    bool happyCustomerGratification = false;
    int lastPatience = 0;

    std::string ToString() const { return _leaderboard.ToString(); }

    /// Builds the list for the level's happy customers; true when the player changes tier.
    bool InitUI(int currentPatienceCollected);
    void ContinueButtonInteractable(bool interactable);
    void LeaderBoardGratification();
    void Continue();
    void RefreshLevelCompleteScreen();
    void GetSavedLeaderboardStatus();
    /// In the last tier with no rival of it above the current score.
    bool IsTopOfLeaderboard() const;
    bool IsTierOrRankChanged(const PlayerOnLeaderboad& first, const PlayerOnLeaderboad& second) const;
    int GetActualPlayersUpdatedRank() const;
    Ref<Object> GetPlayerCardObject() const { return _actualPlayerObject; }
    void SaveNewLBData();
    void SaveLastSavedPatience();
    void SetScrollRectToPlayerPosition();
    void AssignPlayerToNewPosition(int rank, bool toPlayTextEffect);
    void SortPlayerRanks();
    void GenerateDummyPlayerCard();
    void PlayUpgradeVFX();
    void PlayUpgradeTextVFX();
    bool IsLBGratNeeded() const;
    Ref<Object> GetPlayerGOWithRank(int rank);
    Ref<Object> GetNewTierPlayerGOWithRank(int rank);
    float CenterToItemNormalizedPosition(const Ref<RectTransform>& item) const;
    float CenterToItemNormalizedPositionTierJump(const Ref<RectTransform>& item) const;
    /// The new tier's card the player's card takes the place of after the chest: the card right under the rival
    /// the player ranks below, or the top rival's card when every rival was passed; without rivals, the card
    /// after the tier's reward card (empty when there is none).
    int TierJumpSiblingIndex() const;

    Routine StartLeaderBoardGratification();
    Routine StartScrolling();
    Routine StartScrollingTierJump();
    Routine SetScrollToPlayerCard();
    Routine GenericScrollToPlayerCard();
    Routine PlayUpgradeVFXSequence(bool toPlayTextEffect);

    AUTHORED(LeaderboardManager, parentRectTrans, tierPrefab, playerPrefab, infoPrefab, gratificationRectTrans,
             continueButton, lbGraphicRayCaster, withoutAdsPanel, withoutAdsStar, scrollRef, GratificationStartDelay,
             ScrollStartDelay, TierChestDelay, scrollSpeed, scrollRectOffset)
    OPERATIONS(LeaderboardManager, Continue, SetScrollRectToPlayerPosition)

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// The chest popup opened; its chest is that of the tier left. Tier and rank are committed after it.
    bool chestShown = false;
    std::optional<ListenerId> continueListener;
    bool firstMoveDone = false;
    Shared<const CuisineLeaderboardSO> asset;
    CuisineLeaderboard::LeaderBoardSpriteData Sprites(int tier) const;
    PlayerOnLeaderboad PlayerRow(int score) const;
    Ref<Object> Create(const Ref<Object>& prefab, bool last);
    void ShowProgressCard(int tier);
    void ShowRewardCard(int tier);
    void DrawLeaderboardNewTier(int i);
    void StopTouches(bool stop);
    void TakeScroll();
    void TweenScroll(float target, std::function<void()> done);
    void OnChestClosed();
    int CuisineHappyCustomers() const;
    /// The cuisine's record in the save, made when missing.
    SaveSpace::LeaderboardStatus* SavedStatus();
    void RefreshRows();
};

} // namespace Leaderboard
