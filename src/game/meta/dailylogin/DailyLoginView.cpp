/*
 * Builds the daily calendar popup, pays the day's reward as soon as the popup opens, and then
 * plays the collect show. OnEnable lays out the slots, fills the counters with the old balances
 * and grants the day. Collect only animates: the HUD rolls in, the effect flies, its arrival
 * callback counts up, and the HUD rolls back and closes the popup. A day with several items goes
 * on to the gift popup instead. A finished video ad grants the day's items again. The slots, the
 * effects and the HUD all read the day through the controller's LastDayIndex.
 */
#include "game/meta/dailylogin/DailyLoginView.h"
#include "game/core/remote/config/RemoteConfigController.h"
#include "game/online/notifications/LocalNotificationController.h"

#include "base/Text.h"
#include "base/time/TimerUtility.h"
#include "engine/animation/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/lives/LifeManager.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/records/RAdRecords.h"
#include "game/core/remote/records/RLiveFeatureRecords.h"
#include "game/core/remote/spritedirs/CommonSpriteDirectory.h"
#include "game/meta/dailylogin/DailyLoginController.h"
#include "game/store/ads/AdService.h"
#include "game/store/ads/AdVideoPlayer.h"
#include "game/store/common/PlayerReach.h"
#include "game/store/rewards/RewardHandler.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/GenericUtilities.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

#include <cmath>
#include <optional>

namespace DailyLoginReward {

REGISTER(DailyLoginSlotView)
REGISTER(DailyLoginView)

using RewardFramework::RewardItem;
using RewardFramework::RewardType;

namespace {

// A reference left unset is skipped, so callers can pass optional scene pieces without checking
// them first.
void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Covers labels, images and other components by switching the object they sit on. A plain object
// reference still picks the overload above, because a non-template function wins an equal match.
template <class T>
void Show(const Ref<T>& component, bool shown) {
    if (component) component->ObjectRef()->SetActive(shown);
}

std::string Translate(const std::string& key) {
    return LocalizationManager::GetTranslation(key, "Common_UI");
}

// Takes the day number counted from 1, while the data counts days from 0, so callers add one:
// index 4 is passed as 5.
std::string DayHeader(int dayNumber) {
    return LocalizationManager::GetTranslation("RewardSlotDR_Day", {Parameters("value1", ToText(dayNumber))},
                                               "Common_UI");
}

// A list shorter than expected gives an empty sprite name instead of a failed access. Callers pass
// 0 for today's look and 1 for the look of the other days.
std::string SpriteAt(const List<std::string>& sprites, int index) {
    return index < sprites.Count() ? sprites[index] : std::string();
}

/// The multiplier in its shortest decimal form: "2", "1.5".
std::string ShortNumber(float value) {
    if (std::floor(value) == value) return ToText(static_cast<int>(value));
    std::string text = Format("{0}", value);
    return text;
}

void PlayAudio(const std::string& clip) {
    if (clip.empty()) return;
    if (auto audio = AudioController::instance.TryGet()) audio->PlaySFX(clip, 1);
}

void PlayClick() {
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
}

} // namespace

// Fills one slot from values the view has already worked out. Both indices count from 0: with
// lastDayIndex 4, slot 4 reads as today, slot 3 is headed with day 4 and ticked, and slot 5 is
// headed with day 6 without a tick.
void DailyLoginSlotView::SetData(int lastDayIndex, int dayIndex, const std::string& headerSprite,
                                 const std::string& bgSprite, const std::string& rewardSprite,
                                 const std::string& countText, int itemCount, int isCollectedForToday) {
    if (dayIndex == lastDayIndex) {
        if (HeaderText) HeaderText->SetText(Translate("DailyLoginSlot_Today"));
        // Today is ticked only if the flag was already 1 when the slots were built. OnEnable
        // builds them before the grant sets it, so a day being paid by this opening shows no tick.
        Show(TickMark, isCollectedForToday == 1);
    } else {
        if (HeaderText) HeaderText->SetText(DayHeader(dayIndex + 1));
        // Earlier days are ticked by their position alone; the claim record is not consulted.
        Show(TickMark, dayIndex < lastDayIndex);
    }
    if (HeaderBG) HeaderBG->SetSprite(headerSprite);
    if (BG) BG->SetSprite(bgSprite);
    if (RewardImage) RewardImage->SetSprite(rewardSprite);
    if (RewardCount) {
        RewardCount->SetText(countText);
        // A day with several items shows the gift icon, and the count of its first item alone
        // would misstate it, so the count is hidden.
        Show(RewardCount, itemCount <= 1);
    }
}

DailyLoginController* DailyLoginView::Controller() {
    return GameLink::GetDailyLoginController();
}

// Returns a reference into the calendar's own data, not a copy. It needs a live controller and a
// LastDayIndex within the built days, so callers check the controller first.
List<RewardItem>& DailyLoginView::Today() {
    auto& data = Controller()->DailyLoginData;
    return data.Days().at(data.LastDayIndex).Reward;
}

// The order of steps matters here: the HUD pause comes first, the slots and counters are filled
// next, and the grant comes last, so what is on screen shows the state before the reward.
void DailyLoginView::OnEnable() {
    auto* controller = Controller();
    if (!controller) return;
    // Stops the hub's counters from jumping when the day is granted below. The pause is lifted in
    // CloseWithDelay for a single item and in OnCollectClick for several.
    controller->PauseHUDUpdateInRestaurantScreen();
    FitFrame();
    Show(Calendar, false);
    // A finished ad or an unsuitable reward in an earlier opening may have switched this object
    // off, so it starts switched on and is judged afresh below.
    if (AdVideoPlayer) AdVideoPlayer->ObjectRef()->SetActive(true);
    try {
        InstantiateRewardSlots();
        StartRoutine(SnapTo(Snaptarget));
        // Has to run before the grant: the counters then hold the old balances, and the arrival
        // callbacks later count up to the new ones.
        SetHUD();
        const auto& today = Today();
        auto remote = DailyLoginData::RemoteData();
        // The ad offer needs the remote switch and a day with exactly one item that is not a
        // booster, a powerup or infinite life. A day of one coin reward can qualify; a day of
        // coins plus gems can't.
        const bool adFits = remote && remote->IsAdEnabled && today.Count() == 1 &&
                            today[0].type != RewardType::Booster && today[0].type != RewardType::Powerup &&
                            today[0].type != RewardType::Infinite_Life;
        if (!adFits && AdVideoPlayer) AdVideoPlayer->ObjectRef()->SetActive(false);
        // The two lists are filled in step by InitVFX, so an entry in one belongs to the same
        // position in the other. They are emptied together to keep that pairing across openings.
        VfxDestinations.clear();
        CurrentPendingVFX.clear();
        for (const auto& item : today)
            InitVFX(item.type);
        Show(RewardMultiplerBubble, false);
        StartRoutine(SetCalendar());
        // This pays the day; Collect adds nothing to the balances. The collected flag is not
        // checked here, so enabling the view is what triggers the grant.
        GiveRewardOfTheDay(today, controller->DailyLoginData.LastDayIndex);
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("DailyLoginView.OnEnable Fails : {0}", e.what()));
        return;
    }
    if (CollectButton) {
        // The popup can be enabled more than once, and without clearing the listeners each opening
        // would add another OnCollectClick to the same press.
        CollectButton->onClick.RemoveAllListeners();
        CollectButton->onClick.Add(*this, [this] { OnCollectClick(); });
        CollectButton->interactable = true;
    }
    if (AdVideoPlayer && AdVideoPlayer->button) AdVideoPlayer->button->interactable = true;
}

// Reports, grants and records the day's items. An empty day throws before anything is reported or
// saved, which also makes the uses of items[0] below valid.
void DailyLoginView::GiveRewardOfTheDay(const List<RewardItem>& items, int dayIndex) {
    if (items.empty()) throw IndexError("a day of the daily calendar holds no reward");
    auto* controller = Controller();
    auto& data = controller->DailyLoginData;
    // The day's items and its collected mark reach the disk as one save: a kill between them would pay the day
    // again at the next start.
    auto provider = DataProvider::instance.TryGet();
    // The hold lasts until this variable goes out of scope at the end of the function, so anything
    // that must land in the same save has to stay inside. Without a provider the steps run with no
    // hold.
    std::optional<DataProvider::HeldSaves> held;
    if (provider) held.emplace(*provider);
    AnalyticsMediator::Fire_Reward(items[0], "location_dailyrewards", "type_reward", "dailyreward_rewards");
    // Analytics gets the day number counted from 1, so index 6 is reported as day 7.
    AnalyticsMediator::Fire_Daily_Reward_Event(data.LastDayIndex + 1, items[0]);
    // Every item has one sourced report, made just before its own grant so that its balances are the ones around
    // that grant (the first one's went out above, with the day's event).
    for (int i = 0; i < items.Count(); ++i) {
        if (i > 0)
            AnalyticsMediator::Fire_Reward(items[i], "location_dailyrewards", "type_reward", "dailyreward_rewards");
        RewardFramework::RewardHandler::GiveReward(items[i]);
    }
    data.IsCollectedForToday = 1;
    data.SavePrefData();
    // The claim keeps the first item's type and values along with the current world.
    // GetRewardSprite later uses that world to draw a past day's coin as it was when claimed.
    data.CurrentDayCollectedDataSetter(dayIndex, 0, static_cast<int>(items[0].type), items[0].val1, items[0].val2,
                                       items[0].val3, provider ? provider->GetCurrentWorldID() : std::string());
    // The reminder for an uncollected reward has no purpose once the day is paid.
    if (auto holder = ThirdPartyController::Instance(); holder && holder->_notificationController)
        holder->_notificationController->CancelNotificationByType(NotificationType::DailyRewardNotCollected);
}

// Shows the stretch of days that leads to the next milestone. With milestones 7 and 30, index 6
// picks 7: six slots for days 1 to 6 and the card for day 7. Index 7 picks 30: 22 slots for days 8
// to 29 and the card for day 30.
void DailyLoginView::InstantiateRewardSlots() {
    auto& data = Controller()->DailyLoginData;
    const auto& milestones = data.Milestones;
    int k = -1;
    for (int i = 0; i < milestones.Count(); ++i)
        if (milestones[i] > data.LastDayIndex) {
            k = i;
            break;
        }
    // With no milestone beyond today there is no stretch to show, so neither slots nor a card are
    // made.
    if (k < 0) return;
    const int start = k == 0 ? 0 : milestones[k - 1];
    const int count = k == 0 ? milestones[0] - 1 : milestones[k] - milestones[k - 1] - 1;
    SpawnRewardSlots(count, start);
    const int cardDay = milestones[k] - 1;
    StartRoutine(SetMilestoneCard(data.Days().at(cardDay).Reward, cardDay, data.LastDayIndex));
}

// Clones the template once for each day from startIndex on. The slots are kept in day order, so
// the last entry is the day just before the milestone, which SetMilestoneCard relies on.
void DailyLoginView::SpawnRewardSlots(int count, int startIndex) {
    auto& data = Controller()->DailyLoginData;
    DailyLoginSlotViews.clear();
    for (int i = 0; i < count; ++i) {
        const int day = startIndex + i;
        auto copy = Instantiate(SlotTemplate, RewardContainer);
        copy->SetName("Day" + ToText(day + 1));
        copy->SetActive(true);
        auto view = copy->GetComponent<DailyLoginSlotView>();
        DailyLoginSlotViews.Add(view);
        const bool today = day == data.LastDayIndex;
        if (today) {
            // Today's slot is both where the list scrolls to and where the reward effect starts.
            // When today is the milestone no slot matches, and SetMilestoneCard sets the two
            // targets instead.
            Snaptarget = copy->GetComponent<RectTransform>();
            VfxOrigin = Snaptarget;
        }
        const int which = today ? 0 : 1;
        const auto& rewards = data.Days().at(day).Reward;
        const std::string countText = rewards.empty() ? std::string() : rewards[0].ToStringCustom(false);
        if (view)
            view->SetData(data.LastDayIndex, day, SpriteAt(HeaderBGSprites, which), SpriteAt(BGSprites, which),
                          GetRewardSprite(day), countText, rewards.Count(), data.IsCollectedForToday);
    }
}

// Guards the index into WorldIdList. Days beyond the recorded claims fail the check, so it has to
// come before the list is read.
bool DailyLoginView::ClaimedRewardDataRewardSpriteChecker(int dayIndex) {
    auto& data = Controller()->DailyLoginData;
    return !data.ClaimedRewardData.empty() && dayIndex >= 0 && dayIndex < data.WorldIdList.Count();
}

std::string DailyLoginView::GetRewardSprite(int dayIndex) {
    auto& data = Controller()->DailyLoginData;
    const auto& rewards = data.Days().at(dayIndex).Reward;
    const auto& sprites = StoreReach::Sprites();
    // More than one item is drawn as a gift whatever the types are; from here on the first item
    // alone decides the icon.
    if (rewards.Count() > 1) return GiftRewardIcon;
    if (rewards.empty()) return sprites.GetWorldCoinHUDImage();
    const auto& first = rewards[0];
    switch (first.type) {
    case RewardType::Coin:
        // A claimed coin day keeps the coin of the world it was claimed in. Days without a
        // recorded world fall through to the current world's coin.
        if (ClaimedRewardDataRewardSpriteChecker(dayIndex) && !data.WorldIdList[dayIndex].empty())
            return sprites.GetWorldCoinHUDImage(data.WorldIdList[dayIndex]);
        return sprites.GetWorldCoinHUDImage();
    case RewardType::Gem: return GemIcon;
    case RewardType::Bank_Cash: return sprites.GetBankNotesImage();
    case RewardType::Infinite_Life: return sprites.GetNewRewardSprite(RewardType::Infinite_Life, 0);
    case RewardType::Booster: return sprites.GetBoosterIcon(static_cast<BOOSTER>(first.val2));
    case RewardType::Powerup: return sprites.GetPowerUpIcon(first.val2);
    default: return sprites.GetWorldCoinHUDImage();
    }
}

// Takes the items by value because the routine goes on after its caller has returned. The caller
// picks a milestone beyond LastDayIndex, so the card's day is today or later.
Routine DailyLoginView::SetMilestoneCard(List<RewardItem> items, int cardDayIndex, int todayIndex) {
    co_await WaitEndOfFrame();
    if (items.empty()) co_return;
    if (MilestoneRewardCount) {
        Show(MilestoneRewardCount, items.Count() <= 1);
        MilestoneRewardCount->SetText("x" + ToText(items[0].val1));
    }
    if (MilestoneRewardImage) MilestoneRewardImage->SetSprite(GetRewardSprite(cardDayIndex));
    if (MilestoneBG) MilestoneBG->SetSprite(SpriteAt(MilestoneBGSprites, 1));
    if (MilestoneHeaderBG) MilestoneHeaderBG->SetSprite(SpriteAt(HeaderBGSprites, 1));
    if (cardDayIndex == todayIndex) {
        if (MilestoneHeaderText) MilestoneHeaderText->SetText(Translate("DailyLoginSlot_Today"));
        if (MilestoneBG) MilestoneBG->SetSprite(SpriteAt(MilestoneBGSprites, 0));
        if (MilestoneHeaderBG) MilestoneHeaderBG->SetSprite(SpriteAt(HeaderBGSprites, 0));
        // The milestone card is not one of the list's slots, so on a milestone day the last slot
        // serves as the scroll target, while the effect starts from the card's own image.
        if (!DailyLoginSlotViews.empty() && DailyLoginSlotViews.back())
            Snaptarget = DailyLoginSlotViews.back()->ObjectRef()->GetComponent<RectTransform>();
        if (MilestoneRewardImage) VfxOrigin = MilestoneRewardImage->ObjectRef()->GetComponent<RectTransform>();
    } else if (cardDayIndex > todayIndex && MilestoneHeaderText) {
        MilestoneHeaderText->SetText(DayHeader(cardDayIndex + 1));
    }
}

// Writes the balances as they stand at the call and shows the counter that fits a single reward.
// For several items all pieces stay hidden, so RollInHUD then has nothing to move.
void DailyLoginView::SetHUD() {
    auto provider = DataProvider::instance.TryGet();
    if (TopHUDGemText) TopHUDGemText->SetText(ToText(StoreReach::Gems()));
    if (TopHUDCoinText) TopHUDCoinText->SetText(ToText(StoreReach::Coins()));
    if (TopHUDBankCashText) TopHUDBankCashText->SetText(ToText(StoreReach::BankNotes()));
    int lives = 0;
    float next = 0, unlimitedLeft = 0;
    bool unlimited = false;
    if (auto manager = StoreReach::Lives()) manager->GetLifeStatus(lives, next, unlimited, unlimitedLeft);
    if (TopHUDLivesTimerText) TopHUDLivesTimerText->SetText(ToText(lives));
    if (TopHUDCoinIcon) TopHUDCoinIcon->SetSprite(StoreReach::Sprites().GetWorldCoinHUDImage());
    (void)provider;
    Show(TopHUDCoin, false);
    Show(TopHUDGem, false);
    Show(TopHUDBankCash, false);
    Show(TopHUDLives, false);
    Show(BottomHUD, false);
    const auto& today = Today();
    if (today.Count() != 1) return;
    switch (today[0].type) {
    case RewardType::Coin: Show(TopHUDCoin, true); break;
    case RewardType::Gem: Show(TopHUDGem, true); break;
    case RewardType::Bank_Cash: Show(TopHUDBankCash, true); break;
    case RewardType::Infinite_Life: Show(TopHUDLives, true); break;
    case RewardType::Powerup:
    case RewardType::Booster: Show(BottomHUD, true); break;
    default: break;
    }
}

// Picks the effect for a reward type and sets what happens on its arrival. Types without a case of
// their own use the coin effect. The callbacks hold a reference that is tested on arrival, since
// the view may be gone by then.
void DailyLoginView::InitVFX(RewardType type) {
    VFX::FlyVFXSettings* effect = &GoldVfxSetting;
    std::function<void()> arrival;
    auto self = Ref<DailyLoginView>(this);
    switch (type) {
    case RewardType::Gem:
        effect = &GemVfxSetting;
        arrival = [self] {
            if (self) self->OnGemsUpdatedCallback();
        };
        break;
    case RewardType::Bank_Cash:
        effect = &BanknotesVfxSetting;
        arrival = [self] {
            if (self) self->OnBankNotesUpdatedCallback();
        };
        break;
    case RewardType::Infinite_Life:
        effect = &InfiniteLifeVfxSetting;
        arrival = [self] {
            if (self) self->SetLifeData(0.5f);
        };
        break;
    case RewardType::Powerup:
        effect = &PowerupVfxSetting;
        arrival = [self] {
            if (self) self->StartRoutine(self->RollBackHUD());
        };
        break;
    case RewardType::Booster:
        effect = &BoosterVfxSetting;
        arrival = [self] {
            if (self) self->OnBoosterUpdatedCallback();
        };
        break;
    default:
        arrival = [self] {
            if (self) self->OnCoinsUpdatedCallback();
        };
        break;
    }
    effect->callback = arrival;
    VfxDestinations.Add(effect->destinationObj);
    CurrentPendingVFX.Add(effect);
}

// The end points are read at the moment of play, after the list and the HUD have moved, and must
// be set before CalcPath, which works from them.
void DailyLoginView::PlayFlyVFX(VFX::FlyVFXSettings& effect, const Ref<Object>& destination) {
    if (destination) effect.destinationPos = destination->transform().Position();
    if (VfxOrigin) effect.originPos = VfxOrigin->ObjectRef()->transform().Position();
    effect.CalcPath();
    StoreReach::Fly(effect, true);
}

bool DailyLoginView::anyTopPieceActive() const {
    for (const auto* piece : {&TopHUDCoin, &TopHUDGem, &TopHUDBankCash, &TopHUDLives})
        if (*piece && (*piece)->ActiveSelf()) return true;
    return false;
}

// Slides in just the bars that have something to show. The tweens ignore the time scale, as does
// the wait in PlayPendingVFX, so the two stay in step even when game time is slowed.
void DailyLoginView::RollInHUD() {
    if (TopHUD && anyTopPieceActive())
        Tween::AnchorPos(TopHUD, {TopHUD->anchoredPosition.x, 0}, HUDTime).SetUnscaled().SetEase(Ease::OutBack);
    if (BottomHUD && BottomHUD->ObjectRef()->ActiveSelf())
        Tween::AnchorPos(BottomHUD, {BottomHUD->anchoredPosition.x, -25}, HUDTime).SetUnscaled().SetEase(Ease::OutBack);
}

// Moves the visible bars off again and starts the closing delay. The arrival callbacks lead here,
// directly or after a count-up, so this is how a single-item day gets closed.
Routine DailyLoginView::RollBackHUD() {
    co_await WaitEndOfFrame();
    if (TopHUD && anyTopPieceActive())
        Tween::AnchorPos(TopHUD, {TopHUD->anchoredPosition.x, 150}, HUDTime).SetUnscaled().SetEase(Ease::InBack);
    if (BottomHUD && BottomHUD->ObjectRef()->ActiveSelf())
        Tween::AnchorPos(BottomHUD, {BottomHUD->anchoredPosition.x, -250}, HUDTime).SetUnscaled().SetEase(Ease::InBack);
    StartRoutine(CloseWithDelay(TimeToWaitBeforeClosing));
}

Routine DailyLoginView::CloseWithDelay(float seconds) {
    // The hub's counters resume before the wait, not after it, so they are already live when the
    // popup goes away.
    if (auto* controller = Controller()) controller->ResumeHUDUpdateInRestaurantScreen();
    co_await WaitSeconds(seconds);
    Close();
}

void DailyLoginView::Close() {
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet()) popups->HidePopup(popups->dailyLoginPopup);
}

Routine DailyLoginView::PlayPendingVFX() {
    // The extra tenth of a second lets the roll-in finish, so the effect aims at the counter's
    // resting place and not at a point on its way.
    co_await WaitRealSeconds(HUDTime + 0.1f);
    // Only a single effect is played here; days with several items reveal them in the gift popup.
    if (CurrentPendingVFX.Count() == 1) PlayFlyVFX(*CurrentPendingVFX[0], VfxDestinations[0]);
}

// Starts the show for a reward that is already paid. Both buttons are locked first, so a second
// press can't start the sequence twice or open an ad in the middle of it.
void DailyLoginView::OnCollectClick() {
    if (CollectButton) CollectButton->interactable = false;
    if (AdVideoPlayer && AdVideoPlayer->button) AdVideoPlayer->button->interactable = false;
    auto* controller = Controller();
    if (!controller) return;
    if (Snaptarget && scrollRect) {
        auto view = scrollRect->ObjectRef()->GetComponent<RectTransform>();
        if (view) {
            const Vec3 world = Snaptarget->ObjectRef()->transform().Position();
            const Vec2 local = view->ObjectRef()->transform().InverseTransformPoint({world.x, world.y});
            const float half = view->Size().x / 2;
            // The list scrolls back when today's slot lies more than half the view's width from
            // the view's origin. For a view 600 wide, a slot at 350 triggers the scroll and one at
            // -200 does not.
            if (local.x < -half || local.x > half) StartRoutine(SnapTo(Snaptarget));
        }
    }
    PlayClick();
    RollInHUD();
    StartRoutine(PlayPendingVFX());
    if (Today().Count() >= 2) {
        // This branch doesn't go through CloseWithDelay, so the pause from OnEnable is lifted
        // here.
        controller->ResumeHUDUpdateInRestaurantScreen();
        auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
        if (!popups) return;
        // The gift popup is shown from the hide callback, so it follows the calendar's closing.
        // The callback captures nothing and looks the flow up again, so it doesn't depend on this
        // view still existing.
        popups->HidePopup(popups->dailyLoginPopup, [](int) {
            if (auto flow = Kelvane::Popup::VxPopupFlow::Instance().TryGet())
                flow->ShowPopup(flow->dailyLoginRewardPopup);
        });
    }
}

// The fit is repeated each frame so that a change in the parent's width, such as a rotated or
// resized screen, is followed.
void DailyLoginView::Update() {
    FitFrame();
}

void DailyLoginView::FitFrame() {
    if (!Frame || !(FrameMaxWidth > 0)) return;
    // The authored margin is kept as long as the frame is no wider than its limit.
    if (!authoredFrameMargin) authoredFrameMargin = Frame->sizeDelta.x;
    const float parentWidth = Frame->ParentRect().width;
    // The margin is added to the parent's width. With a limit of 1000 and an authored margin of
    // -40, a parent of 900 keeps -40 and gives 860; a parent of 1200 gets -200 and gives exactly
    // 1000.
    const float margin = std::min(*authoredFrameMargin, FrameMaxWidth - parentWidth);
    if (Frame->sizeDelta.x != margin) Frame->SetSizeDelta({margin, Frame->sizeDelta.y});
}

Routine DailyLoginView::SnapTo(Ref<RectTransform> target) {
    if (!target) co_return;
    co_await WaitEndOfFrame();
    // The references are tested again because the scene may have changed while the routine waited.
    if (!target || !scrollRect || !contentPanel) co_return;
    // Freshly made slots have no final place until the layout runs, so it is forced before
    // positions and sizes are read.
    Canvas::UpdateAll();
    auto view = scrollRect->ObjectRef()->GetComponent<RectTransform>();
    if (!view) co_return;
    const auto& space = view->ObjectRef()->transform();
    const Vec3 targetWorld = target->ObjectRef()->transform().Position();
    const Vec2 targetLocal = space.InverseTransformPoint({targetWorld.x, targetWorld.y});
    // The target's left edge at the list's left edge, never past the end of the list.
    const float targetLeft = targetLocal.x - target->Size().x * target->pivot.x;
    const float viewLeft = -view->Size().x * view->pivot.x;
    float x = contentPanel->anchoredPosition.x + (viewLeft - targetLeft);
    const float overflow = contentPanel->Size().x - view->Size().x;
    // With content 1000 wide in a view of 400, x stays between -600 and 0. Content that fits in
    // the view has no overflow and is held at 0.
    x = std::clamp(x, overflow > 0 ? -overflow : 0.f, 0.f);
    contentPanel->anchoredPosition = {x, 0};
}

Routine DailyLoginView::SetCalendar() {
    auto* controller = Controller();
    if (!controller) co_return;
    const int last = controller->DailyLoginData.LastDayIndex;
    Show(Calendar, true);
    // The 0-based index of today equals yesterday's day number: index 4 shows 4 on the page that
    // tears off and 5 on the one beneath.
    if (LastDayText) LastDayText->SetText(ToText(last));
    if (CurrentDayText) CurrentDayText->SetText(ToText(last + 1));
    if (last <= 0) {
        // The first day has no yesterday: a blank page tears off.
        if (LastDayGO) LastDayGO->SetSprite(DisabledspriteForCalendarLastDay);
        Show(LastDayText, false);
    }
    // Yesterday's page tears off and shows today's beneath it.
    if (LastDayGO) {
        // The last tear-off left the page tilted, so it is set straight before the tween starts.
        LastDayGO->ObjectRef()->transform().localRotation = 0;
        Tween::Rotate(LastDayGO->ObjectRef(), -24, 0.5f).SetDelay(0.9f).SetEase(Ease::InQuad);
        Tween::Fade(LastDayGO->ObjectRef(), 0, 0.45f).SetDelay(1.0f);
    }
    if (last > 0) {
        // The tilt begins after 0.9 seconds and takes 0.5, so the page sound comes as it ends. The
        // first day skips both the wait and the sound.
        co_await WaitSeconds(1.4f);
        PlayAudio(CalendarPageAudio);
    }
    co_await WaitSeconds(CalendarVisibilityTime);
    Show(Calendar, false);
}

// The grant happened at opening, so balance already includes it; the counter runs from the old
// figure up to it and then sends the HUD away.
void DailyLoginView::CountUpThenRollBack(const Ref<Label>& counter, int balance) {
    auto self = Ref<DailyLoginView>(this);
    GenericUtilities::ShowIncrementEffect(counter, balance, 0.5f, false, [self] {
        if (self) self->StartRoutine(self->RollBackHUD());
    });
}

void DailyLoginView::OnCoinsUpdatedCallback() {
    // The balance is read on arrival, so coins added by an ad finished before then are part of the
    // count.
    CountUpThenRollBack(TopHUDCoinText, StoreReach::Coins());
    if (auto* controller = Controller()) controller->UpdateHUDAfterDailyRewardInRestaurantScreen();
    PlaySFX(RewardType::Coin);
}

void DailyLoginView::OnGemsUpdatedCallback() {
    CountUpThenRollBack(TopHUDGemText, StoreReach::Gems());
    if (auto* controller = Controller()) controller->UpdateHUDAfterDailyRewardInRestaurantScreen();
    PlaySFX(RewardType::Gem);
}

void DailyLoginView::OnBankNotesUpdatedCallback() {
    CountUpThenRollBack(TopHUDBankCashText, StoreReach::BankNotes());
    PlaySFX(RewardType::Bank_Cash);
}

// Shows either the unlimited state with its remaining time or the number of lives with the time to
// the next one. Without a life manager the values stay at zero and the limited form is shown.
void DailyLoginView::SetLifeData(float duration) {
    int lives = 0;
    float next = 0, unlimitedLeft = 0;
    bool unlimited = false;
    if (auto manager = StoreReach::Lives()) manager->GetLifeStatus(lives, next, unlimited, unlimitedLeft);
    Show(UnlimitedLifeSymbol, unlimited);
    if (TopHUDLivesIconText) TopHUDLivesIconText->SetText(unlimited ? std::string() : ToText(lives));
    std::string text;
    if (unlimited) {
        if (auto manager = StoreReach::UnlimitedLives()) text = manager->TimeInStrings(unlimitedLeft);
    } else {
        text = TimerUtility::GetTimeWithoutSuffix(next);
    }
    auto self = Ref<DailyLoginView>(this);
    GenericUtilities::ShowTextIncrementEffect(TopHUDLivesTimerText, text, duration,
                                              [self] {
                                                  if (self) self->StartRoutine(self->RollBackHUD());
                                              },
                                              {});
}

void DailyLoginView::OnBoosterUpdatedCallback() {
    StartRoutine(RollBackHUD());
    PlaySFX(RewardType::Booster);
}

void DailyLoginView::OnPowerupUpdatedCallback() {
    StartRoutine(RollBackHUD());
}

void DailyLoginView::PlaySFX(RewardType type) {
    auto audio = AudioController::instance.TryGet();
    if (!audio) return;
    switch (type) {
    case RewardType::Coin: audio->PlaySFX(audio->coinVfxTrailAudio, 1); break;
    case RewardType::Gem: audio->PlaySFX(audio->gemVfxTrailAudio, 1); break;
    case RewardType::Bank_Cash: audio->PlaySFX(audio->banknotesVfxTrailAudio, 1); break;
    case RewardType::Booster: audio->PlaySFX(audio->boosterVfxTrailAudio, 1); break;
    default: break;
    }
}

// Locks the ad button while the ad is requested but leaves Collect usable, so the player isn't
// stuck if the ad never plays.
void DailyLoginView::OnVideoButtonClicked() {
    if (AdVideoPlayer && AdVideoPlayer->button) AdVideoPlayer->button->interactable = false;
    if (CollectButton) CollectButton->interactable = true;
    PlayClick();
    auto self = Ref<DailyLoginView>(this);
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    AdService::ShowVideoAd(
        flow ? flow->currentActiveScreen : Screens::None, PointName::DAILYREWARD,
        [self] {
            if (self) self->OnVideoClosed();
        },
        [self] {
            if (self) self->OnVideoCompleted();
        },
        [self] {
            if (self) self->OnVideoFailed();
        },
        "");
    AnalyticsMediator::FireEvent("Reward_Multiplier_DailyLogin_Click");
}

void DailyLoginView::OnVideoCompleted() {
    auto provider = DataProvider::instance.TryGet();
    AnalyticsMediator::FireEvent("Video_Ad_Completed", "DailyReward", "DAILYREWARD", DataProvider::GetSessionNumber(),
                                 provider ? provider->levelNumber() : 0, provider ? provider->cuisineNumber() : 0);
    const auto* property = AdVideoPlayer ? AdVideoPlayer->pADProperty() : nullptr;
    // Without an ad property the multiplier is 1, which grants nothing further.
    const float multiplier = property ? property->videoAdsInventory.coinMultiplyValue : 1.f;
    Show(RewardMultiplerBubble, true);
    if (RewardMultiplierText) RewardMultiplierText->SetText("x" + ShortNumber(multiplier));
    // Takes the offer away after one finished ad. OnVideoClosed may make the button interactable
    // again, but its object stays off.
    if (AdVideoPlayer) AdVideoPlayer->ObjectRef()->SetActive(false);
    GiveRewardAfterRewardMultiplierVideo(multiplier);
}

void DailyLoginView::GiveRewardAfterRewardMultiplierVideo(float multiplier) {
    // Starts at 1 because the opening already paid the day once: a multiplier of 3 grants the
    // items two more times, and 1 grants none.
    for (int i = 1; i < multiplier; ++i)
        RewardFramework::RewardHandler::GiveRewards(Today());
}

// Gives the ad button back so the player can try again, and shows the failure popup if one is
// available. The reward from opening is untouched.
void DailyLoginView::OnVideoFailed() {
    if (AdVideoPlayer && AdVideoPlayer->button) AdVideoPlayer->button->interactable = true;
    auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
    if (popups && popups->_globalPopups) popups->_globalPopups->ShowAdFailedPopup();
}

void DailyLoginView::OnVideoClosed() {
    if (AdVideoPlayer && AdVideoPlayer->button) AdVideoPlayer->button->interactable = true;
    auto provider = DataProvider::instance.TryGet();
    AnalyticsMediator::FireEvent("Video_Ad_Closed", "DailyReward", "DAILYREWARD", DataProvider::GetSessionNumber(),
                                 provider ? provider->levelNumber() : 0, provider ? provider->cuisineNumber() : 0);
}

} // namespace DailyLoginReward
