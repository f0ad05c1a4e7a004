/*
 * Runs one wheel from its idle turn to the payout. PopulateSpinWheelScreen fetches the data and
 * the prize, so the result is fixed before the tap and the spin merely turns the wheel to the
 * matching slot. Control goes from SpinButtonClicked through SpinTheWheel and RotateSpinWheel_Spin
 * to the StopTheWheel routine, which builds the reveal, then to Collect and ResetSpin, which fills
 * the wheel again. The manager's state decides which step a call may take.
 */
#include "game/meta/spinwheel/SpinWheelView.h"
#include "game/tutorials/ui/UITutorialManager.h"

#include "base/Random.h"
#include "base/Text.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tween.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/store/iap/IAPUiController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/GenericUtilities.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

#include <optional>

REGISTER(SpinWheel::SpinWheelView)

using namespace RewardFramework;

namespace SpinWheel {

namespace {

template <class C>
void Show(const Ref<C>& component, bool visible) {
    if (component) component->ObjectRef()->SetActive(visible);
}

template <class C>
Ref<Object> ObjectOf(const Ref<C>& component) {
    return component ? component->ObjectRef() : Ref<Object>();
}

CanvasGroup* GroupOf(const Ref<Object>& target) {
    auto group = target->GetComponent<CanvasGroup>();
    if (!group) group = target->AddComponent<CanvasGroup>();
    return group ? &*group : nullptr;
}

} // namespace

void SpinWheelView::OnEnable() {
    SpinWheelManager.InitializeManager(this);
    SpinWheelManager.SpinWheelOnEnable();
    // Read before the fill, which sets the flag. True means PopulateSpinWheelScreen returns at
    // once and the idle turn has to be restarted below; false means FillSpinWheelUI has already
    // started it.
    bool kept = IsSpinWheelPopuplated;
    PopulateSpinWheelScreen();
    // The buttons are connected once: a tap runs its handler once however often the wheel was opened.
    if (!connected) {
        connected = true;
        Ref<SpinWheelView> self(this);
        if (CloseButton)
            CloseButton->onClick.Add(*this, [self] {
                if (self) self->CloseSpinWheel();
            });
        if (FreeSpinVideoPlayer)
            FreeSpinVideoPlayer->onClick.Add(*this, [self] {
                if (self) self->SpinWheelManager.ShowAdForFreeSpin();
            });
        if (MultiplierVideoPlayer)
            MultiplierVideoPlayer->onClick.Add(*this, [self] {
                if (self) self->SpinWheelManager.ShowAdForRewardMultiplier();
            });
    }
    // Rebuilt at each enabling to match the root's present children. PinRoutine may already have
    // been started by the fill, but it waits for the end of the frame before it reads this list.
    PinTriggers.clear();
    if (PinTriggerRoot)
        for (const auto& pin : PinTriggerRoot->Children())
            PinTriggers.Add(pin);
    // The idle turn and the pointer stopped with the object; they resume from where the wheel stands.
    if (kept && SpinWheelManager.GetSpinWheelState() == SpinWheelState::Idle && SpinWheelGO) {
        Tweens::Kill(SpinWheelGO);
        // One relative turn takes 20 seconds by default, 18 degrees a second, and ends at the
        // angle where it began, so the endless loop shows no jump.
        Tween::Rotate(SpinWheelGO, -360, IdleRotationTime)
            .SetRelative()
            .SetEase(Ease::Linear)
            .SetLoops(-1)
            .SetUnscaled();
        PinSimulationCoroutine = StartRoutine(PinRoutine());
    }
}

void SpinWheelView::OnDisable() {
    if (SpinWheelGO && SpinWheelManager.GetSpinWheelState() == SpinWheelState::Idle) Tweens::Kill(SpinWheelGO);
    SpinWheelManager.SpinWheelOnDisable();
}

void SpinWheelView::PopulateSpinWheelScreen() {
    // Keeps the chosen prize: a second FindReward would overwrite the one already laid out.
    // ResetSpin and SpinWheelTimerComplete clear the flag when they want a new fill.
    if (IsSpinWheelPopuplated) return;
    SpinWheelData = SpinWheelManager.GetDataForSpinWheel();
    FoundReward = SpinWheelManager.FindReward();
    AssignSpinWheelHUDUI();
    AssignSpinWheelGenericUI();
    FillSpinWheelUI();
    IsSpinWheelPopuplated = true;
}

void SpinWheelView::AssignSpinWheelHUDUI() {
    LatestWorldNo = ShowCurrencies(CoinHUDText, GemHUDText, BankNotesHUDText, CoinHUDImage, SpinButtonCoinImage);
}

void SpinWheelView::AssignSpinWheelGenericUI() {
    if (!UITutorialManager::TourActive())
        if (auto manager = GameManager::instance) manager->ignoreBackForTutorial = false;
    Show(FreeStopGO, false);
    Show(CoinStopGO, false);
    Show(RevealRootGO, false);
    Show(CollectButtonGO, false);
    Show(MultiplierVideoPlayer, false);
    Show(FreeSpinVideoPlayer, false);
    Show(RewardMultiplerBubble, false);
    Show(NotificationBanner, true);
    Show(SpinButtonGO, true);
    Show(CloseButton, true);
    if (SpinButton) SpinButton->interactable = true;
}

void SpinWheelView::FillSpinWheelUI() {
    if (SpinWheelGO) {
        // The old tween goes first, or it would write its own angle over the zero set next.
        Tweens::Kill(SpinWheelGO);
        SpinWheelGO->transform().localRotation = 0;
        if (IsActiveAndEnabled())
            Tween::Rotate(SpinWheelGO, -360, IdleRotationTime)
                .SetRelative()
                .SetEase(Ease::Linear)
                .SetLoops(-1)
                .SetUnscaled();
    }
    if (PinSimulationCoroutine.IsRunning()) StopRoutine(PinSimulationCoroutine);
    // On an inactive object neither the turn nor this routine is started; OnEnable does both later
    // when it finds a kept fill in the Idle state.
    if (IsActiveAndEnabled()) PinSimulationCoroutine = StartRoutine(PinRoutine());
    // A free spin shows neither price nor video offer; otherwise the coin cost appears, and the
    // video if FreeSpinVideoOffered agrees.
    if (SpinWheelManager.IsSpinWheelFree()) {
        Show(FreeStopGO, true);
        Show(NotificationBanner, false);
        Show(FreeSpinVideoPlayer, false);
    } else {
        Show(CoinStopGO, true);
        if (CoinCostText) CoinCostText->SetText(ToText(SpinWheelManager.CalculateCostOfSpinWheel()));
        Show(NotificationBanner, true);
        Show(FreeSpinVideoPlayer, FreeSpinVideoOffered());
    }
    // The popup's wheel lays its slots out counter-clockwise (about the view axis).
    SpinWheelSlotController::FillSlots(SpinWheelSlots, SpinWheelData.spinRewards.list,
                                       SpinWheelSlotController::Turn::CounterClockwise);
    // StopTheWheel fades the slots out, so the fill brings them back, by a fade when active and by
    // setting the alpha directly when not.
    if (RewardSlotsParent) {
        if (IsActiveAndEnabled())
            UIFade(RewardSlotsParent, true, 1, {});
        else if (auto* group = GroupOf(RewardSlotsParent))
            group->alpha = 1;
    }
    if (ArrowAnim) ArrowAnim->SetBool("StartAnim", false);
    Trigger(ButtonAnim, "Start");
}

void SpinWheelView::SpinButtonClicked() {
    // One button both spins and collects: Stopped collects, Idle spins, and any other state
    // ignores the tap.
    auto state = SpinWheelManager.GetSpinWheelState();
    if (state == SpinWheelState::Stopped) {
        Collect();
        return;
    }
    if (state != SpinWheelState::Idle) return;
    // The price, the counters and the pending prize reach the disk in one write.
    std::optional<DataProvider::HeldSaves> held;
    if (auto provider = DataProvider::instance.TryGet()) held.emplace(*provider);
    // CanSpin is asked only when the spin is not free. The hold lasts until this method returns,
    // so it also covers the manager's work in SpinTheWheel.
    if (SpinWheelManager.IsSpinWheelFree() || SpinWheelManager.CanSpin(LatestWorldNo)) SpinTheWheel(false);
}

void SpinWheelView::SpinTheWheel(bool paidByVideo) {
    if (SpinWheelManager.GetSpinWheelState() != SpinWheelState::Idle) return;
    Sound(SpinWheelSpinTapAudio);
    if (auto manager = GameManager::instance) manager->ignoreBackForTutorial = true;
    if (SpinButton) SpinButton->interactable = false;
    Show(FreeStopGO, false);
    Show(CoinStopGO, false);
    Show(SpinButtonGO, false);
    Show(CloseButton, false);
    Show(FreeSpinVideoPlayer, false);
    Show(NotificationBanner, true);
    Trigger(ButtonAnim, "Off");
    SpinWheelManager.SpinTheWheel(paidByVideo);
    RotateSpinWheel_Spin();
}

void SpinWheelView::RotateSpinWheel_Spin() {
    if (!SpinWheelGO) return;
    Tweens::Kill(SpinWheelGO);
    // Ten slots of 36 degrees make the circle, so the index gives the slot's centre. An offset of
    // at most 10 degrees stays within the half width of 18, so the wheel may stop off centre but
    // on the right slot: index 3 gives a = 108, b between 98 and 118, and an end angle near -3708.
    int a = SpinWheelManager.GetFoundRewardIndex() * 36;
    int b = Random::Range(a - 10, a + 10);
    Ref<SpinWheelView> self(this);
    // Slot i sits i steps counter-clockwise from the top: the wheel turns clockwise by as many steps and ten turns
    // more, so that the slot it pays comes to rest under the pointer.
    auto tween = Tween::Rotate(SpinWheelGO, static_cast<float>(-(b + 3600)), SpinTime).SetUnscaled();
    if (SpinGraph.empty())
        tween.SetEase(Ease::OutQuart);
    else
        tween.SetEase(AnimationCurve(SpinGraph, CurveMode::Smooth));
    tween.OnComplete([self] {
        if (self && self->IsActiveAndEnabled()) self->StartRoutine(self->StopTheWheel());
    });
}

Routine SpinWheelView::StopTheWheel() {
    co_await WaitRealSeconds(0.5f);
    if (PinSimulationCoroutine.IsRunning()) StopRoutine(PinSimulationCoroutine);
    Trigger(ButtonAnim, "Stop");
    Sound(SpinWheelWonAudio);
    if (RewardSlotsParent) UIFade(RewardSlotsParent, false, 1, {});
    // A jackpot list opens with a Spin_Jackpot entry that gets no row itself; the rewards behind
    // it do. A jackpot with three rewards runs i from 1 to 3 and adds three rows. A lone reward
    // gets the single row.
    const auto& list = FoundReward.list;
    if (list.size() > 1 && list[0].type == RewardType::Spin_Jackpot) {
        for (std::size_t i = 1; i < list.size(); ++i)
            AddRevealRow(list[i], false);
    } else if (list.size() == 1) {
        AddRevealRow(list[0], true);
    }
    Show(RevealRootGO, true);
    if (RewardParent) {
        UIFade(RewardParent, true, 1, {});
        Ref<SpinWheelView> self(this);
        ZoomInReward(RewardParent, 1, [self] {
            if (!self) return;
            // Both buttons lead to Collect now, and they wait for the end of the zoom. The close
            // button stays hidden until the refill.
            Show(self->CollectButtonGO, true);
            Show(self->SpinButtonGO, true);
            if (self->SpinButton) self->SpinButton->interactable = true;
            Show(self->CloseButton, false);
            const auto& reward = self->FoundReward.list;
            // The first entry decides: a list led by Gem or Bank_Cash gets the video offer, one
            // led by coins or a jackpot does not.
            bool doubles =
                !reward.empty() && (reward[0].type == RewardType::Gem || reward[0].type == RewardType::Bank_Cash);
            Show(self->MultiplierVideoPlayer, doubles);
        });
    }
    SpinWheelManager.StopTheWheel();
}

void SpinWheelView::AddRevealRow(const RewardItem& item, bool single) {
    if (!RewardPrefab || !RewardParent) return;
    auto row = Instantiate(RewardPrefab, RewardParent);
    row->SetActive(true);
    auto image = row->GetComponentInChildren<Image>(true);
    auto label = row->GetComponentInChildren<Label>(true);
    SetRewardUI(item, image, label);
    // The single row's label is the one a multiplier updates: never a row of an earlier spin.
    if (single && item.type != RewardType::Powerup && item.type != RewardType::Booster) SingleRevealRewardText = label;
}

void SpinWheelView::SetRewardUI(const RewardItem& item, const Ref<Image>& image, const Ref<Label>& label) {
    SpinWheelSlotController::ShowRevealItem(item, image, label);
    SetUpVFX(item, image);
}

// Prepares the flight of one reward to its HUD counter, to be played on collection. The authored
// settings are copied, so the callback and positions set here do not alter the template. Other
// reward types get no flight.
void SpinWheelView::SetUpVFX(const RewardItem& item, const Ref<Image>& image) {
    VFX::FlyVFXSettings settings;
    Ref<SpinWheelView> self(this);
    switch (item.type) {
    case RewardType::Bank_Cash:
        settings = BanknotesVfxSetting;
        settings.callback = [self] {
            if (self) self->OnBankNotesUpdatedCallback();
        };
        break;
    case RewardType::Gem:
        settings = GemVfxSetting;
        settings.callback = [self] {
            if (self) self->OnGemsUpdatedCallback();
        };
        break;
    case RewardType::Coin:
        settings = CoinVfxSetting;
        settings.callback = [self] {
            if (self) self->OnCoinsUpdatedCallback();
        };
        break;
    default: return;
    }
    // Read while StopTheWheel is still adding rows: its later ZoomInReward call sets the parent's
    // scale to zero, which would draw all rows to one point.
    if (image) settings.originPos = image->transform().Position();
    if (settings.destinationObj) settings.destinationPos = settings.destinationObj->transform().Position();
    if (IsActiveAndEnabled()) StartRoutine(QueueVFX(std::move(settings)));
}

// Takes the settings by value because it needs them after the wait. That second equals the zoom's
// length, so the flight is queued at about the time the collect button appears.
Routine SpinWheelView::QueueVFX(VFX::FlyVFXSettings settings) {
    co_await WaitRealSeconds(1);
    CurrentPendingVFX.Add(std::move(settings));
}

void SpinWheelView::PlayPendingCollectVFX() {
    for (auto& settings : CurrentPendingVFX) {
        settings.CalcPath();
        settings.Play(true);
    }
    CurrentPendingVFX.clear();
}

// Reads the stored total when called instead of carrying an amount, so the counter ends on the
// real value however many flights report.
void SpinWheelView::OnCoinsUpdatedCallback() {
    auto audio = AudioController::instance;
    if (CoinHUDText)
        GenericUtilities::ShowIncrementEffect(CoinHUDText, CoinsOf(LatestWorldNo), 0.5f, true, {},
                                              audio ? audio->coinVfxTrailAudio : std::string());
}

void SpinWheelView::OnGemsUpdatedCallback() {
    auto provider = DataProvider::instance.TryGet();
    auto audio = AudioController::instance;
    if (GemHUDText && provider && provider->economy)
        GenericUtilities::ShowIncrementEffect(GemHUDText, provider->economy->GetGems(), 0.5f, true, {},
                                              audio ? audio->gemVfxTrailAudio : std::string());
}

void SpinWheelView::OnBankNotesUpdatedCallback() {
    auto provider = DataProvider::instance.TryGet();
    auto audio = AudioController::instance;
    if (BankNotesHUDText && provider && provider->economy)
        GenericUtilities::ShowIncrementEffect(BankNotesHUDText, provider->economy->GetWorldBankNotes(), 0.5f, true, {},
                                              audio ? audio->banknotesVfxTrailAudio : std::string());
}

void SpinWheelView::OnCoinsUsedCallback() {
    if (CoinHUDText) GenericUtilities::ShowIncrementEffect(CoinHUDText, CoinsOf(LatestWorldNo), 0.5f, true);
}

void SpinWheelView::Collect() {
    if (SpinWheelManager.GetSpinWheelState() != SpinWheelState::Stopped) return;
    // Collected once: the state leaves Stopped before the reset.
    SpinWheelManager.SpinWheelDataManager.SpinWheelState = SpinWheelState::None;
    Show(SpinButtonGO, false);
    Show(CollectButtonGO, false);
    Show(MultiplierVideoPlayer, false);
    Show(RewardMultiplerBubble, false);
    if (auto audio = AudioController::instance) audio->PlayClickSound();
    Sound(CollectRewardAudio);
    Ref<SpinWheelView> self(this);
    if (RewardParent) {
        // The end of the fade destroys the rows and refills the wheel; the end of the exit,
        // equally long, puts the parent back at its origin for the next reveal.
        UIFade(RewardParent, false, 1, [self] {
            if (self) self->ResetSpin();
        });
        RewardExit(RewardParent, 1, [self] {
            if (self) self->OnRewardExitComplete();
        });
    }
    PlayPendingCollectVFX();
    // Pays before the multiplier returns to 1, so a factor gained from a video applies to one
    // collection.
    SpinWheelManager.CollectReward(RewardMultiplier);
    RewardMultiplier = 1;
    if (!RewardParent) ResetSpin();
}

void SpinWheelView::ResetSpin() {
    for (const auto& slot : SpinWheelSlots)
        if (slot) slot->ObjectRef()->SetActive(false);
    if (RewardParent)
        for (const auto& child : RewardParent->Children())
            Destroy(child);
    SingleRevealRewardText = nullptr;
    // Reset before the fill, because the fill asks the manager for the next data and prize.
    SpinWheelManager.ResetSpin();
    IsSpinWheelPopuplated = false;
    PopulateSpinWheelScreen();
}

// Refills without a collection: unlike ResetSpin, it leaves the reveal rows and the manager's spin
// as they are.
void SpinWheelView::SpinWheelTimerComplete() {
    for (const auto& slot : SpinWheelSlots)
        if (slot) slot->ObjectRef()->SetActive(false);
    IsSpinWheelPopuplated = false;
    PopulateSpinWheelScreen();
}

void SpinWheelView::UpdateTimerText(const std::string& text) {
    if (NextFreeSpinTimerText) NextFreeSpinTimerText->SetText(text);
}

void SpinWheelView::UpdateUIAdfterAd() {
    RewardMultiplier = ShowMultipliedReward(FoundReward, SingleRevealRewardText, RewardMultiplerBubble,
                                            RewardMultiplierText, ObjectOf(MultiplierVideoPlayer));
}

void SpinWheelView::CloseSpinWheel() {
    CloseWheel(IsPopup);
}

// Fades in from zero but out from the present alpha. An empty target returns without calling done,
// which is why Collect calls ResetSpin itself when there is no RewardParent. Unscaled time keeps
// the fade moving while the game clock stands still.
void SpinWheelView::UIFade(const Ref<Object>& target, bool fadeIn, float duration, std::function<void()> done) {
    if (!target) return;
    auto group = target->GetComponent<CanvasGroup>();
    if (!group) group = target->AddComponent<CanvasGroup>();
    if (fadeIn) group->alpha = 0;
    Tween::Fade(Ref<Component>(group), fadeIn ? 1.0f : 0.0f, duration).SetUnscaled().OnComplete(std::move(done));
}

void SpinWheelView::ZoomInReward(const Ref<Object>& target, float duration, std::function<void()> done) {
    if (!target) return;
    target->transform().localScale = {0, 0, 1};
    Tween::Scale(target, Vec3{1, 1, 1}, duration).SetUnscaled().OnComplete(std::move(done));
}

void SpinWheelView::RewardExit(const Ref<Object>& target, float duration, std::function<void()> done) {
    if (!target) return;
    Tween::LocalMoveY(target, 100, duration).SetUnscaled().OnComplete(std::move(done));
}

void SpinWheelView::OnRewardExitComplete() {
    if (RewardParent) RewardParent->transform().localPosition = {0, 0, 0};
}

// Runs until its handle is stopped, by StopTheWheel or the next fill. The wait lets the frame's
// rotation be applied before distances are measured.
Routine SpinWheelView::PinRoutine() {
    while (true) {
        co_await WaitEndOfFrame();
        PinAnimation();
    }
}

void SpinWheelView::PinAnimation() {
    auto state = SpinWheelManager.GetSpinWheelState();
    if (state == SpinWheelState::None || state == SpinWheelState::Stopped || !ArrowAnim) return;
    ArrowAnim->speed = 0.7f;
    Vec2 at = ArrowAnim->ObjectRef()->transform().Position().XY();
    // One passing pin gives one flick. With the default limit of 40, a pin at 39 starts it, at 30
    // nothing more happens, and at 41 the latch opens for the next pin.
    if (!IsPinTriggered)
        for (const auto& pin : PinTriggers)
            if (pin && (pin->transform().Position().XY() - at).Length() < PinDistanceFactor) {
                ArrowAnim->SetTrigger("Start");
                TempPinTrigger = pin;
                IsPinTriggered = true;
            }
    if (TempPinTrigger && (TempPinTrigger->transform().Position().XY() - at).Length() > PinDistanceFactor)
        IsPinTriggered = false;
}

} // namespace SpinWheel
