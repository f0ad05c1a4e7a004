// The parameterless operations that are a single row: a once-per-device funnel step, a mark alone, an event
// without parameters, or nothing.
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/events/EventBuilder.h"
#include "platform/prefs/Preferences.h"

using namespace analytics_events;

namespace {
/// A first-time step: sends (unless markOnly) the first time its mark is below 0 on this device, after storing 1.
void OncePerDevice(const char* eventName, const char* markKey, bool send) {
    Guard([&] {
        auto& prefs = GameServices::Preferences();
        // A missing key reads as -1, which means the step has not happened yet; a stored 0 counts
        // as done just as 1 does. On the first call the read gives -1 and execution goes on; on
        // the next it gives 1 and returns here.
        if (prefs.GetInt(markKey, -1) >= 0) return;
        // The mark is written before the send, so a send that fails is not tried again on a later
        // call. Swapping the two steps would let a step be reported twice.
        prefs.SetInt(markKey, 1);
        // Mark-only steps end here: their mark is stored and the event name goes unused.
        if (send) AnalyticsMediator::SendEvent(eventName);
    });
}
} // namespace

// Name becomes the method, the event name and the preference key at once. Renaming such a row
// therefore changes the key too, and a device that has already done the step would send it again
// under the new name.
#define ONCE(Name)                                                                                                     \
    void AnalyticsMediator::Name() {                                                                                   \
        OncePerDevice(#Name, #Name, true);                                                                             \
    }
// The key is given apart from Name because the two may differ: FTUE_Curry_Tutorial_Started stores
// its mark under "FTUE_Curry_tutorial_started". Marks already on a device are found by that exact
// string, so it has to stay as written even if the method is renamed.
#define MARK_ONLY(Name, key)                                                                                           \
    void AnalyticsMediator::Name() {                                                                                   \
        OncePerDevice(#Name, key, false);                                                                              \
    }
// No mark is read or written on this path, so two calls fire the event twice. The event text is
// separate from the method name, which can change without altering what is reported.
#define SENDS(Name, event)                                                                                             \
    void AnalyticsMediator::Name() {                                                                                   \
        FireBare(event);                                                                                               \
    }
// The name is turned into a string here, so renaming such a method also renames its event.
#define EVERY_TIME(Name) SENDS(Name, #Name)
// The empty body keeps the operation callable while it sends nothing and stores no mark.
#define NOTHING(Name)                                                                                                  \
    void AnalyticsMediator::Name() {}

// Every row defines one AnalyticsMediator member, so it needs a matching declaration in the class,
// and the same parameterless name in two rows would not compile. Turning a MARK_ONLY row into ONCE
// reports the step just for devices whose mark is not yet stored, provided the key stays the same.
MARK_ONLY(FTUE_OV_Tap, "FTUE_OV_Tap")
MARK_ONLY(FTUE_Pickup_Fish, "FTUE_Pickup_Fish")
MARK_ONLY(FTUE_Fish_Picked, "FTUE_Fish_Picked")
MARK_ONLY(FTUE_Fish_Put_Grill, "FTUE_Fish_Put_Grill")
MARK_ONLY(FTUE_Grilled_Fish_Picked, "FTUE_Grilled_Fish_Picked")
MARK_ONLY(FTUE_Fish_Served_To_Cust, "FTUE_Fish_Served_To_Cust")
ONCE(FTUE_Coin_Collected_FT)
ONCE(FTUE_OV_CakeTap)
MARK_ONLY(FTUE_OV_DrinkTap, "FTUE_OV_DrinkTap")
MARK_ONLY(FTUE_Drink_Station_Tap, "FTUE_Drink_Station_Tap")
MARK_ONLY(FTUE_Drink_Picked, "FTUE_Drink_Picked")
MARK_ONLY(FTUE_Drink_Served, "FTUE_Drink_Served")
ONCE(FTUE_Drink_Coin_Collected)
MARK_ONLY(FTUE_Cake_Picked, "FTUE_Cake_Picked")
ONCE(FTUE_Cake_Served)
ONCE(FTUE_Cake_Coin_Collected)
ONCE(FTUE_PowerUp_Tutorial_Completed)
MARK_ONLY(FTUE_Curry_Tutorial_Started, "FTUE_Curry_tutorial_started")
MARK_ONLY(FTUE_Curry_Tutorial_Completed, "FTUE_Curry_tutorial_completed")
ONCE(FTUE_Combo_Activated)
ONCE(FTUE_Combo_reached)
ONCE(FTUE_Check_Number_Of_Customers)
ONCE(FTUE_Running_Out_Of_Patience)
ONCE(FTUE_Happy_Diner_Icon)
ONCE(FTUE_Timer)
ONCE(FTUE_Goals)
ONCE(FTUE_Reward_Multiplier)
ONCE(FTUE_Popsicle_Booster)
EVERY_TIME(OV_Ability_1_Unlocked)
EVERY_TIME(OV_Ability_2_Unlocked)
EVERY_TIME(OV_Ability_3_Unlocked)
NOTHING(Cuisine_2_Donut_Tutorial_Start)
NOTHING(Cuisine_2_Donut_Tutorial_Completed)

ONCE(Level2_PointerAnimation)
ONCE(C2Map_PointerAnimation)
ONCE(C2Map_Clicked)
ONCE(C2Asset_PointerAnimation)
ONCE(C2Asset_Clicked)
EVERY_TIME(C2_Asset_pop_up_appeared)
EVERY_TIME(C2_Asset_pop_up_download_clicked)
EVERY_TIME(C2_Asset_pop_up_download_completed)
EVERY_TIME(C2_Enter_restaurant_clicked)
ONCE(C2_Enter_Narration)
ONCE(C2_First_Narration_start)
ONCE(C2_First_Narration_skipped)
ONCE(C2_First_Narration_complete)
EVERY_TIME(FTUE_C2_L1_Start)
ONCE(TUTORIAL_UPGRADE_START)
ONCE(TUTORIAL_DELIVER_NOW_SHOWN)
ONCE(TUTORIAL_DELIVER_NOW_COMPLETE)
ONCE(TUTORIAL_INTERIOR_SHOWN)
ONCE(TUTORIAL_INTERIOR_COMPLETE)
ONCE(FTUE_Tap_On_Journal)
ONCE(Leaderboard_unlocked)
ONCE(FTUE_Leaderboard)
ONCE(First_Time_Leaderboard_reward)
ONCE(Spinwheel_tutorial_start)
ONCE(Spinwheel_tutorial_completed)
ONCE(Cuisine_tutorial_finish)

EVERY_TIME(Remote_config_init_fail)
// Told apart from Asset_Bundle_init only by its missing "init_time".
SENDS(Asset_Bundle_init_Fail, "Asset_Bundle_init")

SENDS(SettingsConnectClickEvent, "Settings_connect_opened")
SENDS(SettingsConnectCloseEvent, "Settings_connect_closed")
SENDS(FacebookPromoPopUpEvent, "promo_popup")
SENDS(FacebookConnectFromPromoPopUpEvent, "FB_connect_from_promo_popup")
SENDS(FacebookFirstTimeLoggedInEvent, "FB_first_time_login_successful")
SENDS(GoogleLogoutEvent, "GPGS_logout")
SENDS(GoogleFirstTimeLoggedInEvent, "GPGS_first_time_login_successful")
SENDS(AppleLogoutEvent, "Apple_logout")
SENDS(AppleFirstTimeLoggedInEvent, "Apple_first_time_login_successful")

SENDS(FireCustomisationOpenEvent, "Customization_Entered")
SENDS(FireCustomisationPictureEvent, "Customization_Picture")
SENDS(Fire_Daily_Challenge_Tab_Click, "Daily_Task_Tab_Opened")
SENDS(Fire_DT_FoodTriggered_Event, "DT_FoodTriggered")
SENDS(Fire_DT_CoinTriggered_Event, "DT_CoinTriggered")
SENDS(Fire_DT_BurnTriggered_Event, "DT_BurnTriggered")
SENDS(Fire_DT_BurnCancelled_Event, "DT_BurnCancelled")
SENDS(Fire_DT_FreezePatienceBoosterTriggered_Event, "DT_FreezePatienceBoosterTriggered")
SENDS(Fire_DT_FillPatienceBoosterTriggered_Event, "DT_FillPatienceBoosterTriggered")
SENDS(Fire_DT_ServeAllOrdersBoosterTriggered_Event, "DT_ServeAllOrdersBoosterTriggered")
NOTHING(Fire_DT_FoodCancelled_Event)

SENDS(PlayButtonClicked, "play_button_clicked")
SENDS(PlayAsGuest, "Play_as_guest")
NOTHING(OnTriggerTotalCoinsEarned)
NOTHING(OnTriggerTotalGemsEarned)
