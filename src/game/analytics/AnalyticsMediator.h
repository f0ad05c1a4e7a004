/*
 * Declares the calls through which game code reports what happened: a caller picks a static
 * operation and hands it numbers, texts or a small argument struct. The macro list is the single
 * source of the parameterless operations: the class expands it into declarations and the name
 * table into rows, so the two cannot drift apart. No component is needed to send; its lifetime
 * matters for the instance slot and the bank-note subscription. Many operations take several ints
 * or texts in a row, and their order differs from one to the next, so check the argument order at
 * each call.
 */
#pragma once
#include "engine/scene/Object.h"
#include "game/analytics/AnalyticsValue.h"
#include "game/core/persistence/records/PowerUpData.h"
#include "game/store/rewards/RewardItem.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The parameterless operations, which tutorial data may also call by name. One line each; AnalyticsMediator
// declares them and its name table lists them.
// clang-format off
#define PANTROVA_NAMED_ANALYTICS(X) \
    X(FTUE_OV_Tap) \
    X(FTUE_Pickup_Fish) \
    X(FTUE_Fish_Picked) \
    X(FTUE_Fish_Put_Grill) \
    X(FTUE_Grilled_Fish_Picked) \
    X(FTUE_Fish_Served_To_Cust) \
    X(FTUE_Coin_Collected_FT) \
    X(FTUE_OV_CakeTap) \
    X(FTUE_OV_DrinkTap) \
    X(FTUE_Drink_Station_Tap) \
    X(FTUE_Drink_Picked) \
    X(FTUE_Drink_Served) \
    X(FTUE_Drink_Coin_Collected) \
    X(FTUE_Cake_Picked) \
    X(FTUE_Cake_Served) \
    X(FTUE_Cake_Coin_Collected) \
    X(FTUE_PowerUp_Tutorial_Completed) \
    X(FTUE_Curry_Tutorial_Started) \
    X(FTUE_Curry_Tutorial_Completed) \
    X(FTUE_Combo_Activated) \
    X(FTUE_Combo_reached) \
    X(FTUE_Check_Number_Of_Customers) \
    X(FTUE_Running_Out_Of_Patience) \
    X(FTUE_Happy_Diner_Icon) \
    X(FTUE_Timer) \
    X(FTUE_Goals) \
    X(FTUE_Reward_Multiplier) \
    X(FTUE_Popsicle_Booster) \
    X(OV_Ability_1_Unlocked) \
    X(OV_Ability_2_Unlocked) \
    X(OV_Ability_3_Unlocked) \
    X(Cuisine_2_Donut_Tutorial_Start) \
    X(Cuisine_2_Donut_Tutorial_Completed) \
    X(Level2_PointerAnimation) \
    X(C2Map_PointerAnimation) \
    X(C2Map_Clicked) \
    X(C2Asset_PointerAnimation) \
    X(C2Asset_Clicked) \
    X(C2_Asset_pop_up_appeared) \
    X(C2_Asset_pop_up_download_clicked) \
    X(C2_Asset_pop_up_download_completed) \
    X(C2_Enter_restaurant_clicked) \
    X(C2_Enter_Narration) \
    X(C2_First_Narration_start) \
    X(C2_First_Narration_skipped) \
    X(C2_First_Narration_complete) \
    X(FTUE_C2_L1_Start) \
    X(TUTORIAL_UPGRADE_START) \
    X(TUTORIAL_DELIVER_NOW_SHOWN) \
    X(TUTORIAL_DELIVER_NOW_COMPLETE) \
    X(TUTORIAL_INTERIOR_SHOWN) \
    X(TUTORIAL_INTERIOR_COMPLETE) \
    X(FTUE_Tap_On_Journal) \
    X(Leaderboard_unlocked) \
    X(FTUE_Leaderboard) \
    X(First_Time_Leaderboard_reward) \
    X(Spinwheel_tutorial_start) \
    X(Spinwheel_tutorial_completed) \
    X(Cuisine_tutorial_finish) \
    X(Cuisine_tutorial_start) \
    X(Remote_config_init_fail) \
    X(Asset_Bundle_init_Fail) \
    X(Asset_Bundle_download_Start) \
    X(Common_Asset_Bundle_download_Start) \
    X(Streak_Event_Unlocked) \
    X(Fire_Streak_Event_Unlocked) \
    X(Streak_Event_TutorialFinished) \
    X(Fire_Streak_Event_Started) \
    X(Fire_Streak_Event_Win) \
    X(Fire_Streak_Event_Lost) \
    X(Fire_Streak_Event_Continue) \
    X(SettingsConnectClickEvent) \
    X(SettingsConnectCloseEvent) \
    X(FacebookPromoPopUpEvent) \
    X(FacebookConnectFromPromoPopUpEvent) \
    X(FacebookLogoutEvent) \
    X(FacebookFirstTimeLoggedInEvent) \
    X(GoogleLogoutEvent) \
    X(GoogleFirstTimeLoggedInEvent) \
    X(AppleLogoutEvent) \
    X(AppleFirstTimeLoggedInEvent) \
    X(FireCustomisationOpenEvent) \
    X(FireCustomisationPictureEvent) \
    X(Fire_Daily_Challenge_Tab_Click) \
    X(Fire_DT_FoodTriggered_Event) \
    X(Fire_DT_CoinTriggered_Event) \
    X(Fire_DT_BurnTriggered_Event) \
    X(Fire_DT_BurnCancelled_Event) \
    X(Fire_DT_FreezePatienceBoosterTriggered_Event) \
    X(Fire_DT_FillPatienceBoosterTriggered_Event) \
    X(Fire_DT_ServeAllOrdersBoosterTriggered_Event) \
    X(Fire_DT_FoodCancelled_Event) \
    X(LevelStartAnalytics) \
    X(LevelCompleteAnalytics) \
    X(Fire_Level_Replay_Event) \
    X(Fire_Total_Happy_Customers_Served) \
    X(FireUserInfoEvent) \
    X(Fire_IAP_Shop_NotEnoughGems) \
    X(Rate_Us_Popup) \
    X(Rate_Us_Closed) \
    X(Rate_Us_Feedback_Close) \
    X(Fire_Pre_Registration_Reward_Event) \
    X(PlayButtonClicked) \
    X(PlayAsGuest) \
    X(OnTriggerTotalCoinsEarned) \
    X(OnTriggerTotalGemsEarned) \
    X(Fire_First_Time_Mailbox_Opened) \
    X(Fire_Mailbox_Opened) \
    X(Fire_Mailbox_Closed)
// clang-format on

/// The analytics mediator: one operation per analytics event. An operation reads what its event needs at the
/// moment of the call, builds the event on the shared parameter set of AnalyticsManager and logs it. It never
/// fails its caller: every operation, with the reads it makes, runs inside one catch-all that logs
/// "AnalyticsMediator Fails To Fire : {0} " and drops the event.
///
/// The component lives on an object kept across scene loads; a second one destroys its own object.
class AnalyticsMediator : public Component {
public:
    using Pairs = std::vector<std::pair<std::string, AnalyticsValue>>;

    // Holds nothing until a component has won the claim in Awake. The generic sending forms do not
    // use it, so they need no check of it first.
    static Ref<AnalyticsMediator> Instance();

    /// Runs the parameterless operation of exactly that name; a name that matches none does nothing. Returns
    /// whether an operation ran.
    static bool CallByName(std::string_view operationName);

    // The core and the generic forms that feature code calls with its own event names.
    static void SendEvent(const std::string& eventName, const AnalyticsParams* dictionary = nullptr);
    // Adds the pairs in list order, whereas the dictionary form follows the order of its
    // container.
    static void SendEvent(const std::string& eventName, const Pairs& pairs);
    // Goes through SendEvent with its null default, so the event has a name and no parameters.
    static void FireEvent(const std::string& eventName);
    // Takes a reference where SendEvent takes a pointer, so a set must exist here; an empty one
    // adds nothing, as if only the name had been given.
    static void FireEvent(const std::string& eventName, const AnalyticsParams& dictionary);
    // The same as SendEvent with pairs, under the name that the other generic forms share.
    static void FireEvent(const std::string& eventName, const Pairs& pairs);
    // The text goes out under the single key "event_info".
    static void FireEvent(const std::string& eventName, const std::string& info);
    // Besides its arguments this form adds "World_id", read from the game state during the call.
    // It is not derived from cuisineID, so a cuisine of another world would still be paired with
    // the current one.
    static void FireEvent(const std::string& eventName, const std::string& screenName, const std::string& pointName,
                          int sessionNum, int level, int cuisineID);
    // The number of ints chooses the keys. FireEvent(name, 7) sends "Loading_Time" 7;
    // FireEvent(name, 7, 2) sends "Level_Number" 7 and "Cuisine_ID" 2; FireEvent(name, 1, 7, 2)
    // sends "session_num" 1, "Level_Number" 7 and "Cuisine_ID" 2. Leaving out an argument
    // therefore still compiles and reports something else.
    static void FireEvent(const std::string& eventName, int sessionNum, int level, int cuisineID);
    static void FireEvent(const std::string& eventName, int level, int cuisineID);
    // For a cuisine known by a text: the keys are those of the two-int form, but "Cuisine_ID" then
    // holds text instead of a number.
    static void FireEvent(const std::string& eventName, int level, const std::string& cuisineID);
    // Has a name of its own because its parameter types equal those of the session form of
    // FireEvent, so it could not be an overload. Here the three ints are level, cuisine and world.
    static void Fire_Event_WorldID(const std::string& eventName, int level, int cuisineID, int worldID);
    static void FireEvent(const std::string& eventName, int loadingTime);
    // Goes to AnalyticsServiceWrapper under Guard and builds no event.
    static void SetUserProperty(const std::string& propertyName, const std::string& value);

// Makes one static declaration per listed name, such as "static void FTUE_OV_Tap();". A new name
// also needs a definition, because the name table takes its address, and a name listed twice does
// not compile, because a class cannot declare the same member function twice. Lookup by name is
// exact, case included: "Remote_config_init_fail" ends in a small f and "Asset_Bundle_init_Fail"
// in a capital one.
#define PANTROVA_DECLARE_NAMED(Name) static void Name();
    PANTROVA_NAMED_ANALYTICS(PANTROVA_DECLARE_NAMED)
#undef PANTROVA_DECLARE_NAMED

    // Technical events.
    static void Fire_Low_FPS_Thresold_Reach(int levelNo, int cuisineID, int worldID);
    // The customer number is a text here, so a caller holding an int must format it first.
    static void FireNulOrderException(const std::string& itemName, const std::string& customerNumber,
                                      const std::string& customerType);
    static void Fire_NoSubGoalSpriteError(const std::string& subGoalType);

    // Currency sourced and sinked.
    /// `world`: the world whose coins are granted, for its balances; -1 is the current one.
    static void Fire_Coin_Sourced(int quantity, const std::string& location, const std::string& sourceType,
                                  const std::string& idType, int world = -1);
    // Takes no world, unlike Fire_Coin_Sourced. The three texts keep the order location, source
    // type, id type in all the sourced operations of this group; swapping them compiles.
    static void Fire_Gem_Sourced(int quantity, const std::string& location, const std::string& sourceType,
                                 const std::string& idType);
    static void Fire_BankNotes_Sourced(int quantity, const std::string& location, const std::string& sourceType,
                                       const std::string& idType);
    // Mirrors the sourced form with a sink type in place of the source type, but has no world
    // parameter, so a caller cannot name the world whose coins were spent.
    static void Fire_Coin_Sinked(int quantity, const std::string& location, const std::string& sinkType,
                                 const std::string& idType);
    static void Fire_Gem_Sinked(int quantity, const std::string& location, const std::string& sinkType,
                                const std::string& idType);
    static void Fire_BankNotes_Sinked(int quantity, const std::string& location, const std::string& sinkType,
                                      const std::string& idType);
    // Takes a POWERUP, while Fire_InGameBooster_Sourced takes a BOOSTER; choose the operation by
    // the type of the item in hand.
    static void Fire_Boost_Sourced(int quantity, POWERUP boostType, const std::string& location,
                                   const std::string& sourceType, const std::string& idType);
    static void Fire_InGameBooster_Sourced(int quantity, BOOSTER boostType, const std::string& location,
                                           const std::string& sourceType, const std::string& idType);
    // The amounts run gems, bank notes, coins. An item bought for 200 coins is passed as 0, 0,
    // 200; the gem-then-coin order of many other operations would put the 200 under bank notes.
    static void FireCustomisationPurchasedEvent(const std::string& itemName, const std::string& mainCategory,
                                                const std::string& subCategory, const std::string& currencyType,
                                                int gemVal, int bankNotesValue, int coinsValue);
    /// "OVERALL_W<w>_C<c>_L<l>" and "CURRENT_W<w>_C<c>_L<l>" of the current and the last-played level.
    static void GetProgression(std::string& userOverallProgress, std::string& lastLevelPlayed);
    // These setters take no arguments, yet they are not in the macro list, so
    // CallByName("SetCoins") finds no row and returns false.
    static void SetCoins();
    static void SetGems();
    // Awake subscribes this to the bank-note callback of DataProvider, so it also runs without a
    // direct call from feature code.
    static void SetBankNotes();
    static void SetCountIap();
    static void SetCountAds();
    static void SetPowerUps();

    // Rewards reported as sourced events and reward summaries. The reward kinds read are Coin 1, Gem 2,
    // Powerup 5, Spin_Powerup_Booster 6, Spin_Jackpot 7, Global_Customization_Item 10, Bank_Cash 11, Booster 14.
    using Rewards = List<RewardFramework::RewardItem>;
    // One slot per currency and a single slot for boosts, so a power-up and a booster in the same
    // set compete for it. Name and quantity belong together: "NA" with 0 is the state before a
    // boost has been filled in.
    struct RewardSources {
        int gems = 0, coins = 0, notes = 0;
        std::string boostName = "NA";
        int boostQuantity = 0;
    };
    static void Fire_RewardCollection(const Rewards& items, const std::string& location, const std::string& sourceType,
                                      const std::string& idType);
    // The single-item counterpart of Fire_RewardCollection, with the same three texts in the same
    // order.
    static void Fire_Reward(const RewardFramework::RewardItem& item, const std::string& location,
                            const std::string& sourceType, const std::string& idType);
    /// The first item of each kind; a booster replaces a power-up.
    static RewardSources GetSourceFromRewards(const Rewards& rewardItems);
    // Gives the same struct for one item, so code that reports the fields need not care whether it
    // started from a list or a single reward.
    static RewardSources GetSourceFromReward(const RewardFramework::RewardItem& rewardItem);
    static void Fire_Daily_Challenges_Reward(const std::string& challengeId, const std::string& difficulty,
                                             const Rewards& rewards);
    static void RewardAnalytics(const Rewards& rewards);
    // The list comes first here and the level second; FT_Special_Reward_Event starts with two
    // ints, the level and then the level reward, which the compiler cannot tell apart.
    static void FT_Reward_Event(const Rewards& rewards, int ftLevelNumber, bool specialKeyPass, int liveBalance);
    static void FT_Special_Reward_Event(int ftLevelNumber, int ftLevelReward, const Rewards& rewardItems);
    static void Fire_Inbox_Reward_Claimed(const Rewards& rewards, const std::string& rewardType);
    // Has the same signature as Fire_Inbox_Reward_Claimed, so only the name called keeps claimed
    // and collected apart.
    static void Fire_Inbox_Reward_Collected(const Rewards& rewards, const std::string& rewardType);
    // Takes one item, not a list; a day with several rewards needs a call for each.
    static void Fire_Daily_Reward_Event(int day, const RewardFramework::RewardItem& rewardItem);
    // The streak number precedes the milestone number. Both are ints, so a swap goes unnoticed by
    // the compiler.
    static void Fire_Streak_Event_Reward_Event(const Rewards& rewards, int streakNumber, int milestoneNumber);
    static void Fire_Cuisine_Milestone_Reward_Event(int milestoneNumber, const Rewards& rewardItems);

    // Currency change, conversion, idle earning, language. The economy calls the change members after the
    // balance changed, with the amount as a positive number.
    /// A change of the coins of `world` (-1: the current one), after it was made: "CoinChange" reports that
    /// world's balance before and after.
    static void OnCoinsAdded(int amount, int world = -1);
    // Call it once the coins are gone, with a positive amount. With 70 coins left after spending
    // 30, the balance before was 70 + 30 = 100. For an addition the step goes the other way: 70
    // after adding 30 means 40 before.
    static void OnCoinsSpent(int amount, int world = -1);
    // The gem members have no world parameter, unlike the coin members. The rule of a positive
    // amount, passed after the change, holds for them too.
    static void OnGemAdded(int amount);
    static void OnGemSpent(int amount);
    // The amount is 64 bits wide, so a sum above 2147483647 still fits; the int parameters of the
    // other currency operations cannot hold one.
    static void Fire_CoinEvent(const std::string& eventName, std::int64_t amount);
    // All eight arguments share one type, so only their position gives them meaning. Mind that the
    // value after comes ahead of the value before: adding 30 coins to 70 is passed as change 30,
    // after 100, before 70.
    static void Fire_CoinChange_Event(const AnalyticsValue& changeType, const AnalyticsValue& description,
                                      const AnalyticsValue& detail, const AnalyticsValue& valueChange,
                                      const AnalyticsValue& valueAfter, const AnalyticsValue& valueBefore,
                                      const AnalyticsValue& location, const AnalyticsValue& restaurantId);
    // Keeps the argument order of Fire_CoinChange_Event, with the value after ahead of the value
    // before.
    static void Fire_GemChange_Event(const AnalyticsValue& changeType, const AnalyticsValue& description,
                                     const AnalyticsValue& detail, const AnalyticsValue& valueChange,
                                     const AnalyticsValue& valueAfter, const AnalyticsValue& valueBefore,
                                     const AnalyticsValue& location, const AnalyticsValue& restaurantId);
    // Follows the same order as the coin and gem forms but ends at the location: there is no
    // restaurant argument.
    static void Fire_WhiskChange_Event(const AnalyticsValue& changeType, const AnalyticsValue& description,
                                       const AnalyticsValue& detail, const AnalyticsValue& valueChange,
                                       const AnalyticsValue& valueAfter, const AnalyticsValue& valueBefore,
                                       const AnalyticsValue& location);
    static void Fire_Currency_Conversion_Popup_Shown_Event(const std::string& popUpType);
    // The gems paid come first and the coins received second. Changing 10 gems into 500 coins is
    // passed as 10, 500.
    static void Fire_Currency_Conversion_Event(int sinkGem, int sourceCoin, const std::string& screenName);
    static void Fire_Bank_Notes_Conversion_Event(int sinkGem, int sourceBankNotes, const std::string& screenName);
    // A separate operation from Fire_Bank_Notes_Conversion_Event, with the same signature and a
    // name that differs by one underscore. Either one compiles at a call, so check which is meant.
    static void Fire_BankNotes_Conversion_Event(int sinkGem, int sourceBankNotes, const std::string& screenName);
    // World comes before cuisine here, while Notification_Sent and Fire_Event_WorldID take the
    // cuisine first. Level 5 in world 2, cuisine 3, is passed as 5, 2, 3, followed by the coins.
    static void FireIdleEarningEvent(int level, int worldID, int cuisineID, int sourceCoin);
    // With a single int the argument is the coins, not the level that comes first in the longer
    // form.
    static void FireIdleEarningEvent(int sourceCoin);
    static void Fire_SinkGems_Reduce_DeliveryTime(int quantity, const std::string& upgradeItem,
                                                  const std::string& upgradeType);
    static void FireLanguageTabOpened(const std::string& currentLanguage);
    static void FireLanguageChanged(const std::string& changedLanguageId);

    // Achievements, customization, daily challenges.
    static void FireAchievementCompleted(const std::string& achievementName, int currentTier);
    // After the tier come gems, coins and then the coin balance, all ints. A reward of 5 gems on
    // tier 2 with 300 coins held is 2, 5, 0, 300.
    static void Fire_Achievement_Reward_Collected(const std::string& achievementName, int currentTier, int sourceGems,
                                                  int sourceCoins, int coinBalance);
    // Preview and applied take the same three texts, item, main category and sub-category, with
    // which FireCustomisationPurchasedEvent also begins.
    static void FireCustomisationPreviewEvent(const std::string& itemName, const std::string& mainCategory,
                                              const std::string& subCategory);
    static void FireCustomisationAppliedEvent(const std::string& itemName, const std::string& mainCategory,
                                              const std::string& subCategory);
    // Exactly three names are expected; there is no default for a missing one.
    static void Fire_Daily_Challenge_Activate(const std::string& challengeName1, const std::string& challengeName2,
                                              const std::string& challengeName3);
    static void Fire_Daily_Challenge_Fail(const std::string& challengeId, const std::string& difficulty,
                                          double completion);
    static void Fire_Daily_Challenges_Completed(const std::string& challengeId, const std::string& difficulty,
                                                const std::string& rewardKey);
    static void Fire_Daily_Challenge_Continue(const std::string& challengeId, const std::string& difficulty,
                                              const std::string& rewardKey);
    // The flag stands ahead of two ints, and bool and int convert into each other silently.
    // Passing 5, false, 0 instead of false, 5, 0 compiles and arrives as an ad reroll with 0 gems.
    static void Fire_Daily_Challenge_Reroll(const std::string& challengeId, const std::string& difficulty, bool ifAd,
                                            int sinkGem, int sinkCoin, const std::string& challengeName1,
                                            const std::string& challengeName2, const std::string& challengeName3);
    static void Fire_Video_Ad_DailyChallenge(const std::string& difficulty);

    // Login and social.
    static void FacebookConnectEvent(const std::string& location);
    // The three login providers share the same four shapes: connect with a location, success with
    // id and name, failure with message and location, reward with type and count. Their logout and
    // first-login operations take no arguments and stand in the macro list.
    static void FacebookLoginSuccessEvent(const std::string& userID, const std::string& facebookUserName);
    static void FacebookLoginFailedEvent(const std::string& errorMessage, const std::string& failLocation);
    static void FacebookLoginRewardReceivedEvent(const std::string& rewardType, int rewardCount);
    static void FacebookSDK_InitialzationFailEvent(const std::string& rawResult);
    // Of the three providers, only this one has a separate call here for login user properties.
    static void SetFaceBookLoginUserProperties(bool isLoggedIn);
    static void GoogleConnectEvent(const std::string& location);
    static void GoogleLoginSuccessEvent(const std::string& userID, const std::string& userName);
    static void GoogleLoginFailedEvent(const std::string& errorMessage, const std::string& failLocation);
    static void GoogleLoginRewardReceivedEvent(const std::string& rewardType, int rewardCount);
    static void AppleConnectEvent(const std::string& location);
    static void AppleLoginSuccessEvent(const std::string& userID, const std::string& userName);
    static void AppleLoginFailedEvent(const std::string& errorMessage, const std::string& failLocation);
    static void AppleLoginRewardReceivedEvent(const std::string& rewardType, int rewardCount);
    // The message comes before the code, and both are texts, so a numeric code has to be formatted
    // by the caller.
    static void Server_Auth_Fail(const std::string& msg, const std::string& code);
    static void SetLoginProperties(const std::string& userId);
    static void SetFirstOpen(const std::string& firstOpenTime);

    // Food-truck live event.
    static void Fire_FT_Click_Event(int ftLevelNumber);
    static void Fire_FT_Enter_Event(int ftLevelNumber);
    // The goal numbers and goal keys are passed apart: the third goal's number is the fifth
    // argument and its key the tenth. Keep both groups in the same goal order, or a number will be
    // paired with another goal's key.
    static void Fire_FT_Level_Start_Event(int ftLevelNumber, int retryCount, int goal1, int goal2, int goal3,
                                          int customerNumber, int targetTime, const std::string& goal1Key,
                                          const std::string& goal2Key, const std::string& goal3Key,
                                          bool specialKeyPurchased, int eventTimeBalance, int liveBalance,
                                          int mileStoreAchieved);
    // Targets and achieved amounts are texts, so the caller formats the numbers; unset fields stay
    // empty. Main and sub fields alternate, so a positional list fills mainGoalName and then
    // subGoalName, not two main fields.
    struct GoalTexts {
        std::string mainGoalName, subGoalName, mainGoalTarget, subGoalTarget, mainGoalAchieved, subGoalAchieved;
    };
    // The counters start at 0, so a caller sets only what it counted. An unset counter looks the
    // same as a real zero. LevelCustomerArgs carries this struct as well, so a field added here
    // reaches the food-truck and the regular level events alike.
    struct CustomerTallies {
        int foodBurnt = 0, customerLeft = 0, foodTrashed = 0, sadCustomerCount = 0, happyCustomerCount = 0,
            angryCustomerCount = 0, grumpyCustomerCount = 0, totalDishesServed = 0, tipCollected = 0,
            patienceCollected = 0;
    };
    // Coins come before gems here, then notes and boosters. RewardSources lists gems first, so
    // take its fields by name when filling these arguments.
    static void Fire_FT_Level_Win_Event(int ftLevelNumber, int retryCount, int sourceCoin, int sourceGem,
                                        int sourceNote, int sourceBooster, int customerServed, const GoalTexts& goals);
    static void Fire_FT_Level_Win_Cust_Event(int ftLevelNumber, int retryCount, const CustomerTallies& tallies,
                                             bool noBurnStatus, int targetCoin, bool specialKeyPurchased,
                                             int liveBalance);
    // Has no booster argument, unlike the win event, and ends with the live balance, so the
    // arguments of one do not fit the other.
    static void Fire_FT_Level_Overall_Fail_Event(int ftLevelNumber, int retryCount, int sourceCoin, int sourceGem,
                                                 int sourceNote, int customerServed, int liveBalance);
    // Takes no retry count, and expects the goals before the tallies with the fail type between
    // them.
    static void Fire_FT_Level_Fail_Cust_Event(int ftLevelNumber, const GoalTexts& goals, const std::string& failType,
                                              const CustomerTallies& tallies);
    static void Fire_FT_Level_Quit_Event(int ftLevelNumber, int retryCount, int timeSpent, bool keyPurchaser,
                                         int liveBalance);
    // The gems paid to continue stand before the live balance. Paying 10 gems with 3 in the
    // balance on retry 1 is level, 1, 10, 3.
    static void Fire_FT_Level_Continue_Event(int ftLevelNumber, int retryCount, int sinkGem, int liveBalance,
                                             const std::string& typeofFail);
    static void Fire_FT_Level_Replay_Event(int ftLevelNumber, int retryCount);
    static void Fire_FT_SubGoal_Fail_Continue_Event(int ftLevelNumber, int retryCount);
    static void Fire_FT_MainGoal_Fail_Event(int ftLevelNumber, int attemptNumber);
    static void Fire_FT_Special_Key_Purchase_Event(int ftLevelNumber, const std::string& productKey);
    static void Fire_Ft_BoostSpent_Event(int levelNo, const std::string& boostName, const std::string& location);

    // First-time funnel with parameters, community and story points.
    static void FireFTUEInfoStoySkipEvent(int remainStoryCount);
    // Gems first, then coins: an upgrade paid with 200 coins is 0, 200.
    static void FireFtueUpgradeCompletedEvent(int sinkGem, int sinkCoin);
    static void CommunityTabPopupEvent(bool automatic);
    static void Community_Fire_Event(const std::string& eventName);
    static void StoryPointEarned_Fire_Event(const std::string& eventName, int sessionNum, int level, int cuisineID);

    // Tutorial, notification, start-up and download.
    static void Spinwheel_tutorial_completed(const std::string& itemID, int upgradeLevel);
    static void Help_And_Support_Click(const std::string& emailId);
    // The ints are level, cuisine, world, in the same order as in Game_Opened_From_Notification
    // but not as in FireIdleEarningEvent.
    static void Notification_Sent(int levelNumber, int cuisineID, int worldID, const std::string& notificationType);
    static void Game_Opened_From_Notification(int levelNumber, int cuisineID, int worldID,
                                              const std::string& notificationTitle);
    // The successful start carries its time, while the failure, Remote_config_init_fail, takes
    // nothing and can be called by name.
    static void Remote_config_init(float initTime);
    static void Asset_Bundle_init(float initTime);
    static void Asset_Bundle_download_completed(float downloadTime);
    static void FirePlayerNameEvent(const std::string& playerName);
    static void FireScreenNameEvent(const std::string& screenName, const std::string& screenClass);
    static void Fire_NoBurnPlayEvent(const std::string& eventName, const std::string& screenName,
                                     const std::string& pointName, int sessionNum, int level, int cuisineID,
                                     bool noBurnStatus);

    // Level lifecycle.
    struct LevelStartedArgs {
        // Four separate texts, empty until set, so an unused place can be left alone.
        std::string powerUp1, powerUp2, powerUp3, powerUp4;
        // Named fields replace a long run of ints, so set them by name. Inserting or moving a
        // field changes the meaning of any positional initialiser without a compile error.
        int streakCount = 0, retryCount = 0, totalCoinSource = 0, totalCoinSink = 0, totalGemSource = 0,
            totalGemSink = 0, livesRemaining = 0;
        bool noBurnStatus = false;
        int targetCoin = 0, availableUpgrades = 0, completedUpgrades = 0, completedKitchenUpgrades = 0,
            completedInteriorUpgrades = 0, completedDecorUpgrades = 0;
    };
    // Here sourceCoin precedes sourceGem, whereas LevelQuitArgs begins with sinkGem. Fields left
    // alone stay 0, which cannot be told from a measured 0, for the frame rates as well as the
    // amounts.
    struct LevelWinArgs {
        int sourceCoin = 0, sourceGem = 0, customerServed = 0, streakCount = 0, retryCount = 0, totalCoinSource = 0,
            totalCoinSink = 0, totalGemSource = 0, totalGemSink = 0, timeLeft = 0, avgTimeSpent = 0, fpsMin = 0,
            fpsAvg = 0, fpsMax = 0;
    };
    struct LevelQuitArgs {
        int sinkGem = 0, sinkCoin = 0, ability1 = 0, ability2 = 0, ability3 = 0;
        bool noBurnStatus = false;
        int timeSpent = 0, retryCount = 0, fpsMin = 0, fpsAvg = 0, fpsMax = 0;
    };
    struct LevelOverallFailArgs {
        int sinkGem = 0, retryCount = 0, streakCount = 0, timeLeft = 0, timeSpent = 0, sourceCoin = 0, coinBalance = 0;
        // The text in place when a caller names no ability. It differs from the "NA" that
        // RewardSources uses for no boost, so code comparing these texts must handle both.
        std::string abilityUsed = "UnDefined";
        int ability1 = 0, ability2 = 0, ability3 = 0;
        bool noBurnStatus = false;
        int targetCoin = 0, fpsMin = 0, fpsAvg = 0, fpsMax = 0;
    };
    // Shared by the win and the fail customer events, so a change here affects both. The fail type
    // is not a field, because only FireLevelFailCustEvent takes one.
    struct LevelCustomerArgs {
        CustomerTallies tallies;
        int worldID = 0;
        bool noBurnStatus = false;
        std::string streakEventStatus;
        int streakNumber = 0, targetCoin = 0;
        std::string powerUpName;
        GoalTexts goals;
    };
    static void FireLevelStartedEvent(const LevelStartedArgs& a);
    // Reaching the bar is reported with an int ability type, activating it with a text that names
    // the booster.
    static void FireComboBarReachedEvent(int abilityType);
    static void FireComboBarActivatedEvent(const std::string& boosterUsed);
    static void FireLevelQuitEvent(const LevelQuitArgs& a);
    // isFTEvent is a text despite its name, so passing a bool does not compile. The gems are a
    // double here, while most other operations take them as int.
    static void SubGoal_Fail_Continue(int attemptNumber, const GoalTexts& goals, const std::string& isFTEvent,
                                      double sinkGem);
    static void MainGoal_Fail_Continue(int attemptNumber, const GoalTexts& goals, const std::string& isFTEvent,
                                       double sinkGem);
    static void FireLevelProgressSpentEvent(int sinkGem, int sinkCoin, bool videoAdUsed, const std::string& failType);
    static void Fire_Lose_Event(const AnalyticsValue& point, const AnalyticsValue& targetType,
                                const AnalyticsValue& targetValue, const AnalyticsValue& loseBy);
    static void FireLevelOverallFailEvent(const LevelOverallFailArgs& a);
    // The caller supplies the event name, so one operation can serve several events with the same
    // parameters.
    static void FireLevelFailCustEvent(const std::string& eventName, const LevelCustomerArgs& a,
                                       const std::string& failType);
    // Two bools sit between the ints, the sub-goal failure first and the main goal failure second.
    // Because ints convert to bool, an argument moved by one place can still compile.
    static void FireLevelFailEvent(int sinkGem, int retryCount, bool subGoalFail, bool goalFail, int streakCount,
                                   int timeLeft, int timeSpent);
    static void FireLevelWinEvent(const LevelWinArgs& a);
    static void FireLevelWinCustEvent(const std::string& eventName, const LevelCustomerArgs& a);
    static void Fire_LevelWin_Event(const AnalyticsValue& point, const AnalyticsValue& targetType,
                                    const AnalyticsValue& targetValue, const AnalyticsValue& coinByFood,
                                    const AnalyticsValue& coinByCombo, const AnalyticsValue& coinByTip);
    static void Fire_LevelWinX2CoinByAds_Event(const AnalyticsValue& coinByFood, const AnalyticsValue& coinByCombo,
                                               const AnalyticsValue& coinByTip);
    // The quantity is a text, as is the result of GetPowerUpQuantity, whereas the gem and coin
    // amounts are ints.
    static void FireChestCollectedEvent(const std::string& sourceName, int sourceGem, int sourceCoin,
                                        const std::string& rewardType, const std::string& rewardQuantity);
    static void FireLeaderboardRewardRecievedEvent(const std::string& sourceName, int sourceGem, int sourceCoin);
    static void FireEpisodUnlockEvent(int episodeNum);
    static void FireStoryStartEvent(float time);
    // Whole units only: a float passed here loses its fraction, so 12.8 becomes 12.
    // FireStoryStartEvent takes a float and keeps it.
    static void FireSkipStoryEvent(int time);
    static void FireIntroStoryCompleteEvent(int time);
    // Unlike most members here, this and GetPowerUpQuantity hand a text back to the caller.
    static std::string GetPowerUpType();
    static std::string GetPowerUpQuantity();

    // Offers, store, boosts, ads and purchases.
    static void FireCharacterSelectedEvent(const std::string& characterType);
    static void FireGameLoaded(int time);
    static void Fire_Live_Bank_Click_Event(int liveBalance);
    static void FireOffersShown(const std::string& triggerPoint, const std::string& offerType,
                                const std::string& offerId, int timeLeftInMinutes);
    // Adds to the shown form the pack price and then the slashed price, both as texts.
    // FireOffersPurchased has the same parameters, so only the function name tells a click from a
    // purchase.
    static void FireOffersClicked(const std::string& triggerPoint, const std::string& offerType,
                                  const std::string& offerId, int timeLeftInMinutes, const std::string& offerPackPrice,
                                  const std::string& offerPackSlashPrice);
    static void FireOffersPurchased(const std::string& triggerPoint, const std::string& offerType,
                                    const std::string& offerId, int timeLeftInMinutes,
                                    const std::string& offerPackPrice, const std::string& offerPackSlashPrice);
    // The event name comes last here, while FirePowerUpEvent and the generic forms take it first.
    // All three arguments are texts, so the usual order would compile and send a price as the
    // event name.
    static void FireStarterPack(const std::string& offerPackPrice, const std::string& offerPackSlashPrice,
                                const std::string& analayticEventName);
    static void FirePowerUpEvent(const std::string& eventName, const std::string& powerUpName);
    static void FirePowerUpPurchasedEvent(const std::string& powerUpNme, int sinkGem, int sinkCoin,
                                          const std::string& sourceCurrency, const std::string& powerUpID);
    static void Fire_BoostPurchase_Event(const AnalyticsValue& changeType, POWERUP boostType, int valueChange);
    // Names the boost by a text and takes the value before, while the purchase and earn forms take
    // a POWERUP and no earlier value.
    static void Fire_BoostSpent_Event(const AnalyticsValue& changeType, const std::string& boostType, int valueChange,
                                      const std::string& location, int valueBefore);
    static void Fire_BoostEarn_Event(const AnalyticsValue& changeType, POWERUP boostType, int valueChange,
                                     const AnalyticsValue& location);
    // Takes the boost both as a text and as a POWERUP; nothing in the signature ties the two, so
    // the caller must pass a matching pair.
    static void Fire_Boost_Sourced_InGame(int quantity, const std::string& boostTypeName, POWERUP boostType,
                                          const std::string& location, const std::string& sourceType,
                                          const std::string& idType);
    static void Fire_Boost_Sinked(int quantity, POWERUP boostType, const std::string& location);
    // Level and cuisine stand far apart, as fourth and last argument, and coins come before gems.
    // A reward of 50 coins has 50, 0 in the seventh and eighth places.
    static void FireVideoAdRewardGivenEvent(const std::string& screenName, const std::string& pointName, int sessionNum,
                                            int level, const std::string& rewardType, int rewardQuantity,
                                            int sourceCoin, int sourceGem, int coinBalance, int cuisineID);
    // The int is the current level here but the number of the ad in Video_Ad_Decor, though both
    // signatures have the same types.
    static void Video_Ad_Time_Reduction(const std::string& itemID, int currentLevel, bool isUpgradeCompleted);
    static void Video_Ad_Decor(const std::string& itemID, int adNumber, bool isUpgradeCompleted);
    static void FireLifePurchasedEvent(int sinkGem, int sinkCoin, bool videoAdUsed);
    // The popup, buy click, success and failure operations take the same three values in the same
    // order, so the values of one purchase can be passed unchanged at each step.
    static void Fire_IAP_Popup_Show_Event(const AnalyticsValue& showType, const AnalyticsValue& showName,
                                          const AnalyticsValue& showProduct);
    static void Fire_IAP_Click_Buy_Event(const AnalyticsValue& showType, const AnalyticsValue& showName,
                                         const AnalyticsValue& showProduct);
    static void Fire_IAP_Buy_Result_Success_Event(const AnalyticsValue& showType, const AnalyticsValue& showName,
                                                  const AnalyticsValue& showProduct);
    static void Fire_IAP_Buy_Result_Fail_Event(const AnalyticsValue& showType, const AnalyticsValue& showName,
                                               const AnalyticsValue& showProduct);
    // One operation covers both outcomes through purchaseStatus, unlike the separate success and
    // fail operations above.
    static void FireIapEvent(const std::string& productID, bool purchaseStatus, int sourceGem, int sourceCoin);
    static void Fire_First_Time_IAP_Purchases_Event(const std::string& productID);
    static void Fire_First_Purchase_Event(const std::string& productID, const std::string& price);

    // Story, rate-us, cloud, upgrades and the spin wheel.
    static void Fire_StoryPoint_Event(const std::string& eventName, const std::string& storyPointID,
                                      int numberOfDialogues);
    static void Fire_Story_Point_Reward_Event(int sessionNum);
    static void Fire_Inbox_Message_Opened(const std::string& message, const std::string& messageType);
    static void Fire_Inbox_Message_Received(const std::string& message, const std::string& messageType);
    static void Rate_Us_Rated(const std::string& rating);
    static void Rate_Us_Feedback(const std::string& feedback);
    static void Fire_Fame_Reward_Event(const std::string& sourceName);
    static void Cloud_Sync(const std::string& status, const std::string& emailId);
    // Every field is a text, so numbers are formatted by the caller and a side with no data can be
    // left empty.
    struct ProgressSide {
        std::string levelNumber, cuisineId, worldNumber, coinBalance, gemBalance;
    };
    // Both sides have the same type: local first, cloud second. Swapped arguments compile and
    // report each side's progress as the other's.
    static void Cloud_Progress_Sync(const std::string& selectedProgress, const ProgressSide& local,
                                    const ProgressSide& cloud);
    // The gem amounts sinkGem and sinkGemToDeliver are separate fields, as are the two video
    // flags; setting one leaves the other at its default.
    struct UpgradeArgs {
        int sinkGem = 0, sinkCoin = 0;
        bool videoAdUsed = false;
        std::string upgradeType;
        int upgradeLevel = 0, sinkGemToDeliver = 0;
        bool videoForTimeReduction = false;
        std::string itemID;
    };
    static void FireKitchenUpgradeEvent(const UpgradeArgs& a);
    static void FireInteriorUpgradeEvent(const UpgradeArgs& a);
    // Takes loose arguments instead of UpgradeArgs and has no fields for delivery gems or video
    // time reduction.
    static void FireDecorUpgradeEvent(int sinkGem, int sinkCoin, bool videoAdUsed, const std::string& upgradeType,
                                      int upgradeLevel, const std::string& itemID);
    static void FireDecorInstalledEvent(int sinkGem, const std::string& upgradeType, const std::string& itemID);
    // The last five ints run gems, coins, banknotes, available upgrades, completed upgrades. An
    // upgrade for 200 coins has 0, 200, 0 as its currencies.
    static void Fire_Upgrade(const std::string& upgradeType, const std::string& upgradeItem,
                             const std::string& upgradeRecommendOrder, int upgradedItemLevelAfter, int currencyGems,
                             int currencyCoins, int currencyBanknotes, int availableUpgrades, int completedUpgrades);
    static void Fire_Upgrade_Made_Event(const AnalyticsValue& upgradeID, const AnalyticsValue& upgradeRank,
                                        const AnalyticsValue& upgradeRecommendOrder,
                                        const AnalyticsValue& upgradeActualOrder);
    // Coins come before gems, and the booster count before the booster name. RewardSources holds
    // gems first and the name before the quantity, so copying its fields in declaration order
    // would mix them up.
    static void FireSpinWheelRewardClaim(const std::string& rewardType, const std::string& rewardQuantity,
                                         int sourceCoin, int sourceGem, int sourceNote, int sourceBoostersCount,
                                         const std::string& sourceBoostersName, int sourceUnlimitedLivesTime);
    // Coins come first here, the reverse of FireLifePurchasedEvent. A spin paid with 50 coins is
    // 50, 0, false, false; the gem-first habit would report 50 gems.
    static void FireSpinWheelRotateEvent(int sinkCoin, int sinkGem, bool videoAdUsed, bool freeSpin);

protected:
    // Claims the single-instance slot and, only if that succeeds, subscribes to the bank-note
    // callback.
    void Awake() override;
    // Releases the claim made in Awake by passing the same slot and this component.
    void OnDestroy() override;

    AUTHORED(AnalyticsMediator)
};
