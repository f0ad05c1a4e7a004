/*
 * Declares the component that shows the wheel and the state it keeps between opening, spinning and
 * collecting. The authored references come first, then the run-time state: the manager, the data
 * and prize of the present fill, and the bookkeeping for pins and effects. Taps arrive through the
 * three registered operations, while the fill, the rotation and the reveal are private steps that
 * these and OnEnable set going.
 */
#pragma once
#include "engine/animation/tween/AnimationCurve.h"
#include "engine/scene/Object.h"
#include "game/meta/spinwheel/SpinWheelManager.h"
#include "game/meta/spinwheel/SpinWheelScreenController.h"
#include "game/ui/framework/presentation/vfx/FlyVFXSettings.h"

#include <functional>
#include <string>

class Label;
class Image;
class Button;
class Animator;

namespace SpinWheel {

/// The wheel of the store popup: it owns its manager, fills the wheel with the result already chosen, turns it with
/// tweens so that the chosen slot ends under the pointer, reveals the reward and hands the player's taps to the
/// manager. Its fill survives closing and reopening; only a collection or a refill fills it anew.
class SpinWheelView : public Component {
public:
    bool IsPopup = true;
    // Seconds for one full idle turn.
    float IdleRotationTime = 20;
    float SpinTime = 5;
    /// The spin's easing over its length (0..1 to 0..1).
    List<CurveKey> SpinGraph;
    Ref<Image> CoinHUDImage;
    Ref<Label> CoinHUDText, GemHUDText, BankNotesHUDText;
    Ref<Object> NotificationBanner;
    Ref<Label> NextFreeSpinTimerText;
    Ref<Object> SpinWheelGO;
    Ref<Object> RevealRootGO;
    Ref<Button> SpinButton;
    Ref<Object> SpinButtonGO;
    Ref<Object> FreeStopGO, CoinStopGO;
    Ref<Image> SpinButtonCoinImage;
    Ref<Label> CoinCostText;
    Ref<Button> CloseButton;
    Ref<Object> CollectButtonGO;
    List<Ref<SpinWheelSlotController>> SpinWheelSlots;
    Ref<Object> RewardSlotsParent;
    Ref<Object> RewardParent, RewardPrefab;
    // Points into a reveal row: AddRevealRow sets it for a single reward, and ResetSpin clears it
    // when the rows are destroyed.
    Ref<Label> SingleRevealRewardText;
    Ref<Animator> ArrowAnim, ButtonAnim;
    Ref<Object> PinTriggerRoot;
    // Distance between pin and arrow in world x and y. The same limit starts a flick and, once the
    // pin is beyond it, allows the next.
    float PinDistanceFactor = 40;
    std::string SpinWheelSpinTapAudio, SpinWheelWonAudio, CollectRewardAudio;
    // Templates: SetUpVFX copies one per reward and fills in the copy's callback and positions.
    VFX::FlyVFXSettings CoinVfxSetting, GemVfxSetting, BanknotesVfxSetting;
    Ref<Button> MultiplierVideoPlayer, FreeSpinVideoPlayer;
    Ref<Object> RewardMultiplerBubble;
    Ref<Label> RewardMultiplierText;

    SpinWheel::SpinWheelManager SpinWheelManager;
    RewardFramework::SpinWheelData SpinWheelData;
    // The prize of the present fill, known before the wheel is spun.
    RewardFramework::RewardCollection FoundReward;
    int LatestWorldNo = 0;
    // The factor Collect pays with and then returns to 1.
    float RewardMultiplier = 1;
    bool IsPinTriggered = false;
    // The pin behind the last flick; until it leaves the range, IsPinTriggered holds off another.
    Ref<Object> TempPinTrigger;
    List<Ref<Object>> PinTriggers;
    RoutineHandle PinSimulationCoroutine;
    List<VFX::FlyVFXSettings> CurrentPendingVFX;
    // While true, PopulateSpinWheelScreen does nothing, so a refill has to clear it first.
    bool IsSpinWheelPopuplated = false;

    void SpinButtonClicked();
    void CloseSpinWheel();
    void SpinTheWheel(bool paidByVideo);
    void Collect();
    void SpinWheelTimerComplete();
    void UpdateTimerText(const std::string& text);
    void UpdateUIAdfterAd();
    void OnCoinsUsedCallback();
    void OnCoinsUpdatedCallback();
    void OnGemsUpdatedCallback();
    void OnBankNotesUpdatedCallback();
    /// One reveal row: the item's picture and amount.
    void SetRewardUI(const RewardFramework::RewardItem& item, const Ref<Image>& image, const Ref<Label>& label);
    void SetUpVFX(const RewardFramework::RewardItem& item, const Ref<Image>& image);
    void PlayPendingCollectVFX();
    // An empty target means done does not run; the same holds for ZoomInReward and RewardExit.
    void UIFade(const Ref<Object>& target, bool fadeIn, float duration, std::function<void()> done);
    void ZoomInReward(const Ref<Object>& target, float duration, std::function<void()> done);
    void RewardExit(const Ref<Object>& target, float duration, std::function<void()> done);
    void OnRewardExitComplete();

    AUTHORED(SpinWheelView, IsPopup, IdleRotationTime, SpinTime, SpinGraph, CoinHUDImage, CoinHUDText, GemHUDText,
             BankNotesHUDText, NotificationBanner, NextFreeSpinTimerText, SpinWheelGO, RevealRootGO, SpinButton,
             SpinButtonGO, FreeStopGO, CoinStopGO, SpinButtonCoinImage, CoinCostText, CloseButton, CollectButtonGO,
             SpinWheelSlots, RewardSlotsParent, RewardParent, RewardPrefab, SingleRevealRewardText, ArrowAnim,
             ButtonAnim, PinTriggerRoot, PinDistanceFactor, SpinWheelSpinTapAudio, SpinWheelWonAudio,
             CollectRewardAudio, CoinVfxSetting, GemVfxSetting, BanknotesVfxSetting, MultiplierVideoPlayer,
             FreeSpinVideoPlayer, RewardMultiplerBubble, RewardMultiplierText)
    OPERATIONS(SpinWheelView, SpinButtonClicked, CloseSpinWheel, Collect)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PopulateSpinWheelScreen();
    void AssignSpinWheelHUDUI();
    void AssignSpinWheelGenericUI();
    void FillSpinWheelUI();
    void RotateSpinWheel_Spin();
    Routine StopTheWheel();
    Routine PinRoutine();
    Routine QueueVFX(VFX::FlyVFXSettings settings);
    void PinAnimation();
    void AddRevealRow(const RewardFramework::RewardItem& item, bool single);
    void ResetSpin();
    // Set at the first enabling and not cleared, so the button handlers are not added twice.
    bool connected = false;
};

} // namespace SpinWheel
