/*
 * Turns the remote reward text into a type and a type into its sprite, with the current world's
 * coin as the fallback for a type without a picture of its own.
 */
#include "game/online/social/FacebookRewardData.h"

#include "game/core/persistence/DataProvider.h"

#include <algorithm>
#include <cctype>

namespace FacebookLoginSystem {

std::optional<SocialRewardType> ParseSocialRewardType(const std::string& text) {
    std::string lower = text;
    // The lambda takes unsigned char because tolower is undefined for negative char values; "GEMS"
    // and "Gems" both become "gems".
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "coins") return SocialRewardType::Coins;
    if (lower == "gems") return SocialRewardType::Gems;
    if (lower == "banknotes") return SocialRewardType::BankNotes;
    return std::nullopt;
}

const char* UpperName(SocialRewardType type) {
    switch (type) {
    case SocialRewardType::Coins: return "COINS";
    case SocialRewardType::Gems: return "GEMS";
    default: return "BANKNOTES";
    }
}

std::string FacebookRewardData::GetWorldCoinRewardImage() const {
    // W01 stands in while there is no data provider.
    const auto world = DataProvider::instance ? DataProvider::instance->GetCurrentWorldID() : std::string("W01");
    for (const auto& pair : WorldHUDCoinImage)
        if (pair.worldID == world) return pair.sprite;
    return {};
}

std::string FacebookRewardData::RewardImage(std::optional<SocialRewardType> type) const {
    if (type == SocialRewardType::Gems || type == SocialRewardType::BankNotes)
        for (const auto& ref : rewards)
            if (ref.rewardType == *type) return ref.rewardImage;
    // Coins, no type at all, and gems or bank notes without an entry in rewards all end here.
    return GetWorldCoinRewardImage();
}

} // namespace FacebookLoginSystem
