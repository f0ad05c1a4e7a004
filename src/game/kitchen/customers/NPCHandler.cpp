#include "game/kitchen/customers/NPCHandler.h"

#include "base/Random.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/kitchen/customers/CharacterHandler.h"
#include "game/kitchen/customers/KitchenContext.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/stations/food/Food.h"
#include "game/kitchen/stations/food/FoodData.h"

REGISTER(NPCHandler)

namespace {

void Shuffle(List<int>& items) {
    for (int i = 0; i < items.Count(); ++i)
        std::swap(items[i], items[Random::Range(0, items.Count())]);
}

bool ChairFlipped(const Ref<Object>& chair) {
    auto sprite = chair ? chair->GetComponentInChildren<SpriteRenderer>(true) : Ref<SpriteRenderer>();
    return sprite && sprite->flipX;
}

} // namespace

void NPCHandler::StartNPCHandler() {
    if (InsideLiveEvent()) return;
    StartRoutine(StartNPCWithDelay());
}

Routine NPCHandler::StartNPCWithDelay() {
    co_await WaitEndOfFrame();
    Prune();
    if (createdObjectsList.Count() > 0) co_await WaitFrame();
    sittingCustomersCreated = 0;
    if (createWalkingCustomers) WalkingCustomerCreator();
    CreateSittingCustomers();
    // TODO(kitchen-customers-restaurant): the walking-in customers along the restaurant's paths.
}

List<int> NPCHandler::GetSittingLayout() const {
    int chairs = chairSlots.Count(), templates = sittingCustomersToCreate.Count();
    List<int> layout;
    if (templates == 0) {
        for (int i = 0; i < chairs; ++i)
            layout.Add(-1);
        return layout;
    }
    int count = Random::Range(minSittingCustomers, maxSittingCustomers + 1);
    List<int> order;
    for (int i = 0; i < templates; ++i)
        order.Add(i);
    Shuffle(order);
    List<int> chosen;
    for (int i = 0; i < count; ++i)
        chosen.Add(i < templates ? order[i] : Random::Range(0, templates));
    Shuffle(chosen);
    for (int i = 0; i < chairs; ++i)
        layout.Add(i < count ? chosen[i] : -1);
    Shuffle(layout);
    return layout;
}

void NPCHandler::CreateSittingCustomers() {
    if (InsideLiveEvent()) return;
    sittingLayout = GetSittingLayout();
    for (int i = 0; i < chairSlots.Count(); ++i) {
        int pick = sittingLayout[i];
        if (pick < 0 || !chairSlots[i] || !sittingCustomersToCreate[pick]) continue;
        auto sitter = Instantiate(sittingCustomersToCreate[pick], ObjectRef());
        sitter->SetActive(true);
        bool flipped = ChairFlipped(chairSlots[i]);
        Vec3 scale = sitter->transform().localScale;
        Vec3 chair = chairSlots[i]->transform().Position();
        sitter->transform().localScale = {flipped ? scale.x : -scale.x, scale.y, scale.x};
        sitter->transform().SetPosition({chair.x + (flipped ? -chairToCharacterOffset.x : chairToCharacterOffset.x),
                                         chair.y + chairToCharacterOffset.y, chair.z});
        ++sittingCustomersCreated;
        sittingCustomerList.Add(sitter);
        createdObjectsList.Add(sitter);
        if (auto handler = sitter->GetComponent<CharacterHandler>()) {
            handler->SetCallbacks();
            handler->LoopAnimations(handler->npcAestheticData.sttingCustomerCycleList, 1, 0, 1.2f);
            handler->SetShadowVisibility(false);
        }
        AddFoodItemToCustomer(sitter, flipped);
    }
}

void NPCHandler::AddFoodItemToCustomer(const Ref<Object>& character, bool flip) {
    auto manager = GameManager::instance;
    if (!manager || !manager->foodPref || foodItemList.Count() == 0) return;
    auto dish = Instantiate(manager->foodPref, character);
    dish->SetActive(true);
    dish->transform().localScale = {1.8f, 1.8f, 1.8f};
    sittingCustomerFoodList.Add(dish);
    createdObjectsList.Add(dish);
    const std::string& name = foodItemList[Random::Range(0, foodItemList.Count())];
    dish->transform().localPosition = {flip ? foodItemOffset.x : -foodItemOffset.x, foodItemOffset.y,
                                       foodItemOffset.z + 2};
    auto food = dish->GetComponent<Food>();
    if (!food || !manager->foodData1) return;
    for (const auto& info : manager->foodData1->foodInfos) {
        if (info.foodName != name) continue;
        food->foodData = manager->foodData1;
        food->processes = info.foodProcess;
        food->SetScale(FoodLocation::Table, 1.8f);
        food->SetYOffset(FoodLocation::Table);
    }
}

void NPCHandler::RefreshFoodItemOnSittingCustomersAfterUpgrade() {
    for (auto& dish : sittingCustomerFoodList) {
        if (!dish) continue;
        Forget(dish);
        Destroy(dish);
    }
    sittingCustomerFoodList.clear();
    Prune();
    int next = 0;
    for (int i = 0; i < sittingLayout.Count() && i < chairSlots.Count(); ++i) {
        if (sittingLayout[i] < 0 || next >= sittingCustomerList.Count()) continue;
        AddFoodItemToCustomer(sittingCustomerList[next++], ChairFlipped(chairSlots[i]));
    }
}

void NPCHandler::WalkingCustomerCreator() {
    canCreateWalkingCustomer = true;
    walkingCustomerCount = 0;
    StartRoutine(PassersBy());
}

Routine NPCHandler::PassersBy() {
    while (canCreateWalkingCustomer) {
        co_await WaitSeconds(delay);
        if (!isWalkCreationPaused && walkingCustomerCount <= maxWalkingCustomers) GenerateWalkingPasserBy();
    }
}

void NPCHandler::GenerateWalkingPasserBy() {
    if (walkingCustomersToCreated.Count() == 0 || !walkStartObject || !walkEndobject) return;
    auto pick = walkingCustomersToCreated[Random::Range(0, walkingCustomersToCreated.Count())];
    if (!pick) return;
    auto walker = Instantiate(pick, ObjectRef());
    walker->SetActive(true);
    auto handler = walker->GetComponent<CharacterHandler>();
    bool mirrored = Random::Range(0, 2) == 0;
    Ref<Object> from = mirrored ? walkEndobject : walkStartObject, to = mirrored ? walkStartObject : walkEndobject;
    walker->transform().SetPosition(from->transform().Position());
    Vec3 scale = walker->transform().localScale;
    float shrink = 1 - ParallaxFaxtor / 100;
    walker->transform().localScale = {(mirrored ? -1.f : 1.f) * std::abs(scale.x) * shrink, scale.y * shrink, scale.z};
    ++walkingCustomerCount;
    createdObjectsList.Add(walker);
    if (!handler) return;
    handler->PlayAnim(handler->walk, handler->animationPlaySpeed, true, nullptr, false);
    Ref<Object> self = walker;
    handler->SetDestination(to, [this, self](bool) {
        // A finished walker leaves the lists as it goes, so later hides and removals never meet it.
        Forget(self);
        OnCustomerDestroyed();
        if (self) Destroy(self);
    });
}

void NPCHandler::OnCustomerDestroyed() {
    --walkingCustomerCount;
}

void NPCHandler::Forget(const Ref<Object>& gone) {
    createdObjectsList.Remove(gone);
    sittingCustomerFoodList.Remove(gone);
    sittingCustomerList.Remove(gone);
}

void NPCHandler::Prune() {
    auto dead = [](const Ref<Object>& o) { return !o; };
    createdObjectsList.RemoveAll(dead);
    sittingCustomerList.RemoveAll(dead);
    sittingCustomerFoodList.RemoveAll(dead);
}

void NPCHandler::HideAllCustomers() {
    isWalkCreationPaused = true;
    Prune();
    for (auto& o : createdObjectsList)
        o->SetActive(false);
    if (doorImage) doorImage->sprite = closeDoorImage;
}

void NPCHandler::ShowAllCustomers() {
    isWalkCreationPaused = false;
    Prune();
    for (auto& o : createdObjectsList)
        o->SetActive(true);
    if (doorImage) doorImage->sprite = numberOfCustomerUsingDoor >= 1 ? openDoorImage : closeDoorImage;
}

void NPCHandler::RemoveAllCustomers() {
    StopAllRoutines();
    numberOfCustomerUsingDoor = 0;
    if (doorImage) doorImage->sprite = closeDoorImage;
    canCreateWalkingCustomer = false;
    Prune();
    for (auto& o : createdObjectsList)
        Destroy(o);
    createdObjectsList.clear();
    sittingCustomerList.clear();
    sittingCustomerFoodList.clear();
    walkingCustomerCount = 0;
}
