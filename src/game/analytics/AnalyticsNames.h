#pragma once

// Wire names of analytics events, parameters and user properties. The spelling is what the analytics service
// already holds data under; keep it as it stands, mistakes included.

struct AnalyticsEventName {
    static constexpr const char* CoinsSourced = "COINS_SOURCED";
    static constexpr const char* CoinsSinked = "COINS_SINKED";
    static constexpr const char* GemsSinked = "GEMS_SINKED";
    static constexpr const char* BanknotesSinked = "BANKNOTES_SINKED";
    static constexpr const char* BoostsSourced = "BOOSTS_SOURCED";
    static constexpr const char* BoostsSink = "BOOSTS_SINKED";
    static constexpr const char* CurrencyConversion = "Currency_Conversion";
    static constexpr const char* CoinChange = "CoinChange";
    static constexpr const char* GemChange = "GemChange";
    static constexpr const char* LevelStarted = "Level_Started";
    static constexpr const char* OnLevelWin = "Level_Win";
    static constexpr const char* LevelWinCustomer = "Level_Win_Cust";
    static constexpr const char* LevelFailCustomer = "Level_Fail_Cust";
    static constexpr const char* LevelQuit = "Level_Quit";
    static constexpr const char* LevelFail = "Level_Fail";
    static constexpr const char* LevelOverallFail = "Level_Overall_Fail";
    static constexpr const char* LevelLose = "LevelLose";
    static constexpr const char* LevelWin = "LevelWin";
    static constexpr const char* ScreenName = "Screen_Name";
    static constexpr const char* UserInfo = "User_Info";
    static constexpr const char* GameLoaded = "Game_Loaded";
    static constexpr const char* FunTimeReport = "FunTimeReport";
};

struct AnalyticsParamName {
    static constexpr const char* LevelNumber = "Level_Number";
    static constexpr const char* CuisineId = "Cuisine_ID";
    static constexpr const char* WorldId = "World_id";
    static constexpr const char* ScreenName = "screen_name";
    static constexpr const char* PointName = "Point_Name";
    static constexpr const char* SessionNum = "session_num";
    static constexpr const char* EventInfo = "event_info";
    static constexpr const char* LoadingTime = "Loading_Time";
    static constexpr const char* EventCounter = "Event_Counter";
    static constexpr const char* GemBalance = "Gem_Balance";
    static constexpr const char* CoinBalance = "Coin_Balance";
    static constexpr const char* NoteBalance = "Note_Balance";
    static constexpr const char* LastLevelPlayed = "last_level_played";
    static constexpr const char* UserOverallProgress = "user_overall_progress";
};

struct AnalyticsUserPropertyName {
    static constexpr const char* Gem = "GEM";
    static constexpr const char* UserId = "USER_ID";
    static constexpr const char* DeviceId = "DEVICE_ID";
    static constexpr const char* CountIap = "COUNT_IAP";
    static constexpr const char* CountAds = "COUNT_ADS";
    static constexpr const char* BankNotes = "BANK_NOTES";
    static constexpr const char* DeviceRam = "DeviceRAM";
    static constexpr const char* DeviceCpu = "DeviceCPU";
    static constexpr const char* DeviceGPU = "DeviceGPU";
    static constexpr const char* IsCheatEnable = "IS_CHEAT_ENABLE";
    static constexpr const char* DeviceDisplayResolution = "DeviceDisplayResolution";
    static constexpr const char* firstOpenAfterInstall = "first_open_time";
    static constexpr const char* UserIsPaying = "paying_user";
};
