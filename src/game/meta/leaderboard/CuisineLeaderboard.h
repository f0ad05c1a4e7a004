#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "base/Reflect.h"

#include <cstdint>
#include <string>

namespace Leaderboard {

/// One row of a leaderboard: a made-up rival, or the real player.
struct PlayerOnLeaderboad {
    std::string name;
    std::string id;
    int score = 0;
    bool isActualPlayer = false;
    /// 0-based position inside its tier, lowest score first.
    int rank = 0;
    /// 1-based position from the top of its tier.
    int displayRank = 0;

    PlayerOnLeaderboad Clone() const { return *this; }

    RECORD(PlayerOnLeaderboad, name, id, score, isActualPlayer, rank, displayRank)
};

struct LeaderboardTier {
    /// Text key of the tier's title.
    std::string name;
    std::string spriteDataSetId;
    std::string reward;
    /// The highest score that still belongs to the tier below.
    int threshold = 0;
    List<PlayerOnLeaderboad> players;

    LeaderboardTier Clone() const;

    RECORD(LeaderboardTier, name, spriteDataSetId, reward, threshold, players)
};

/// How a tier header looks relative to the player.
enum class TierState : std::int32_t { None = 0, Completed = 1, Current = 2, Incomplete = 3 };
ENUM_NAMES(TierState, None, Completed, Current, Incomplete)

/// The simulated leaderboard of one cuisine. The rivals never change; the player's row is slotted in by score.
struct CuisineLeaderboard {
    /// The pictures of one tier; sprite names of the atlases.
    struct LeaderBoardSpriteData {
        std::string image;
        std::string playerImage;
        std::string playerImageHighlighted;
        std::string playerImageBG;
        /// HTML colour of the tier header's back panel.
        std::string playerImageBGColorCode;
        std::string infoImage;

        RECORD(LeaderBoardSpriteData, image, playerImage, playerImageHighlighted, playerImageBG, playerImageBGColorCode,
               infoImage)
    };
    struct LeaderBoardSpriteSet {
        std::string setId;
        LeaderBoardSpriteData spriteData;

        RECORD(LeaderBoardSpriteSet, setId, spriteData)
    };

    std::string leaderboardName;
    /// Lowest tier first once ranked.
    List<LeaderboardTier> tiers;

    std::string ToString() const;
    CuisineLeaderboard Clone() const;

    /// Sorts every tier's rows by score (the player above rivals of the same score), the tiers by threshold, and
    /// numbers the rows. Each row keeps the player flag it carries.
    void AssignRanks();
    /// As AssignRanks, but only the display ranks are renumbered.
    void ReDisplayRanks();
    /// Negative when the first row goes first.
    static int ScoreComparer(const PlayerOnLeaderboad& first, const PlayerOnLeaderboad& second);

    /// The tier a score belongs to; a score at or below the first threshold belongs to tier 0.
    int GetTierFromScore(int score) const;
    /// The rivals of the tier whose score is not above `score`.
    int GetRankFromScore(int tier, int score) const;
    /// The tier's row count less those rivals.
    int GetRankFromScoreNew(int tier, int score) const;
    void GetPositionInLeaderboard(const PlayerOnLeaderboad& player, int& tier, int& rank) const;
    void GetPositionInLeaderboardNew(const PlayerOnLeaderboad& player, int& tier, int& rank) const;
    int GetNumberOfPlayersInTier(int tier) const;
    bool IfTopOfTier(int tier, int rank) const;
    /// True when no rival of the tier has a score above `score`.
    bool NoRivalAbove(int tier, int score) const;
    void AddPlayerToLeaderboard(const PlayerOnLeaderboad& player);
    void AddPlayerToLeaderboard(const PlayerOnLeaderboad& player, int tier);
    void removePlayerFromLeaderboard(const PlayerOnLeaderboad& player);
    void removePlayerFromLeaderboard(const PlayerOnLeaderboad& player, int tier);
    /// The sprite set id of the lowest tier holding the player's row; empty when none does.
    std::string GetActualPlayerHighlightedImage() const;
    std::string GetActualPlayerHighlightedImageBG() const { return GetActualPlayerHighlightedImage(); }
    void FillRandomNames();

    RECORD(CuisineLeaderboard, leaderboardName, tiers)

private:
    LeaderboardTier& Tier(int tier);
    const LeaderboardTier& Tier(int tier) const;
    void Remove(int tier, const char* message);
};

/// The built-in leaderboard of a cuisine with the pictures of its tiers (config/leaderboards/<cuisine>.json).
struct CuisineLeaderboardSO {
    List<CuisineLeaderboard::LeaderBoardSpriteSet> leaderBoardSprites;
    int testScore = 0;
    CuisineLeaderboard cuisineLeaderboard;

    /// The pictures of a set; empty pictures when no set has that id.
    CuisineLeaderboard::LeaderBoardSpriteData GetLeaderBoardSpriteSet(const std::string& id) const;
    void FillRandomNames() { cuisineLeaderboard.FillRandomNames(); }
    void DebugTest() const;
    /// The asset at `path` ("{cuisine}" replaced by the cuisine's id) in the read-only data; null, logged, when it
    /// is missing or unreadable.
    static Shared<const CuisineLeaderboardSO> Read(const std::string& path, const std::string& cuisineId);

    RECORD(CuisineLeaderboardSO, leaderBoardSprites, testScore, cuisineLeaderboard)
};

} // namespace Leaderboard
