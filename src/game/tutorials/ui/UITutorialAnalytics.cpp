/*
 * Routes an analytics event by its name alone to one of the mediator's two entry points, or drops
 * it. The exact names in the two tables are tested first, then the prefixes, and the first match
 * decides. A name that matches nothing goes out through the generic send, so new tour data works
 * without a change here.
 */
#include "game/tutorials/ui/UITutorialAnalytics.h"

#include "base/Text.h"
#include "game/analytics/AnalyticsMediator.h"

#include <array>
#include <string_view>

namespace {

// Each name here is handed to CallByName unchanged, so it has to match the mediator's operation
// letter for letter.
constexpr std::array<std::string_view, 34> Dedicated = {
    "C2Map_PointerAnimation",
    "C2Map_Clicked",
    "C2Asset_PointerAnimation",
    "C2Asset_Clicked",
    "C2_Asset_pop_up_appeared",
    "C2_Asset_pop_up_download_clicked",
    "C2_Asset_pop_up_download_completed",
    "C2_Enter_restaurant_clicked",
    "C2_Enter_Narration",
    "C2_First_Narration_start",
    "C2_First_Narration_skipped",
    "C2_First_Narration_complete",
    "Level2_PointerAnimation",
    "FTUE_PowerUp_Tutorial_Completed",
    "Leaderboard_unlocked",
    "Cuisine_tutorial_start",
    "Spinwheel_tutorial_completed",
    "Spinwheel_tutorial_start",
    "Streak_Event_TutorialFinished",
    "Streak_Event_Unlocked",
    "FTUE_Check_Number_Of_Customers",
    "FTUE_Running_Out_Of_Patience",
    "TUTORIAL_UPGRADE_START",
    "FTUE_Happy_Diner_Icon",
    "FTUE_Timer",
    "FTUE_Goals",
    "FTUE_Tap_On_Journal",
    "TUTORIAL_DELIVER_NOW_SHOWN",
    "TUTORIAL_DELIVER_NOW_COMPLETE",
    "FTUE_Reward_Multiplier",
    "TUTORIAL_INTERIOR_SHOWN",
    "TUTORIAL_INTERIOR_COMPLETE",
    "FTUE_Popsicle_Booster",
    "FTUE_Leaderboard",
};

constexpr std::array<std::string_view, 3> Generic = {"Level3_PointerAnimation", "Level3_PreLevel_Play",
                                                     "Level4_PointerAnimation"};

template <std::size_t N>
bool In(const std::array<std::string_view, N>& names, const std::string& name) {
    // The comparison is exact, including case.
    for (auto n : names)
        if (n == name) return true;
    return false;
}

} // namespace

void UITutorialAnalytics::FireUITutAnalytics(const std::string& eventName) {
    if (In(Generic, eventName)) return AnalyticsMediator::FireEvent(eventName);
    if (In(Dedicated, eventName)) {
        AnalyticsMediator::CallByName(eventName);
        return;
    }
    if (eventName.starts_with("GA_")) return;
    if (eventName.starts_with("FB_")) {
        // The prefix is cut off first: "FB_Level_Done" calls the operation "Level_Done".
        AnalyticsMediator::CallByName(Replace(eventName, "FB_", ""));
        return;
    }
    AnalyticsMediator::FireEvent(eventName);
}
