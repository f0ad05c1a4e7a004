/*
 * Hands the current day's items to the gift popup and closes it when its collect sequence ends.
 * TakeRewardItems copies the list from the calendar data; completion refreshes the hub's counters
 * before the popup hides. Nothing is granted on this path.
 */
#include "game/meta/dailylogin/DailyLoginRewardPopup.h"

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/ui/Button.h"
#include "game/meta/dailylogin/DailyLoginController.h"
#include "game/store/rewards/RewardContainer.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"

namespace DailyLoginReward {

REGISTER(DailyLoginRewardPopup)
REGISTER(DailyLoginSignal)

bool DailyLoginRewardPopup::TakeRewardItems() {
    // LastDayIndex has to lie within Days(), so the calendar must be set up first.
    auto* controller = GameLink::GetDailyLoginController();
    if (!controller) return false;
    auto& data = controller->DailyLoginData;
    RewardItems = data.Days().at(data.LastDayIndex).Reward;
    return true;
}

void DailyLoginRewardPopup::OnCollectSequeneComplete() {
    // The hub's counters stood still while the calendar was open: they show the new balances again.
    if (auto* controller = GameLink::GetDailyLoginController())
        controller->UpdateHUDAfterDailyRewardInRestaurantScreen();
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet())
        popups->HidePopup(popups->dailyLoginRewardPopup);
}

} // namespace DailyLoginReward
