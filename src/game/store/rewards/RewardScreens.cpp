/*
 * Drives the full-screen reward views from opening to closing. Enabling a screen resets its
 * container and calls the virtual Fill; once the rewards are collected, the virtual Closing
 * decides where the player goes next. The fame, leaderboard, episode and gift box screens copy a
 * drawn chest into _rewards and grant it inside Fill, while the offer screen only displays what
 * its parameters carry. Granting, analytics and the reveal all read _rewards, so it must be set
 * before them. Camera input goes off on enable and has to be turned on again on the way out.
 */
#include "game/store/rewards/RewardScreens.h"

#include "base/Text.h"
#include "base/time/TimerUtility.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/avatar/screens/AvatarBGApplier.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/SaveHandlers.h"
#include "game/core/persistence/lives/LifeManager.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"
#include "game/core/persistence/records/PowerUpData.h"
#include "game/core/persistence/records/UiSaveData.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/meta/story/StoryManager.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/store/common/PlayerReach.h"
#include "game/store/rewards/RewardContainer.h"
#include "game/store/rewards/RewardHandler.h"
#include "game/store/rewards/RewardManager.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/popups/PopupUI.h"
#include "game/ui/framework/screenflow/ScreenUI.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

#include <any>
#include <map>

REGISTER(UI::RewardScreenBase)
REGISTER(UI::FameRewardScreenController)
REGISTER(UI::LeaderboardRewardScreenController)
REGISTER(UI::OfferRewardScreenController)
REGISTER(UI::NarrativeRewardScreenController)
REGISTER(UI::GiftBoxRewardsScreenController)

namespace UI {

namespace {
using RewardFramework::RewardType;

// Does nothing without a GameLink, so screens may call it unconditionally. Every off in OnEnable
// needs a matching on in Closing or, for the episode screen, in Continue.
void CameraInput(bool on) {
    if (auto link = GameLink::instance) {
        if (on)
            link->EnableCameraInput(false);
        else
            link->DisableCameraInput();
    }
}
} // namespace

// Resets what an earlier opening left before Fill runs. The chest is made tappable here, so a
// screen that wants to delay the tap must switch chestClickGO off after this method returns, as
// the episode screen does.
void RewardScreenBase::OnEnable() {
    CameraInput(false);
    if (rewardContainer) rewardContainer->HideAllSlots();
    if (continueGO) continueGO->SetActive(false);
    if (chestClickGO) chestClickGO->SetActive(true);
    Fill();
    PlayEffect(vfxBG);
    if (rewardContainer) rewardContainer->PlaySound(rewardContainer->rewardChestReceiveAudio);
}

// The step after collecting differs per screen, so it is left to the virtual Closing.
void RewardScreenBase::OnCollectSequeneComplete() {
    Closing();
}

// Copies the collection, so _rewards stays independent of the manager's tables. When there is no
// manager or no result, _rewards becomes empty and does not keep the chest of an earlier opening.
// The HUD is set here, before the caller grants anything.
void RewardScreenBase::DrawChest(const std::string& chestName) {
    auto manager = RewardFramework::RewardManager::instance;
    const auto* drawn = manager ? manager->GetRewardCollection(chestName, true) : nullptr;
    _rewards = drawn ? *drawn : RewardFramework::RewardCollection{};
    if (rewardContainer) rewardContainer->SetHUD();
}

// Reads _rewards, so it must follow DrawChest. Only coins and gems enter the event. For example, a
// coin item of 100 followed by a gem item of 5 gives coins 100, gems 5, kinds "Coin, Gem" and
// values "100, 5".
void RewardScreenBase::FireChestSummary(const std::string& source) const {
    int gems = 0, coins = 0;
    std::string kinds, values;
    for (const auto& item : _rewards.list) {
        if (item.type == RewardType::Coin) {
            coins += item.val1;
            kinds += "Coin";
            values += ToText(item.val1);
        } else if (item.type == RewardType::Gem) {
            gems += item.val1;
            kinds += ", Gem";
            values += ", " + ToText(item.val1);
        }
    }
    AnalyticsMediator::FireChestCollectedEvent(source, gems, coins, kinds, values);
}

void RewardScreenBase::SwitchToRestaurant() const {
    if (auto flow = VxScreenFlow::_sMyscreenFlow) flow->SwitchToScreen(flow->resturantScreen);
}

// Level 3 of cuisine "abc" gives "abc_Fame_Level3". The result must equal a chest name in the
// reward table, otherwise DrawChest falls back to the default collection.
std::string FameRewardScreenController::ChestName(const std::string& cuisineId, int fameLevel) {
    return cuisineId + "_Fame_Level" + ToText(fameLevel);
}

void FameRewardScreenController::Fill() {
    if (auto flow = VxScreenFlow::_sMyscreenFlow) flow->backScreenElement = nullptr;
    auto& facade = *DataProvider::instance;
    // The name uses the cuisine's ID, while the fame level is looked up by world and cuisine
    // number; both must refer to the current cuisine.
    DrawChest(
        ChestName(facade.GetCurrentCuisineID(), facade.GetFameLevel(facade.worldNumber(), facade.cuisineNumber())));
    RewardFramework::RewardHandler::GiveRewardsReported(_rewards, "location_fame", "type_reward", "fame_rewards");
    FireChestSummary("Restaurant");
    AnalyticsMediator::Fire_Fame_Reward_Event("Fame_Rewards");
}

void FameRewardScreenController::Closing() {
    CameraInput(true);
    // Fill has already granted the rewards, so this upload is requested after the balances have
    // changed.
    com::tarvo::qel::server::core::CloudSaveController::SendGameDataToCloud(false);
    SwitchToRestaurant();
}

// Picks the chest from the saved leaderboard tier of the current cuisine, and creates that save
// entry first when the cuisine has none.
void LeaderboardRewardScreenController::Fill() {
    auto& facade = *DataProvider::instance;
    auto cuisine = facade.GetCurrentCuisineID();
    auto ui = facade.uiSaveDataHandler->GetUiSaveData();
    const SaveSpace::LeaderboardStatus* status = nullptr;
    // The search does not stop at a match, so with several entries for one cuisine the last one
    // counts.
    for (const auto& entry : ui->leaderboardStatuses)
        if (entry.cuisineID == cuisine) status = &entry;
    if (!status) {
        SaveSpace::LeaderboardStatus fresh;
        fresh.cuisineID = cuisine;
        ui->leaderboardStatuses.Add(fresh);
        facade.SaveGame(GameDataEnum::UISAVE_DATA);
        // The pointer is taken only after Add, because growing the list can move its elements.
        // Nothing may be added between here and the read of the tier below.
        status = &ui->leaderboardStatuses.back();
    }
    // Tier 2 of cuisine "abc" gives the chest "abc_Tier2".
    DrawChest(cuisine + "_Tier" + ToText(status->tier));
    // Each reward is reported as sourced just before its own grant, so that its balances are the ones around it.
    RewardFramework::RewardHandler::GiveRewardsReported(_rewards, "Leaderboard", "type_reward", "leaderboard_rewards");
    FireChestSummary("Leaderboard");
    // The leaderboard event takes the totals as its own arguments, so they are summed here again
    // from the same _rewards.
    int gems = 0, coins = 0;
    for (const auto& item : _rewards.list) {
        if (item.type == RewardType::Gem) gems += item.val1;
        if (item.type == RewardType::Coin) coins += item.val1;
    }
    AnalyticsMediator::FireLeaderboardRewardRecievedEvent("Leaderboard", gems, coins);
    AnalyticsMediator::First_Time_Leaderboard_reward();
}

// The screen lives inside a popup, so closing cancels that popup instead of switching screens.
// When popup is unset or has no Popup1Btn, only the camera input is restored.
void LeaderboardRewardScreenController::Closing() {
    CameraInput(true);
    if (auto one = popup ? popup->ObjectRef()->GetComponent<Kelvane::Popup::Popup1Btn>() : nullptr) one->CancelPopUp();
}

// Replaces the base version instead of calling it: the background effect is left out, and the
// receive sound is played by Fill once the counters are set.
void OfferRewardScreenController::OnEnable() {
    CameraInput(false);
    if (rewardContainer) rewardContainer->HideAllSlots();
    if (continueGO) continueGO->SetActive(false);
    if (chestClickGO) chestClickGO->SetActive(true);
    Fill();
}

void OfferRewardScreenController::Fill() {
    auto screen = ObjectRef()->GetComponent<Kelvane::ScreenFlow::ScreenUI>();
    // Both parameters are needed; with fewer, _rewards and titleKey keep their values. The casts
    // demand the exact stored types, and std::any_cast throws on another one.
    if (screen && screen->screenParams && screen->screenParams->Count() >= 2) {
        _rewards = std::any_cast<RewardFramework::RewardCollection>((*screen->screenParams)[0]);
        titleKey = std::any_cast<std::string>((*screen->screenParams)[1]);
    }
    if (!rewardContainer) return;
    rewardContainer->SetHUD();
    int lives = 0;
    float next = 0, unlimitedLeft = 0;
    bool unlimited = false;
    StoreReach::Lives()->GetLifeStatus(lives, next, unlimited, unlimitedLeft);
    int gem = 0, coin = 0, notes = 0, lifeCount = 0;
    std::string timer;
    // Works back from the present balance to the one before the purchase. With 500 coins now and
    // 200 in the pack, the coin counter starts at 300.
    for (const auto& item : _rewards.list) {
        switch (item.type) {
        case RewardType::Coin: coin = StoreReach::Coins() - item.val1; break;
        case RewardType::Gem: gem = StoreReach::Gems() - item.val1; break;
        case RewardType::Bank_Cash: notes = StoreReach::BankNotes() - item.val1; break;
        case RewardType::Infinite_Life:
            // The item's amount is in the same unit as the remaining unlimited time. With 3600
            // left and an item of 1800, 1800 remained before the purchase, so the unlimited timer
            // shows that. With an item of 3600 nothing remained, so the ordinary life count is
            // shown with the wait for the next life, or "Full" when there is no wait.
            if (unlimitedLeft - static_cast<float>(item.val1) <= 0) {
                unlimited = false;
                lifeCount = lives;
                timer = next > 0 ? TimerUtility::GetTimeWithoutSuffix(next)
                                 : LocalizationManager::GetTranslation("Full", "Common_UI");
            } else {
                unlimited = true;
                timer = StoreReach::UnlimitedLives()->TimeInStrings(unlimitedLeft - static_cast<float>(item.val1));
            }
            break;
        case RewardType::Life:
            // Clamped at zero: 5 lives with an item of 3 start at 2, and 1 life with the same item
            // starts at 0 instead of -2.
            lifeCount = std::max(lives - item.val1, 0);
            timer = next <= 0 ? "00:00" : TimerUtility::GetTimeWithoutSuffix(next);
            break;
        default: break;
        }
    }
    // Comes after SetHUD, so that these earlier balances are the last values set.
    rewardContainer->SetHUDWithCustomValues(gem, coin, notes, lifeCount, timer, unlimited);
    rewardContainer->PlaySound(rewardContainer->rewardChestReceiveAudio);
    // The translated title is a pattern into which the pack's own translated name is inserted.
    if (text)
        text->SetText(Format(LocalizationManager::GetTranslation("OfferPack_Reward_Title_qel", "Common_UI"),
                             LocalizationManager::GetTranslation(titleKey, "Common_UI")));
    // The chest is clicked from code, so this screen does not wait for a tap. _rewards and the
    // starting counters must be in place by now.
    ChestClicked();
    std::string background = Customization::View::Layout::AvatarBGApplier::ApplyStoredBackground(playerBackgroundImage);
    // An empty result leaves the name of the last background unchanged.
    if (!background.empty()) loadAsset = background;
}

void OfferRewardScreenController::Closing() {
    CameraInput(true);
    if (auto flow = VxScreenFlow::_sMyscreenFlow) flow->GoBack();
}

// The episode number is an index from zero while chest names count from one: prefix "EP" and index
// 0 give "EP1".
std::string NarrativeRewardScreenController::ChestName(const std::string& prefix, int episodeNumber) {
    return prefix + ToText(episodeNumber + 1);
}

void NarrativeRewardScreenController::OnEnable() {
    if (chestClickGO) chestClickGO->SetActive(false);
    RewardScreenBase::OnEnable();
    // With anchors and pivot at the middle, a zero offset puts the centre of each layer on the
    // centre of its parent.
    for (const auto& layer : {canvasLayer1RectTrans, canvasLayer2RectTrans}) {
        if (!layer) continue;
        layer->anchorMin = layer->anchorMax = layer->pivot = Vec2{0.5f, 0.5f};
        layer->anchoredPosition = Vec2{};
    }
    // The chest waits for its tap until the gift box has arrived.
    if (chestClickGO) chestClickGO->SetActive(false);
    StartRoutine(GiftBoxTransition());
    // The story's reward is not yet part of a guided tutorial, so the header and the bar always show here.
}

// Returns pairs of kind (val2) and summed amount (val1). Items of kind 4 with amount 2, kind 1
// with 3 and kind 4 with 1 give {4, 3} and {1, 3}. Items of another type are skipped, so no match
// gives an empty list.
List<std::pair<int, int>> GiftBoxRewardsScreenController::SumPerKind(const List<RewardFramework::RewardItem>& items,
                                                                     RewardType type) {
    List<std::pair<int, int>> sums;
    for (const auto& item : items) {
        if (item.type != type) continue;
        bool added = false;
        for (auto& [kind, sum] : sums)
            if (kind == item.val2) {
                sum += item.val1;
                added = true;
            }
        if (!added) sums.Add({item.val2, item.val1});
    }
    return sums;
}

void GiftBoxRewardsScreenController::Fill() {
    auto tours = UITutorialManager::instance.TryGet();
    // Only a tour's gift is granted: opened otherwise, or again after the tour has gone on, the box stays empty.
    std::string gift =
        tours && tours->narrativeRewardTutorialInProgress ? tours->narrativeRewardTutorialRewardString : "";
    if (gift.empty()) {
        // Drops what an earlier opening drew, so it is not shown again. SetHUD is called directly
        // because DrawChest, which otherwise does it, is skipped.
        _rewards = {};
        if (rewardContainer) rewardContainer->SetHUD();
    } else {
        DrawChest(gift);
        // The power-ups and boosters are reported as sourced, one event per kind, just before the grant, so that
        // their counts are the ones around it.
        try {
            for (const auto& [kind, sum] : SumPerKind(_rewards.list, RewardType::Booster))
                AnalyticsMediator::Fire_InGameBooster_Sourced(sum, static_cast<BOOSTER>(kind), "location_gift_reward",
                                                              "type_reward", "giftReward");
            for (const auto& [kind, sum] : SumPerKind(_rewards.list, RewardType::Powerup))
                AnalyticsMediator::Fire_Boost_Sourced(sum, static_cast<POWERUP>(kind), "location_gift_reward",
                                                      "type_reward", "giftReward");
        } catch (const std::exception&) {
            // A standard exception from the reporting is only logged, so that the grant below
            // still takes place.
            QelDebug::LogError("analytics for booster and powerup failed");
        }
        RewardFramework::RewardHandler::GiveRewards(_rewards);
    }
    // The tour is told last, when the gift has been granted, since it may move on from here.
    if (tours && !gift.empty()) tours->CloseNarrativeRewardScreen();
}

void GiftBoxRewardsScreenController::Closing() {
    CameraInput(true);
    if (popup) popup->ObjectRef()->SetActive(false);
    SwitchToRestaurant();
}

// One episode index serves the chest name, the recorded episode reward and the story event, so it
// is read once. Without a GameLink it is 0, which draws the first episode's chest.
void NarrativeRewardScreenController::Fill() {
    if (auto flow = VxScreenFlow::_sMyscreenFlow) flow->backScreenElement = nullptr;
    auto link = GameLink::instance;
    int episode = link ? link->GetEpisodeNumber() : 0;
    DrawChest(ChestName(_episodeRewardPrefix, episode));
    if (link) link->AddEpisodeReward(episode);
    RewardFramework::RewardHandler::GiveRewardsReported(_rewards, "location_narration", "type_reward",
                                                        "narration_rewards");
    FireChestSummary("Story");
    AnalyticsMediator::Fire_Story_Point_Reward_Event(episode);
}

Routine NarrativeRewardScreenController::GiftBoxTransition() {
    if (giftBox && giftBox_startWaypoint) {
        // Back at the bar's end, where an earlier opening of this screen has not left it.
        giftBox->SetParent(giftBox_startWaypoint->Parent(), true);
        // Scale and rotation are copied as local values, which match the waypoint's only because
        // the box now has the same parent.
        giftBox->transform().SetPosition(giftBox_startWaypoint->transform().Position());
        giftBox->transform().localScale = giftBox_startWaypoint->transform().localScale;
        giftBox->transform().localRotation = giftBox_startWaypoint->transform().localRotation;
        // The end of an earlier run switched the box off.
        giftBox->SetActive(true);
    }
    if (starProgressParent) starProgressParent->alpha = 1;
    if (mainScreenContent) mainScreenContent->alpha = 0;
    co_await WaitSeconds(1);
    if (giftBox && starProgressParent) {
        auto& bar = starProgressParent->object();
        giftBox->SetParent(bar.Parent());
        // The index counts among the bar's siblings, so the box has to be under the bar's parent
        // first. It is then placed directly after the bar.
        giftBox->SetSiblingIndex(bar.SiblingIndex() + 1);
    }
    if (giftBox && giftBox_endWaypoint) {
        const auto& end = giftBox_endWaypoint->transform();
        // The callback runs later, so it holds its own references and tests them again. It ends by
        // copying the waypoint's anchored position, which fixes the box's final layout position.
        Ref<Object> box = giftBox, target = giftBox_endWaypoint;
        Tween::Move(giftBox, end.Position(), 1).OnComplete([box, target] {
            auto rect = box ? box->GetComponent<RectTransform>() : Ref<RectTransform>();
            auto to = target ? target->GetComponent<RectTransform>() : Ref<RectTransform>();
            if (rect && to) rect->anchoredPosition = to->anchoredPosition;
        });
        Tween::Scale(giftBox, end.localScale, 1);
        Tween::Rotate(giftBox, end.localRotation, 1);
    }
    co_await WaitRealSeconds(0.7f);
    if (starProgressParent) Tween::Fade(Ref<Component>(starProgressParent), 0, 0.1f);
    // Without content there is no fade whose completion could enable the chest, so it is enabled
    // at once.
    if (!mainScreenContent) {
        if (chestClickGO) chestClickGO->SetActive(true);
        co_return;
    }
    // The screen may be gone when the fade ends, so the callback checks this reference before
    // touching its members.
    Ref<NarrativeRewardScreenController> self(this);
    Tween::Fade(Ref<Component>(mainScreenContent), 1, 0.1f).OnComplete([self] {
        if (!self) return;
        // The gift box has become the chest.
        if (self->giftBox) self->giftBox->SetActive(false);
        if (self->chestClickGO) self->chestClickGO->SetActive(true);
    });
}

void NarrativeRewardScreenController::OnAnimationComplete() {
    if (chestClickGO) chestClickGO->SetActive(false);
    RewardScreenBase::OnAnimationComplete();
}

void NarrativeRewardScreenController::Continue() {
    // This screen restores the camera here, when the player continues, and not in Closing like the
    // others.
    CameraInput(true);
    if (auto link = GameLink::instance) AnalyticsMediator::FireEpisodUnlockEvent(link->GetEpisodeNumber());
    ChestRewardFlow::Continue();
}

void NarrativeRewardScreenController::Closing() {
    TriggerEpisodeScreen();
}

// Each step is skipped on its own when its singleton is missing, so the screen switch does not
// depend on the story manager. Progress is saved before the story advances.
void NarrativeRewardScreenController::TriggerEpisodeScreen() {
    auto link = GameLink::instance;
    // Set before the switch, so it is in place when the episode screen opens. It is false only
    // when a GameLink reports an endless level.
    if (auto ui = UILink::instance.TryGet())
        ui->ifDiaryExitToNarrative = !(link && link->ResturantCheckIsEndlessLevel());
    if (auto story = StoryModule::StoryManager::instance.TryGet()) {
        story->SaveStoryProgress();
        story->GoNextEpisode(false);
    }
    if (auto flow = VxScreenFlow::_sMyscreenFlow) flow->SwitchToScreen(flow->episodeScreenMainMenu);
}

} // namespace UI
