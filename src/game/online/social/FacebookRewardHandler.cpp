/*
 * Decides whether the reward of a linked account is due and opens its popup. The opening of the
 * restaurant starts a routine on the shared handler, which waits for the screen to settle and then
 * raises ShowReward and the promotion event. ShowReward comes back to this component through its
 * own listener, which checks IsRewardDue and hands the reward to the popup as a parameter.
 */
#include "game/online/social/FacebookRewardHandler.h"
#include "game/tutorials/ui/UITutorialManager.h"

#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/records/PlayerData.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/social/FacebookMain.h"
#include "game/online/social/FacebookPromotionHandler.h"
#include "game/online/social/FacebookRewardUI.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

#include <any>

namespace FacebookLoginSystem {

REGISTER(FacebookRewardHandler)

using com::tarvo::qel::server::core::CloudSaveController;
using com::tarvo::qel::server::login::LoginType;

void FacebookRewardHandler::OnEnable() {
    listener = ShowReward.Add(*this, [this] { OnShowReward(); });
}

void FacebookRewardHandler::OnDisable() {
    ShowReward.Remove(listener);
}

void FacebookRewardHandler::OnRestaurantShown() {
    auto main = FacebookMain::Instance;
    // The routine is started on the shared handler, which also owns it; without a handler nothing
    // is offered.
    if (main && main->facebookRewardHandler)
        main->facebookRewardHandler->StartRoutine(main->facebookRewardHandler->AfterRestaurantSwitch());
}

Routine FacebookRewardHandler::AfterRestaurantSwitch() {
    // The flow is looked up anew at each check, and a missing flow ends the wait.
    co_await WaitWhile([] {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow;
        return flow && flow->isSwitchAnimPending;
    });
    co_await WaitFrame();
    // Checked only after the waits, because a tour may have begun meanwhile; it holds back the
    // promotion as well as the reward.
    if (UITutorialManager::TourActive()) co_return;
    ShowReward();
    FacebookPromotionHandler::ShowPromotion();
}

bool FacebookRewardHandler::IsRewardDue() {
    if (!FacebookMain::IsFeatureEnabledForAndroid()) return false;
    if (UITutorialManager::TourActive()) return false;
    auto provider = DataProvider::instance;
    auto config =
        provider && provider->remoteDataHandler ? provider->remoteDataHandler->GetSocialLoginConfig() : nullptr;
    if (!config) return false;
    const auto login = CloudSaveController::LastLoginType();
    if (login != LoginType::Facebook && login != LoginType::Google && login != LoginType::Apple) return false;
    auto player = provider->GetPlayerData();
    // One flag covers all three account kinds, so a player paid for a Google link gets nothing
    // more for a later Facebook one.
    return provider->CheckUnlockWithLevelID(config->socialUnlockLvl) && player && !player->FBLoginRewardGiven;
}

void FacebookRewardHandler::OnShowReward() {
    if (!IsRewardDue()) return;
    auto flow = Kelvane::Popup::VxPopupFlow::Instance();
    if (!flow) return;
    // IsRewardDue has just found the provider, the remote handler and the config, so this chain
    // needs no checks of its own.
    const auto& reward = DataProvider::instance->remoteDataHandler->GetSocialLoginConfig()->socialLoginReward;
    const auto type = ParseSocialRewardType(reward.rewardType);
    auto params = MakeShared<List<std::any>>();
    // The popup casts this entry back to a shared SocialRewardSetup, so the stored type must stay
    // exactly that. An unknown type text becomes Coins, in line with the coin sprite RewardImage
    // picks for it.
    params->Add(MakeShared<SocialRewardSetup>(SocialRewardSetup{
        type.value_or(SocialRewardType::Coins), socialLoginRewardRefHolder.RewardImage(type), reward.rewardAmount}));
    flow->ShowPopup(flow->facebookRewardPopup, nullptr, params);
}

} // namespace FacebookLoginSystem
