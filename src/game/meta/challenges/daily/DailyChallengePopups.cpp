/*
 * Runs the two daily challenge popups: the one that charges for swapping a challenge and the one
 * that shows a milestone's gift. The screen leaves the price and slot in the manager before the
 * swap popup opens; OnEnable dresses the popup for that price and TryRerollChallenge charges it.
 * Gems and coins are paid at once, while a video comes back later through RewardedVideoCompleted,
 * and both ways meet in RerollPaid. The success flags must be set before the popup is closed,
 * because the screen reads them in its close callback.
 */
#include "game/meta/challenges/daily/DailyChallengePopups.h"

#include "base/Text.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/skeleton/SkeletonState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/spritedirs/CommonSpriteDirectory.h"
#include "game/meta/challenges/daily/DailyChallengeSystemManager.h"
#include "game/store/ads/AdVideoPlayer.h"
#include "game/store/rewards/RewardContainer.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/PopupUI.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

namespace DailyChallengeSystem {

REGISTER(DailyQuestReRoll_PopUp)
REGISTER(DailyQuestRewardPopUp)

namespace {

constexpr const char* pointName = "DAILYCHALLENGE";

DailyChallengeSystemManager* Manager() {
    return DailyChallengeSystemManager::instance.TryGet();
}

std::string ScreenName() {
    // With no flow or no current screen the event carries an empty screen name.
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    auto current = flow ? flow->currentScreen() : nullptr;
    return current ? current->screenName : std::string();
}

void VideoEvent(const char* name) {
    auto provider = DataProvider::instance.TryGet();
    // The level and cuisine numbers come from the provider, so without one no event is sent.
    if (!provider) return;
    AnalyticsMediator::FireEvent(name, ScreenName(), pointName, DataProvider::GetSessionNumber(),
                                 provider->levelNumber(), provider->cuisineNumber());
}

Kelvane::Popup::GlobalPopupController* GlobalPopups() {
    auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
    return popups ? popups->_globalPopups.TryGet() : nullptr;
}

/// The paid reroll of the slot in progress, with whatever the payment changed, in one save.
void RerollPaid(const std::function<void()>& pay) {
    auto manager = Manager();
    auto provider = DataProvider::instance.TryGet();
    // Checked before pay runs, so nothing is charged when the swap could not be performed.
    if (!manager || !provider) return;
    // Declared ahead of the payment so that its scope covers the charge, the new challenge and the
    // final save.
    DataProvider::HeldSaves together(*provider);
    pay();
    manager->RerollChallenge(manager->ReRollIndex);
    manager->IsReRollSuccess = true;
    provider->SaveAllGame();
}

} // namespace

// ---- Reroll ----

void DailyQuestReRoll_PopUp::OnEnable() {
    // Chooses between the video button and the currency button by the stored price. Both are set
    // in each case, because the popup may still carry the look of an earlier price.
    auto manager = Manager();
    if (!manager) return;
    auto cost = manager->ReRollCost;
    if (rerollCostText) rerollCostText->SetText(ToText(cost.value));
    auto& sprites = GameLink::GetCommonSpriteDirectory();
    auto say = [this](const char* key) {
        if (description) description->SetText(LocalizationManager::GetTranslation(key, "Common_UI"));
    };
    switch (cost.rerollCostType) {
    case RerollCostType::Ad:
        if (adVideo) adVideo->SetActive(true);
        if (adsButton) adsButton->SetActive(true);
        if (button) button->SetActive(false);
        say("LivesScreen_WatchAds");
        break;
    case RerollCostType::Gem:
        if (adVideo) adVideo->SetActive(false);
        if (adsButton) adsButton->SetActive(false);
        if (button) button->SetActive(true);
        if (icon) icon->SetSprite(sprites.GetNewRewardSprite(RewardFramework::RewardType::Gem, 0));
        say("LivesScreen_PayGems");
        break;
    case RerollCostType::Coin:
        if (adVideo) adVideo->SetActive(false);
        if (adsButton) adsButton->SetActive(false);
        if (button) button->SetActive(true);
        if (icon) icon->SetSprite(sprites.GetWorldCoinRewardImage());
        say("LivesScreen_PayCoins");
        break;
    // Another price type leaves the buttons and the text as they were.
    default: break;
    }
}

// Checks the balance, charges and closes. A balance equal to the price is enough: 10 gems pay for
// a price of 10, while 9 bring up the low gems popup. That path returns early, so the swap popup
// is not cancelled and the flags stay unset.
void DailyQuestReRoll_PopUp::TryRerollChallenge() {
    auto manager = Manager();
    auto link = GameLink::instance.TryGet();
    if (!manager || !link) return;
    auto cost = manager->ReRollCost;
    switch (cost.rerollCostType) {
    case RerollCostType::Gem:
        if (link->GetGem() < cost.value) {
            if (auto global = GlobalPopups()) global->ShowLowGemsPopup(*this, nullptr);
            return;
        }
        // The price is captured by value, so the amount charged is the one the balance was checked
        // against.
        RerollPaid([link, cost] { link->AddGem(-cost.value); });
        AnalyticsMediator::Fire_Gem_Sinked(cost.value, "dailyChallenge_refresh", "type_conversion", "life_buy");
        break;
    case RerollCostType::Coin:
        if (link->GetCoin() < cost.value) {
            if (auto global = GlobalPopups()) global->ShowLowCoinsPopup();
            return;
        }
        RerollPaid([link, cost] { link->AddCoin(-cost.value); });
        break;
    // Nothing is paid yet, so this returns without closing; UpdateRewardAfterAds hides the popup
    // once the video is completed.
    case RerollCostType::Ad: ShowAdForReroll(); return;
    default: return;
    }
    if (popUpref) popUpref->CancelPopUp();
}

void DailyQuestReRoll_PopUp::ShowAdForReroll() {
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
    // The capped button asks for the video, so that the placement's cap counts it; its callbacks lead below.
    if (adVideo) adVideo->WatchAdVideo();
}

void DailyQuestReRoll_PopUp::RewardedVideoCompleted() {
    VideoEvent("Video_Ad_Completed");
    UpdateRewardAfterAds();
}

// Closing the video is just reported. The swap hangs on RewardedVideoCompleted alone.
void DailyQuestReRoll_PopUp::RewardedVideoClosed() {
    VideoEvent("Video_Ad_Closed");
}

void DailyQuestReRoll_PopUp::RewardedVideoFailed() {
    ShowAdFailedPopup();
    VideoEvent("Video_Ad_Failed");
}

void DailyQuestReRoll_PopUp::UpdateRewardAfterAds() {
    auto provider = DataProvider::instance.TryGet();
    auto link = GameLink::instance.TryGet();
    if (provider)
        AnalyticsMediator::FireVideoAdRewardGivenEvent(ScreenName(), pointName, DataProvider::GetSessionNumber(),
                                                       provider->levelNumber(), "DAILYCHALLENGE_REROLL", 1, 0, 0,
                                                       link ? link->GetCoin() : 0, provider->cuisineNumber());
    // The video was the payment, so there is nothing to charge and the pay step is empty.
    RerollPaid([] {});
    // Set before HidePopup, as the screen's callback uses this flag to report a swap paid by
    // video.
    if (auto manager = Manager()) manager->IsReRollSuccessAds = true;
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet()) popups->HidePopup(popups->questReRollPopUp);
}

void DailyQuestReRoll_PopUp::ShowAdFailedPopup() {
    if (auto global = GlobalPopups()) global->ShowAdFailedPopup();
}

// ---- Milestone gift ----

bool DailyQuestRewardPopUp::TakeRewardItems() {
    auto manager = Manager();
    if (!manager) return false;
    RewardItems = manager->CurrentMilestoneReward;
    return true;
}

void DailyQuestRewardPopUp::OnCollectSequeneComplete() {
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet())
        popups->HidePopup(popups->dailyQuestRewardPopup);
}

} // namespace DailyChallengeSystem
