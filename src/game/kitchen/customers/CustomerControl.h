#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Maths.h"
#include "engine/routines/Routine.h"
#include "engine/ui/ControlEvent.h"
#include "game/kitchen/customers/CustomerData.h"
#include "game/kitchen/customers/PatienceHandler.h"
#include "game/kitchen/stations/ABaseStation.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

class CharacterHandler;
class HighligtedCircleObjectRef;
class KitchenCustomer;
class TutorialReference;
class ContainerControl;
class Label;
class OrderHolder;
class PatienceHandler;
class SoundSource;
struct Order;

enum class EXITCONDITION : std::int32_t { OUTOFPATIENCE = 0, SERVED = 1, TIMEREXPIRED = 2, NA = 3 };
ENUM_NAMES(EXITCONDITION, OUTOFPATIENCE, SERVED, TIMEREXPIRED, NA)

/// A table of the kitchen: seats one customer at a time from its walk in to its walk out, takes the matching food
/// from the chef's hands, puts the coins on the table and counts what the level needs.
class CustomerControl : public ABaseStation {
public:
    /// The serving seat and the food it took.
    struct CustomerFoodData {
        Ref<CustomerControl> _customer;
        Ref<Food> _food;
    };

    List<Ref<Object>> playerServeWaypoint;
    Ref<Object> customerSpawnPoint;
    Ref<Object> customerReachPoint;
    Ref<CharacterHandler> customer;
    Ref<OrderHolder> holder;
    Ref<PatienceHandler> patienceHandler;
    Ref<SpriteRenderer> coinImage, extraTipImage, tipIgnoringcoinImage, tipIgnoringextraTipImage;
    Ref<Label> coinText;
    std::string MenuImage, hidingImage, loyalImage, orderForgettingImage;
    Ref<SpriteRenderer> checkMarkImg;
    Ref<Object> customerMoodImageCanvas;
    Ref<SpriteRenderer> customerMoodImage;
    /// A lesson's highlight circle at this seat, if any; each serve hides it.
    Ref<HighligtedCircleObjectRef> highligtedCircleObjectRef;
    Ref<ParticleSystem> selfieVFX, candyVFX, coinDropVFX, extraTipDropVFX;
    /// The picky customer's order-switch timer: its icons, the filler drawn over the background's height.
    Ref<Object> timerBGIcon, timerIcon;
    Ref<SpriteRenderer> timerFillerImage, timerBGImage;
    /// Raised when a yeti has sat down and asked for its first order; the yeti's content answers with
    /// `YetiAdvance`, which lets it go on to its other orders after the first serve.
    ControlEvent<> onYetiSeated;
    /// The seat's sound source; a seat without one is silent.
    Ref<SoundSource> audioSource;
    std::string itemServedAuidio, grumpyAudio, angryAudio, orderHolderPopupAudio, orderMaleAudio, orderFemaleAudio,
        coinCollectAudio;
    int unlockAtLevel = 0;

    List<std::string> currentOrderList;
    List<std::string> pendingOrderList;
    CustomerData customerData;
    CustomerTypeData customerType;
    int currentCustomerIndex = 0;
    bool isEmpty = true;
    bool isCoinCollected = true;
    bool isExiting = false;
    bool isTipIgnoreTypeActive = false;
    bool isOrderSet = false;
    bool isOrderSwitched = false, isOrderServed = false;
    int indexFirstorder = 0;
    float waitTime = 0;
    std::deque<std::string> foodieOrderList;
    bool isYetiOrderSwitched = false, yetiFoodOrdered = false;
    Kitchen::Cost currentCost;
    Kitchen::CustomerFoodServedData OrderCollectionDAta;
    int lastFoodCollected = 0;
    int tickmarkcount = 0;
    bool swipeDelayCompleted = true;
    bool showCustomerTooltip = true;
    /// The seat's bubble for a happy guest's line.
    Ref<KitchenCustomer> customTooltip;
    List<RoutineHandle> routinesInProgress;

    Event<Ref<CustomerControl>> onCustomerCreatedCallback;
    Event<Ref<CustomerControl>> onCustomerReachedSeatCallback;
    Event<Ref<CustomerControl>> onCustomerOrderGivenCallback;
    Event<Ref<CustomerControl>> onCustomerServedCallback;
    Event<CustomerFoodData, Shared<Order>> onOrderServedCallback;
    Event<Ref<CustomerControl>> customerCurrentPatience;
    Event<Ref<CustomerControl>> onCustomerOutOfPatienceExitedCallback;
    Event<Ref<CustomerControl>> onCustomerExitStartedCallback;
    Event<Ref<CustomerControl>> onCustomerExitedCallback;
    Event<Ref<CustomerControl>> onCoinCollectedCallback;
    Event<Ref<Object>> onStationInteracted;
    Event<Ref<CustomerControl>> onCoinsShown;

    int CurrentCustomerIndex() const { return currentCustomerIndex; }

    void CreateCustomer(const CustomerData& custData, const CustomerTypeData& typeData, const List<std::string>& order,
                        int customerIndex, bool isCustomerAlreadyAtStation);
    void SetOrder(const List<std::string>& orderList);
    void SetAesthetic(const CustomerData& custData);
    /// Makes the rigs of the looks with the body's clips ahead, so that a guest walking in finds them made.
    void PrepareLooks(const List<CustomerData>& looks) const;
    void ExitCustomer(EXITCONDITION condition);
    void CollectCoin();
    void ResetCustomer();
    void SetCustomerStation();
    void AutoServeCustomers();
    void AutoServeFood();
    void TriggerOrderGivenCallback() { onCustomerOrderGivenCallback(Ref(this)); }
    void CurrentPatience() { customerCurrentPatience(Ref(this)); }
    void SetCustomerMoodIcon(bool state);
    /// A served happy customer's icon rises, grows and fades; then it hides and takes its start place again.
    void MoveHappyIconAndCount();
    void ResetPosAndScale(bool showPatienceFlyVfx);
    float MoodIconAnimDelay = 0.8f, MoodIconYPosAfterServing = 0.8f, MoodIconScaleAfterServing = 1.4f;
    /// The number that rises with the happy icon; it rises, grows and fades with it.
    Ref<Object> countText;
    float CountTextYPosAfterServing = 0.8f, CountTextScaleAfterServing = 1.4f;
    void RefillPatience();
    void ResumePatience();
    void PausePatience(float delay);
    /// Booster effects on this seat; the delays are the kitchen HUD's freeze and refill delays.
    void PausePatienceWithDelay(float delay, bool isSelfieVFX);
    void RefillPatienceWithDelay(float delay);
    void ShowSelfieVFXWithDelay(float delay);
    void ShowCandyVFXWithDelay(float delay);
    /// The effect on and playing at once, hidden after `hideTime` seconds.
    void ShowSelfieVFX(float hideTime);
    void ShowCandyVFX(float hideTime);
    void AddInProgressRoutine(RoutineHandle routine);
    /// Stops every booster routine of this seat; every exit ends them.
    void StopAllInProgressRoutines();
    void HideSelfieVFX();
    void HideCandyVFX();
    float PatienceFreezeDelay = 0.5f;
    float PatienceRefillDelay = 0.2f;
    float SelfieHideTime = 0, CandyHideTime = 0, pausePatienceDelay = 0;
    /// The picky customer's order switch when its patience first runs out, its exit at the second; every exit of
    /// a picky customer ends here to hide the switch timer.
    void TweenOver();
    /// Shows the picky customer's switch timer.
    void UpdateFillBar();
    void DisableTweenObject();
    /// Draws the picky customer's switch timer for a patience value; other kinds draw nothing.
    void UpdatePatienceBar(float value);
    /// A random open-order index other than `excludeIndex`; 0 when there is none.
    int GetRandomOrder(int excludeIndex) const;
    void MakeNormalOrder();
    /// These kinds open exactly as a plain customer does.
    void MakeLoyalCustomer() { MakeNormalOrder(); }
    void MakeIndecisiveCustomer() { MakeNormalOrder(); }
    void MakeVipCustomer() { MakeNormalOrder(); }
    void MakeTipIgnorantCustomer() { MakeNormalOrder(); }
    void MakeFunCustomer() { MakeNormalOrder(); }
    void MakeHalfPatienceCustomer() { MakeNormalOrder(); }
    void MakeOrderForgettingCustomer();
    void MakePickyCustomer();
    void MakeYetiCustomer();
    void SendYetiOrder(bool isInitiating);
    /// Arms the yeti's switch to its remaining orders; called from content.
    void YetiAdvance() { SendYetiOrder(false); }
    /// Moves a yeti straight on to the orders after its first one.
    void SendNextYetiCustomerOrder();
    void OnSwiped();
    /// Queues a foodie's orders and opens the first alone.
    void MakeFoodieCustomer();
    void SendFoodieOrder(const std::string& newOrder, bool isInitiating);
    /// Opens the foodie's next order; true when none was left and the visit has ended.
    bool FoodieAdvance();
    void EnableTapInput() { swipeDelayCompleted = true; }

    bool IsEmpty() const { return isEmpty; }
    bool isOrderGiven() const { return isOrderSet; }
    bool isOrderOpened() const;
    bool isCustomerAffected() const { return !isEmpty && isOrderSet; }
    bool IsSeatCollectable() const { return isEmpty || isExiting; }
    bool IsCoinOnTable() const { return !isCoinCollected && !isOrderSet; }
    bool isCustomerExiting() const { return isExiting; }
    bool isSeatAvailable() const { return isEmpty && !isLocked && isCoinCollected; }
    bool isSeatAvailableForTipIgnore() const { return isEmpty && !isLocked && !isCoinCollected; }
    bool CanCustomerExit() const;
    /// The tutorial reference under the seat with that id, or empty.
    Ref<TutorialReference> FindTutorialReference(const std::string& id) const;
    const CustomerTypeData& GetCustomer() const { return customerType; }
    const List<std::string>& GetOrderList() const { return currentOrderList; }
    const List<std::string>& GetPendingOrderList() const { return pendingOrderList; }
    float CalculateCurrentTip(float p) const;
    float GetCurrentPatienceTip(float currentPatience) const { return CalculateCurrentTip(currentPatience); }
    int GetCoinDoubleValue() const { return GetCoinDoublePowerUp(); }
    int GetTipBoostPowerup() const;
    int GetCoinDoublePowerUp() const;
    int GetFoodBaseCost(const Order& order) const;
    /// The HUD's patience-collected effect with the hearts still left, at the coin pile; none when none is left.
    void ShowPatienceCollected();
    /// Coins for one served item of value `foodValue`; adds them to the customer's totals.
    void OnCustomerServed(int foodValue);
    Ref<ContainerControl> GetValidContainer() const;
    void CheckMark(bool isEnable);
    void HideCoin();
    void ShowCoins();
    void ShowExtraTipCoins();

    void OnThisStationReached() override;
    void OnInputAccepted() override;
    Ref<CustomerControl> GetAsCustomer() override { return Ref(this); }

    void RegisterCustomerCreatedCallback(Delegate<Ref<CustomerControl>> d) {
        onCustomerCreatedCallback.Add(std::move(d));
    }
    void UnRegisterCustomerCreatedCallback(const Delegate<Ref<CustomerControl>>& d) {
        onCustomerCreatedCallback.Remove(d);
    }
    void RegisterCustomerReachedSeatCallback(Delegate<Ref<CustomerControl>> d) {
        onCustomerReachedSeatCallback.Add(std::move(d));
    }
    void UnRegisterCustomerReachedSeatCallback(const Delegate<Ref<CustomerControl>>& d) {
        onCustomerReachedSeatCallback.Remove(d);
    }
    void RegisterCustomerOrderGivenCallback(Delegate<Ref<CustomerControl>> d) {
        onCustomerOrderGivenCallback.Add(std::move(d));
    }
    void UnRegisterCustomerOrderGivenCallback(const Delegate<Ref<CustomerControl>>& d) {
        onCustomerOrderGivenCallback.Remove(d);
    }
    void RegisterCustomerServedCallback(Delegate<Ref<CustomerControl>> d) {
        onCustomerServedCallback.Add(std::move(d));
    }
    void UnRegisterCustomerServedCallback(const Delegate<Ref<CustomerControl>>& d) {
        onCustomerServedCallback.Remove(d);
    }
    void RegisterOrderServedCallback(Delegate<CustomerFoodData, Shared<Order>> d) {
        onOrderServedCallback.Add(std::move(d));
    }
    void UnRegisterOrderServedCallback(const Delegate<CustomerFoodData, Shared<Order>>& d) {
        onOrderServedCallback.Remove(d);
    }
    void RegisterCustomerExitStartedCallback(Delegate<Ref<CustomerControl>> d) {
        onCustomerExitStartedCallback.Add(std::move(d));
    }
    void UnRegisterCustomerExitStartedCallback(const Delegate<Ref<CustomerControl>>& d) {
        onCustomerExitStartedCallback.Remove(d);
    }
    void RegisterCustomerExitedCallback(Delegate<Ref<CustomerControl>> d) {
        onCustomerExitedCallback.Add(std::move(d));
    }
    void UnRegisterCustomerExitedCallback(const Delegate<Ref<CustomerControl>>& d) {
        onCustomerExitedCallback.Remove(d);
    }
    void RegisterCustomerOutOfPatienceCallback(Delegate<Ref<CustomerControl>> d) {
        onCustomerOutOfPatienceExitedCallback.Add(std::move(d));
    }
    void UnRegisterCustomerOutOfPatienceCallback(const Delegate<Ref<CustomerControl>>& d) {
        onCustomerOutOfPatienceExitedCallback.Remove(d);
    }
    void RegisterCoinCollectedCallback(Delegate<Ref<CustomerControl>> d) { onCoinCollectedCallback.Add(std::move(d)); }
    void UnRegisterCoinCollectedCallback(const Delegate<Ref<CustomerControl>>& d) { onCoinCollectedCallback.Remove(d); }
    void RegisterGetCustomerPatienceCallback(Delegate<Ref<CustomerControl>> d) {
        customerCurrentPatience.Add(std::move(d));
    }
    void UnRegisterGetCustomerPatienceCallback(const Delegate<Ref<CustomerControl>>& d) {
        customerCurrentPatience.Remove(d);
    }
    void RegisterCoinsShownCallback(Delegate<Ref<CustomerControl>> d) { onCoinsShown.Add(std::move(d)); }
    void UnRegisterCoinsShown(const Delegate<Ref<CustomerControl>>& d) { onCoinsShown.Remove(d); }
    void RegisterInputObserver(Delegate<Ref<Object>> d) { onStationInteracted.Add(std::move(d)); }
    void UnRegisterInputObserver(const Delegate<Ref<Object>>& d) { onStationInteracted.Remove(d); }

    /// Plays a clip once on the seat's source through the level's audio handler.
    void PlaySeatAudio(const std::string& clip);

protected:
    void Start() override;

private:
    /// Queues the count text's glyphs at every size it grows through once a guest is served.
    void PrimeCountTextGrowth();
    /// Where the mood icon and the count text stand before a served customer's icon animation.
    struct RiseStart {
        Vec3 position;
        Vec3 scale{1, 1, 1};
        Color color = Color::White();
        bool captured = false;
    } moodIconStart, countTextStart;
    /// The picture order of the seated guest; a guest on its way in or out draws one below it.
    std::optional<int> seatedSortingOrder;
    /// A guest walking along the counter passes behind the seated guests, so that it never reads as a second guest
    /// in their seats; at its chair it takes its own place again.
    void SetWalking(bool walking);

    void OnCustomerReachedTable(bool isReached);
    void ExecuteCustomerBehaviour();
    void OnOrderServed(const Shared<Order>& order);
    void AfterServe();
    void OnElatedAnimationCompleted();
    /// A happy guest's line, towards the kitchen's middle: upper right from a chair on the left half, upper left
    /// from one on the right half.
    void ShowServedHappyBark();
    void OnCustomerReachedExit(bool isReached);
    void WalkOut();
    void FunCustomerRefill(CHARACTEREMOTES mood);
    /// Hides the orders and reveals them one at a time; ends at its first look after this visit has ended.
    Routine StartOrderForgettingSystem(CustomerTypeData oFCData, int visit);
    /// Counts the customers seated here, so that a routine of an earlier visit can tell it is over.
    int visitCount = 0;
    Routine PauseAfter(float wait, float seconds);
    Routine RefillAfter(float wait);
    Routine EffectAfter(float wait, float shown, Ref<ParticleSystem> effect);
    void ReleaseHandFood(const Ref<ContainerControl>& hand);

public:
    AUTHORED(CustomerControl, playerServeWaypoint, customerSpawnPoint, customerReachPoint, customer, holder,
             patienceHandler, coinImage, extraTipImage, tipIgnoringcoinImage, tipIgnoringextraTipImage, coinText,
             MenuImage, hidingImage, loyalImage, orderForgettingImage, checkMarkImg, customerMoodImageCanvas,
             customerMoodImage, highligtedCircleObjectRef, MoodIconAnimDelay, MoodIconYPosAfterServing,
             MoodIconScaleAfterServing, countText, CountTextYPosAfterServing, CountTextScaleAfterServing, selfieVFX,
             candyVFX, coinDropVFX, extraTipDropVFX, timerBGIcon, timerIcon, timerFillerImage, timerBGImage,
             onYetiSeated, audioSource, itemServedAuidio, grumpyAudio, angryAudio, orderHolderPopupAudio,
             orderMaleAudio, orderFemaleAudio, coinCollectAudio, unlockAtLevel, showCustomerTooltip, customTooltip)
    OPERATIONS(CustomerControl, AutoServeFood, EnableTapInput, YetiAdvance, HideSelfieVFX, HideCandyVFX)
    FIELD_MARKS(CustomerControl, Sound(itemServedAuidio), Sound(grumpyAudio), Sound(angryAudio),
                Sound(orderHolderPopupAudio), Sound(orderMaleAudio), Sound(orderFemaleAudio), Sound(coinCollectAudio))
};
