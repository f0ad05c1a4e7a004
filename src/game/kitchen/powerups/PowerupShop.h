#pragma once
#include <functional>

class Lifetime;

/// The gem side of buying power-ups and boosters: the player's gems, and the road to more when they are too few.
struct PowerupShop {
    static int Gems();
    static bool HasGems(int cost) { return Gems() >= cost; }
    static void AddGems(int amount);
    /// The not-enough-gems event, then the no-internet popup when offline, else the gem store, which calls
    /// `onStoreClosed` after a purchase while `owner` lives.
    static void ShowLowGems(const Lifetime& owner, std::function<void()> onStoreClosed);
};
