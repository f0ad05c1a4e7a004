/*
 * Turns moments of play into gameplay events, each an ordered list of text keys and values handed
 * to GameEventsManager. A Keys object opens with the event type, its chained helpers add the
 * groups that several events share, and Fire sends the result. Times, cuisine, power-ups, attempts
 * and streaks are not passed in but read while the chain is built, so the game state and the
 * preferences must be up to date before an event is fired. The Convert methods translate the
 * game's codes into event names, with a default for a code they do not know.
 */
#include "game/meta/challenges/GameEventsHelper.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "game/analytics/AnalyticsGameState.h"
#include "game/core/foundation/GameServices.h"
#include "platform/prefs/Preferences.h"

#include <map>
#include <string_view>
#include <utility>

using M = GameEventsManager;

namespace {
AnalyticsGameState& State() {
    return AnalyticsGameState::Current();
}

/// A player preference of the device, -1 when never written.
std::string PlayerPref(const char* key) {
    // A streak that was never stored goes out as "-1", which keeps it apart from a stored streak
    // of 0.
    return ToText(GameServices::Preferences().GetInt(key, -1));
}

/// Builds keys in order; the shared ones read the level state when added.
struct Keys {
    GameEventParams params;
    explicit Keys(const char* type) {
        // The longest event, the finish of a level, has 16 keys.
        params.Reserve(16);
        params.Add(M::eventType, type);
    }
    // Returning the object itself is what allows the chains below: Keys(type)(a, "1")(b, x) holds
    // the type, then a, then b.
    Keys& operator()(const char* key, std::string value) {
        params.Add(key, std::move(value));
        return *this;
    }
    Keys& Times() {
        return (*this)(M::gameTimeCount, ToText(State().LevelTimeUsed()))(M::gameTimeLeftCount,
                                                                          ToText(State().LevelTimeLeft()));
    }
    Keys& Cuisine() { return (*this)(M::cuisineID, State().CurrentCuisineId()); }
    Keys& Streaks() { return (*this)(M::winStreak, PlayerPref("WINSTREAK"))(M::loseStreak, PlayerPref("LOSESTREAK")); }
    Keys& PowerUps() {
        auto list = State().EquippedPowerUps();
        // Only the first equipped power-up is named: with two equipped, the flag is true and the
        // second does not appear in the event.
        return (*this)(M::anyPowerupUsed, GameEventsHelper::boolToString(!list.empty()))(
            M::powerupUsedName, list.empty() ? std::string() : GameEventsHelper::ConvertPowerupName(list.front()));
    }
    // The combo bar count goes out twice, as a yes-or-no flag and as the number. The retry count
    // is not an argument but comes from the current state.
    Keys& Results(int customersLeft, int itemsBurned, int itemsThrashed, int combobarUseCount) {
        return (*this)(M::customerLeftCount, ToText(customersLeft))(M::burnFoodCount, ToText(itemsBurned))(
            M::thrashedFoodCount, ToText(itemsThrashed))(M::anyCombobarUsed,
                                                         GameEventsHelper::GetAnyCombobarUsed(combobarUseCount))(
            M::combobarUsedCount, ToText(combobarUseCount))(M::retryCount, ToText(State().MainGoalAttempts()));
    }
    void Fire() { GameEventsManager::instance()->FireEvent(params); }
};

// Serving, burning and trashing differ only in their type, so a key added here reaches all three
// events. Each call stands for one piece of food.
void FireFood(const char* type, const std::string& foodID, const std::string& orderType, const std::string& foodGroup) {
    Keys(type)(M::eventCount, "1")(M::foodName, foodID)(M::foodType, orderType)(M::foodGroup, foodGroup)
        .Times()
        .Cuisine()
        .Fire();
}

void FireService(const char* type, const std::string& custType, const std::string& emotion) {
    Keys(type)(M::eventCount, "1")(M::custType, GameEventsHelper::ConvertCustomerType(custType))(
        M::custPatienceStatus, GameEventsHelper::ConvertCustomerEmotion(emotion))
        .Times()
        .Cuisine()
        .Streaks()
        .Fire();
}

} // namespace

void GameEventsHelper::FireEventServe(const std::string& foodID, const std::string& orderType,
                                      const std::string& foodGroup) {
    FireFood(M::serve, foodID, orderType, foodGroup);
}
void GameEventsHelper::FireEventBurn(const std::string& foodID, const std::string& orderType,
                                     const std::string& foodGroup) {
    FireFood(M::burn, foodID, orderType, foodGroup);
}
void GameEventsHelper::FireEventTrash(const std::string& foodID, const std::string& orderType,
                                      const std::string& foodGroup) {
    FireFood(M::trash, foodID, orderType, foodGroup);
}

void GameEventsHelper::FireEventServiceComplete(const std::string& custType, const std::string& emotion) {
    FireService(M::serviceComplete, custType, emotion);
}
void GameEventsHelper::FireEventServiceInComplete(const std::string& custType, const std::string& emotion) {
    FireService(M::serviceIncomplete, custType, emotion);
}

void GameEventsHelper::FireEventCollectPatience(int patience) {
    // The event count carries the amount, so 25 points of patience are one event with "25" and not
    // 25 events.
    Keys(M::collectPatience)(M::eventCount, ToText(patience)).Times().Cuisine().Fire();
}

void GameEventsHelper::FireEventFillCombobar(int index) {
    Keys(M::fillCombobar)(M::combobarTier, ConvertCombobarTier(index)).Times().Cuisine().Fire();
}

void GameEventsHelper::FireEventUseCombobar(int index) {
    Keys(M::useCombobar)(M::combobarTier, ConvertCombobarTier(index)).Times().Cuisine().Streaks().Fire();
}

void GameEventsHelper::FireEventCompleteLevel(int customersLeft, int itemsBurned, int itemsThrashed,
                                              int combobarUseCount) {
    Keys(M::completeLevel)
        .Times()
        .Cuisine()
        .PowerUps()
        .Results(customersLeft, itemsBurned, itemsThrashed, combobarUseCount)
        .Streaks()
        .Fire();
}

void GameEventsHelper::FireEventLevelFinished(int customersLeft, int itemsBurned, int itemsThrashed,
                                              int combobarUseCount) {
    // The streaks are written out because the power-up streak goes between the two that Streaks()
    // adds. With the type this makes 1 + 1 + 2 + 1 + 2 + 6 + 3 = 16 keys, the number Keys
    // reserves; a further key would exceed it.
    Keys(M::levelFinished)(M::eventCount, "1")
        .Times()
        .Cuisine()
        .PowerUps()
        .Results(customersLeft, itemsBurned, itemsThrashed, combobarUseCount)(M::winStreak, PlayerPref("WINSTREAK"))(
            M::powerupStreak, PlayerPref("POWERUPSTREAK"))(M::loseStreak, PlayerPref("LOSESTREAK"))
        .Fire();
}

void GameEventsHelper::FireEventFailLevel() {
    // A failed level passes no customer or food counts, so Results() is not used and the retry
    // count is added directly.
    Keys(M::failLevel)
        .Times()
        .Cuisine()
        .PowerUps()(M::loseSameLevelTwice, "")(M::retryCount, ToText(State().MainGoalAttempts()))
        .Streaks()
        .Fire();
}

void GameEventsHelper::FireEventUpgrade(const std::string& upgradeID, int upgradeTab, const std::string& itemLevel) {
    auto flags = State().UpgradeFlags();
    // The position in the list gives each flag its meaning, so the order built by the game state
    // must match the indexes below. A short list is allowed: with four flags, indexes 4 and 5 are
    // reported as false.
    auto flag = [&](size_t i) { return boolToString(i < flags.size() && flags[i]); };
    Keys(M::upgrade)(M::eventCount, "1")(M::upgradeID, upgradeID)(M::upgradeType, ConvertUpgradeType(upgradeTab))
        .Times()
        .Cuisine()(M::isFirstUpgrade, flag(0))(M::isAllKitchenUpgraded, flag(1))(M::isAllInteriorUpgraded, flag(2))(
            M::isAllDecorItemUpgraded, flag(3))(M::isAllUpgraded, flag(4))(M::isAnyInteriorUpgraded,
                                                                           flag(5))(M::itemLevel, itemLevel)
        .Fire();
}

void GameEventsHelper::FireEventEarn(int coins, int coinsType) {
    // Neither times nor cuisine are added, so coins can be reported without reading the level
    // state. Earning 120 coins gives an event count of "120".
    Keys(M::earn)(M::eventCount, ToText(coins))(M::coinsType, ConvertCoinsType(coinsType)).Fire();
}

void GameEventsHelper::FireEventSpendCoins(int coins, int coinsType) {
    Keys(M::spend)(M::coinsType, ConvertCoinsType(coinsType))(M::isSpendOnUpgrade,
                                                              M::True)(M::eventCount, ToText(coins))(M::minutes, "")
        .Fire();
}

void GameEventsHelper::FireEventSpendMinutes(int minutes) {
    // Minutes fill both the event count and their own key, so 15 minutes appear twice as "15". The
    // coins type "NA" sets this apart from a coin spend, which has the same event type.
    Keys(M::spend)(M::coinsType, "NA")(M::eventCount, ToText(minutes))(M::minutes, ToText(minutes)).Fire();
}

void GameEventsHelper::FireEventReachFameLevel(int fameLevel) {
    // Fame and leaderboard events share the type for reaching something. The key that holds its
    // own name as its value tells which of the two this is.
    Keys(M::reach)(M::eventCount, "1")(M::fame, M::fame)(M::fameLevel, ToText(fameLevel)).Cuisine().Fire();
}

void GameEventsHelper::FireEventReachLeaderboard(bool isLeaderboardTop) {
    Keys(M::reach)(M::eventCount, "1")(M::isLeaderboardTop, boolToString(isLeaderboardTop))(M::leaderboard,
                                                                                            M::leaderboard)
        .Cuisine()
        .Fire();
}

void GameEventsHelper::FireEventUsePowerUp(POWERUP powerUp) {
    Keys(M::usePowerUp)(M::eventCount, "1")(M::powerupType, ConvertPowerupType(powerUp))
        .Times()
        .Cuisine()
        .Streaks()
        .Fire();
}

std::string GameEventsHelper::ConvertCustomerType(const std::string& customerType) {
    // A fixed table read in place: a map of it was built at the first guest's exit, in the frame of that serve.
    static constexpr std::pair<std::string_view, const char*> table[]{
        {"NORMAL", M::custTypeNormal},   {"FRESHFOODONLY", M::custTypeFreshFoodOnly},
        {"LOYAL", M::custTypeLoyal},     {"ORDERFORGETTING", M::custTypeOrderForgetting},
        {"FOODIE", M::custTypeFoodie},   {"INDECISIVE", M::custTypeIndecisive},
        {"SPECIAL", M::custTypeSpecial}, {"VIP", M::custTypeVIP},
        {"ANY", M::customerAny}};
    // The match is exact and depends on case: "VIP" finds its row, while "vip" or an empty text
    // ends as a normal customer. Comparing through string_view needs no copy of the keys.
    for (const auto& [key, name] : table)
        if (key == customerType) return name;
    return M::custTypeNormal;
}

std::string GameEventsHelper::ConvertCustomerEmotion(const std::string& emotion) {
    if (emotion == "HAPPY") return M::custPatienceStatusFull;
    if (emotion == "ANGRY") return M::custPatienceStatusLow;
    // Any text other than the two above counts as half patience, an empty one included.
    return M::custPatienceStatusHalf;
}

std::string GameEventsHelper::ConvertCombobarTier(int index) {
    // The index starts at 0, so 1 is the second tier. Index 0 and any number out of range, such as
    // 7, give the first.
    if (index == 1) return M::combobarTierTwo;
    if (index == 2) return M::combobarTierThree;
    return M::combobarTierOne;
}

std::string GameEventsHelper::ConvertCoinsType(int coinsType) {
    if (coinsType == 1) return M::coinsThroughTips;
    if (coinsType == 2) return M::coinsWithoutTips;
    return M::coinsAny;
}

std::string GameEventsHelper::ConvertUpgradeType(int upgradeTab) {
    if (upgradeTab == 0) return M::upgradeTabKitchen;
    if (upgradeTab == 1) return M::upgradeTabInterior;
    // Tab 3 has to be tested before the final return, which takes every remaining number, 2 among
    // them, as decor.
    if (upgradeTab == 3) return M::any;
    return M::upgradeTabDecor;
}

std::string GameEventsHelper::ConvertPowerupType(POWERUP powerUp) {
    // Built at the first call and kept for the rest of the run, so later calls only look up.
    // ConvertPowerupName has its own table, and a new kind needs a row in both.
    static const std::map<POWERUP, std::string> table{
        {POWERUP::SUPERSHOES, M::powerupSuperShoes},         {POWERUP::TIPBOOST, M::powerupTipBoost},
        {POWERUP::COOKINGBOOST, M::powerupCookingBost},      {POWERUP::NOBURN, M::powerupNoBurn},
        {POWERUP::INSTANTCOOKING, M::powerupInstantCooking}, {POWERUP::COINDOUBLER, M::powerupCoinDouble}};
    auto row = table.find(powerUp);
    return row == table.end() ? M::powerupSuperShoes : row->second;
}

std::string GameEventsHelper::ConvertPowerupName(POWERUP powerUp) {
    static const std::map<POWERUP, std::string> table{
        {POWERUP::SUPERSHOES, M::powerupSuperShoes},       {POWERUP::TIPBOOST, M::powerupTipBoost},
        {POWERUP::FOURARMS, M::powerupFourArms},           {POWERUP::TELEPORTATION, M::powerupTeleportation},
        {POWERUP::COOKINGBOOST, M::powerupCookingBost},    {POWERUP::NOBURN, M::powerupNoBurn},
        {POWERUP::DRONEDELIVERY, M::powerupDroneDelivery}, {POWERUP::INSTANTCOOKING, M::powerupInstantCooking},
        {POWERUP::COINDOUBLER, M::powerupCoinDouble}};
    // The lookup uses find and not the index operator, which would insert an empty row and cannot
    // be used on a const map. A kind without a row is reported as not applicable.
    auto row = table.find(powerUp);
    return row == table.end() ? M::powerupNA : row->second;
}
