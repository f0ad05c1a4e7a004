#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"

#include <string>

namespace Leaderboard {

struct PlayerOnLeaderboad {
    std::string name;
    std::string id;
    int score = 0;
    bool isActualPlayer = false;
    int rank = 0;
    int displayRank = 0;

    RECORD(PlayerOnLeaderboad, name, id, score, isActualPlayer, rank, displayRank)
};

struct LeaderboardTier {
    std::string name;
    std::string spriteDataSetId;
    std::string reward;
    int threshold = 0;
    List<PlayerOnLeaderboad> players;

    RECORD(LeaderboardTier, name, spriteDataSetId, reward, threshold, players)
};

/// The simulated leaderboard of one cuisine.
struct CuisineLeaderboard {
    std::string leaderboardName;
    List<LeaderboardTier> tiers;

    RECORD(CuisineLeaderboard, leaderboardName, tiers)
};

} // namespace Leaderboard
