/*
 * Gathers the texts that analytics calls are built from as compile-time constants, so that a
 * mistyped constant fails to compile instead of reaching the service as a new name. Events and
 * currency places are tables written as macros that take another macro X and apply it to each row.
 * Both are expanded twice, once into named constants and once into an array that code can walk, so
 * a new row reaches both forms by itself. Parameter names, user property names and value texts are
 * plain constants with no array. Some texts differ only in case or an underscore, so constants
 * that look alike can't stand in for one another.
 */
#pragma once

// Wire names of analytics events, parameters and user properties. The spelling is what the analytics service
// already holds data under; keep it as it stands, mistakes included.

// Every event name the game sends: one row each, the constant and its wire name. The rows of features that are
// not built yet stand here too, so that a feature finds its names when it comes.
// clang-format off
#define PANTROVA_ANALYTICS_EVENTS(X) \
    X(CoinsSourced, "COINS_SOURCED") \
    X(CoinsSinked, "COINS_SINKED") \
    X(GemsSinked, "GEMS_SINKED") \
    X(BanknotesSinked, "BANKNOTES_SINKED") \
    X(BoostsSourced, "BOOSTS_SOURCED") \
    X(BoostsSink, "BOOSTS_SINKED") \
    X(CurrencyConversion, "Currency_Conversion") \
    X(CoinChange, "CoinChange") \
    X(GemChange, "GemChange") \
    X(LevelStarted, "Level_Started") \
    X(OnLevelWin, "Level_Win") \
    X(LevelWinCustomer, "Level_Win_Cust") \
    X(LevelFailCustomer, "Level_Fail_Cust") \
    X(LevelQuit, "Level_Quit") \
    X(LevelFail, "Level_Fail") \
    X(LevelOverallFail, "Level_Overall_Fail") \
    X(LevelLose, "LevelLose") \
    X(LevelWin, "LevelWin") \
    X(ScreenName, "Screen_Name") \
    X(UserInfo, "User_Info") \
    X(GameLoaded, "Game_Loaded") \
    X(FunTimeReport, "FunTimeReport") \
    X(SettingsMain, "restaurant_settings") \
    X(SettingsWorld, "world_map_settings") \
    X(SettingsIntro, "Intro_menu_settings") \
    X(ComboBarReached, "Combo_Bar_Reached") \
    X(ComboBarActivated, "Combo_Bar_Activated") \
    X(LevelReplay, "Level_Replay") \
    X(SubGoalFailContinue, "SubGoal_Fail_Continue") \
    X(MainGoalFailContinue, "MainGoal_Fail_Continue") \
    X(LevelProgressSpent, "Level_Progress_Spent") \
    X(TotalHappyCustomersServed, "Total_Happy_Customers_Served") \
    X(LevelWinX2CoinByAds, "LevelWinX2CoinByAds") \
    X(ChestCollected, "Chest_Collected") \
    X(LeaderboardRewardReceived, "Leaderboard_reward_recieved") \
    X(EpisodeUnlocked, "Episode_Unlocked") \
    X(IntroStoryStart, "Intro_Story_Start") \
    X(StorySkipped, "Story_Skipped") \
    X(IntroStoryComplete, "Intro_Story_Complete") \
    X(CharacterSelected, "Character_Selected") \
    X(LiveBankClick, "Live_Bank_Click") \
    X(OffersShown, "OffersShown") \
    X(OffersClicked, "OffersClicked") \
    X(OffersPurchased, "OffersPurchased") \
    X(StarterPackAppeared, "Starter_pack_appeared") \
    X(StarterPackPurchased, "Starter_pack_purchased") \
    X(PowerUpSelect, "PowerUp_Select") \
    X(PowerUpClose, "PowerUp_Close") \
    X(PowerUpPurchased, "PowerUp_Purchased") \
    X(BoostPurchase, "BoostPurchase") \
    X(BoostSpent, "BoostSpent") \
    X(BoostEarn, "BoostEarn") \
    X(VideoAdRewardGiven, "Video_Ad_Reward_given") \
    X(VideoAdTimeReduction, "Video_Ad_Time_Reduction") \
    X(VideoAdDecor, "Video_Ad_Decor") \
    X(LifePurchased, "Life_Purchased") \
    X(IAP_Shop_NotEnoughGems, "IAP_Shop_NotEnoughGems") \
    X(IapPopupShow, "IAP_Popup_Show") \
    X(IapClickBuy, "IAP_Click_Buy") \
    X(IapBuyResultSuccess, "IAP_Buy_Result_Success") \
    X(IapBuyResultFail, "IAP_Buy_Result_Fail") \
    X(Iap, "IAP") \
    X(FirstTimeIapPurchases, "First_Time_IAP_Purchases") \
    X(FirstPurchase, "first_purchase") \
    X(FirstTimeMailboxOpened, "First_time_Mailbox_opened") \
    X(MailboxOpened, "Mailbox_opened") \
    X(MailboxClosed, "Mailbox_closed") \
    X(InboxMessageOpened, "Inbox_message_opened") \
    X(InboxMessageReceived, "Inbox_message_received") \
    X(InboxRewardClaimed, "Inbox_reward_claimed") \
    X(InboxRewardCollected, "Inbox_reward_collected") \
    X(StoryPointStart, "story_point_start") \
    X(StoryPointSkipped, "story_point_skipped") \
    X(StoryPointCompleted, "story_point_completed") \
    X(StoryPointReward, "Story_Point_Reward") \
    X(RateUsPopup, "Rate_Us_Popup") \
    X(RateUsClosed, "Rate_Us_Closed") \
    X(RateUsRated, "Rate_Us_Rated") \
    X(RateUsFeedbackClose, "Rate_Us_Feedback_Close") \
    X(RateUsFeedback, "Rate_Us_Feedback") \
    X(DailyReward, "Daily_Reward") \
    X(FameReward, "Fame_Reward") \
    X(PreRegistrationReward, "Pre_Registration_Reward") \
    X(SteakEventReward, "Steak_Event_Reward") \
    X(CuisineMilestoneReward, "Milestone_reward") \
    X(CloudSync, "Cloud_Sync") \
    X(CloudProgressSync, "Cloud_Progress_Sync") \
    X(PlayButtonClicked, "play_button_clicked") \
    X(PlayAsGuest, "Play_as_guest") \
    X(KitchenUpgrade, "Kitchen_upgrade") \
    X(InteriorUpgrade, "Interior_upgrade") \
    X(DecorUpgrade, "Decor_upgrade") \
    X(DecorInstalled, "Decor_installed") \
    X(Upgrades, "UPGRADES") \
    X(UpgradeMade, "Upgrade_Made") \
    X(SpinWheelRewardClaim, "Spinwheel_reward_claim") \
    X(SpinWheelRotate, "Spinwheel_rotate") \
    X(PlayerLevel1Start, "Player_Level_1_Start") \
    X(PlayerLevel2Start, "Player_Level_2_Start") \
    X(PlayerLevel3Start, "Player_Level_3_Start") \
    X(PlayerLevel4Start, "Player_Level_4_Start") \
    X(PlayerLevel5Start, "Player_Level_5_Start") \
    X(PlayerLevel6Start, "Player_Level_6_Start") \
    X(PlayerLevel1Complete, "Player_Level_1_Complete") \
    X(PlayerLevel2Complete, "Player_Level_2_Complete") \
    X(PlayerLevel3Complete, "Player_Level_3_Complete") \
    X(PlayerLevel4Complete, "Player_Level_4_Complete") \
    X(PlayerLevel5Complete, "Player_Level_5_Complete") \
    X(PlayerLevel6Complete, "Player_Level_6_Complete") \
    X(PlayButtonAppeared, "play_button_appeared") \
    X(FTUECustomizationStart, "FTUE_Customization_Start") \
    X(FTUECustomizationStartOldUser, "FTUE_Customization_Start_OldUser") \
    X(FTUECustomizationComplete, "FTUE_Customization_Complete") \
    X(FTUECustomizationCompleteOldUser, "FTUE_Customization_Complete_OldUser") \
    X(EnterNamePopup, "Enter_name_popup") \
    X(RemoteConfigFetchRequested, "remote_config_fetch_requested") \
    X(LevelcsvDataStorageLoaded, "levelcsv_data_storage_loaded") \
    X(RewardDataStorageLoaded, "reward_data_storage_loaded") \
    X(UpgradeDataStorageLoaded, "upgrade_data_storage_loaded") \
    X(DcDataStorageLoaded, "dc_data_storage_loaded") \
    X(AchDataStorageLoaded, "ach_data_storage_loaded") \
    X(ServerAuthenticationStarted, "server_authentication_started") \
    X(ServerAuthenticationSkip, "server_authentication_skip") \
    X(ServerAuthenticationSuccess, "server_authentication_success") \
    X(ClouddataFetchingCompleted, "clouddata_fetching_completed") \
    X(GameAllInitializationSuccess, "game_all_initialization_success") \
    X(ClouddataCompareStarted, "clouddata_compare_started") \
    X(ClouddataComparePopup, "clouddata_compare_popup") \
    X(ClouddataCompareSuccess, "clouddata_compare_success") \
    X(AchInitStarted, "ach_init_started") \
    X(AchInitCompleted, "ach_init_completed") \
    X(CustomizationAvailablePopUp, "Customization_available_pop_up") \
    X(CustomizationInfoPopUp, "Customization_info_pop_up") \
    X(LeaderboardAppeared, "Leaderboard_appeared") \
    X(DailyChallengeRefreshClick, "Daily_Challenge_Refresh_Click") \
    X(RewardMultiplierDailyLoginClick, "Reward_Multiplier_DailyLogin_Click") \
    X(SpinwheelOpen, "Spinwheel_open") \
    X(FreeSpinButtonClick, "Free_Spin_Button_Click") \
    X(FreeSpinRewardMultiplierClick, "Free_Spin_Reward_Multiplier_Click") \
    X(SettingsScreenOpen, "Settings_screen_open") \
    X(Sfx, "sfx") \
    X(Music, "music") \
    X(FTUEGameScreenAppears, "FTUE_Game_ScreenAppears") \
    X(FTUEGoalScreenFT, "FTUE_Goal_Screen_FT") \
    X(FTUELevel01Start, "FTUE_Level_01_Start") \
    X(FTUEUpgradeCompleted, "FTUE_Upgrade_completed") \
    X(FTUEStorageTrayTutorialStart, "FTUE_Storage_tray_tutorial_Start") \
    X(FTUEInfoStoryStart, "FTUE_info_Story_Start") \
    X(C2FirstNarrationStart, "C2_First_Narration_start") \
    X(FTUEInfoStorySkip, "FTUE_info_Story_Skip") \
    X(FTUEInfoStoryComplete, "FTUE_info_Story_Complete") \
    X(VideoAdFilled, "Video_ad_filled") \
    X(VideoAdWatched3, "Video_Ad_watched_3") \
    X(VideoAdWatched5, "Video_Ad_watched_5") \
    X(VideoAdWatched10, "Video_Ad_watched_10") \
    X(VideoAdWatched25, "Video_Ad_watched_25") \
    X(VideoAdWatched50, "Video_Ad_watched_50") \
    X(VideoAdRequested, "Video_Ad_Requested") \
    X(VideoAdShown, "Video_ad_Shown") \
    X(VideoAdCompleted, "Video_Ad_Completed") \
    X(VideoAdClosed, "Video_Ad_Closed") \
    X(VideoAdFailed, "Video_Ad_Failed") \
    X(IAPShopOpened, "IAP_Shop_Opened") \
    X(BuyLifeOpened, "Buy_Life_Opened") \
    X(WorldMapEntered, "World_Map_Entered") \
    X(LevelScreenClose, "Level_Screen_Close") \
    X(SpinwheelClosed, "Spinwheel_closed") \
    X(FirstTimeCustomerAngry, "First_Time_Customer_Angry") \
    X(FirstTimeCustomerLeaving, "First_Time_Customer_Leaving") \
    X(FirstTimeFoodBurnt, "First_Time_Food_Burnt") \
    X(FirstTimeFoodTrash, "First_Time_Food_Trash") \
    X(FirstTimeEnterWorldMap, "First_Time_Enter_WorldMap") \
    X(FirstTimeTapOnUpgrade, "First_Time_Tap_On_Upgrade") \
    X(CuisineUnlocked, "Cuisine_unlocked") \
    X(FirstTimeGameLoaded, "First_time_game_loaded") \
    X(StoryPointEarned, "Story_Point_Earned")
// clang-format on

struct AnalyticsEventName {
// Turns a row into a constant: the row of BoostsSink becomes a const char* called BoostsSink that
// points to "BOOSTS_SINKED". The first column has to be a valid identifier that is unique in this
// struct, so a repeated constant, or one called Row or Rows, doesn't compile. Two rows with the
// same wire name would compile without notice.
#define PANTROVA_EVENT_NAME(Constant, wire) static constexpr const char* Constant = wire;
    // The table is one logical line held together by trailing backslashes. A backslash missing in
    // the middle ends the table there, and a // comment inside a row would swallow the rest of it,
    // because lines are joined before comments are removed. The last row carries no backslash.
    PANTROVA_ANALYTICS_EVENTS(PANTROVA_EVENT_NAME)
#undef PANTROVA_EVENT_NAME

    struct Row {
        // The constant's own identifier as text, made by the # operator. It tells apart rows whose
        // wire names are close: "OnLevelWin" stands beside "Level_Win", while "LevelWin" stands
        // beside "LevelWin".
        const char* constant;
        // The same text as the named constant holds, since both come from one row. Compare the
        // characters and not the pointers, as equal literals need not share an address.
        const char* wire;
    };
    /// Every row of the table, in its order.
    static constexpr Row Rows[] = {
#define PANTROVA_EVENT_ROW(Constant, wire) {#Constant, wire},
        PANTROVA_ANALYTICS_EVENTS(PANTROVA_EVENT_ROW)
#undef PANTROVA_EVENT_ROW
    };
};

// Keys of event parameters. Case and underscores follow no single pattern, so a key can't be
// worked out from its constant and has to be taken from here. Some of these texts are also written
// as literals in other files, where a change made here doesn't reach them.
struct AnalyticsParamName {
    // The same text as AnalyticsValueText::NotificationLevel, but a separate constant: changing
    // one leaves the other as it was.
    static constexpr const char* LevelNumber = "Level_Number";
    // Has an underscore, whereas the notification key for the cuisine is "CuisineID". The key
    // can't be carried over from a notification's data as it stands.
    static constexpr const char* CuisineId = "Cuisine_ID";
    // Differs from AnalyticsValueText::NotificationWorld only in the capital W, which is easy to
    // miss when the two are compared by eye.
    static constexpr const char* WorldId = "World_id";
    // Lower case throughout, unlike the event AnalyticsEventName::ScreenName, which is
    // "Screen_Name". Both constants are called ScreenName, so the struct in front decides which
    // text is meant.
    static constexpr const char* ScreenName = "screen_name";
    static constexpr const char* PointName = "Point_Name";
    static constexpr const char* SessionNum = "session_num";
    static constexpr const char* EventInfo = "event_info";
    // Both LoadingTime overloads in AnalyticsParamKeyValue spell this key as a literal of their
    // own, so a change has to be made there too.
    static constexpr const char* LoadingTime = "Loading_Time";
    // AnalyticsServiceWrapper::SetLifeTimeEventCount sets this key through its own literal on
    // events that have parameters. The value is the count before the event itself is added, so the
    // first one counted carries 0.
    static constexpr const char* EventCounter = "Event_Counter";
    static constexpr const char* GemBalance = "Gem_Balance";
    static constexpr const char* CoinBalance = "Coin_Balance";
    // The banknote texts are spelled differently in each group: "Note_Balance" as a parameter,
    // "BANK_NOTES" as a user property and "BANKNOTES_SINKED" as an event.
    static constexpr const char* NoteBalance = "Note_Balance";
    static constexpr const char* LastLevelPlayed = "last_level_played";
    static constexpr const char* UserOverallProgress = "user_overall_progress";
};

// Names of user properties, which are set through AnalyticsServiceWrapper::SetUserProperty and not
// passed along with an event. That method drops the value silently until the dependency check has
// succeeded and a service is connected, so a property set too early has to be set again.
struct AnalyticsUserPropertyName {
    static constexpr const char* Gem = "GEM";
    // Not the event parameter "user_id" of AnalyticsParamKeyValue: that one is lower case and
    // carries UserDeviceInfo::Udid().
    static constexpr const char* UserId = "USER_ID";
    // SetInitUserProperties fills this with UserDeviceInfo::Udid(). The crash reporter gets the
    // same value as its user id, so the records of both can be matched by it.
    static constexpr const char* DeviceId = "DEVICE_ID";
    static constexpr const char* CountIap = "COUNT_IAP";
    static constexpr const char* CountAds = "COUNT_ADS";
    static constexpr const char* BankNotes = "BANK_NOTES";
    // Sent as text: the number from UserDeviceInfo::RamSize() with no unit added, so a reader of
    // the data has to know the unit.
    static constexpr const char* DeviceRam = "DeviceRAM";
    // Carries the processor text handed to SetDisplayFacts. The constant ends in Cpu but the wire
    // name in CPU, whereas DeviceGPU is spelled alike on both sides.
    static constexpr const char* DeviceCpu = "DeviceCPU";
    // Carries the graphics device text from the same SetDisplayFacts call. SetInitUserProperties
    // sends what is stored at that moment, so facts that arrive later need another call to it.
    static constexpr const char* DeviceGPU = "DeviceGPU";
    static constexpr const char* IsCheatEnable = "IS_CHEAT_ENABLE";
    // Width first, then "x", then height: a width of 1920 and a height of 1080 are sent as
    // "1920x1080".
    static constexpr const char* DeviceDisplayResolution = "DeviceDisplayResolution";
    // The wire text says "time" where the constant says something else, so look for the text and
    // not the constant's name in the collected data.
    static constexpr const char* firstOpenAfterInstall = "first_open_time";
    static constexpr const char* UserIsPaying = "paying_user";
};

/// Where currency and power-ups are granted or spent: the location, the transaction type and the id that the
/// sourced and sinked events carry. An id that ends in "_" is the start of one that the caller completes (an item
/// name, a tab name); an empty id is the caller's own (a store product id, an item's category path).
struct AnalyticsPlace {
    // Not unique by itself. "location_upgrade" belongs to both Upgrade and DecorWithBankNotes,
    // which differ in type and id, and the three login rewards share location and type, so only
    // their id separates them. The struct owns none of its texts: the pointers in the table lead
    // to literals that live as long as the program, and any other text put here has to outlive its
    // use.
    const char* location;
    // Most rewards use "type_reward", but Inbox, LiveEvent and LiveEventPass use the plural
    // "type_rewards". A filter on the singular text alone leaves those three out.
    const char* type;
    // Upgrade shows how a prefix works: "upgrade_" followed by an item called oven gives
    // "upgrade_oven". Case matters too, as LevelFailReward and LevelFailRewardOther share location
    // and type and differ only in "level_Fail" against "level_fail". Several ids recur, such as
    // "level_win" for both the level reward and its ad, so an id needs its location beside it.
    const char* id;
};

// clang-format off
#define PANTROVA_ANALYTICS_PLACES(X) \
    X(GemToCoin, "gem_to_coin", "type_conversion", "shop_buy") \
    X(GemToBankNotes, "gem_to_banknotes", "type_conversion", "shop_buy") \
    X(LevelContinue, "level_continue", "type_purchase", "level_continue") \
    X(LifeForGems, "life_for_gems", "type_conversion", "life_buy") \
    X(BoosterPurchase, "booster_purchase", "type_conversion", "booster_buy") \
    X(BoosterPurchaseFromList, "booster_porchase", "type_conversion", "booster_buy") \
    X(PowerUpPurchase, "powerup_purchase", "type_conversion", "powerup_buy") \
    X(InGameBoosterPurchase, "in_game_booster_purchase", "type_conversion", "in_game_booster_buy") \
    X(BoosterGranted, "location_booster_purchase", "type_reward", "booster_buy") \
    X(DailyChallengeReroll, "dailyChallenge_refresh", "type_conversion", "life_buy") \
    X(Upgrade, "location_upgrade", "type_upgrade", "upgrade_") \
    X(ReduceDeliveryTime, "location_reduce_time", "type_upgrade", "delivery_time_reduce") \
    X(DecorWithGems, "location_decor_upgrade", "type_purchase", "upgraded_decor") \
    X(DecorWithBankNotes, "location_upgrade", "type_purchase", "upgraded_decor") \
    X(AvatarCostume, "customisation_costume", "type_purchase", "Store_Costume_") \
    X(AvatarItem, "customisation_items", "type_purchase", "") \
    X(SpinWheel, "spinwheel", "type_reward", "spinwheel_rewards") \
    X(StorePurchase, "location_iap", "type_purchase", "") \
    X(LevelCompleteReward, "location_levelcomplete", "type_reward", "level_win") \
    X(LevelCompleteAd, "location_ads", "type_reward", "level_win") \
    X(VideoAdCoins, "location_ads", "type_reward", "ads") \
    X(VideoAdGemsHub, "location_ads_HUD", "type_reward", "ads") \
    X(VideoAdGemsWorldMap, "location_ads_WorldMap", "type_reward", "ads") \
    X(LevelFailReward, "location_levelFail", "type_reward", "level_Fail") \
    X(LevelFailRewardOther, "location_levelFail", "type_reward", "level_fail") \
    X(IdleEarning, "location_world", "type_reward", "ldle_earning") \
    X(Inbox, "location_inbox", "type_rewards", "inboxrewards") \
    X(FacebookLoginReward, "login_reward", "type_reward", "Facebook_Login") \
    X(GamesServiceLoginReward, "login_reward", "type_reward", "Gpgs_Login") \
    X(PlatformLoginReward, "login_reward", "type_reward", "Apple_Login") \
    X(Leaderboard, "Leaderboard", "type_reward", "leaderboard_rewards") \
    X(Milestone, "milestone", "type_reward", "milestone_rewards") \
    X(DailyChallenge, "DailyChallenge", "type_reward", "dailychallenge_rewards") \
    X(AchievementCard, "achievementScreen", "type_reward", "achievement_rewards") \
    X(Achievements, "location_achievements", "type_reward", "achievement_rewards") \
    X(DailyLogin, "location_dailyrewards", "type_reward", "dailyreward_rewards") \
    X(StreakAd, "Streak_Ad", "type_reward", "Streak_Ad_rewards") \
    X(ChefStreak, "location_caketower", "type_reward", "caketower_rewards") \
    X(Fame, "location_fame", "type_reward", "fame_rewards") \
    X(Narration, "location_narration", "type_reward", "narration_rewards") \
    X(LiveEvent, "location_carnivalcart", "type_rewards", "carnivalrewards") \
    X(LiveEventPass, "location_carnivalcart", "type_rewards", "Didezivi_pass_rewards") \
    X(PreRegistration, "location_pre_reg_reward", "type_reward", "pre_registration_reward") \
    X(GiftBox, "location_gift_reward", "type_reward", "giftReward")
// clang-format on

struct AnalyticsPlaces {
// Builds one compile-time AnalyticsPlace from each row. The members are filled by position, so the
// table's columns have to keep the order location, type, id. All three are const char*, so a
// swapped pair would compile and send the texts in the wrong fields.
#define PANTROVA_PLACE(Name, location, type, id) static constexpr AnalyticsPlace Name{location, type, id};
    // These constants have to stand before the array All, whose elements are copies of them taken
    // by name. The array keeps the table's order, and because it shares this scope, no place can
    // itself be called All.
    PANTROVA_ANALYTICS_PLACES(PANTROVA_PLACE)
#undef PANTROVA_PLACE

    static constexpr AnalyticsPlace All[] = {
#define PANTROVA_PLACE_ROW(Name, location, type, id) Name,
        PANTROVA_ANALYTICS_PLACES(PANTROVA_PLACE_ROW)
#undef PANTROVA_PLACE_ROW
    };
};

/// Texts that features pass to the events as values: the rate-us answers, the inbox's message type, the timed
/// offer's type, the chef streak's abilities, the story conversation that opens the second cuisine and the keys of
/// a local notification's data.
struct AnalyticsValueText {
    static constexpr const char* RatePositive = "Positive";
    static constexpr const char* RateNegative = "Negative";
    static constexpr const char* SystemMessage = "system_message";
    // The t of "timed" is small in the text but large in the constant, so the text can't be
    // rebuilt from the constant's name.
    static constexpr const char* TriggeredTimedOffer = "TriggertimedOffer";
    static constexpr const char* SecondCuisineConversation = "C2_Unlock_Misc";
    static constexpr const char* NotificationLevel = "Level_Number";
    // Written without the underscore of AnalyticsParamName::CuisineId, so looking up a
    // notification's data with the parameter's key would miss the entry.
    static constexpr const char* NotificationCuisine = "CuisineID";
    static constexpr const char* NotificationWorld = "world_id";
    static constexpr const char* NotificationType = "notification_type";
    // A real text and not a null pointer, so the result of StreakAbility can be used as a string
    // without a null check.
    static constexpr const char* NoAbility = "NONE";
    static constexpr const char* SelfieAbility = "Selfie Ability";
    static constexpr const char* CandyAbility = "Candy Ability";
    // The top step of StreakAbility: a streak that grows past 3 keeps this same text.
    static constexpr const char* ServeAbility = "Serve Ability";

    /// The chef streak's ability at a streak count: none below 1, then selfie, candy, and serve from 3 on.
    static constexpr const char* StreakAbility(int streak) {
        // The tests run from low to high and the first that holds decides. The test for less than
        // 1 has to be there for zero and negative counts, which would otherwise fall through to
        // ServeAbility. So -1 and 0 give "NONE", 1 gives "Selfie Ability", 2 gives "Candy
        // Ability", and both 3 and 7 give "Serve Ability".
        return streak < 1 ? NoAbility : streak == 1 ? SelfieAbility : streak == 2 ? CandyAbility : ServeAbility;
    }
};
