#pragma once
#include "base/Maths.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/meta/leaderboard/CuisineLeaderboard.h"

#include <string>

class Image;
class Label;

namespace Leaderboard {

/// One row of the leaderboard list: a rival's card or the player's, with its rank crown. The player's card counts
/// its score up behind a flying happy-customer icon.
class PlayerController : public Component {
public:
    Ref<Image> bg;
    Ref<Image> backbg;
    /// The crowns of display ranks 1, 2 and 3.
    Ref<Object> goldCrown;
    Ref<Object> silverCrown;
    Ref<Object> bronzeCrown;
    Ref<Object> flyingIcon;
    Ref<Object> happyCustomerIconGO;
    Ref<Label> playerName;
    Ref<Label> playerScore;
    Ref<Label> playerRank;
    Color textColorForPlayer = Color::White();
    Color textColorForOtherPlayers = Color::White();
    bool isActualPlayer = false;

    /// The back picture and its colour are accepted and left as the template has them.
    void Init(const std::string& name, const std::string& score, const std::string& rank, const std::string& bgSprite,
              const std::string& backBg, const std::string& backBgColorCode, bool actualPlayer);
    void TextColors(Color colour);
    void reRank(const std::string& rank);
    void ReRank(const std::string& newRank, const std::string& newbackBG);
    void UpdateScore(const std::string& newScore);
    /// The icon flies for 2 s, then the card shows the cuisine's happy customers.
    void PlayScoreIncreaseAnimation();
    /// Rank 1, 2 or 3 shows its crown alone; any other number none. A rank that is no number throws.
    void CrownEnablingOrDisabling(const std::string& rank);
    /// On the player's card: one more tutorial reference on the happy-customer icon, registered with the tours.
    void LoadTutorialRefs();

    AUTHORED(PlayerController, bg, backbg, goldCrown, silverCrown, bronzeCrown, flyingIcon, happyCustomerIconGO,
             playerName, playerScore, playerRank, textColorForPlayer, textColorForOtherPlayers)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool counting = false;
    Routine ScoreIncrease();
    void EndScoreIncrease();
};

/// The header of a tier: its title, its badge and the back panel that reaches down behind the tier's cards.
class TierController : public Component {
public:
    std::string tierCompleteSprite;
    std::string tierIncompleteSprite;
    std::string tierCurrentSprite;
    /// Holds the title's label among its children.
    Ref<Object> tierName;
    Ref<Image> tierBG;
    Ref<Image> tierBackBG;
    Ref<Image> tierImage;

    static constexpr float BackBGHeight = 99.7515f;

    void Init(TierState tierState, const std::string& name, const std::string& bgSprite, const std::string& backbg,
              const std::string& backBGColorCode);
    /// The colour of an HTML colour text; opaque white, logged, when it is empty or unreadable.
    static Color AssignBackBGColor(const std::string& backBGColorCode);
    /// The heights of the siblings after the header, up to the next header.
    float GetTierBackBGAdditionalHeight() const;
    void SetBGHeight();
    /// The back panel measured again from the header's own height, after cards have moved between tiers.
    void ResetBGHeight();

    AUTHORED(TierController, tierCompleteSprite, tierIncompleteSprite, tierCurrentSprite, tierName, tierBG, tierBackBG,
             tierImage)
};

/// The card under a header: the progress toward a tier, or the tier's chest.
class lbInfoController : public Component {
public:
    Ref<Image> bg;
    Ref<Image> backbg;
    Ref<Label> info;
    Ref<Object> nextInfo;
    Ref<Object> reward;

    void Init(const std::string& infoText, const std::string& bgSprite, const std::string& backBG, bool isReward);

    AUTHORED(lbInfoController, bg, backbg, info, nextInfo, reward)
};

} // namespace Leaderboard
