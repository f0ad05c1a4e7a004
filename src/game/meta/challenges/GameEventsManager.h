/*
 * Declares the event bus and the vocabulary its events are written in. A caller sends an event at
 * once through FireEvent, or parks it with FireEventDelayed until FireAllDelayedEvents sends the
 * parked ones in the order they were added; Init drops them unsent. The matcher setters are
 * static, so a matcher can be registered while no manager exists and stays registered when one is
 * destroyed. The constants are the keys and values that matching compares as text, letter case
 * included, so changing one here without the stored data stops its matches.
 */
#pragma once
#include "base/Containers.h"
#include "engine/scene/Object.h"

#include <functional>
#include <string>

/// A gameplay event: text keys to text values, "EventType" naming the event.
using GameEventParams = Dict<std::string, std::string>;

/// The bus of gameplay events. Outside a live event it hands each event, synchronously and as the same object,
/// first to the daily-challenge matcher and then to the achievement matcher; inside one it drops it.
class GameEventsManager : public Component {
public:
    using Matcher = std::function<void(GameEventParams&)>;

    // Awake claims the reference behind this and OnDestroy releases it, so before the first Awake
    // the result is empty and callers need to test it.
    static Ref<GameEventsManager> instance();

    /// The two matchers register themselves when they start; an empty one is skipped.
    static void SetMatchers(Matcher dailyChallenges, Matcher achievements);
    /// The daily-challenge matcher alone; the achievement matcher stays.
    static void SetDailyChallengeMatcher(Matcher dailyChallenges);
    /// The achievement matcher alone; the daily-challenge matcher stays as it is.
    static void SetAchievementMatcher(Matcher achievements);

    // The dictionary is passed by non-const reference, so a change made by the first matcher is
    // visible to the second and, afterwards, to the caller.
    void FireEvent(GameEventParams& params);
    // Takes the event by value, so the caller may reuse or drop its own dictionary. The live-event
    // test is not made here but when the event is sent: one queued inside a live event and flushed
    // after it is delivered, while one queued outside and flushed inside is dropped.
    void FireEventDelayed(GameEventParams params) { _delayedEvents.Add(std::move(params)); }
    void FireAllDelayedEvents();
    void Init() { _delayedEvents.clear(); }

    /// Set by the matchers while a save at the end of the frame is pending, so that one frame saves once.
    bool ifSaveQueued = false;

    // Vocabulary of the builders, matchers and challenge files; each value is part of stored files.
    static constexpr const char* eventType = "EventType";
    // For a daily challenge of this type the parameter is compared with FoodName, then FoodType,
    // then FoodGroup. With the parameter "MainDish", an event whose FoodName is something else
    // still matches through a FoodType of "MainDish".
    static constexpr const char* serve = "Serve";
    // The parameter of a daily challenge of this type may name either a customer type or a
    // patience status, since CustType and CustPatienceStatus are both tried. "CustomerVIP" matches
    // on the first, "CustomerFullPatience" on the second.
    static constexpr const char* serviceComplete = "ServiceComplete";
    // This type and FillCombobar compare the challenge parameter with CombobarTier alone.
    static constexpr const char* useCombobar = "UseCombobar";
    static constexpr const char* fillCombobar = "FillCombobar";
    // For this type and CompleteLevel the daily matcher ignores the challenge parameter and lets
    // the conditions decide. With an empty condition list, each such event counts.
    static constexpr const char* collectPatience = "CollectPatience";
    static constexpr const char* completeLevel = "CompleteLevel";
    // Sets how far one event moves a daily challenge: "3" adds 3, a missing key adds 1, and text
    // that is not a number adds 0.
    static constexpr const char* eventCount = "EventCount";
    static constexpr const char* foodType = "FoodType";
    static constexpr const char* foodGroup = "FoodGroup";
    static constexpr const char* custType = "CustType";
    static constexpr const char* combobarTier = "CombobarTier";
    static constexpr const char* combobarTierAny = "CombobarTierAny";
    static constexpr const char* combobarTierOne = "CombobarTierOne";
    static constexpr const char* combobarTierTwo = "CombobarTierTwo";
    static constexpr const char* combobarTierThree = "CombobarTierThree";
    static constexpr const char* custPatience = "CustPatience";
    static constexpr const char* custPatienceStatus = "CustPatienceStatus";
    static constexpr const char* cuisineID = "CuisineID";
    static constexpr const char* foodName = "FoodName";
    static constexpr const char* levelCompleted = "LevelCompleted";
    static constexpr const char* retryCount = "RetryCount";
    static constexpr const char* gameTimeCount = "GameTimeCount";
    static constexpr const char* gameTimeLeftCount = "GameTimeLeftCount";
    static constexpr const char* anyCombobarUsed = "AnyCombobarUsed";
    static constexpr const char* combobarUsedCount = "CombobarUsedCount";
    static constexpr const char* customerLeftCount = "CustomerLeftCount";
    static constexpr const char* burnFoodCount = "BurnFoodCount";
    static constexpr const char* anyPowerupUsed = "AnyPowerupUsed";
    static constexpr const char* powerupUsedName = "PowerupUsedName";
    // Flags travel as text with a capital letter, the same spelling GameEventsHelper::boolToString
    // produces. A condition value of "true" would not equal it.
    static constexpr const char* True = "True";
    static constexpr const char* False = "False";
    static constexpr const char* any = "Any";
    // The daily matcher has no branch for this event type or for those that follow down to
    // LevelFinished, so a daily challenge of such a type does not advance through it.
    static constexpr const char* burn = "Burn";
    static constexpr const char* reach = "Reach";
    static constexpr const char* spend = "Spend";
    static constexpr const char* earn = "Earn";
    static constexpr const char* trash = "Trash";
    static constexpr const char* upgrade = "Upgrade";
    static constexpr const char* failLevel = "FailLevel";
    static constexpr const char* serviceIncomplete = "ServiceIncomplete";
    static constexpr const char* levelFinished = "LevelFinished";
    static constexpr const char* isFirstUpgrade = "IsFirstUpgrade";
    static constexpr const char* completeIn = "CompleteIn";
    static constexpr const char* isAllInteriorUpgraded = "IsAllInteriorUpgraded";
    static constexpr const char* isCustomerAny = "IsCustomerAny";
    static constexpr const char* isAllUpgraded = "IsAllUpgraded";
    static constexpr const char* isAllKitchenUpgraded = "IsAllKitchenUpgraded";
    static constexpr const char* powerupStreak = "PowerupStreak";
    static constexpr const char* winStreak = "WinStreak";
    static constexpr const char* loseStreak = "LoseStreak";
    static constexpr const char* itemLevel = "ItemLevel";
    static constexpr const char* isLeaderboardTop = "IsLeaderboardTop";
    static constexpr const char* isAnyInteriorUpgraded = "IsAnyInteriorUpgraded";
    static constexpr const char* customerAny = "CustomerAny";
    static constexpr const char* isSpendOnUpgrade = "IsSpendOnUpgrade";
    static constexpr const char* combobarStreak = "CombobarStreak";
    static constexpr const char* loseSameLevelTwice = "LoseSameLevelTwice";
    static constexpr const char* coinsThroughTips = "CoinsThroughTips";
    static constexpr const char* coinsWithoutTips = "CoinsWithoutTips";
    static constexpr const char* coinsAny = "CoinsAny";
    static constexpr const char* fameLevel = "FameLevel";
    static constexpr const char* minutes = "Minutes";
    static constexpr const char* isCustomerHappy = "IsCustomerHappy";
    static constexpr const char* isCustomerAngry = "IsCustomerAngry";
    static constexpr const char* upgradeID = "UpgradeID";
    static constexpr const char* leaderboard = "Leaderboard";
    static constexpr const char* fame = "Fame";
    static constexpr const char* upgradeType = "UpgradeType";
    static constexpr const char* coinsType = "CoinsType";
    static constexpr const char* powerupType = "PowerupType";
    static constexpr const char* description = "Description";
    static constexpr const char* icon = "Icon";
    static constexpr const char* diffEasy = "Easy";
    static constexpr const char* diffMedium = "Medium";
    static constexpr const char* diffHard = "Hard";
    static constexpr const char* foodTypeMainDish = "MainDish";
    static constexpr const char* foodTypeDrink = "Snack";
    static constexpr const char* foodTypeSnack = "Drink";
    static constexpr const char* custTypeNormal = "CustomerNormal";
    static constexpr const char* custTypeFreshFoodOnly = "CustomerFreshFoodOnly";
    static constexpr const char* custTypeLoyal = "CustomerLoyal";
    static constexpr const char* custTypeOrderForgetting = "CustomerOrderForgetting";
    static constexpr const char* custTypeFoodie = "CustomerFoodie";
    static constexpr const char* custTypeIndecisive = "CustomerIndecisive";
    static constexpr const char* custTypeSpecial = "CustomerSpecial";
    static constexpr const char* custTypeVIP = "CustomerVIP";
    static constexpr const char* custPatienceStatusFull = "CustomerFullPatience";
    static constexpr const char* custPatienceStatusHalf = "CustomerHalfPatience";
    static constexpr const char* custPatienceStatusLow = "CustomerLowPatience";
    static constexpr const char* usePowerUp = "UsePowerup";
    // The text leaves out the "Item" of the constant's name; stored conditions have to use
    // "IsAllDecorUpgraded".
    static constexpr const char* isAllDecorItemUpgraded = "IsAllDecorUpgraded";
    static constexpr const char* upgradeTabDecor = "Decor";
    static constexpr const char* upgradeTabKitchen = "Kitchen";
    static constexpr const char* upgradeTabInterior = "Interior";
    // Equality and inequality compare the raw text, so "05" and "5" count as different even though
    // they are the same number.
    static constexpr const char* equal = "=";
    static constexpr const char* notEqual = "!=";
    // The four ordering operators compare integers, not text: "9" is less than "10" here, though
    // it sorts after it as a string. Text that is not a number takes part as 0, so "abc" is less
    // than "1".
    static constexpr const char* lessThan = "<";
    // Includes the limit itself: a condition on CustomerLeftCount with the value "2" holds for 0,
    // 1 and 2, and fails from 3 on.
    static constexpr const char* lessThanOrEquals = "<=";
    static constexpr const char* greaterThan = ">";
    static constexpr const char* greaterThanOrEquals = ">=";
    // The text differs from the constant's name; conditions have to ask for "TrashFoodCount".
    static constexpr const char* thrashedFoodCount = "TrashFoodCount";
    static constexpr const char* powerupNA = "NA";
    static constexpr const char* powerupSuperShoes = "Supershoes";
    static constexpr const char* powerupTipBoost = "TipBoost";
    static constexpr const char* powerupCoinDouble = "CoinDouble";
    static constexpr const char* powerupFourArms = "FourArms";
    static constexpr const char* powerupTeleportation = "Teleportation";
    static constexpr const char* powerupCookingBost = "CookingBoost";
    static constexpr const char* powerupNoBurn = "NoBurn";
    static constexpr const char* powerupDroneDelivery = "DroneDelivery";
    static constexpr const char* powerupInstantCooking = "InstantCooking";
    static constexpr const char* completeInHighest = "Highest";
    // Holds the same text as isLeaderboardTop, so both constants address one dictionary entry and
    // have to change together.
    static constexpr const char* leaderboardTop = "IsLeaderboardTop";
    static constexpr const char* rewardGems = "Reward";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Owns the parked events until FireAllDelayedEvents or Init empties it. Nothing here is
    // written to disk.
    List<GameEventParams> _delayedEvents;

public:
    AUTHORED(GameEventsManager)
};
