#pragma once
#include "base/Reflect.h"

#include <cstdint>
#include <string>

namespace RewardFramework {

/// The kinds of reward. The numbers are stored in every reward record, so they never change.
enum class RewardType : std::int32_t {
    None = 0,
    Coin = 1,
    Gem = 2,
    Life = 3,
    Decor = 4,
    Powerup = 5,
    Spin_Powerup_Booster = 6,
    Spin_Jackpot = 7,
    Infinite_Life = 8,
    Global_Decor_Item = 9,
    Global_Customization_Item = 10,
    Bank_Cash = 11,
    Event_Lives = 12,
    Global_Interior_Item = 13,
    Booster = 14,
};
ENUM_NAMES(RewardType, None, Coin, Gem, Life, Decor, Powerup, Spin_Powerup_Booster, Spin_Jackpot, Infinite_Life,
           Global_Decor_Item, Global_Customization_Item, Bank_Cash, Event_Lives, Global_Interior_Item, Booster)

/// One reward: its kind and up to three numbers and an id whose meaning depends on the kind.
///
/// `pVal1` to `pValID` are run-time values of their own: they are not saved with the item and do not follow the
/// stored values.
struct RewardItem {
    RewardType type = RewardType::None;
    int val1 = 0;
    int val2 = 0;
    int val3 = 0;
    std::string valID;

    int pVal1 = 0;
    int pVal2 = 0;
    int pVal3 = 0;
    std::string pValID;

    /// `val1` times the factor, halves to the even neighbour; changes this item and returns it.
    RewardItem& operator*=(float factor);

    /// The short display text ("X250", "Jackpot", "01h").
    std::string ToStringCustom(bool shouldNotShowX) const;
    /// The long display text ("X 250", "01h : 00m").
    std::string ToString2(bool shouldNotShowX) const;

    RECORD(RewardItem, type, val1, val2, val3, valID)
};

} // namespace RewardFramework
