// Funnel steps with parameters, community and story points, notifications, start-up and downloads, screens.
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/AnalyticsNames.h"
#include "game/analytics/AnalyticsParamKeyValue.h"
#include "game/analytics/events/EventBuilder.h"

using namespace analytics_events;

void AnalyticsMediator::FireFTUEInfoStoySkipEvent(int remainStoryCount) {
    Fire(AnalyticsEventName::FTUEInfoStorySkip, [&](EventBuilder& add) { add("dialogues_skipped", remainStoryCount); });
}

void AnalyticsMediator::FireFtueUpgradeCompletedEvent(int sinkGem, int sinkCoin) {
    Fire(AnalyticsEventName::FTUEUpgradeCompleted,
         [&](EventBuilder& add) { add("Sink_Gem", sinkGem)("Sink_Coin", sinkCoin); });
}

void AnalyticsMediator::CommunityTabPopupEvent(bool automatic) {
    Fire("Community_Tab_Popup", [&](EventBuilder& add) { add.LevelTrio()("automatic", automatic); });
}

// The caller chooses the event name, and the level trio is the whole content.
void AnalyticsMediator::Community_Fire_Event(const std::string& eventName) {
    Fire(eventName, [](EventBuilder& add) { add.LevelTrio(); });
}

// Session, level and cuisine are the caller's figures, while the world is added by the builder, so
// call this while the world still matches the cuisine passed in.
void AnalyticsMediator::StoryPointEarned_Fire_Event(const std::string& eventName, int sessionNum, int level,
                                                    int cuisineID) {
    Fire(eventName, [&](EventBuilder& add) {
        add("session_num", sessionNum)("Level_Number", level)("Cuisine_ID", cuisineID).World();
    });
}

void AnalyticsMediator::Cuisine_tutorial_start() {
    Fire("Cuisine_tutorial_start", [](EventBuilder& add) {
        auto& state = EventBuilder::State();
        int cuisine = state.CuisineNumber(), world = state.WorldNumber();
        // Both values point one step ahead of the current state, and the test uses the cuisine
        // before 1 is added. Cuisine 2 in world 1 reports 3 and 1; cuisine 4 in world 1 reports 5
        // and 2.
        add("Cuisine_ID", cuisine + 1)("World_id", cuisine == 4 ? world + 1 : world);
    });
}

// An overload of the parameterless operation that sends the same event name once per device. This
// one neither reads nor stores that mark, so it reports on every call, and calling both can give
// the event twice.
void AnalyticsMediator::Spinwheel_tutorial_completed(const std::string& itemID, int upgradeLevel) {
    Fire("Spinwheel_tutorial_completed",
         [&](EventBuilder& add) { add.LevelTrio()("item_id", itemID)("upgrade_level", upgradeLevel); });
}

// The argument is accepted but not sent.
void AnalyticsMediator::Help_And_Support_Click(const std::string&) {
    FireBare("Help_And_Support_Click");
}

// Nothing is read from the game state, so the level, cuisine and world are whatever the caller
// associates with the notification.
void AnalyticsMediator::Notification_Sent(int levelNumber, int cuisineID, int worldID,
                                          const std::string& notificationType) {
    Fire("Notification_Sent", [&](EventBuilder& add) {
        add("Level_Number", levelNumber)("Cuisine_ID", cuisineID)("World_id", worldID)("notification_type",
                                                                                       notificationType);
    });
}

void AnalyticsMediator::Game_Opened_From_Notification(int levelNumber, int cuisineID, int worldID,
                                                      const std::string& notificationTitle) {
    // The title is sent under notification_type, the key that Notification_Sent uses for its type.
    Fire("Game_Opened_From_Notification", [&](EventBuilder& add) {
        add("Level_Number", levelNumber)("Cuisine_ID", cuisineID)("World_id", worldID)("notification_type",
                                                                                       notificationTitle);
    });
}

void AnalyticsMediator::Remote_config_init(float initTime) {
    Fire("Remote_config_init", [&](EventBuilder& add) { add("init_time", initTime); });
}

// Asset_Bundle_init_Fail sends this same event name without parameters, so init_time has to be
// present here for a success to be recognisable.
void AnalyticsMediator::Asset_Bundle_init(float initTime) {
    Fire("Asset_Bundle_init", [&](EventBuilder& add) { add("init_time", initTime); });
}

// Shares its event name with the common assets variant below; the type value is what separates the
// two. The completed event has no type, so it does not tell which download ended.
void AnalyticsMediator::Asset_Bundle_download_Start() {
    FireEvent("Asset_Bundle_download_Start", Pairs{{"type", std::string("cuisineassets")}});
}

void AnalyticsMediator::Common_Asset_Bundle_download_Start() {
    FireEvent("Asset_Bundle_download_Start", Pairs{{"type", std::string("commonassets")}});
}

void AnalyticsMediator::Asset_Bundle_download_completed(float downloadTime) {
    Fire("Asset_Bundle_download_completed", [&](EventBuilder& add) { add("download_time", downloadTime); });
}

// Sends a ready-made pair directly instead of filling an EventBuilder, so no level parameters are
// added here.
void AnalyticsMediator::FirePlayerNameEvent(const std::string& playerName) {
    SendEvent("Enter_Name", Pairs{AnalyticsParamKeyValue::CharacterName(playerName)});
}

void AnalyticsMediator::FireScreenNameEvent(const std::string& screenName, const std::string& screenClass) {
    Fire(AnalyticsEventName::ScreenName, [&](EventBuilder& add) {
        // A screen can be reported before the game state is installed; the session then goes out
        // as 0. The check must come before State() is used.
        int session = AnalyticsGameState::IsInstalled() ? EventBuilder::State().SessionNumber() : 0;
        add("screen_name", screenName)("screen_class", screenClass)("session_num", session);
    });
}

// Both the event name and the figures come from the caller, apart from the world, which the
// builder adds between Cuisine_ID and No_Burn_Status.
void AnalyticsMediator::Fire_NoBurnPlayEvent(const std::string& eventName, const std::string& screenName,
                                             const std::string& pointName, int sessionNum, int level, int cuisineID,
                                             bool noBurnStatus) {
    Fire(eventName, [&](EventBuilder& add) {
        add("screen_name", screenName)("Point_Name", pointName)("session_num", sessionNum)("Level_Number", level)(
            "Cuisine_ID", cuisineID)
            .World()("No_Burn_Status", noBurnStatus);
    });
}
