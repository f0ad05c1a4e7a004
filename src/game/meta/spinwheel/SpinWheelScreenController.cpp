/*
 * Runs the spin wheel screen as a state machine: Idle, SpinFree, SpinControlled, Stopped, and back
 * to Idle after Collect. The prize is chosen while the wheel is being filled, before the spin; the
 * motion code then brakes the wheel so that the chosen slot ends under the pointer. Starting a
 * spin saves the price, counters and pending prize together, while the screen keeps its older
 * copies of the counters until Collect reads them again. The slot and helper functions at the top
 * draw slots, currencies and reveal rows and handle closing. Timer and video callbacks can come in
 * during any state, so they check it first.
 */
#include "game/meta/spinwheel/SpinWheelScreenController.h"
#include "game/online/notifications/NotificationHandler.h"
#include "game/tutorials/ui/UITutorialManager.h"

#include "base/Angles.h"
#include "base/Errors.h"
#include "base/Json.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/animation/animator/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/avatar/screens/PrimaryLayoutView.h"
#include "game/core/foundation/diagnostics/Debug2.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/SaveHandlers.h"
#include "game/core/persistence/records/UiSaveData.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/spritedirs/CommonSpriteDirectory.h"
#include "game/kitchen/level/GameManager.h"
#include "game/store/ads/AdService.h"
#include "game/store/common/PlayerReach.h"
#include "game/store/iap/IAPUiController.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/GenericUtilities.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/settings/SettingsScreenData.h"
#include "game/upgrades/delivery/TimerUtility.h"
#include "platform/prefs/Preferences.h"

#include <cmath>
#include <optional>

REGISTER(SpinWheel::SpinWheelSlotController)
REGISTER(UI::SpinWheelScreenController)
REGISTER(UI::WheelScreenController)

using namespace RewardFramework;

namespace SpinWheel {

namespace {

// The fixed icon name covers both a missing provider and a world for which the sprite directory
// has no coin.
std::string LatestWorldCoin() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider) return "icon_coin";
    int world = 0;
    auto id = provider->GetLatestWorldID(world);
    auto sprite = GameLink::GetCommonSpriteDirectory().GetWorldCoinHUDImage(id);
    return sprite.empty() ? std::string("icon_coin") : sprite;
}

} // namespace

// Power-ups and boosters pick their icon by val2, coins by the player's latest world. An unlisted
// type is shown with the gem sprite. Amounts are not read, so an item with just its type set is
// enough for a coin icon.
std::string SpinWheelSlotController::GetRewardSprite(const RewardItem& item) {
    auto& sprites = GameLink::GetCommonSpriteDirectory();
    switch (item.type) {
    case RewardType::Powerup: return sprites.GetPowerUpIcon(item.val2);
    case RewardType::Booster: return sprites.GetBoosterIcon(static_cast<BOOSTER>(item.val2));
    case RewardType::Coin: return LatestWorldCoin();
    case RewardType::Spin_Powerup_Booster:
    case RewardType::Spin_Jackpot:
    case RewardType::Infinite_Life:
    case RewardType::Bank_Cash:
    case RewardType::Gem: return sprites.GetNewRewardSprite(item.type, 0);
    default: return sprites.GetNewRewardSprite(RewardType::Gem, 0);
    }
}

// A slot shows the first item alone, which for a jackpot is its marker. An empty collection leaves
// the slot as it was.
void SpinWheelSlotController::Init(const RewardCollection& collection) {
    if (collection.list.empty()) return;
    const auto& item = collection.list[0];
    if (icon) icon->SetSprite(GetRewardSprite(item));
    if (!text) return;
    // This slot stands for a booster that is not drawn until the spin starts, so there is no
    // amount to print yet.
    if (item.type == RewardType::Spin_Powerup_Booster)
        text->SetText("");
    else
        text->SetText(LocalizationManager::GetTranslation(item.ToStringCustom(true), "Common_UI"));
}

// With 8 slots the step is 45 degrees and slot 3 sits at 135, or -135 when clockwise. With 7 slots
// the step is 51, since 360 / 7 drops its fraction.
float SpinWheelSlotController::SlotRotation(int i, int n, Turn turn) {
    if (n <= 0) return 0;
    // Whole degrees: the step is an integer division, as the wheel's art is laid out.
    int degrees = i * (360 / n);
    return static_cast<float>(turn == Turn::Clockwise ? -degrees : degrees);
}

// The active flag doubles as the mark for a slot already in use, so the slots are first switched
// off and then claimed one by one. Rewards beyond the number of slot objects are not drawn.
void SpinWheelSlotController::FillSlots(const List<Ref<SpinWheelSlotController>>& slots,
                                        const List<RewardCollection>& rewards, Turn turn) {
    for (const auto& slot : slots)
        if (slot) slot->ObjectRef()->SetActive(false);
    int n = static_cast<int>(rewards.size());
    for (int i = 0; i < n; ++i) {
        Ref<SpinWheelSlotController> free;
        for (const auto& slot : slots)
            if (slot && !slot->ObjectRef()->ActiveSelf()) {
                free = slot;
                break;
            }
        if (!free) break;
        // The angle depends on the reward's index and not on which slot object was free, so the
        // picture matches the index FindReward works with.
        free->transform().localRotation = SlotRotation(i, n, turn);
        free->Init(rewards[i]);
        free->ObjectRef()->SetActive(true);
    }
}

// Marker types fall to the default and leave the row untouched. The booster marker does not
// normally get here, because GoToSpinFree swaps it for a drawn item.
void SpinWheelSlotController::ShowRevealItem(const RewardItem& item, const Ref<Image>& image, const Ref<Label>& label) {
    switch (item.type) {
    case RewardType::Powerup:
    case RewardType::Gem:
    case RewardType::Infinite_Life:
    case RewardType::Bank_Cash:
    case RewardType::Booster:
    case RewardType::Coin:
        if (image) image->SetSprite(GetRewardSprite(item));
        if (label) label->SetText(LocalizationManager::GetTranslation(item.ToString2(true), "Common_UI"));
        break;
    default: break;
    }
}

void Show(const Ref<Object>& object, bool visible) {
    if (object) object->SetActive(visible);
}

// The trigger is dropped when the animator is missing or inactive; it is not kept for later.
void Trigger(const Ref<Animator>& animator, const char* name) {
    if (animator && animator->IsActiveAndEnabled()) animator->SetTrigger(name);
}

void Sound(const std::string& clip) {
    if (auto audio = AudioController::instance; audio && !clip.empty()) audio->PlaySFX(clip, 1);
}

// Returns the latest world's number, which the screen keeps so that the price is taken from the
// same coins it shows. Without a provider that number is 0.
int ShowCurrencies(const Ref<Label>& coins, const Ref<Label>& gems, const Ref<Label>& bankNotes,
                   const Ref<Image>& coinHud, const Ref<Image>& coinButton) {
    int world = 0;
    if (auto provider = DataProvider::instance.TryGet()) {
        // Called for the number it writes into its argument; the returned id is not needed here.
        provider->GetLatestWorldID(world);
        if (gems && provider->economy) gems->SetText(ToText(provider->economy->GetGems()));
        if (bankNotes && provider->economy) bankNotes->SetText(ToText(provider->economy->GetWorldBankNotes()));
    }
    if (coins) coins->SetText(ToText(CoinsOf(world)));
    auto coin = SpinWheelSlotController::GetRewardSprite({RewardType::Coin});
    if (coinHud) coinHud->SetSprite(coin);
    if (coinButton) coinButton->SetSprite(coin);
    return world;
}

// Changes what is shown and returns the factor, but grants nothing: Collect passes the factor on
// to the grant. At factor 1.5 a row of 50 reads 75.
float ShowMultipliedReward(const RewardCollection& reward, const Ref<Label>& singleRow, const Ref<Object>& bubble,
                           const Ref<Label>& bubbleText, const Ref<Object>& videoButton) {
    float factor = RewardMultiplierFactor();
    if (reward.list.size() == 1 && singleRow) {
        // Works on a copy, because Grant multiplies the stored reward itself and a scaled original
        // would be multiplied twice.
        RewardItem shown = reward.list[0];
        shown.val1 = RoundToInt(static_cast<float>(shown.val1) * factor);
        singleRow->SetText(LocalizationManager::GetTranslation(shown.ToString2(true), "Common_UI"));
    }
    Show(bubble, true);
    if (bubbleText) bubbleText->SetText("x" + ToText(factor));
    // With the button gone the same prize cannot be given a second multiplier video.
    Show(videoButton, false);
    return factor;
}

void CloseWheel(bool popup) {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
    if (auto store = UI::GemStorePopupController::Instance) store->UpdateFreeSpinCardUI();
    if (popup) {
        if (auto popups = Kelvane::Popup::VxPopupFlow::Instance()) popups->HidePopup(popups->wheelPopUp);
    } else if (auto flow = UI::VxScreenFlow::_sMyscreenFlow) {
        // Kept in a local because the checks below still need the screen that was returned to
        // after GoBack has run. A back screen other than the three listed causes no navigation.
        auto back = flow->backScreenElement;
        // Opened from the world map the back screen is the map: going back there is as right as to a store.
        if (back &&
            (back == flow->gemStoreScreenMainMenu || back == flow->gemStoreScreenWorld || back == flow->worldScreen))
            flow->GoBack();
        // Back in the store, its own way back leads where the store was opened from, not to the store again.
        if (back && back == flow->gemStoreScreenMainMenu) flow->backScreenElement = flow->resturantScreen;
        if (back && back == flow->gemStoreScreenWorld) flow->backScreenElement = flow->worldScreen;
    }
    if (auto* view = Customization::View::Layout::PrimaryLayoutView::current) view->RefreshHUD();
    if (auto store = UI::GemStorePopupController::Instance) store->updateGemsTextUI();
}

} // namespace SpinWheel

namespace UI {

using SpinWheel::CoinsOf;
using SpinWheel::Show;
using SpinWheel::Sound;
using SpinWheel::Trigger;

namespace {

void Click() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
}

} // namespace

// A leftover prize is paid first so that the currencies filled in next already include it.
void SpinWheelScreenController::OnEnable() {
    SpinWheel::PayLeftoverPrize();
    InitFillData();
    if (auto link = GameLink::instance) link->DisableCameraInput();
    AnalyticsMediator::FireEvent("Spinwheel_open");
}

// Undoes what InitFillData set up. The flag records whether this screen is subscribed, so it
// unsubscribes just once and the next opening can subscribe again.
void SpinWheelScreenController::OnDisable() {
    if (auto timers = TimerFramework::TimerManager::instance) {
        if (timerSubscribed) timers->Unsubscribe({this, &SpinWheelScreenController::TimerCompleteCallback});
        timers->StopSpinWheelTimers();
    }
    timerSubscribed = false;
    if (auto link = GameLink::instance) link->EnableCameraInput(false);
    SpinWheel::ReportClosed();
}

// Brings in refills, settings, currencies, counters and wheel data in that order, because GoToIdle
// near the end builds the wheel from them.
void SpinWheelScreenController::InitFillData() {
    Show(RewardMultiplerBubble, false);
    // A refill that finished elsewhere is left as a flag. It is cleared and then handled as if the
    // timer had just ended. If the screen is not idle at this point, the counter becomes -2 and is
    // settled to -1 further down.
    if (auto link = UILink::instance; link && link->FreeSpinCallbackComplete) {
        link->FreeSpinCallbackComplete = false;
        TimerCompleteCallback(_timerName, SpinWheel::TimerGroup, 0);
    }
    if (auto timers = TimerFramework::TimerManager::instance) {
        // Filling again while subscribed must not add a second subscription, or one refill would
        // be handled twice.
        if (!timerSubscribed) timers->Subscribe({this, &SpinWheelScreenController::TimerCompleteCallback});
        timerSubscribed = true;
        timers->StartSpinWheelTimers();
        if (timers->CheckTimerExists(_timerName, SpinWheel::TimerGroup))
            timers->SetTimerUpdateCallback(_timerName, SpinWheel::TimerGroup,
                                           {this, &SpinWheelScreenController::TimerUpdateCallback});
    }
    _settings = SpinWheel::CurrentSettings();
    RefreshCurrencies();
    if (auto* save = SpinWheel::CountersSave()) {
        // Settled before the counter is copied, so that a waiting refill shows as a free spin in
        // this very fill.
        SpinWheel::SettlePendingRefill(*save);
        _spinWheelCounter = save->spinWheelCounterOfTheDay;
        _totalSpinWheelCounter = save->totalSpinWheelCounter;
    }
    if (auto rewards = RewardManager::instance) {
        if (auto* wheel = rewards->GetSpinWheelData(_freeName)) _freeSpinData = *wheel;
        if (auto* wheel = rewards->GetSpinWheelData(_adName)) _adSpinData = *wheel;
        // Kept as text so that each price starts from an unchanged base; GetDerivedCoinData parses
        // a fresh copy.
        if (auto* wheel = rewards->GetSpinWheelData(_baseCoinName)) _baseCoinDataString = ToJson(*wheel);
    }
    // Both directions start as unit vectors pointing up. The stop direction stays there as the
    // pointer, while FindReward moves the other to the chosen slot.
    _stopDir = {0, 1};
    _rewardDir = {0, 1};
    GoToIdle();
    // Emptied first, since a second opening would otherwise add the same pins again.
    pinTriggers.clear();
    if (pinTriggersRoot)
        for (const auto& pin : pinTriggersRoot->Children())
            pinTriggers.Add(pin);
}

void SpinWheelScreenController::RefreshCurrencies() {
    LatestWorldNo = SpinWheel::ShowCurrencies(goldText, gemText, bankNotesText, CoinHUDImage, CoinButtonImage);
}

void SpinWheelScreenController::SetBanner(bool visible) {
    Show(notificationBanner, visible);
}

// The order matters: CreateReward picks the wheel, FillWheelUI puts in a rigged collection and
// sets the cost, and FindReward chooses from the result.
void SpinWheelScreenController::GoToIdle() {
    // While a tutorial tour runs, the flag that blocks the back action is left as it is.
    if (!UITutorialManager::TourActive())
        if (auto manager = GameManager::instance) manager->ignoreBackForTutorial = false;
    Show(freeStopGO, false);
    Show(watchAdGO, false);
    Show(coinStopGO, false);
    Show(revealRootGO, false);
    Show(buttonActiveGO, true);
    Show(closeButton, true);
    // FindReward computes the prize direction for an unturned wheel, so the rotation left by the
    // last spin has to go first.
    if (wheelRoot) wheelRoot->transform().localRotation = 0;
    CreateReward();
    FillWheelUI();
    FindReward();
    if (arrowAnim) arrowAnim->SetBool("StartAnim", false);
    Trigger(wheelAnim, "Start");
    Trigger(buttonAnim, "Start");
    if (_cost != Cost::Free) {
        SetBanner(true);
        QelDebug::Log("Free Spin Tiemr Show", "");
    } else {
        SetBanner(false);
        QelDebug::Log("Free Spin Tiemr Hide", "");
    }
    // From here the main button can start a spin. The idle speed with no acceleration keeps the
    // wheel turning steadily.
    _state = State::Idle;
    _speed = idleSpeed;
    _alpha = 0;
}

// Counter -1 shows the free wheel, 0 the ad wheel, and 3 a coin wheel built for the current price.
// At 0 FillWheelUI still sets a coin cost.
void SpinWheelScreenController::CreateReward() {
    if (_spinWheelCounter == 0) {
        _currentSpinData = _adSpinData;
    } else if (_spinWheelCounter < 0) {
        _currentSpinData = _freeSpinData;
    } else {
        _currentSpinData = GetDerivedCoinData(PriceNow());
    }
}

// If no base wheel was loaded the result has no collections, and FindReward then ends with an
// empty prize.
SpinWheelData SpinWheelScreenController::GetDerivedCoinData(int price) const {
    SpinWheelData base;
    if (!_baseCoinDataString.empty()) base = FromJson<SpinWheelData>(_baseCoinDataString);
    return SpinWheel::DerivedCoinData(base, price);
}

void SpinWheelScreenController::FillWheelUI() {
    Show(freeStopGO, false);
    Show(watchAdGO, false);
    Show(coinStopGO, false);
    Show(collectGO, false);
    // Opens the way for the next Collect, which refuses to run while this is set.
    isRewardCollected = false;
    Show(multiplierVideoPlayer, false);
    if (_spinWheelCounter < 0) {
        _cost = Cost::Free;
        Show(freeStopGO, true);
        Show(freeSpinVideoPlayer, false);
    } else {
        _cost = Cost::Coin;
        Show(coinStopGO, true);
        if (coinCostText) coinCostText->SetText(ToText(PriceNow()));
        Show(freeSpinVideoPlayer, SpinWheel::FreeSpinVideoOffered());
    }
    // A rigged first spin of the player's life: the rigged collection takes its slot in this fill's own copy.
    int slots = static_cast<int>(_currentSpinData.spinRewards.list.size());
    // The total picks both the slot and the collection. At total 1 with index 4 as its entry, the
    // second collection of the rigged wheel goes into slot 4. If that wheel is missing or too
    // short, slot 4 keeps its usual collection but is still the one chosen.
    int rigged = SpinWheel::RiggedSlot(_settings, _totalSpinWheelCounter, slots);
    if (rigged >= 0)
        if (auto rewards = RewardManager::instance)
            if (auto* data = rewards->GetSpinWheelData(SpinWheel::RiggedWheelName);
                data && _totalSpinWheelCounter < static_cast<int>(data->spinRewards.list.size()))
                _currentSpinData.spinRewards.list[rigged] = data->spinRewards.list[_totalSpinWheelCounter];
    // The screen's wheel lays its slots out clockwise (about the reversed view axis).
    SpinWheel::SpinWheelSlotController::FillSlots(spinWheelSlots, _currentSpinData.spinRewards.list,
                                                  SpinWheel::SpinWheelSlotController::Turn::Clockwise);
    // A refill or a finished video can refill the wheel while it is not shown: it then shows its slots at once.
    if (RewardSlotsParent && IsActiveAndEnabled())
        UIFade(RewardSlotsParent, true, {});
    else if (auto group = RewardSlotsParent ? RewardSlotsParent->GetComponent<CanvasGroup>() : nullptr)
        group->alpha = 1;
}

// Chooses the slot before the wheel turns and stores its direction, so the spin is steered toward
// a result already known.
void SpinWheelScreenController::FindReward() {
    int n = static_cast<int>(_currentSpinData.spinRewards.list.size());
    if (n == 0) {
        _foundRewardColl = {};
        rewardSlot = 0;
        return;
    }
    int rigged = SpinWheel::RiggedSlot(_settings, _totalSpinWheelCounter, n);
    rewardSlot = n == 1 ? 0 : rigged >= 0 ? rigged : SpinWheel::DrawSlot(_currentSpinData);
    // The rigged slot already holds the rigged collection of this fill, so what shows is what pays.
    _foundRewardColl = _currentSpinData.spinRewards.list[rewardSlot];
    // Slot 0 points straight up and later slots follow clockwise. With 8 slots, slot 2 gives -2 *
    // Pi / 8 * 2 + Pi / 2 = 0, which is the direction (1, 0), to the right.
    float theta = -2 * Pi / static_cast<float>(n) * static_cast<float>(rewardSlot) + Pi / 2;
    _rewardDir = {std::cos(theta), std::sin(theta)};
}

// One button both starts the spin and collects the prize. Clicks while the wheel is turning match
// neither state and do nothing.
void SpinWheelScreenController::ButtonClicked() {
    if (_state == State::Idle) {
        if (_cost == Cost::Free)
            GoToSpinFree();
        else if (_cost == Cost::Coin)
            TryGoToSpinFree();
    } else if (_state == State::Stopped) {
        Collect();
    }
}

void SpinWheelScreenController::TryGoToSpinFree() {
    if (_state != State::Idle) return;
    // The price, the counters and the pending prize reach the disk in one write.
    std::optional<DataProvider::HeldSaves> held;
    // Held in this outer scope because GoToSpinFree runs inside it; the payment's save waits for
    // the note and counters written there.
    if (auto provider = DataProvider::instance.TryGet()) held.emplace(*provider);
    bool paid = SpinWheel::PayForSpin(LatestWorldNo, PriceNow(), [this] {
        // The coins are already deducted when this runs, so the label counts to the new balance.
        if (goldText) GenericUtilities::ShowIncrementEffect(goldText, CoinsOf(LatestWorldNo), 0.5f, true);
    });
    if (!paid) return;
    // Tells RotateAnalytics that coins paid for this spin.
    paidByVideo = false;
    GoToSpinFree();
}

// Common start for free, paid and video spins. Payment or the video is finished before the call,
// and the state check turns away a second start.
void SpinWheelScreenController::GoToSpinFree() {
    if (_state != State::Idle) return;
    std::optional<DataProvider::HeldSaves> held;
    if (auto provider = DataProvider::instance.TryGet()) held.emplace(*provider);
    Sound(spinWheelSpinTapAudio);
    if (auto manager = GameManager::instance) manager->ignoreBackForTutorial = true;
    // Stays off until GoToStopped has set up the reveal.
    if (StopButton) StopButton->interactable = false;
    Show(freeStopGO, false);
    Show(watchAdGO, false);
    Show(coinStopGO, false);
    Show(buttonActiveGO, false);
    Show(closeButton, false);
    Show(freeSpinVideoPlayer, false);
    _speed = 0;
    _alpha = 0;
    _ifWantToStop = false;
    _curveTimer = 0;
    // The duration is random, but it affects only how long the wheel turns, since the slot is
    // already chosen.
    _curveDuration = Random::Range(fastTimeMin, fastTimeMax);
    Trigger(buttonAnim, "Off");
    // The time of the spin is stored just when the timer manager is initialized, so a time it
    // cannot yet vouch for is not written.
    if (auto provider = DataProvider::instance.TryGet(); provider && provider->playerData)
        if (auto timers = TimerFramework::TimerManager::instance; timers && timers->IsInitialized()) {
            bool online = false;
            provider->playerData->SpinWheelLastDateTime = timers->Now(online).ToString("MM/dd/yyyy HH:mm:ss");
        }
    if (auto timers = TimerFramework::TimerManager::instance)
        timers->CreateNewTimer(_timerName, SpinWheel::TimerGroup, static_cast<float>(_settings.freeRefillTime),
                               {this, &SpinWheelScreenController::TimerUpdateCallback});
    // Uses the same refill time as the timer above, so the notification and the refill fall
    // together.
    if (auto handler = NotificationHandler::instance)
        handler->FreeSpinWheelTimerCallback(static_cast<int>(_settings.freeRefillTime));
    if (IsActiveAndEnabled()) StartRoutine(StopAfter(_curveDuration));
    _state = State::SpinFree;
    // Runs while the screen still has the counter the wheel was filled with, so a free spin is
    // reported as free although the saved counter is about to reach 0.
    RotateAnalytics(paidByVideo);
    paidByVideo = false;
    // What the booster slot pays is drawn now, so that the prize noted pending is the one revealed. The note and
    // the counters are saved with the spin's price; the wheel shows the counters it was filled with until Collect.
    if (_foundRewardColl.list.size() == 1 && _foundRewardColl.list[0].type == RewardType::Spin_Powerup_Booster)
        if (auto rewards = RewardManager::instance) _foundRewardColl = SpinWheel::DrawBooster(*rewards);
    SpinWheel::NotePendingPrize(_foundRewardColl);
    // Comes after the note because this is the call that asks for the save.
    if (auto* save = SpinWheel::CountersSave()) SpinWheel::AdvanceCounter(*save);
}

// Just raises a flag. Braking begins later, when Motion finds the chosen slot at a suitable angle.
Routine SpinWheelScreenController::StopAfter(float seconds) {
    co_await WaitRealSeconds(seconds);
    _ifWantToStop = true;
}

// The spin at counter 0 is reported as a video spin even when no video was watched, and a later
// one, say at counter 2, when a video paid for it.
void SpinWheelScreenController::RotateAnalytics(bool videoPaid) const {
    SpinWheel::ReportRotate(_spinWheelCounter < 0, _spinWheelCounter == 0 || videoPaid, PriceNow());
}

void SpinWheelScreenController::Update() {
    if (_state == State::None) return;
    // Each frame advances the wheel by the same fixed step, so a slow frame does not make it jump.
    Motion(Time::FixedDeltaTime());
    PinAnimation();
}

// Moves the wheel one step of h seconds. SpinFree follows the curve, SpinControlled brakes evenly,
// Idle keeps its speed and Stopped stands still. The state sets the acceleration, which changes
// the speed, which then turns the wheel.
void SpinWheelScreenController::Motion(float h) {
    if (_state == State::SpinFree) {
        if (_ifWantToStop) {
            float angle = SignedAngle(_rewardDir, _stopDir);
            // Braking waits until the chosen slot is inside this window, which leaves a suitable
            // distance to slow down over.
            if (angle > stopAngleMin && angle < stopAngleMax) {
                _startStopAngle = angle;
                GoToSpinControlled();
            }
        }
        // Tested again because the lines above may just have switched to SpinControlled, and the
        // curve would overwrite the braking value.
        if (_state == State::SpinFree) {
            _curveTimer += h;
            float v = AnimationCurve(freeSpinCurve, CurveMode::Smooth)
                          .Evaluate(_curveDuration > 0 ? _curveTimer / _curveDuration : 1);
            _alpha = v * curveFactor;
            // Below minSpeed the curve may no longer slow the wheel, so it keeps turning until the
            // slot reaches the window and does not come to rest early.
            if (_speed < minSpeed && _alpha < 0) _alpha = 0;
        }
    }
    // GoToStopped sets Stopped before its first wait, which makes this condition false from then
    // on.
    if (_state == State::SpinControlled && _speed <= 0.001f && IsActiveAndEnabled()) StartRoutine(GoToStopped());
    if (_state == State::Stopped) {
        _speed = 0;
        _alpha = 0;
    }
    if (_state == State::Idle) _alpha = 0;
    _speed += _alpha * h;
    float turn = _speed * h;
    // Positive speed turns clockwise on screen.
    if (wheelRoot) wheelRoot->transform().localRotation -= turn;
    // Turned together with the wheel, so it keeps pointing at the chosen slot and the angle above
    // stays right.
    _rewardDir = Rotate(_rewardDir, -turn);
    if (_state == State::SpinFree || _state == State::SpinControlled || _state == State::Stopped) {
        accumulation += std::fabs(turn);
        // Sound follows the angle covered, not time: with a threshold of 45, one plays roughly
        // every 45 degrees, so they come slower as the wheel brakes. Idle turning is silent.
        if (accumulation > static_cast<float>(threshold)) {
            PlayRotationSFX();
            accumulation = 0;
        }
    }
}

// The angle keeps its sign, so a negative one gives a negative acceleration, which brakes. At
// speed 300 with -150 degrees to go, 90000 / -300 = -300, and the wheel comes to rest after one
// second and 150 degrees.
void SpinWheelScreenController::GoToSpinControlled() {
    _state = State::SpinControlled;
    // Uniform braking from this speed over the angle still to go ends with the chosen slot under the pointer.
    _alpha = _speed * _speed / (2 * _startStopAngle);
}

// Flicks the arrow when a pin comes near it. The pin that did so is remembered, and no other flick
// starts until it has moved out of range, since a pin would otherwise retrigger in each frame it
// stays close.
void SpinWheelScreenController::PinAnimation() {
    if (_state == State::Stopped || _state == State::None || !arrowAnim) return;
    // The arrow's animation follows the wheel: 45 degrees per second plays at normal speed, 90 at
    // double.
    arrowAnim->speed = std::fabs(_speed) / 45;
    auto from = arrow ? arrow : arrowAnim->ObjectRef();
    Vec2 at = from->transform().Position().XY();
    if (!isPinTriggered) {
        for (const auto& pin : pinTriggers)
            if (pin && (pin->transform().Position().XY() - at).Length() < pinDistanceFactor) {
                arrowAnim->SetTrigger("Start");
                tempPinTrigger = pin;
                isPinTriggered = true;
            }
    }
    if (tempPinTrigger && (tempPinTrigger->transform().Position().XY() - at).Length() > pinDistanceFactor)
        isPinTriggered = false;
}

void SpinWheelScreenController::PlayRotationSFX() {
    if (SettingsScreenData::IsSoundOn) Sound(audioSource);
}

// Ends the motion at once, waits half a second, then shows the prize and reports it. Nothing is
// granted here; that happens in Collect, and the note keeps the prize until then.
Routine SpinWheelScreenController::GoToStopped() {
    _speed = 0;
    _alpha = 0;
    _state = State::Stopped;
    co_await WaitRealSeconds(0.5f);
    Trigger(wheelAnim, "Stop");
    Trigger(buttonAnim, "Stop");
    Sound(spinWheelWonAudio);
    if (RewardSlotsParent) UIFade(RewardSlotsParent, false, {});
    const auto& list = _foundRewardColl.list;
    // A jackpot gets a row for each item after its marker and a single reward gets one row.
    // Another collection of several items gets no rows here.
    if (list.size() > 1 && list[0].type == RewardType::Spin_Jackpot) {
        for (std::size_t i = 1; i < list.size(); ++i)
            AddRevealRow(list[i], false);
        RewardClaimAnalytics(_foundRewardColl);
    } else if (list.size() == 1) {
        if (!_foundRewardColl.list.empty()) {
            // The label of the row made now: a later multiplier updates this reveal, never an earlier one.
            AddRevealRow(_foundRewardColl.list[0], true);
            RewardClaimAnalytics(_foundRewardColl);
        }
    }
    Show(revealRootGO, true);
    if (RewardParent) {
        UIFade(RewardParent, true, {});
        ZoomInReward(RewardParent, {});
    }
    Show(collectGO, true);
    Show(buttonActiveGO, true);
    if (StopButton) StopButton->interactable = true;
    Show(closeButton, false);
    // A jackpot is not offered the multiplier video; an empty prize is not a jackpot and passes
    // this test.
    bool jackpot = !_foundRewardColl.list.empty() && _foundRewardColl.list[0].type == RewardType::Spin_Jackpot;
    Show(multiplierVideoPlayer, !jackpot);
    // Fired last, so that a waiting tutorial step finds the reveal and its buttons in place.
    FireTutExternalTrigger();
}

void SpinWheelScreenController::AddRevealRow(const RewardItem& item, bool single) {
    if (!RewardPrefab || !RewardParent) return;
    auto row = Instantiate(RewardPrefab, RewardParent);
    row->SetActive(true);
    auto label = row->GetComponentInChildren<Label>(true);
    SpinWheel::SpinWheelSlotController::ShowRevealItem(item, row->GetComponentInChildren<Image>(true), label);
    // Remembered for a single reward alone, because ShowMultipliedReward rewrites one label and
    // does not handle several rows.
    if (single) SingleRevealRewardText = label;
}

// ReportJackpotClaim checks for the marker itself, so another collection of several items passes
// through without an event.
void SpinWheelScreenController::RewardClaimAnalytics(const RewardCollection& reward) const {
    const auto& list = reward.list;
    if (list.size() > 1)
        SpinWheel::ReportJackpotClaim(reward);
    else if (list.size() == 1)
        SpinWheel::ReportItemClaim(list[0]);
}

void SpinWheelScreenController::Collect() {
    if (isRewardCollected || _state != State::Stopped) return;
    // Set before anything else: it turns away a second click and also a multiplier video that ends
    // after the prize was taken.
    isRewardCollected = true;
    Show(buttonActiveGO, false);
    Show(collectGO, false);
    Show(multiplierVideoPlayer, false);
    Show(RewardMultiplerBubble, false);
    Click();
    Sound(collectRewardAudio);
    if (RewardParent) {
        // The fade lasts a second, so ResetSpin runs after the grant and the counter update below.
        // It rebuilds the wheel from those counters and destroys the rows.
        UIFade(RewardParent, false, [this] { ResetSpin(); });
        StartRoutine(UITranslateOnExit(RewardParent, [this] { OnRewardExitComplete(); }));
    }
    CollectReward();
    ReadCounters();
    // Reset after the grant has used it, so that the next prize starts at its plain amount.
    rewardMultiplier = 1;
    // Without a reward parent there is no fade to call ResetSpin, so it is called here, after the
    // counters are read.
    if (!RewardParent) ResetSpin();
}

// The labels are animated after the grant because they count to the balances it left behind. A
// missing economy skips the animation, not the grant.
void SpinWheelScreenController::CollectReward() {
    SpinWheel::CollectPrize(_foundRewardColl, rewardMultiplier);
    // The counters count up to what the grant left.
    auto provider = DataProvider::instance.TryGet();
    if (!provider || !provider->economy) return;
    auto count = [](const Ref<Label>& label, int value, const std::string& sound) {
        if (label) GenericUtilities::ShowIncrementEffect(label, value, 0.5f, true, {}, sound);
    };
    auto audio = AudioController::instance;
    count(goldText, CoinsOf(LatestWorldNo), audio ? audio->coinVfxTrailAudio : std::string());
    count(gemText, provider->economy->GetGems(), audio ? audio->gemVfxTrailAudio : std::string());
    count(bankNotesText, provider->economy->GetWorldBankNotes(), audio ? audio->banknotesVfxTrailAudio : std::string());
}

// After a free spin the save holds 0, which becomes the screen's counter and brings up the ad
// wheel. If a refill came during the spin the save holds -2, which is settled to -1, so the next
// spin is free again.
void SpinWheelScreenController::ReadCounters() {
    // The save's counters went up as the spin started; a refill that came while the wheel turned is a free spin.
    if (auto* save = SpinWheel::CountersSave()) {
        SpinWheel::SettlePendingRefill(*save);
        _spinWheelCounter = save->spinWheelCounterOfTheDay;
        _totalSpinWheelCounter = save->totalSpinWheelCounter;
    }
}

void SpinWheelScreenController::ResetSpin() {
    for (const auto& slot : spinWheelSlots)
        if (slot) slot->ObjectRef()->SetActive(false);
    if (RewardParent)
        for (const auto& child : RewardParent->Children())
            Destroy(child);
    // The label belonged to a row just destroyed, so the reference is dropped before a new reveal
    // can use it.
    SingleRevealRewardText = nullptr;
    GoToIdle();
}

// An idle wheel is rebuilt at once as a free one. A busy wheel is left alone with the refill
// stored as pending, so the prize being spun for does not change.
void SpinWheelScreenController::TimerCompleteCallback(const std::string&, const std::string& groupName, float) {
    // The subscription also reports timers of other groups, which do not concern the wheel.
    if (groupName != SpinWheel::TimerGroup) return;
    auto* save = SpinWheel::CountersSave();
    if (!save) return;
    bool idle = _state == State::Idle;
    SpinWheel::ApplyRefill(*save, idle);
    _spinWheelCounter = save->spinWheelCounterOfTheDay;
    if (!idle) return;
    // Indexed by the state's number, so the names have to stay in the order of the State enum.
    static constexpr const char* states[] = {"Idle", "SpinFree", "SpinControlled", "Stopped", "None"};
    Debug2::LogColLime(std::string(states[static_cast<int>(_state)]) + ", " + ToText(_spinWheelCounter));
    for (const auto& slot : spinWheelSlots)
        if (slot) slot->ObjectRef()->SetActive(false);
    GoToIdle();
}

void SpinWheelScreenController::TimerUpdateCallback(const std::string&, float seconds) {
    if (timerText) timerText->SetText(TimerFramework::TimerUtility::GetFormattedTime(seconds));
}

// The callback is moved out and the member cleared before the call. It therefore runs once, and a
// new trigger set from inside it is not wiped out.
void SpinWheelScreenController::FireTutExternalTrigger() {
    if (!_tutTrigger) return;
    auto trigger = std::move(_tutTrigger);
    _tutTrigger = nullptr;
    trigger();
}

void SpinWheelScreenController::FireFreeSpinAdAnalytics() {
    AnalyticsMediator::FireEvent("Free_Spin_Button_Click");
}

void SpinWheelScreenController::FireADRewardMultiplierAnalytics() {
    AnalyticsMediator::FireEvent("Free_Spin_Reward_Multiplier_Click");
}

// A finished video takes the place of the price, so the spin starts without PayForSpin. The
// completion is reported even when the wheel has been closed and no spin follows.
void SpinWheelScreenController::ShowAdForFreeSpin() {
    if (_state != State::Idle) return;
    Click();
    Ref<SpinWheelScreenController> self = GetComponent<SpinWheelScreenController>();
    // The video may end after the wheel was closed: the spin is then started only on a shown wheel.
    AdService::ShowVideoAd(
        SpinWheel::VideoScreen(), PointName::SPINWHEEL, [] { SpinWheel::ReportVideo("Video_Ad_Closed", "SPINWHEEL"); },
        [self] {
            SpinWheel::ReportVideo("Video_Ad_Completed", "SPINWHEEL");
            SpinWheel::ReportFreeSpinVideoReward();
            if (!self || !self->IsActiveAndEnabled()) return;
            // Set before the start, because GoToSpinFree reports the spin and then clears the
            // flag.
            self->paidByVideo = true;
            self->GoToSpinFree();
        },
        [] {
            SpinWheel::ShowAdFailedPopup();
            SpinWheel::ReportVideo("Video_Ad_Failed", "SPINWHEEL");
        },
        "");
}

// Offered between the stop and Collect. The claim was already reported in GoToStopped at the plain
// amount; the factor stored here takes effect in the grant.
void SpinWheelScreenController::ShowAdForRewardMultiplier() {
    if (_state != State::Stopped || isRewardCollected) return;
    Click();
    Ref<SpinWheelScreenController> self = GetComponent<SpinWheelScreenController>();
    AdService::ShowVideoAd(
        SpinWheel::VideoScreen(), PointName::SPINREWARDMULTIPLIER,
        [] { SpinWheel::ReportVideo("Video_Ad_Closed", "SPINREWARDMULTIPLIER"); },
        [self] {
            SpinWheel::ReportVideo("Video_Ad_Completed", "SPINREWARDMULTIPLIER");
            // If the prize was collected in the meantime, a factor stored now would pass to the
            // next prize.
            if (!self || self->isRewardCollected) return;
            self->rewardMultiplier = SpinWheel::ShowMultipliedReward(
                self->_foundRewardColl, self->SingleRevealRewardText, self->RewardMultiplerBubble,
                self->RewardMultiplierText, self->multiplierVideoPlayer);
        },
        [] {
            SpinWheel::ShowAdFailedPopup();
            SpinWheel::ReportVideo("Video_Ad_Failed", "SPINREWARDMULTIPLIER");
        },
        "");
}

void SpinWheelScreenController::Close() {
    SpinWheel::CloseWheel(isPopUp);
}

void SpinWheelScreenController::UIFade(const Ref<Object>& target, bool fadeIn, std::function<void()> done) {
    StartRoutine(UIFadeInOut(target, fadeIn, std::move(done)));
}

void SpinWheelScreenController::ZoomInReward(const Ref<Object>& target, std::function<void()> done) {
    StartRoutine(UIZoomIn(target, std::move(done)));
}

void SpinWheelScreenController::RewardExit(const Ref<Object>& target, std::function<void()> done) {
    StartRoutine(UITranslateOnExit(target, std::move(done)));
}

// The exit moves the parent 100 units up, so it is put back for the next reveal.
void SpinWheelScreenController::OnRewardExitComplete() {
    if (RewardParent) RewardParent->transform().localPosition = {0, 0, 0};
}

// Fades over one second of unscaled time, so it also runs while game time is paused. After a
// quarter second alpha is 0.25 fading in or 0.75 fading out. The target must not be null, which
// the callers check.
Routine SpinWheelScreenController::UIFadeInOut(Ref<Object> target, bool fadeIn, std::function<void()> done) {
    auto group = target->GetComponent<CanvasGroup>();
    if (!group) group = target->AddComponent<CanvasGroup>();
    float start = Time::UnscaledTime();
    while (true) {
        float t = Clamp01((Time::UnscaledTime() - start) / 1.0f);
        if (group) group->alpha = fadeIn ? t : 1 - t;
        // Tested after alpha is written, so the fade ends at exactly 0 or 1.
        if (t >= 1) break;
        co_await WaitFrame();
    }
    if (done) done();
}

Routine SpinWheelScreenController::UIZoomIn(Ref<Object> target, std::function<void()> done) {
    float start = Time::UnscaledTime();
    // Ends early if the target is destroyed during the zoom; the done callback still runs, so what
    // waits for it is not left hanging.
    while (target) {
        float s = Clamp01(Time::UnscaledTime() - start);
        target->transform().localScale = {s, s, 1};
        if (s >= 1) break;
        co_await WaitFrame();
    }
    if (done) done();
}

Routine SpinWheelScreenController::UITranslateOnExit(Ref<Object> target, std::function<void()> done) {
    float start = Time::UnscaledTime();
    while (target) {
        float t = Clamp01(Time::UnscaledTime() - start);
        // Rises from 0 to 100 within the second, changing only the height.
        target->transform().localPosition.y = 100 * t;
        if (t >= 1) break;
        co_await WaitFrame();
    }
    if (done) done();
}

// Throws whenever it is called, so a control must not be wired to it as if it stopped a wheel.
void WheelScreenController::StopWheel() {
    throw InvalidOperationError("WheelScreenController.StopWheel is not implemented");
}

// Does nothing when there is no back screen to switch to.
void WheelScreenController::Close() {
    if (auto flow = VxScreenFlow::_sMyscreenFlow; flow && flow->backScreenElement)
        flow->SwitchToScreen(flow->backScreenElement);
}

} // namespace UI
