// Achievements, customization, daily challenges, logins, the chef streak and the food-truck live event.
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/events/EventBuilder.h"
#include "game/online/services/device/UserDeviceInfo.h"

using namespace analytics_events;

namespace {
// Builds the events that lie outside a normal kitchen level and passes them to Fire, mostly by
// chaining pairs in a lambda. Small helpers add the field groups that challenges, logins, streaks
// and food-truck levels share, and each returns the builder so a chain can continue. Two parts
// depend on order: the streak marks are stored in the save before their event goes out, so each is
// sent at most once for a save, and the food-truck balances are read before Fire starts. Facebook
// logins and logouts also update a user property ahead of their event.
EventBuilder& Challenge(EventBuilder& add, const std::string& challengeId, const std::string& difficulty) {
    return add("Challenge_ID", challengeId)("Challenge_Difficulty_Level", difficulty).LevelTrio();
}
// Adds the running totals of daily challenges from the game state. Passing false for withFailed
// leaves out the failed total and its key, instead of sending a zero.
EventBuilder& ChallengeCounts(EventBuilder& add, bool withFailed = true) {
    add("Challenges_Completed", EventBuilder::State().CompletedDailyChallenges());
    if (withFailed) add("Challenges_Not_Completed", EventBuilder::State().FailedDailyChallenges());
    return add;
}
EventBuilder& Quests(EventBuilder& add, const std::string& q1, const std::string& q2, const std::string& q3) {
    return add("Quest_1", q1)("Quest_2", q2)("Quest_3", q3);
}

// Shared body of the three login events. The key for the user id differs by service, so it is a
// parameter. The name is a pointer so that it can be absent: null leaves the FB_login_fullname key
// out of the event altogether, while an empty name would still be sent.
void FireLogin(const char* eventName, const char* idName, const std::string& userID, const std::string* fullName) {
    Fire(eventName, [&](EventBuilder& add) {
        add(idName, userID)("DEVICE_ID", UserDeviceInfo::Udid());
        if (fullName) add("FB_login_fullname", *fullName);
    });
}
} // namespace

// Customization and achievements.

void AnalyticsMediator::FireAchievementCompleted(const std::string& achievementName, int currentTier) {
    Fire("Achievement_Completed", [&](EventBuilder& add) {
        auto& state = EventBuilder::State();
        add("Achievement_Name", achievementName)
            .LevelTrio()("Completed_Achievements", state.CompletedAchievements())(
                "Achievement_Available", state.AvailableAchievements())("tier", currentTier);
    });
}

// Mixes two sources: the gem balance is read from the state and sent as text, while the coin
// balance is whatever the caller passes. A caller that has just paid out the reward decides
// whether that figure includes it.
void AnalyticsMediator::Fire_Achievement_Reward_Collected(const std::string& achievementName, int currentTier,
                                                          int sourceGems, int sourceCoins, int coinBalance) {
    Fire("Achievement_Reward_Collected", [&](EventBuilder& add) {
        auto& state = EventBuilder::State();
        add("Achievement_Name", achievementName)
            .LevelTrio()("Completed_Achievements", state.CompletedAchievements())(
                "Achievement_Source_Gems", sourceGems)("Achievement_Gems_Balance", ToText(state.Gems()))(
                "Achievement_Source_Coin", sourceCoins)("Achievement_Coin_Balance", coinBalance)("tier", currentTier);
    });
}

// Has the same fields as FireCustomisationAppliedEvent, so a previewed item can be matched with an
// applied one. Keep the two in step when a field changes. The colour is the constant "NA" in both.
void AnalyticsMediator::FireCustomisationPreviewEvent(const std::string& itemName, const std::string& mainCategory,
                                                      const std::string& subCategory) {
    Fire("Customization_preview", [&](EventBuilder& add) {
        add("Style_selected", itemName)("Main_Category", mainCategory)("Sub_Category", subCategory)("Color_of_Style",
                                                                                                    "NA");
    });
}

void AnalyticsMediator::FireCustomisationAppliedEvent(const std::string& itemName, const std::string& mainCategory,
                                                      const std::string& subCategory) {
    Fire("Customization_Applied", [&](EventBuilder& add) {
        add("Style_selected", itemName)("Main_Category", mainCategory)("Sub_Category", subCategory)("Color_of_Style",
                                                                                                    "NA");
    });
}

// Daily challenges.

void AnalyticsMediator::Fire_Daily_Challenge_Activate(const std::string& challengeName1,
                                                      const std::string& challengeName2,
                                                      const std::string& challengeName3) {
    // Nested calls run from the inside out: the level fields come first, then the challenge
    // totals, then the three quest names.
    Fire("Daily_Challenge_Activate", [&](EventBuilder& add) {
        Quests(ChallengeCounts(add.LevelTrio()), challengeName1, challengeName2, challengeName3);
    });
}

// Completion is turned into text with a fixed number pattern before it is added, so Quest_Reached
// travels as a string and not as a number.
void AnalyticsMediator::Fire_Daily_Challenge_Fail(const std::string& challengeId, const std::string& difficulty,
                                                  double completion) {
    Fire("Daily_Challenge_Fail", [&](EventBuilder& add) {
        Challenge(add, challengeId, difficulty)("Quest_Reached", FormatNumber(completion, "00.00"));
    });
}

// The last parameter has no name because its value is not sent; it remains part of the signature
// that callers use. The totals come from the state at the time of the call, so a challenge must be
// recorded there first if it is to be counted.
void AnalyticsMediator::Fire_Daily_Challenges_Completed(const std::string& challengeId, const std::string& difficulty,
                                                        const std::string&) {
    Fire("Daily_Challenges_Completed",
         [&](EventBuilder& add) { ChallengeCounts(Challenge(add, challengeId, difficulty)); });
}

// Ad_Watched is the constant text "false" here, whereas Fire_Daily_Challenge_Reroll fills the same
// key from its ifAd argument. The unnamed last parameter is not sent.
void AnalyticsMediator::Fire_Daily_Challenge_Continue(const std::string& challengeId, const std::string& difficulty,
                                                      const std::string&) {
    Fire("Daily_Challenge_Continue",
         [&](EventBuilder& add) { Challenge(add, challengeId, difficulty)("Ad_Watched", "false"); });
}

// Covers both ways of paying for a reroll in one event: the ad flag and the gem and coin costs are
// sent every time, whichever was used.
void AnalyticsMediator::Fire_Daily_Challenge_Reroll(const std::string& challengeId, const std::string& difficulty,
                                                    bool ifAd, int sinkGem, int sinkCoin,
                                                    const std::string& challengeName1,
                                                    const std::string& challengeName2,
                                                    const std::string& challengeName3) {
    Fire("Daily_Challenge_Reroll", [&](EventBuilder& add) {
        Challenge(add, challengeId, difficulty)("Ad_Watched", ifAd)("Sink_Gem", sinkGem)("Sink_Coin", sinkCoin);
        // The quest names follow the totals, the same sequence as in
        // Fire_Daily_Challenge_Activate.
        Quests(ChallengeCounts(add), challengeName1, challengeName2, challengeName3);
    });
}

// Screen and point are constants, so the challenge's difficulty is the one detail the caller
// supplies.
void AnalyticsMediator::Fire_Video_Ad_DailyChallenge(const std::string& difficulty) {
    Fire("Video_Ad_DailyChallenge", [&](EventBuilder& add) {
        add("screen_name", "DailyChallenge")("Point_Name", "DAILYCHALLENGE")
            .LevelTrio()("Challenge_Difficulty_Level", difficulty);
    });
}

// Logins and social accounts.

void AnalyticsMediator::FacebookConnectEvent(const std::string& location) {
    Fire("FB_connect_opened", [&](EventBuilder& add) { add("location", location); });
}

// Sets the connected property before firing the event. The full name is passed by address, which
// stays valid because the reference parameter outlives the call to FireLogin.
void AnalyticsMediator::FacebookLoginSuccessEvent(const std::string& userID, const std::string& facebookUserName) {
    Guard([&] { SetFaceBookLoginUserProperties(true); });
    FireLogin("FB_login_successful", "FB_login_ID", userID, &facebookUserName);
}

void AnalyticsMediator::FacebookLoginFailedEvent(const std::string& errorMessage, const std::string& failLocation) {
    Fire("FB_login_failed", [&](EventBuilder& add) { add("Raw_Result", errorMessage)("Fail_location", failLocation); });
}

// Mirrors the login: the property goes back to FALSE first, then an event without any parameters
// is sent.
void AnalyticsMediator::FacebookLogoutEvent() {
    Guard([] { SetFaceBookLoginUserProperties(false); });
    FireBare("FB_logout");
}

void AnalyticsMediator::FacebookLoginRewardReceivedEvent(const std::string& rewardType, int rewardCount) {
    Fire("FB_login_reward_received",
         [&](EventBuilder& add) { add("Reward_type", rewardType)("Reward_quantity", rewardCount); });
}

void AnalyticsMediator::FacebookSDK_InitialzationFailEvent(const std::string& rawResult) {
    Fire("FB_SDK_initialization_failed", [&](EventBuilder& add) { add("Raw_Result", rawResult); });
}

// The property holds the upper-case texts TRUE and FALSE, not a boolean. Login and logout both go
// through here, which keeps the spelling the same for both.
void AnalyticsMediator::SetFaceBookLoginUserProperties(bool isLoggedIn) {
    Guard([&] { SetProperty("FB_connected", isLoggedIn ? "TRUE" : "FALSE"); });
}

void AnalyticsMediator::GoogleConnectEvent(const std::string& location) {
    Fire("GPGS_connect_opened", [&](EventBuilder& add) { add("location", location); });
}

// The second parameter is unnamed and dropped, and null tells FireLogin to leave the name field
// out. The Google event thus carries the user id and the device id.
void AnalyticsMediator::GoogleLoginSuccessEvent(const std::string& userID, const std::string&) {
    FireLogin("GPGS_login_successful", "Google_ID", userID, nullptr);
}

void AnalyticsMediator::GoogleLoginFailedEvent(const std::string& errorMessage, const std::string& failLocation) {
    Fire("GPGS_login_failed",
         [&](EventBuilder& add) { add("Raw_Result", errorMessage)("Fail_location", failLocation); });
}

void AnalyticsMediator::GoogleLoginRewardReceivedEvent(const std::string& rewardType, int rewardCount) {
    Fire("GPGS_login_reward_received",
         [&](EventBuilder& add) { add("Reward_type", rewardType)("Reward_quantity", rewardCount); });
}

void AnalyticsMediator::AppleConnectEvent(const std::string& location) {
    Fire("Apple_connect_opened", [&](EventBuilder& add) { add("location", location); });
}

// Works like the Google login: the second argument is ignored, and the id goes out under Apple_ID.
void AnalyticsMediator::AppleLoginSuccessEvent(const std::string& userID, const std::string&) {
    FireLogin("Apple_login_successful", "Apple_ID", userID, nullptr);
}

void AnalyticsMediator::AppleLoginFailedEvent(const std::string& errorMessage, const std::string& failLocation) {
    Fire("Apple_login_failed",
         [&](EventBuilder& add) { add("Raw_Result", errorMessage)("Fail_location", failLocation); });
}

void AnalyticsMediator::AppleLoginRewardReceivedEvent(const std::string& rewardType, int rewardCount) {
    Fire("Apple_login_reward_received",
         [&](EventBuilder& add) { add("Reward_type", rewardType)("Reward_quantity", rewardCount); });
}

void AnalyticsMediator::Server_Auth_Fail(const std::string& msg, const std::string& code) {
    Fire("server_authentication_failed", [&](EventBuilder& add) { add("error_message", msg)("error_code", code); });
}

// Sets user properties, which are separate from event parameters, and sends no event of its own.
// The id comes from the caller, the other two values from the game state.
void AnalyticsMediator::SetLoginProperties(const std::string& userId) {
    Guard([&] {
        SetProperty("USER_ID", userId);
        auto& state = AnalyticsGameState::Current();
        // The cheat flag is written as "1" or "0", unlike the next property, which relies on
        // ToText for its boolean.
        SetProperty("IS_CHEAT_ENABLE", state.IsCheatEnabled() ? "1" : "0");
        // Any purchase count above zero makes the player a paying user: 0 gives false, 1 and 7
        // both give true.
        SetProperty("paying_user", ToText(state.IapCount() > 0));
    });
}

void AnalyticsMediator::SetFirstOpen(const std::string& firstOpenTime) {
    Guard([&] { SetProperty("first_open_time", firstOpenTime); });
}

// The chef streak. Its two once-per-save marks live in the in-save preferences.

namespace {
// Runs send the first time it is called for a given key in a save, and does nothing afterwards.
// The parameter is a plain function pointer, so it accepts static methods and lambdas without
// captures.
void OncePerSave(const char* key, void (*send)()) {
    Guard([&] {
        auto& state = AnalyticsGameState::Current();
        // An unset mark has to read as a negative number for the first call to get through. Any
        // stored value from 0 upwards counts as already sent.
        if (state.InSavePrefInt(key) >= 0) return;
        // The mark is stored before sending, so a repeated call stops at the test above whatever
        // became of the first send. The price is that a lost event is not sent again.
        state.SetInSavePrefInt(key, 1);
        send();
    });
}

/// The streak values of the next win ("Started", "Lost", "Continue") or of the saved count ("Win").
void FireStreak(const char* eventName, bool saved) {
    Fire(eventName, [&](EventBuilder& add) {
        auto& state = EventBuilder::State();
        // A win is reported after the level number has moved on, so one is taken off: a state of 8
        // reports level 7. The other streak events use the number unchanged.
        add("Level_Number", state.LevelNumber() - (saved ? 1 : 0)).Cuisine().World();
        // The two branches fill the same two keys from different readings. A win reports the
        // current ability with the count stored under CHEFSTREAKCOUNT in the save; the others
        // report the next ability with the next count.
        if (saved)
            add("StreakEvent", state.StreakCurrentAbility())("StreakEvent_StreakNumber",
                                                             state.InSavePrefInt("CHEFSTREAKCOUNT"));
        else
            add("StreakEvent", state.StreakNextAbility())("StreakEvent_StreakNumber", state.StreakNextCount());
    });
}
} // namespace

// This is the entry point to use for the one-time event. The preference key has the same text as
// the event name, but changing the key would make existing saves send the event again.
void AnalyticsMediator::Streak_Event_Unlocked() {
    OncePerSave("Streak_Event_Unlocked", &AnalyticsMediator::Fire_Streak_Event_Unlocked);
}

// Sends without looking at the mark or setting it, so calling it directly can repeat the event.
// Streak_Event_Unlocked hands its address to OncePerSave.
void AnalyticsMediator::Fire_Streak_Event_Unlocked() {
    Fire("Streak_Event_Unlocked", [](EventBuilder& add) { add.LevelTrio(); });
}

// The lambda captures nothing, which is what lets it convert to the function pointer OncePerSave
// expects.
void AnalyticsMediator::Streak_Event_TutorialFinished() {
    OncePerSave("Streak_Event_TutorialFinished", [] { SendEvent("Streak_Event_TutorialFinished"); });
}

void AnalyticsMediator::Fire_Streak_Event_Started() {
    FireStreak("Streak_Event_Started", false);
}
// The one streak event that passes true, so it must be fired after the level number has advanced
// and the new count has been saved.
void AnalyticsMediator::Fire_Streak_Event_Win() {
    FireStreak("Streak_Event_Win", true);
}
void AnalyticsMediator::Fire_Streak_Event_Lost() {
    FireStreak("Streak_Event_Lost", false);
}
void AnalyticsMediator::Fire_Streak_Event_Continue() {
    FireStreak("Streak_Event_Continue", false);
}

// The food-truck live event.

namespace {
// Opening block of the food-truck events that carry balances. It adds the level id as well, so
// lambdas given to FireWithBalances do not call LevelId themselves.
EventBuilder& Balances(EventBuilder& add, std::int64_t gems, std::int64_t coins, std::int64_t notes) {
    return add.LevelId()("Gem_Balance", gems)("Coin_Balance", coins)("Note_Balance", notes);
}

/// Fires with the balances read before the shared set is reset, then the rest that build adds.
template <class Build>
void FireWithBalances(const char* eventName, Build&& build) {
    // Guard encloses the state reads as well as the send, so the whole sequence runs under it and
    // not just Fire.
    Guard([&] {
        auto& state = AnalyticsGameState::Current();
        // The balances are copied into locals here, outside the lambda. Moving these reads into it
        // would place them after the reset.
        std::int64_t gems = state.Gems(), coins = state.Coins(), notes = state.BankNotes();
        // The balances go on first and build then receives the same builder, so an event's own
        // fields follow the common ones.
        Fire(eventName, [&](EventBuilder& add) { build(Balances(add, gems, coins, notes)); });
    });
}

// Uses the same ten keys as the normal level's customer events, so the two kinds can be compared.
// Renaming a key here means renaming it in CustomerHead as well.
EventBuilder& Tallies(EventBuilder& add, const AnalyticsMediator::CustomerTallies& t) {
    return add("food_burnt", t.foodBurnt)("customer_left", t.customerLeft)("food_trashed", t.foodTrashed)(
        "sad_cust_count", t.sadCustomerCount)("happy_cust_count", t.happyCustomerCount)(
        "angry_cust_count", t.angryCustomerCount)("grumpy_cust_count", t.grumpyCustomerCount)(
        "total_dishes_served", t.totalDishesServed)("tips_collected", t.tipCollected)("patience_collected",
                                                                                      t.patienceCollected);
}

// Reads fame once and sends the same number under XP_Level and Restaurant_Level, so the two fields
// are equal in every event that uses this helper.
EventBuilder& LevelResults(EventBuilder& add) {
    auto& state = EventBuilder::State();
    int fame = state.Fame();
    return add("result_level_time", state.LevelTimeUsed())("XP_Level", fame)("Restaurant_Level", fame);
}
} // namespace

void AnalyticsMediator::Fire_FT_Click_Event(int ftLevelNumber) {
    FireWithBalances("Food_Truck_Event_Click", [&](EventBuilder& add) { add("FT_Level_Number", ftLevelNumber); });
}

void AnalyticsMediator::Fire_FT_Enter_Event(int ftLevelNumber) {
    FireWithBalances("Food_Truck_Event_Enter", [&](EventBuilder& add) { add("FT_Level_Number", ftLevelNumber); });
}

// All the values besides the balances and the level id come from the caller. Each goal is sent as
// two fields, a number and a type, and the matching suffix 1, 2 or 3 ties them together.
void AnalyticsMediator::Fire_FT_Level_Start_Event(int ftLevelNumber, int retryCount, int goal1, int goal2, int goal3,
                                                  int customerNumber, int targetTime, const std::string& goal1Key,
                                                  const std::string& goal2Key, const std::string& goal3Key,
                                                  bool specialKeyPurchased, int eventTimeBalance, int liveBalance,
                                                  int mileStoreAchieved) {
    FireWithBalances("FT_Level_Started", [&](EventBuilder& add) {
        add("FT_Level_Number", ftLevelNumber)("retry_count", retryCount)("Goal_1", goal1)("Goal_2", goal2)(
            "Goal_3", goal3)("Cust_Number", customerNumber)("Target_Time", targetTime)("Goal_1_Type", goal1Key)(
            "Goal_2_Type", goal2Key)("Goal_3_Type", goal3Key)("Special_Key_Purchaser", ToText(specialKeyPurchased))(
            "Event_Time_Balance", eventTimeBalance)("Live_Balance", liveBalance)("Milestone_Achieved",
                                                                                 mileStoreAchieved);
    });
}

// The sources say what the win paid out, while the balances are what the state held when the
// method was called. Whether the balances include the payout depends on whether the caller granted
// it beforehand.
void AnalyticsMediator::Fire_FT_Level_Win_Event(int ftLevelNumber, int retryCount, int sourceCoin, int sourceGem,
                                                int sourceNote, int sourceBooster, int customerServed,
                                                const GoalTexts& g) {
    FireWithBalances("FT_Level_Win", [&](EventBuilder& add) {
        add("Source_Coin", sourceCoin)("Source_Gem", sourceGem)("Source_Note", sourceNote)(
            "Source_Booster", sourceBooster)("FT_Level_Number", ftLevelNumber)("retry_count", retryCount);
        // LevelResults reads the time used and the fame from the state while the lambda runs,
        // unlike the balances, which were captured before Fire.
        LevelResults(add)("Customers_served", customerServed)("main_goal_name", g.mainGoalName)(
            "main_goal_target", g.mainGoalTarget)("main_goal_achieved", g.mainGoalAchieved)(
            "sub_goal_name", g.subGoalName)("sub_goal_target", g.subGoalTarget)("sub_goal_achieved", g.subGoalAchieved);
    });
}

// Goes through plain Fire, so it carries no balances and has to add the level id itself. It
// complements Fire_FT_Level_Win_Event with the customer tallies for the same level.
void AnalyticsMediator::Fire_FT_Level_Win_Cust_Event(int ftLevelNumber, int retryCount, const CustomerTallies& tallies,
                                                     bool noBurnStatus, int targetCoin, bool specialKeyPurchased,
                                                     int liveBalance) {
    Fire("FT_Level_Win_Cust", [&](EventBuilder& add) {
        Tallies(add.LevelId()("FT_Level_Number", ftLevelNumber)("retry_count", retryCount),
                tallies)("No_Burn_Status", noBurnStatus)("Target_Coin", targetCoin)(
            "Special_Key_Purchaser", ToText(specialKeyPurchased))("Live_Balance", liveBalance);
    });
}

// Closely follows the win event but has no booster source and no goals, and adds the remaining
// lives, which the caller supplies.
void AnalyticsMediator::Fire_FT_Level_Overall_Fail_Event(int ftLevelNumber, int retryCount, int sourceCoin,
                                                         int sourceGem, int sourceNote, int customerServed,
                                                         int liveBalance) {
    FireWithBalances("FT_Level_Overall_Fail", [&](EventBuilder& add) {
        add("FT_Level_Number", ftLevelNumber)("retry_count", retryCount)("Source_Coin", sourceCoin)(
            "Source_Gem", sourceGem)("Source_Note", sourceNote);
        LevelResults(add)("Customers_served", customerServed)("Live_Balance", liveBalance);
    });
}

// Customer side of a failed food-truck level. It sends the goals and the reason for the failure,
// but neither the retry count nor the balances.
void AnalyticsMediator::Fire_FT_Level_Fail_Cust_Event(int ftLevelNumber, const GoalTexts& g,
                                                      const std::string& failType, const CustomerTallies& tallies) {
    Fire("FT_Level_Fail_Cust", [&](EventBuilder& add) {
        Tallies(add.LevelId()("FT_Level_Number", ftLevelNumber), tallies)("main_goal_name", g.mainGoalName)(
            "sub_goal_name", g.subGoalName)("main_goal_target", g.mainGoalTarget)("sub_goal_target", g.subGoalTarget)(
            "main_goal_achieved", g.mainGoalAchieved)("sub_goal_achieved", g.subGoalAchieved)("Fail_Type", failType);
    });
}

// Time spent is an argument here, whereas the win and overall fail events take their time from the
// state through LevelResults. No balances are included.
void AnalyticsMediator::Fire_FT_Level_Quit_Event(int ftLevelNumber, int retryCount, int timeSpent, bool keyPurchaser,
                                                 int liveBalance) {
    Fire("FT_Level_Quit", [&](EventBuilder& add) {
        add.LevelId()("FT_Level_Number", ftLevelNumber)("retry_count", retryCount)("Time_Spent", timeSpent)(
            "Special_Key_Purchaser", ToText(keyPurchaser))("Live_Balance", liveBalance);
    });
}

void AnalyticsMediator::Fire_FT_Level_Continue_Event(int ftLevelNumber, int retryCount, int sinkGem, int liveBalance,
                                                     const std::string& typeofFail) {
    FireWithBalances("FT_Level_Continue", [&](EventBuilder& add) {
        add("Sink_Gem", sinkGem)("FT_Level_Number", ftLevelNumber)("retry_count", retryCount)(
            "Level_Balance", liveBalance)("Type_of_Fail", typeofFail);
    });
}

void AnalyticsMediator::Fire_FT_Level_Replay_Event(int ftLevelNumber, int retryCount) {
    FireWithBalances("FT_Level_Replay",
                     [&](EventBuilder& add) { add("FT_Level_Number", ftLevelNumber)("retry_count", retryCount); });
}

// Counts tries under retry_count, while the main goal event below uses attempt_number, so the two
// need different keys when they are read together.
void AnalyticsMediator::Fire_FT_SubGoal_Fail_Continue_Event(int ftLevelNumber, int retryCount) {
    Fire("FT_SubGoal_Fail_Continue",
         [&](EventBuilder& add) { add.LevelId()("FT_Level_Number", ftLevelNumber)("retry_count", retryCount); });
}

// The event goes out as FT_MainGoal_Fail_Continue, which is the name to search for in reports,
// since it differs from the method's name.
void AnalyticsMediator::Fire_FT_MainGoal_Fail_Event(int ftLevelNumber, int attemptNumber) {
    Fire("FT_MainGoal_Fail_Continue",
         [&](EventBuilder& add) { add.LevelId()("FT_Level_Number", ftLevelNumber)("attempt_number", attemptNumber); });
}

// The balances are those at the moment of the call, so firing before or after the purchase is
// applied changes what they show.
void AnalyticsMediator::Fire_FT_Special_Key_Purchase_Event(int ftLevelNumber, const std::string& productKey) {
    FireWithBalances("FT_Special_Key_Purchase",
                     [&](EventBuilder& add) { add("FT_Level_Number", ftLevelNumber)("Product_Key", productKey); });
}

// The leanest food-truck event: it adds neither the level id nor the balances, so the level is
// identified solely by the number passed in.
void AnalyticsMediator::Fire_Ft_BoostSpent_Event(int levelNo, const std::string& boostName,
                                                 const std::string& location) {
    Fire("FT_boost_spent", [&](EventBuilder& add) {
        add("FT_Level_Number", levelNo)("boost_name", boostName)("booster_location", location);
    });
}
