/*
 * Keeps the rows of a tiered leaderboard in score order and works out which tier and place a score
 * earns. Adding a row appends it and then sorts and numbers the whole board, while removing one
 * only erases it. The score lookups walk tiers and rows from the lowest up and stop at the first
 * larger value, so they need the ascending order that AssignRanks or ReDisplayRanks leaves behind.
 * The board and its tier pictures are read from a JSON asset, and a failed read gives null.
 */
#include "game/meta/leaderboard/CuisineLeaderboard.h"

#include "base/Json.h"
#include "base/Random.h"
#include "base/Text.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "platform/files/FileStore.h"

#include <algorithm>

namespace Leaderboard {

LeaderboardTier LeaderboardTier::Clone() const {
    LeaderboardTier copy;
    copy.name = name;
    copy.spriteDataSetId = spriteDataSetId;
    copy.reward = reward;
    copy.threshold = threshold;
    copy.players.reserve(players.size());
    for (const auto& player : players)
        copy.players.Add(player.Clone());
    return copy;
}

CuisineLeaderboard CuisineLeaderboard::Clone() const {
    CuisineLeaderboard copy;
    copy.leaderboardName = leaderboardName;
    copy.tiers.reserve(tiers.size());
    for (const auto& tier : tiers)
        copy.tiers.Add(tier.Clone());
    return copy;
}

std::string CuisineLeaderboard::ToString() const {
    std::string text;
    for (const auto& tier : tiers) {
        text += tier.name + " : " + ::ToText(tier.threshold) + "\n";
        for (const auto& player : tier.players)
            text += player.name + " : " + ::ToText(player.score) + " : \t" + ::ToText(player.rank) + "\n";
        text += "\n\n";
    }
    return text;
}

// Two rows tie only when score and player flag both match. On an equal score the player compares
// higher, so 50 for the player sorts after 50 for a rival, which is the better place in an
// ascending list.
int CuisineLeaderboard::ScoreComparer(const PlayerOnLeaderboad& first, const PlayerOnLeaderboad& second) {
    if (first.score != second.score) return first.score < second.score ? -1 : 1;
    if (first.isActualPlayer && !second.isActualPlayer) return 1;
    if (!first.isActualPlayer && second.isActualPlayer) return -1;
    return 0;
}

namespace {

// The sort is stable, so rivals with equal scores keep their relative order each time the board is
// ranked again.
void SortTiers(List<LeaderboardTier>& tiers) {
    for (auto& tier : tiers)
        StableSort(tier.players.begin(), tier.players.end(),
                   [](const auto& a, const auto& b) { return CuisineLeaderboard::ScoreComparer(a, b) < 0; });
    StableSort(tiers.begin(), tiers.end(), [](const auto& a, const auto& b) { return a.threshold < b.threshold; });
}

} // namespace

void CuisineLeaderboard::AssignRanks() {
    SortTiers(tiers);
    for (auto& tier : tiers) {
        int n = static_cast<int>(tier.players.size());
        for (int j = 0; j < n; ++j) {
            // With three rows, the lowest score gets rank 0 and display rank 3, and the highest
            // gets rank 2 and display rank 1.
            tier.players[j].rank = j;
            tier.players[j].displayRank = n - j;
        }
    }
}

// Rows may move in the sort, yet each keeps the rank it had from the last AssignRanks.
void CuisineLeaderboard::ReDisplayRanks() {
    SortTiers(tiers);
    for (auto& tier : tiers) {
        int n = static_cast<int>(tier.players.size());
        for (int j = 0; j < n; ++j)
            tier.players[j].displayRank = n - j;
    }
}

// The index refers to the current order of the tiers; sorting by threshold can change which tier
// it names.
LeaderboardTier& CuisineLeaderboard::Tier(int tier) {
    return tiers[tier];
}
const LeaderboardTier& CuisineLeaderboard::Tier(int tier) const {
    return tiers[tier];
}

// Counts the thresholds strictly below the score, then steps back one. With thresholds 0, 100 and
// 200, a score of 150 passes two and lands in tier 1, while exactly 100 passes one and stays in
// tier 0. A score above the last threshold stays in the last tier.
int CuisineLeaderboard::GetTierFromScore(int score) const {
    int i = 0;
    int count = static_cast<int>(tiers.size());
    while (i < count && tiers[i].threshold < score)
        ++i;
    // A score at or below the first threshold has no tier below it to fall into: it stands in the first tier.
    return std::max(0, i - 1);
}

int CuisineLeaderboard::GetRankFromScore(int tier, int score) const {
    int passed = 0;
    for (const auto& row : Tier(tier).players) {
        // Rows are ascending, so no later row can be at or below the score.
        if (row.score > score) break;
        if (!row.isActualPlayer) ++passed;
    }
    return passed;
}

// Counts down from the top instead of up from the bottom. With rivals at 10, 20 and 30 and the
// player's own row at 20, four rows less two passed rivals give 2, the same as that row's display
// rank.
int CuisineLeaderboard::GetRankFromScoreNew(int tier, int score) const {
    const auto& rows = Tier(tier).players;
    int rank = static_cast<int>(rows.size());
    for (const auto& row : rows) {
        if (row.score > score) break;
        if (!row.isActualPlayer) --rank;
    }
    return rank;
}

void CuisineLeaderboard::GetPositionInLeaderboard(const PlayerOnLeaderboad& player, int& tier, int& rank) const {
    tier = GetTierFromScore(player.score);
    rank = GetRankFromScore(tier, player.score);
}

void CuisineLeaderboard::GetPositionInLeaderboardNew(const PlayerOnLeaderboad& player, int& tier, int& rank) const {
    tier = GetTierFromScore(player.score);
    rank = GetRankFromScoreNew(tier, player.score);
}

int CuisineLeaderboard::GetNumberOfPlayersInTier(int tier) const {
    return static_cast<int>(Tier(tier).players.size());
}

bool CuisineLeaderboard::IfTopOfTier(int tier, int rank) const {
    // Takes the 0-based rank counted from the lowest row: in a tier of four rows, rank 3 is the
    // top.
    return rank >= GetNumberOfPlayersInTier(tier) - 1;
}

// Looks at every row without stopping early, so unlike the rank lookups it does not depend on the
// sort order.
bool CuisineLeaderboard::NoRivalAbove(int tier, int score) const {
    for (const auto& row : Tier(tier).players)
        if (!row.isActualPlayer && row.score > score) return false;
    return true;
}

void CuisineLeaderboard::AddPlayerToLeaderboard(const PlayerOnLeaderboad& player) {
    AddPlayerToLeaderboard(player, GetTierFromScore(player.score));
}

void CuisineLeaderboard::AddPlayerToLeaderboard(const PlayerOnLeaderboad& player, int tier) {
    Tier(tier).players.Add(player);
    AssignRanks();
}

// Rows are matched by the player flag alone, not by name or id. The remaining rows keep their old
// numbers until the board is ranked again.
void CuisineLeaderboard::Remove(int tier, const char* message) {
    auto& rows = Tier(tier).players;
    for (auto it = rows.begin(); it != rows.end();) {
        if (it->isActualPlayer) {
            QelDebug::Log(message);
            it = rows.erase(it);
        } else {
            ++it;
        }
    }
}

// The tier is derived from the score passed in, so that score must still lead to the tier where
// the row sits; otherwise use the overload that takes the tier.
void CuisineLeaderboard::removePlayerFromLeaderboard(const PlayerOnLeaderboad& player) {
    Remove(GetTierFromScore(player.score), "[LB] player removed from leaderboard");
}

void CuisineLeaderboard::removePlayerFromLeaderboard(const PlayerOnLeaderboad&, int tier) {
    Remove(tier, "[LB] player removed from leaderboard - tier specified");
}

std::string CuisineLeaderboard::GetActualPlayerHighlightedImage() const {
    for (const auto& tier : tiers)
        for (const auto& row : tier.players)
            if (row.isActualPlayer) return tier.spriteDataSetId;
    return {};
}

void CuisineLeaderboard::FillRandomNames() {
    static constexpr char hex[] = "0123456789abcdef";
    for (auto& tier : tiers)
        for (auto& row : tier.players) {
            std::string name = "P_";
            for (int i = 0; i < 5; ++i)
                name += hex[Random::Range(0, 16)];
            row.name = name;
        }
}

// An empty picture table is logged as an error, while an id that matches no set returns empty
// pictures silently.
CuisineLeaderboard::LeaderBoardSpriteData CuisineLeaderboardSO::GetLeaderBoardSpriteSet(const std::string& id) const {
    if (leaderBoardSprites.empty()) {
        QelDebug::LogError("Leader board id " + id + " data is missing");
        return {};
    }
    for (const auto& set : leaderBoardSprites)
        if (set.setId == id) return set.spriteData;
    return {};
}

Shared<const CuisineLeaderboardSO> CuisineLeaderboardSO::Read(const std::string& path, const std::string& cuisineId) {
    std::string name = path;
    // 9 is the length of "{cuisine}"; only the first occurrence in the path is replaced.
    if (auto at = name.find("{cuisine}"); at != std::string::npos) name.replace(at, 9, cuisineId);
    std::optional<std::string> text;
    // Without installed services the text stays unset and takes the same path as a missing asset.
    if (GameServices::IsInstalled()) text = GameServices::Content().Read(name);
    if (!text) {
        QelDebug::LogError("The leaderboard " + name + " is missing");
        return nullptr;
    }
    // A parsing exception becomes a logged null, so callers have a single failure result to check.
    try {
        return MakeShared<const CuisineLeaderboardSO>(FromJson<CuisineLeaderboardSO>(*text));
    } catch (const std::exception& e) {
        QelDebug::LogError("The leaderboard " + name + " could not be read: " + e.what());
        return nullptr;
    }
}

void CuisineLeaderboardSO::DebugTest() const {
    QelDebug::Log(cuisineLeaderboard.ToString());
}

} // namespace Leaderboard
