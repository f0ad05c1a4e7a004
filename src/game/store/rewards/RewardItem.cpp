/*
 * Scales a reward and turns it into display text. Both text methods switch on the type and share
 * Amount for the counted kinds, but they differ in spacing, in the time format and in which kinds
 * have a text at all.
 */
#include "game/store/rewards/RewardItem.h"

#include "base/Maths.h"
#include "base/Text.h"
#include "base/time/TimerUtility.h"

namespace RewardFramework {

RewardItem& RewardItem::operator*=(float factor) {
    // Only val1 is scaled, so a jackpot keeps its power-up and gem counts. By half, 5 becomes 2
    // and 7 becomes 4.
    val1 = RoundToInt(static_cast<float>(val1) * factor);
    return *this;
}

namespace {
std::string Amount(int value, bool shouldNotShowX, const char* prefix) {
    return shouldNotShowX ? ToText(value) : prefix + ToText(value);
}
} // namespace

std::string RewardItem::ToStringCustom(bool shouldNotShowX) const {
    switch (type) {
    case RewardType::Coin:
    case RewardType::Gem:
    case RewardType::Life:
    case RewardType::Powerup:
    case RewardType::Bank_Cash:
    case RewardType::Booster: return Amount(val1, shouldNotShowX, "X");
    // A fixed word here, while ToString2 shows this kind's amount.
    case RewardType::Spin_Powerup_Booster: return "Powerup";
    case RewardType::Spin_Jackpot: return "Jackpot";
    case RewardType::Decor: return "Decor";
    case RewardType::Infinite_Life: return TimerUtility::GetFormattedTime(static_cast<float>(val1), true);
    case RewardType::Global_Decor_Item: return "Global Decor Item";
    case RewardType::Global_Customization_Item: return "Global Customization Item";
    // Event_Lives and Global_Interior_Item end here with an empty text.
    default: return {};
    }
}

std::string RewardItem::ToString2(bool shouldNotShowX) const {
    switch (type) {
    case RewardType::Coin:
    case RewardType::Gem:
    case RewardType::Life:
    case RewardType::Powerup:
    case RewardType::Bank_Cash:
    case RewardType::Booster:
    case RewardType::Spin_Powerup_Booster: return Amount(val1, shouldNotShowX, "X ");
    case RewardType::Decor: return "Decor";
    case RewardType::Infinite_Life: return TimerUtility::GetFormattedTime(static_cast<float>(val1), false);
    case RewardType::Global_Decor_Item: return "Global Decor Item";
    case RewardType::Global_Customization_Item: return "Global Customization Item";
    case RewardType::Event_Lives: return "Event Lives";
    // Spin_Jackpot has no long text and comes out empty, as does Global_Interior_Item.
    default: return {};
    }
}

} // namespace RewardFramework
