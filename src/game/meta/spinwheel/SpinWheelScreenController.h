#pragma once
#include "base/Maths.h"
#include "engine/animation/tween/AnimationCurve.h"
#include "engine/scene/Object.h"
#include "game/meta/spinwheel/SpinWheelRules.h"

#include <functional>
#include <string>

class Label;
class Image;
class Button;
class Animator;

namespace SpinWheel {

/// One slot of a wheel: the picture and the amount of its collection's first item.
class SpinWheelSlotController : public Component {
public:
    Ref<Image> icon;
    Ref<Label> text;

    void Init(const RewardFramework::RewardCollection& collection);
    /// The picture of an item on the wheel: a coin shows the coin of the latest world.
    static std::string GetRewardSprite(const RewardFramework::RewardItem& item);
    /// Which way the slots of a wheel follow each other from the top.
    enum class Turn { Clockwise, CounterClockwise };
    /// Shows a wheel's collections on its slots from the top, one step of 360 div N whole degrees apart (seven
    /// collections stand 51 degrees apart); the slots left over stay hidden.
    static void FillSlots(const List<Ref<SpinWheelSlotController>>& slots,
                          const List<RewardFramework::RewardCollection>& rewards, Turn turn);
    /// The local rotation of slot i of a wheel of n collections.
    static float SlotRotation(int i, int n, Turn turn);
    /// A reveal row of one item: its picture and its amount; a type without either leaves the row as it is.
    static void ShowRevealItem(const RewardFramework::RewardItem& item, const Ref<Image>& image,
                               const Ref<Label>& label);

    AUTHORED(SpinWheelSlotController, icon, text)
};

// What the wheel screen and the store popup's wheel show alike.
void Show(const Ref<Object>& object, bool visible);
void Trigger(const Ref<Animator>& animator, const char* name);
void Sound(const std::string& clip);
/// The counters: the latest world's coins, the gems and the bank notes, and that world's coin on both coin
/// pictures. Returns the latest world.
int ShowCurrencies(const Ref<Label>& coins, const Ref<Label>& gems, const Ref<Label>& bankNotes,
                   const Ref<Image>& coinHud, const Ref<Image>& coinButton);
/// After a completed multiplier video: a one-item reward's row shows the multiplied amount, the bubble the factor,
/// and the video button goes. Returns the factor.
float ShowMultipliedReward(const RewardFramework::RewardCollection& reward, const Ref<Label>& singleRow,
                           const Ref<Object>& bubble, const Ref<Label>& bubbleText, const Ref<Object>& videoButton);
/// The close button: hides the popup, or leaves the screen back to the store or the world map it came from.
void CloseWheel(bool popup);

} // namespace SpinWheel

namespace UI {

/// The wheel screen: a free spin a refill period, then coin spins at rising prices. The result is drawn before the
/// spin; the wheel brakes so that the chosen slot stops under the pointer. The spin's start saves its price, the
/// counters and the reward's pending note in one write; the reward is granted when the player collects, and a game
/// closed in between pays it the next time a wheel or the hub opens.
class SpinWheelScreenController : public Component {
public:
    enum class State : std::int32_t { Idle = 0, SpinFree = 1, SpinControlled = 2, Stopped = 3, None = 4 };
    enum class Cost : std::int32_t { Free = 0, Ad = 1, Coin = 2 };

    static constexpr const char* _timerName = "SpinWheelTimer";
    static constexpr const char* _freeName = "FreeSpinWheel";
    static constexpr const char* _adName = "AdSpinWheel";
    static constexpr const char* _baseCoinName = "BaseCoinSpinWheel";

    bool isPopUp = false;
    Ref<Label> goldText, gemText, bankNotesText;
    Ref<Animator> arrowAnim, wheelAnim, buttonAnim;
    Ref<Button> StopButton;
    Ref<Object> freeStopGO, coinStopGO, collectGO, watchAdGO;
    Ref<Label> coinCostText;
    Ref<Object> buttonActiveGO, closeButton;
    Ref<Label> timerText;
    Ref<Object> notificationBanner;
    List<Ref<SpinWheel::SpinWheelSlotController>> spinWheelSlots;
    Ref<Object> RewardSlotsParent;
    Ref<Object> revealRootGO;
    Ref<Object> wheelRoot;
    float idleSpeed = -20, minSpeed = 60, stopAngleMin = -40, stopAngleMax = -4, fastTimeMin = 1.6f, fastTimeMax = 2.2f,
          curveFactor = 600;
    /// The acceleration profile over the spin's fast time (0..1), times curveFactor; smooth between its keys.
    List<CurveKey> freeSpinCurve;
    float fastAlpha = 0;
    std::string audioSource;
    Ref<Image> CoinHUDImage, CoinButtonImage;
    float accumulation = 18;
    int threshold = 36;
    Ref<Object> pinTriggersRoot;
    Ref<Object> arrow;
    float pinDistanceFactor = 1;
    float pinSpeedFactor = 0.2f;
    Ref<Object> multiplierVideoPlayer, freeSpinVideoPlayer;
    Ref<Object> RewardMultiplerBubble;
    Ref<Label> RewardMultiplierText;
    std::string spinWheelSpinTapAudio, spinWheelWonAudio, collectRewardAudio;
    Ref<Object> RewardParent, RewardPrefab;
    Ref<Label> SingleRevealRewardText;

    int LatestWorldNo = 0;
    RewardFramework::SpinWheelSettings _settings;
    int _spinWheelCounter = -1, _totalSpinWheelCounter = 0;
    std::string _baseCoinDataString;
    RewardFramework::SpinWheelData _freeSpinData, _adSpinData, _currentSpinData;
    RewardFramework::RewardCollection _foundRewardColl;
    State _state = State::None;
    Cost _cost = Cost::Free;
    Vec2 _stopDir{0, 1}, _rewardDir{0, 1};
    bool _ifWantToStop = false;
    float _curveTimer = 0, _curveDuration = 1;
    float _speed = 0, _alpha = 0, _startStopAngle = 0;
    float rewardMultiplier = 1;
    std::function<void()> _tutTrigger;
    List<Ref<Object>> pinTriggers;
    bool isPinTriggered = false;
    Ref<Object> tempPinTrigger;
    bool isRewardCollected = false;
    /// The slot the current result stops at.
    int rewardSlot = 0;

    void ButtonClicked();
    void Close();
    void ShowAdForFreeSpin();
    void ShowAdForRewardMultiplier();
    void WantToStop() { _ifWantToStop = true; }
    void FireFreeSpinAdAnalytics();
    void FireADRewardMultiplierAnalytics();
    /// The UI tutorial waits on the wheel's reveal.
    void RegisterExternalTrigger(std::function<void()> callback) { _tutTrigger = std::move(callback); }
    void FireTutExternalTrigger();
    void TimerCompleteCallback(const std::string& timerName, const std::string& groupName, float delta);
    void TimerUpdateCallback(const std::string& timerName, float seconds);
    void PlayRotationSFX();
    void StopRotationSFX() {}
    /// Paid spin: takes the price from the latest world's coins, or opens the low-coins popup.
    void TryGoToSpinFree();
    void GoToSpinFree();
    /// Brakes toward the chosen slot from the angle where the stop was decided.
    void GoToSpinControlled();
    void Collect();
    /// The base coin wheel for a price: each coin-led collection pays its val2 percent of it.
    RewardFramework::SpinWheelData GetDerivedCoinData(int price) const;

    AUTHORED(SpinWheelScreenController, isPopUp, goldText, gemText, bankNotesText, arrowAnim, wheelAnim, buttonAnim,
             StopButton, freeStopGO, coinStopGO, collectGO, watchAdGO, coinCostText, buttonActiveGO, closeButton,
             timerText, notificationBanner, spinWheelSlots, RewardSlotsParent, revealRootGO, wheelRoot, idleSpeed,
             minSpeed, stopAngleMin, stopAngleMax, fastTimeMin, fastTimeMax, curveFactor, freeSpinCurve, fastAlpha,
             audioSource, CoinHUDImage, CoinButtonImage, threshold, pinTriggersRoot, arrow, pinDistanceFactor,
             multiplierVideoPlayer, freeSpinVideoPlayer, RewardMultiplerBubble, RewardMultiplierText,
             spinWheelSpinTapAudio, spinWheelWonAudio, collectRewardAudio, RewardParent, RewardPrefab,
             SingleRevealRewardText)
    OPERATIONS(SpinWheelScreenController, ButtonClicked, Close, ShowAdForFreeSpin, ShowAdForRewardMultiplier,
               WantToStop, FireFreeSpinAdAnalytics, FireADRewardMultiplierAnalytics)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void InitFillData();
    void GoToIdle();
    void CreateReward();
    void FillWheelUI();
    void FindReward();
    void Motion(float h);
    void PinAnimation();
    Routine GoToStopped();
    Routine StopAfter(float seconds);
    void UIFade(const Ref<Object>& target, bool fadeIn, std::function<void()> done);
    void ZoomInReward(const Ref<Object>& target, std::function<void()> done);
    void RewardExit(const Ref<Object>& target, std::function<void()> done);
    void OnRewardExitComplete();
    Routine UIFadeInOut(Ref<Object> target, bool fadeIn, std::function<void()> done);
    Routine UIZoomIn(Ref<Object> target, std::function<void()> done);
    Routine UITranslateOnExit(Ref<Object> target, std::function<void()> done);
    void ResetSpin();
    void CollectReward();
    /// After a collection: the counters the spin advanced, as the next fill uses them.
    void ReadCounters();
    void RefreshCurrencies();
    void SetBanner(bool visible);
    void AddRevealRow(const RewardFramework::RewardItem& item, bool single);
    void RewardClaimAnalytics(const RewardFramework::RewardCollection& reward) const;
    void RotateAnalytics(bool videoPaid) const;
    int PriceNow() const { return _settings.Price(_spinWheelCounter); }

    bool timerSubscribed = false;
    bool paidByVideo = false;
};

/// An empty wheel screen, kept for scenes that name it: it turns nothing, and its close goes back.
class WheelScreenController : public Component {
public:
    /// Not implemented: throws InvalidOperationError.
    void StopWheel();
    void Close();

    AUTHORED(WheelScreenController)
    OPERATIONS(WheelScreenController, StopWheel, Close)
};

} // namespace UI
