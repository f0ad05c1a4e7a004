#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "game/core/remote/spritedirs/SpritePairs.h"

#include <optional>
#include <string>

namespace FacebookLoginSystem {

enum class SocialRewardType { Coins = 0, Gems = 1, BankNotes = 2 };
ENUM_NAMES(SocialRewardType, Coins, Gems, BankNotes)

/// The reward type a remote text names, in any letter case; none for another text.
std::optional<SocialRewardType> ParseSocialRewardType(const std::string& text);
/// "COINS", "GEMS" or "BANKNOTES".
const char* UpperName(SocialRewardType type);

struct SocialRewardRef {
    SocialRewardType rewardType = SocialRewardType::Gems;
    std::string rewardImage;

    RECORD(SocialRewardRef, rewardType, rewardImage)
};

/// The sprites of the social login reward: gems and bank notes, and one coin sprite per world.
struct FacebookRewardData {
    List<SocialRewardRef> rewards;
    List<SpriteReference::WorldPair> WorldHUDCoinImage;

    /// The coin sprite of the current world; empty when it has none.
    std::string GetWorldCoinRewardImage() const;
    /// The picture of a reward: the first entry of its type for gems and bank notes, the current world's coin
    /// otherwise.
    std::string RewardImage(std::optional<SocialRewardType> type) const;

    RECORD(FacebookRewardData, rewards, WorldHUDCoinImage)
};

} // namespace FacebookLoginSystem
