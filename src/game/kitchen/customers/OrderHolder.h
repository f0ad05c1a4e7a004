#pragma once
#include "base/Containers.h"
#include "engine/animation/tween/Ease.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/kitchen/customers/CustomerTypeData.h"

#include <string>

class CustomerControl;
class ParticleSystem;
class PatienceHandler;
class SkeletonAnimation;
class SpriteRenderer;
struct Order;

/// One slot of the order bubble: the ordered food drawn from its ready picture, or a cover over it.
class FoodImageSlot : public Component {
public:
    Shared<Order> orderBuffer;
    /// The picture layers of the food, bottom first.
    List<Ref<SpriteRenderer>> layers;
    Ref<SpriteRenderer> coverImage;
    Ref<Object> frontObjRef;
    bool hidden = true;
    /// How the food grows into the slot when it is drawn.
    float scaleTime = 0.25f;
    Ease easeToPlay = Ease::InOutExpo;

    void Set(const Shared<Order>& ord, bool isUnhiding);
    void GetFoodProcess(const std::string& foodName);
    void HideOrderWith(const std::string& sp2, CustomerType ct);
    void UnHideOrder() { Set(orderBuffer, true); }
    void DeactivateAll();
    void ActivateAll();
    void RemoveFoodPositionalYOffset();

    AUTHORED(FoodImageSlot, layers, coverImage, frontObjRef, scaleTime, easeToPlay)
};

/// A seat's order bubble: the menu card, the open orders in their slots and the patience bar.
class OrderHolder : public Component {
public:
    List<Ref<FoodImageSlot>> itemSlots;
    Ref<SpriteRenderer> background;
    std::string normalCustomerImage = "hud_bubble";
    std::string specialCustomerImage = "hud_bubble_special";
    Ref<Object> menuCard;
    Ref<SkeletonAnimation> menuCardAnimation;
    Ref<PatienceHandler> patienceHandler;
    float scaleOrderFactor = 1;
    std::string menuImage, hidingImage, loyalImage, orderForgettingImage;
    /// Open orders by slot index.
    Dict<int, Shared<Order>> currentOrders;
    bool orderOpened = false;
    float foodieRemainingPatience = 0;
    float yetiRemainingPatience = 0;
    int vipOrderCounts = 0;
    Ref<CustomerControl> control;
    /// One hint ripple per order slot, switched by the food hint.
    List<Ref<ParticleSystem>> dtHighlightRippleVFX;

    void ActivateOrderOpen(const List<std::string>& customerOrderList, const CustomerTypeData& type);
    void ActiveOrderOpenAfterMenuShown(const List<std::string>& customerOrderList, const CustomerTypeData& type);
    void ReactivateOrderOpen(const List<std::string>& customerOrderList, const CustomerTypeData& type);
    void SetSlot(const Shared<Order>& order, int slotIndex, const CustomerTypeData& type);
    void EnableDisableMenuCard(bool enable);
    void DeactivateOrder();
    void OrderServed(const Shared<Order>& orderServed);
    bool HasOrder(const std::string& name) const;
    List<Shared<Order>> GetCurrentOrders() const;
    void ShowPatienceBar();
    void HidePateinceBar();
    void EnableItemSlot(const Ref<FoodImageSlot>& slot);
    void DisableSlotItem(const Ref<FoodImageSlot>& slot);
    void HideWithOrderForgettingImage();
    void ShowOrder(const Shared<Order>& order);
    void MarkFoodieServed();
    void MarkYetiServed();
    void AddOrderToPlayer(const std::string& recipe, CustomerType customerType);
    void RemovOrderFromPlayer(const std::string& reicpe, CustomerType customerType);
    void OrderShowCallback(const CustomerTypeData& type);
    /// Shows or hides the effect and plays it; nothing for a missing one.
    void ActiveVFX(const Ref<ParticleSystem>& effect, bool isEnable);
    /// Opens the orders as the first opening does, without the menu card.
    void RefreshOrder(const List<std::string>& customerOrderList, const CustomerTypeData& type);
    /// Fills the orders at list indices [startIndex, endIndex) into the slots from `currentSlot` on.
    void CheckPicky(int startIndex, int endIndex, const List<std::string>& customerOrderList,
                    const CustomerTypeData& type, int currentSlot);
    /// Hides the food of one slot, or of every slot, with no cover over it.
    void HideOrder(int index);
    void HideAllOrder();

protected:
    void Awake() override;

private:
    Routine OrderTrayAnimationDelay(List<std::string> orders, CustomerTypeData type);
    Routine RevealAfter(float seconds, Ref<FoodImageSlot> slot, CustomerTypeData type);
    void ResetSlots();
    /// Sizes the bubble, and the red rim behind it, to the orders it will hold: its top with the hearts stays, its
    /// lower edge, tail included, rises to sit as far below the last slot in use as it sits below the last slot.
    void FitBubbleTo(const List<std::string>& names);
    /// The bubble's and the rim's authored height and place, sized for every slot; measured at the first fit.
    bool bubbleMeasured = false;
    float backHeight = 0, backY = 0, rimHeight = 0, rimY = 0;
    /// Opens the names at [from, to) into the slots from `slot` on and registers their recipes with the chef;
    /// a name missing from the catalogue is logged and skipped. Returns the next free slot.
    int FillSlots(const List<std::string>& names, int from, int to, int slot, const CustomerTypeData& type,
                  bool missingIsError);

public:
    AUTHORED(OrderHolder, itemSlots, background, normalCustomerImage, specialCustomerImage, menuCard, menuCardAnimation,
             patienceHandler, scaleOrderFactor, dtHighlightRippleVFX)
};
