#pragma once
#include "game/core/persistence/records/PowerUpData.h"
#include "game/meta/challenges/GameEventsManager.h"

#include <string>

/// One builder per gameplay event: each gathers the event's values into a new dictionary and hands it to the bus.
/// Enumerations of features not built here come as their member names ("MainDish", "Noodles", "VIP", "HAPPY").
class GameEventsHelper {
public:
    static void FireEventServe(const std::string& foodID, const std::string& orderType, const std::string& foodGroup);
    static void FireEventBurn(const std::string& foodID, const std::string& orderType, const std::string& foodGroup);
    static void FireEventTrash(const std::string& foodID, const std::string& orderType, const std::string& foodGroup);
    static void FireEventServiceComplete(const std::string& custType, const std::string& emotion);
    static void FireEventCollectPatience(int patience);
    static void FireEventServiceInComplete(const std::string& custType, const std::string& emotion);
    static void FireEventFillCombobar(int index);
    static void FireEventUseCombobar(int index);
    static void FireEventCompleteLevel(int customersLeft, int itemsBurned, int itemsThrashed, int combobarUseCount);
    static void FireEventLevelFinished(int customersLeft, int itemsBurned, int itemsThrashed, int combobarUseCount);
    static void FireEventFailLevel();
    /// upgradeTab: Kitchen 0, Interior 1, Decor 2, any 3.
    static void FireEventUpgrade(const std::string& upgradeID, int upgradeTab, const std::string& itemLevel);
    /// coinsType: CoinsAny 0, CoinsThroughTip 1, CoinsWithoutTips 2.
    static void FireEventEarn(int coins, int coinsType);
    static void FireEventSpendCoins(int coins, int coinsType);
    static void FireEventSpendMinutes(int minutes);
    static void FireEventReachFameLevel(int fameLevel);
    static void FireEventReachLeaderboard(bool isLeaderboardTop);
    /// One event per selected power-up whose kind is not NA; the caller skips NA.
    static void FireEventUsePowerUp(POWERUP powerUp);

    static std::string ConvertCustomerType(const std::string& customerType);
    static std::string ConvertCustomerEmotion(const std::string& emotion);
    static std::string ConvertCombobarTier(int index);
    static std::string ConvertCoinsType(int coinsType);
    static std::string ConvertUpgradeType(int upgradeTab);
    /// Unlisted power-ups give "Supershoes".
    static std::string ConvertPowerupType(POWERUP powerUp);
    static std::string ConvertPowerupName(POWERUP powerUp);
    static std::string GetAnyCombobarUsed(int count) { return boolToString(count > 0); }
    static std::string boolToString(bool value) { return value ? "True" : "False"; }
};
