/*
 * Shows a customer's orders in a bubble of image slots and keeps the chef's order list in step
 * with them. Opening runs as a routine: the menu card turns, FillSlots looks the names up in the
 * food catalogue and enters each order it finds in currentOrders, a slot and the chef's list, and
 * then patience is set. SetSlot starts a slot covered or blank and leaves the reveal to
 * RevealAfter, timed by customer type. currentOrders maps a slot index to its open order; serving
 * removes one entry, and DeactivateOrder stops the routines and takes the remaining orders back
 * from the chef.
 */
#include "game/kitchen/customers/OrderHolder.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/skeleton/SkeletonState.h"
#include "engine/animation/tween/Tween.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/KeptFind.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/customers/PatienceHandler.h"
#include "game/kitchen/customers/PlayerMovementController.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/stations/food/Food.h"
#include "game/kitchen/stations/food/FoodData.h"
#include "game/kitchen/stations/food/Order.h"

#include <algorithm>
#include <cctype>

REGISTER(FoodImageSlot)
REGISTER(OrderHolder)

namespace {

// Read from the game manager at each use; null without a manager, so callers test it before
// looking anything up.
Shared<FoodData> Catalogue() {
    auto manager = GameManager::instance;
    return manager ? manager->foodData1 : nullptr;
}

// Sizes are compared first because std::equal is given no end for b and could read past it. The
// casts are needed since std::tolower is undefined for negative char values other than EOF.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

// Starts from a blank slot, so a null order leaves it empty. GetFoodProcess then switches on just
// the layers it has a sprite for.
void FoodImageSlot::Set(const Shared<Order>& ord, bool) {
    orderBuffer = ord;
    if (coverImage) coverImage->object().SetActive(false);
    for (auto& layer : layers)
        if (layer) layer->SetEnabled(false);
    hidden = false;
    if (ord) GetFoodProcess(ord->orderName);
}

void FoodImageSlot::GetFoodProcess(const std::string& foodName) {
    auto catalogue = Catalogue();
    if (!catalogue || catalogue->foodInfos.Count() == 0) return;
    // A name that the catalogue lacks falls back to the first entry instead of leaving the slot
    // blank; with duplicates the last match counts.
    const FoodInfo* entry = &catalogue->foodInfos[0];
    for (const auto& info : catalogue->foodInfos)
        if (info.foodName == foodName) entry = &info;
    if (layers.Count() > 0 && layers[0]) {
        // The order offset is put on the first layer's parent, and frontObjRef keeps that parent
        // so that RemoveFoodPositionalYOffset can set it back to zero.
        frontObjRef = layers[0]->object().Parent();
        if (frontObjRef) frontObjRef->transform().localPosition.y = entry->positionOffsets.order;
    }
    float size = entry->scaleOverrides.order;
    // Ends at the shorter of the two lists; image layers beyond the food's sprite layers stay
    // disabled from Set.
    for (int i = 0; i < layers.Count() && i < entry->foodSpriteLayers.Count(); ++i) {
        if (!layers[i]) continue;
        const auto& look = entry->foodSpriteLayers[i].foodUpgradeData;
        const auto& sprites = look.offStationSprites;
        // The station level is held within the sprites there are: with three sprites a level of 5
        // shows index 2. Without sprites the upper bound is 0, not -1, and the layer gets an empty
        // name and stays disabled.
        int level = Clamp(Food::GetFoodLevel(look.stations), 0, std::max(0, sprites.Count() - 1));
        layers[i]->sprite = sprites.Count() > 0 ? sprites[level] : std::string();
        layers[i]->SetEnabled(!layers[i]->sprite.empty());
        layers[i]->transform().localScale = {0, 0, 1};
        Tween::Scale(layers[i]->ObjectRef(), Vec3{size, size, 1}, scaleTime).SetEase(easeToPlay);
    }
}

// Hides the food and puts sp2 over it; an empty name leaves the slot blank with no cover.
// orderBuffer is kept, so ShowOrder can still find the slot. A loyal customer's cover is drawn at
// half size.
void FoodImageSlot::HideOrderWith(const std::string& sp2, CustomerType ct) {
    if (coverImage) {
        float scale = ct == CustomerType::LOYAL ? 0.5f : 1.f;
        coverImage->transform().localScale = {scale, scale, 1};
        coverImage->sprite = sp2;
        coverImage->object().SetActive(!sp2.empty());
    }
    for (auto& layer : layers)
        if (layer) layer->SetEnabled(false);
    hidden = true;
}

// Switches the layer objects off, where HideOrderWith disables just their sprites. ActivateAll
// turns the objects on again without enabling the sprites, so what shows is still decided by Set.
void FoodImageSlot::DeactivateAll() {
    for (auto& layer : layers)
        if (layer) layer->object().SetActive(false);
    if (coverImage) coverImage->object().SetActive(false);
    RemoveFoodPositionalYOffset();
}

void FoodImageSlot::ActivateAll() {
    for (auto& layer : layers)
        if (layer) layer->object().SetActive(true);
}

void FoodImageSlot::RemoveFoodPositionalYOffset() {
    if (frontObjRef) frontObjRef->transform().localPosition.y = 0;
}

// The cover images come from the CustomerControl above this object. Without one an error is logged
// and the slots keep the scale they had.
void OrderHolder::Awake() {
    DeactivateOrder();
    control = object().GetComponentInParent<CustomerControl>();
    if (!control) {
        QelDebug::LogError("Control is NULL parent = " + object().Name());
        return;
    }
    menuImage = control->MenuImage;
    hidingImage = control->hidingImage;
    loyalImage = control->loyalImage;
    orderForgettingImage = control->orderForgettingImage;
    ResetSlots();
}

void OrderHolder::ResetSlots() {
    // The slots get the inverse of scaleOrderFactor, so a factor of 0.8 gives 1.25. Zero counts as
    // 1 to avoid the division.
    float s = scaleOrderFactor == 0 ? 1.f : 1.f / scaleOrderFactor;
    for (auto& slot : itemSlots) {
        if (!slot) continue;
        DisableSlotItem(slot);
        slot->transform().localScale = {s, s, 1};
    }
}

// Opens the bubble and fits its size at once, but the orders appear later, when the routine has
// shown the menu card. orderOpened is set there, not here.
void OrderHolder::ActivateOrderOpen(const List<std::string>& customerOrderList, const CustomerTypeData& type) {
    // A new customer never inherits orders that were still open when the bubble last closed.
    currentOrders.Clear();
    if (background) {
        background->sprite = type.customerTypeName == CustomerType::NORMAL ? normalCustomerImage : specialCustomerImage;
        background->object().SetActive(true);
    }
    object().SetActive(true);
    ResetSlots();
    FitBubbleTo(customerOrderList);
    StartRoutine(OrderTrayAnimationDelay(customerOrderList, type));
}

// Shortens the bubble to the slots in use while its top edge stays in place. With slots at y 1, 0
// and -1 and one order, rise is 2: a bubble of height 5 centred on 0 becomes 3 high and centred on
// 1, so the top stays at 2.5 and the bottom rises from -2.5 to -0.5. The patience rim is changed
// the same way.
void OrderHolder::FitBubbleTo(const List<std::string>& names) {
    if (!background || itemSlots.Count() == 0) return;
    Ref<SpriteRenderer> rim = patienceHandler ? patienceHandler->dangerRim : Ref<SpriteRenderer>{};
    // The full sizes are measured once and later fits start from them; reading the current size
    // instead would shrink the bubble further from call to call.
    if (!bubbleMeasured) {
        backHeight = background->size.y;
        backY = background->transform().localPosition.y;
        if (rim) {
            rimHeight = rim->size.y;
            rimY = rim->transform().localPosition.y;
        }
        bubbleMeasured = true;
    }
    int count = 0;
    for (const auto& name : names)
        if (name != "NULL") ++count;
    const auto& last = itemSlots[itemSlots.Count() - 1];
    // The count is clamped to the range from one to the number of slots, so an empty list keeps a
    // one-slot bubble and a long one cannot index past the end.
    const auto& used = itemSlots[std::clamp(count, 1, itemSlots.Count()) - 1];
    if (!last || !used) return;
    float rise = std::max(0.f, used->transform().localPosition.y - last->transform().localPosition.y);
    background->size.y = backHeight - rise;
    background->transform().localPosition.y = backY + rise / 2;
    if (rim) {
        rim->size.y = rimHeight - rise;
        rim->transform().localPosition.y = rimY + rise / 2;
    }
}

// Both arguments are copies, because the routine goes on after the caller's objects may be gone.
Routine OrderHolder::OrderTrayAnimationDelay(List<std::string> orders, CustomerTypeData type) {
    EnableDisableMenuCard(true);
    co_await WaitSeconds(0.2f);
    float d = 0.6f;
    if (menuCardAnimation && menuCardAnimation->Valid() && menuCardAnimation->HasAnimation("Page turn")) {
        auto entry = menuCardAnimation->SetAnimation(0, "Page turn", false);
        if (entry && entry->Duration() > 0) d = entry->Duration();
    }
    // Half the page turn plus 0.2 seconds: a one-second animation waits 0.7, the default of 0.6
    // waits 0.5. With the first wait, the orders come 0.9 or 0.7 seconds after the card.
    co_await WaitSeconds(d / 2 + 0.2f);
    ActiveOrderOpenAfterMenuShown(orders, type);
}

void OrderHolder::EnableDisableMenuCard(bool enable) {
    if (!menuCard) return;
    menuCard->SetActive(enable);
    if (menuCardAnimation) menuCardAnimation->color.a = enable ? 1.f : 0.f;
}

void OrderHolder::ActiveOrderOpenAfterMenuShown(const List<std::string>& customerOrderList,
                                                const CustomerTypeData& type) {
    EnableDisableMenuCard(false);
    foodieRemainingPatience = yetiRemainingPatience = type.basePatience;
    currentOrders.Clear();
    if (background)
        background->sprite = type.customerTypeName == CustomerType::NORMAL ? normalCustomerImage : specialCustomerImage;
    FillSlots(customerOrderList, 0, customerOrderList.Count(), 0, type, true);
    if (patienceHandler) {
        // A VIP's patience is set a second time by OrderShowCallback, once the orders have been
        // revealed.
        if (type.customerTypeName == CustomerType::VIP)
            patienceHandler->SetPatience(type.basePatience, type.happyThreshold, type.rateOfPatienceDecay);
        else
            patienceHandler->SetPatience(type.basePatience, type.rateOfPatienceDecay);
    }
    ShowPatienceBar();
    vipOrderCounts = 0;
    if (background) background->object().SetActive(true);
    // The flag goes up before the callback, so that code reached through TriggerOrderGivenCallback
    // finds the slots filled and the bubble open.
    orderOpened = true;
    if (control) control->TriggerOrderGivenCallback();
}

// Places names[from] up to, but not including, names[to] and returns the next free slot. "NULL"
// and unknown names take no slot, so "Soup", "NULL", "Cake" fill slots 0 and 1 if both foods are
// known. Names left when the slots run out are dropped and do not reach the chef either.
int OrderHolder::FillSlots(const List<std::string>& names, int from, int to, int slot, const CustomerTypeData& type,
                           bool missingIsError) {
    auto catalogue = Catalogue();
    for (int i = std::max(0, from); i < std::min(to, names.Count()); ++i) {
        const auto& name = names[i];
        if (name == "NULL") continue;
        Shared<Order> order = catalogue ? catalogue->GetOrderByName(name) : nullptr;
        if (!order) {
            if (missingIsError)
                QelDebug::LogError(name + "Item not found in cuisine order list");
            else
                QelDebug::LogWarning(name + "Item not found in cuisine order list");
            continue;
        }
        if (slot < 0 || slot >= itemSlots.Count()) break;
        currentOrders.Set(slot, order);
        SetSlot(order, slot, type);
        AddOrderToPlayer(order->recipe, type.customerTypeName);
        ++slot;
    }
    return slot;
}

// Replaces the orders without the menu card or the order-given callback, and leaves orderOpened as
// it was.
void OrderHolder::RefreshOrder(const List<std::string>& customerOrderList, const CustomerTypeData& type) {
    foodieRemainingPatience = type.basePatience;
    currentOrders.Clear();
    FitBubbleTo(customerOrderList);
    FillSlots(customerOrderList, 0, customerOrderList.Count(), 0, type, false);
    if (patienceHandler) patienceHandler->SetPatience(type.basePatience, type.rateOfPatienceDecay);
    ShowPatienceBar();
    if (background) background->object().SetActive(true);
}

// Adds part of the list from currentSlot on. currentOrders is not cleared, so orders in other
// slots stay open.
void OrderHolder::CheckPicky(int startIndex, int endIndex, const List<std::string>& customerOrderList,
                             const CustomerTypeData& type, int currentSlot) {
    FillSlots(customerOrderList, startIndex, endIndex, currentSlot, type, false);
}

// Blanks the picture alone: the order stays in currentOrders and can still be served.
void OrderHolder::HideOrder(int index) {
    if (index < 0 || index >= itemSlots.Count() || !itemSlots[index]) return;
    itemSlots[index]->HideOrderWith(std::string(), CustomerType::NORMAL);
}

void OrderHolder::HideAllOrder() {
    for (int i = 0; i < itemSlots.Count(); ++i)
        HideOrder(i);
}

// Fills the bubble again for a customer who goes on with earlier patience: the patience handler
// gets the value saved by MarkFoodieServed or MarkYetiServed, or the base patience from the
// opening if neither has run since.
void OrderHolder::ReactivateOrderOpen(const List<std::string>& customerOrderList, const CustomerTypeData& type) {
    currentOrders.Clear();
    FitBubbleTo(customerOrderList);
    auto catalogue = Catalogue();
    int slotIndex = 0;
    for (const auto& name : customerOrderList) {
        if (name == "NULL") continue;
        Shared<Order> order = catalogue ? catalogue->GetOrderByName(name) : nullptr;
        if (!order || slotIndex >= itemSlots.Count()) continue;
        currentOrders.Set(slotIndex, order);
        SetSlot(order, slotIndex, type);
        AddOrderToPlayer(order->recipe, type.customerTypeName);
        ++slotIndex;
    }
    if (type.customerTypeName == CustomerType::PICKYCUSTOMER) {
        // A picky customer with nothing placed stops here, before patience, the bar and
        // orderOpened are touched.
        if (slotIndex == 0) return;
        if (control) control->UpdateFillBar();
    }
    if (patienceHandler) {
        if (type.customerTypeName == CustomerType::YETTICUSTOMER)
            patienceHandler->ReactivatedYeti(type, yetiRemainingPatience);
        else
            patienceHandler->Reactivated(type, foodieRemainingPatience);
    }
    ShowPatienceBar();
    orderOpened = true;
}

void OrderHolder::SetSlot(const Shared<Order>& order, int slotIndex, const CustomerTypeData& type) {
    if (type.customerTypeName == CustomerType::FOODIE) QelDebug::Log("foodie nablin slot");
    auto& slot = itemSlots[slotIndex];
    if (!slot) return;
    // The sequence counts: Set enables the layers and clears `hidden`, so the cover has to come
    // after it. An indecisive customer's slot shows the menu image while it waits; for other types
    // it stays blank.
    EnableItemSlot(slot);
    slot->Set(order, false);
    slot->ActivateAll();
    slot->HideOrderWith(type.customerTypeName == CustomerType::INDECISIVE ? menuImage : std::string(),
                        type.customerTypeName);
    float w = type.waitDuration;
    float wait = std::min(w, 100.f);
    // Indecisive customers reveal slot by slot: with waitDuration 2 and mutatorValue 1.5, slots 0,
    // 1 and 2 wait 2, 3.5 and 5 seconds. std::max keeps the upper bound from falling below the
    // lower one, which std::clamp requires. A VIP waits the full duration, the remaining types at
    // most 100 seconds.
    if (type.customerTypeName == CustomerType::INDECISIVE) {
        slot->RemoveFoodPositionalYOffset();
        wait = std::clamp(w + type.mutatorValue * static_cast<float>(slotIndex), w, std::max(w, 100.f));
    } else if (type.customerTypeName == CustomerType::VIP) {
        wait = w;
    }
    StartRoutine(RevealAfter(wait, slot, type));
}

Routine OrderHolder::RevealAfter(float seconds, Ref<FoodImageSlot> slot, CustomerTypeData type) {
    co_await WaitSeconds(seconds);
    if (!slot) co_return;
    // For a loyal customer the wait ends with the loyal image in place of the food, which stays
    // hidden.
    if (type.customerTypeName == CustomerType::LOYAL) {
        slot->HideOrderWith(loyalImage, CustomerType::LOYAL);
        co_return;
    }
    slot->UnHideOrder();
    if (type.customerTypeName == CustomerType::VIP) OrderShowCallback(type);
}

// Counts revealed VIP slots and restarts patience when the count reaches the number of open
// orders: with three orders the first two reveals return early and the third gives full patience.
void OrderHolder::OrderShowCallback(const CustomerTypeData& type) {
    if (++vipOrderCounts < currentOrders.Count()) return;
    if (patienceHandler) patienceHandler->SetPatience(type.basePatience, type.happyThreshold, type.rateOfPatienceDecay);
    ShowPatienceBar();
    vipOrderCounts = 0;
}

void OrderHolder::DeactivateOrder() {
    // Stopped first, so that a pending reveal or a menu card still turning does not act on a
    // closed bubble.
    StopAllRoutines();
    for (auto& slot : itemSlots)
        if (slot) DisableSlotItem(slot);
    // The customer type is read from the control, so without one nothing is taken back from the
    // chef. In Awake this method runs before the control is looked up.
    if (control)
        for (auto& [index, order] : currentOrders)
            RemovOrderFromPlayer(order->recipe, control->customerType.customerTypeName);
    HidePateinceBar();
    EnableDisableMenuCard(false);
    if (background) background->object().SetActive(false);
    orderOpened = false;
}

void OrderHolder::OrderServed(const Shared<Order>& orderServed) {
    if (!orderServed) return;
    // A loyal customer takes any ready food in place of its first open order.
    bool loyal = control && control->customerType.customerTypeName == CustomerType::LOYAL;
    // Serves one order per call, so two equal orders need two servings. Removing an entry inside
    // the loop works because the method returns right after it.
    for (auto& [index, order] : currentOrders) {
        if (!loyal && order != orderServed && order->orderName != orderServed->orderName) continue;
        if (index < itemSlots.Count() && itemSlots[index]) DisableSlotItem(itemSlots[index]);
        if (control) RemovOrderFromPlayer(order->recipe, control->customerType.customerTypeName);
        currentOrders.Remove(index);
        return;
    }
}

// Upper and lower case count as equal here, whereas the name test in OrderServed is exact.
bool OrderHolder::HasOrder(const std::string& name) const {
    for (const auto& [index, order] : currentOrders)
        if (SameIgnoringCase(order->orderName, name)) return true;
    return false;
}

List<Shared<Order>> OrderHolder::GetCurrentOrders() const {
    List<Shared<Order>> out;
    for (const auto& [index, order] : currentOrders)
        out.Add(order);
    return out;
}

// The bar is switched through the patience handler's parent, so whatever else hangs from that
// parent goes with it.
void OrderHolder::ShowPatienceBar() {
    if (patienceHandler && patienceHandler->object().Parent()) patienceHandler->object().Parent()->SetActive(true);
}

void OrderHolder::HidePateinceBar() {
    if (patienceHandler && patienceHandler->object().Parent()) patienceHandler->object().Parent()->SetActive(false);
}

void OrderHolder::EnableItemSlot(const Ref<FoodImageSlot>& slot) {
    if (slot) slot->object().SetActive(true);
}

void OrderHolder::DisableSlotItem(const Ref<FoodImageSlot>& slot) {
    if (slot) slot->object().SetActive(false);
}

// Covers the pictures alone; currentOrders is untouched, and ShowOrder can uncover an order again.
void OrderHolder::HideWithOrderForgettingImage() {
    for (auto& slot : itemSlots) {
        if (!slot) continue;
        slot->RemoveFoodPositionalYOffset();
        slot->HideOrderWith(orderForgettingImage, CustomerType::ORDERFORGETTING);
    }
}

// Compares the order object, not its name; slots that hold the same object are uncovered together.
void OrderHolder::ShowOrder(const Shared<Order>& order) {
    for (auto& slot : itemSlots)
        if (slot && slot->orderBuffer == order) slot->UnHideOrder();
}

// Keeps the patience left at this moment for ReactivateOrderOpen. The yeti has a value of its own,
// so the two do not overwrite each other.
void OrderHolder::MarkFoodieServed() {
    if (patienceHandler) foodieRemainingPatience = patienceHandler->currentPatienceValue;
}

void OrderHolder::MarkYetiServed() {
    if (patienceHandler) yetiRemainingPatience = patienceHandler->currentPatienceValue;
}

namespace {
/// The chef that carries the orders, kept between the seats' calls. The level's own reference, found as it loaded,
/// is taken first: the first order of a level then searches no objects.
Ref<PlayerMovementController> OrdersChef() {
    static Ref<PlayerMovementController> kept;
    // `kept` is static and outlives a level, so it is tested at each call and taken from the
    // current manager when it no longer holds a chef.
    if (!kept.TryGet())
        if (auto manager = GameManager::instance) kept = manager->playerController;
    return FindKeptObjectOfType(kept);
}
} // namespace

// Without a chef the call does nothing, while the slots still show the order.
void OrderHolder::AddOrderToPlayer(const std::string& recipe, CustomerType customerType) {
    if (auto chef = OrdersChef()) chef->AddOrder(recipe, customerType);
}

void OrderHolder::RemovOrderFromPlayer(const std::string& reicpe, CustomerType customerType) {
    if (auto chef = OrdersChef()) chef->RemoveOrder(reicpe, customerType);
}

void OrderHolder::ActiveVFX(const Ref<ParticleSystem>& effect, bool isEnable) {
    if (!effect) return;
    effect->object().SetActive(isEnable);
    effect->Play();
}
