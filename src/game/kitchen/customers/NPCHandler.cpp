/*
 * Fills the restaurant with copies of template characters: diners on chairs with a dish,
 * passers-by crossing the street on a timer, and a guest led along a scripted path by one routine
 * per step. StartNPCHandler sets these going in a fixed order, because the walkers are drawn from
 * the templates that the seating left free. Copies are entered in createdObjectsList, through
 * which they are hidden, shown and destroyed together, and in narrower lists for diners, dishes
 * and walk-in guests. Refs in those lists can go dead, so the loops that call their objects
 * untested run after Prune.
 */
#include "game/kitchen/customers/NPCHandler.h"

#include "base/Random.h"
#include "base/Text.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/kitchen/customers/CharacterHandler.h"
#include "game/kitchen/customers/KitchenContext.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/stations/food/Food.h"
#include "game/kitchen/stations/food/FoodData.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/tooltips/Tooltip.h"
#include "game/ui/tooltips/TooltipManager.h"

#include <algorithm>

REGISTER(NPCHandler)

namespace {

void Shuffle(List<int>& items) {
    for (int i = 0; i < items.Count(); ++i)
        std::swap(items[i], items[Random::Range(0, items.Count())]);
}

// A missing chair, or one without a sprite, counts as not flipped, so callers can pass a slot
// unchecked.
bool ChairFlipped(const Ref<Object>& chair) {
    auto sprite = chair ? chair->GetComponentInChildren<SpriteRenderer>(true) : Ref<SpriteRenderer>();
    return sprite && sprite->flipX;
}

} // namespace

void NPCHandler::StartNPCHandler() {
    if (InsideLiveEvent()) return;
    StartRoutine(StartNPCWithDelay());
}

// The order of the calls matters. PickWalkingTemplate reads sittingLayout, so
// CreateSittingCustomers has to run before the guest at the door is drawn; the passers-by may
// start earlier because their routine waits `delay` seconds before its first draw.
Routine NPCHandler::StartNPCWithDelay() {
    co_await WaitEndOfFrame();
    Prune();
    // If live objects are still listed after the prune, creation is put off by one more frame.
    if (createdObjectsList.Count() > 0) co_await WaitFrame();
    sittingCustomersCreated = 0;
    if (createWalkingCustomers) WalkingCustomerCreator();
    CreateSittingCustomers();
    CreateResturantWalkingCustomer();
}

// Gives one entry per chair: an index into sittingCustomersToCreate, or -1 for a chair left empty.
// A template repeats only when the whole set has been used. With 6 chairs, 4 templates and a count
// of 5, `chosen` holds the four templates and one random repeat, and the layout is those five
// picks and one -1 in random order.
List<int> NPCHandler::GetSittingLayout() const {
    int chairs = chairSlots.Count(), templates = sittingCustomersToCreate.Count();
    List<int> layout;
    // Without templates there is no index to draw, so the layout is -1 throughout.
    if (templates == 0) {
        for (int i = 0; i < chairs; ++i)
            layout.Add(-1);
        return layout;
    }
    // The upper end of Random::Range is not drawn, hence the + 1: limits of 3 and 10 give 3 to 10
    // diners.
    int count = Random::Range(minSittingCustomers, maxSittingCustomers + 1);
    List<int> order;
    for (int i = 0; i < templates; ++i)
        order.Add(i);
    Shuffle(order);
    List<int> chosen;
    for (int i = 0; i < count; ++i)
        chosen.Add(i < templates ? order[i] : Random::Range(0, templates));
    // If the count exceeds the chairs, the entries past the last chair are dropped. Without this
    // mix the dropped ones would be the repeats, which were added last.
    Shuffle(chosen);
    for (int i = 0; i < chairs; ++i)
        layout.Add(i < count ? chosen[i] : -1);
    Shuffle(layout);
    return layout;
}

// Can be called without StartNPCHandler, so it tests for a live event itself. The new layout has
// exactly one entry per chair, which is what makes sittingLayout[i] valid in the loop.
void NPCHandler::CreateSittingCustomers() {
    if (InsideLiveEvent()) return;
    sittingLayout = GetSittingLayout();
    for (int i = 0; i < chairSlots.Count(); ++i) {
        int pick = sittingLayout[i];
        if (pick < 0 || !chairSlots[i] || !sittingCustomersToCreate[pick]) continue;
        auto sitter = Instantiate(sittingCustomersToCreate[pick], ObjectRef());
        sitter->SetActive(true);
        // The chair's facing decides both the mirroring and the offset: on a flipped chair the
        // template's x scale is kept and the x offset subtracted, otherwise the scale is negated
        // and the offset added. With a chair at x 2 and an offset of 0.5 the diner sits at 1.5 or
        // 2.5.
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

// Does nothing without a game manager, a dish prefab or food names. The dish is created first and
// its drawn name looked up afterwards, so a name that the catalogue lacks leaves a dish without
// food data or processes.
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
    // The loop runs on after a match, so of two entries with one name the later decides.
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
    // Diners were listed in chair order, so one running index moves through sittingCustomerList, a
    // step per occupied layout entry. With a layout of 2, -1, 0 the first diner belongs to chair 0
    // and the second to chair 2. This counts on each occupied entry still having its diner in the
    // list.
    int next = 0;
    for (int i = 0; i < sittingLayout.Count() && i < chairSlots.Count(); ++i) {
        if (sittingLayout[i] < 0 || next >= sittingCustomerList.Count()) continue;
        AddFoodItemToCustomer(sittingCustomerList[next++], ChairFlipped(chairSlots[i]));
    }
}

void NPCHandler::WalkingCustomerCreator() {
    // The flag has to be set before the routine starts, since PassersBy tests it ahead of its
    // first wait.
    canCreateWalkingCustomer = true;
    walkingCustomerCount = 0;
    StartRoutine(PassersBy());
}

// The timer keeps running while isWalkCreationPaused is set; such rounds just create nobody.
// Clearing canCreateWalkingCustomer ends the loop at its next test, not at once.
Routine NPCHandler::PassersBy() {
    while (canCreateWalkingCustomer) {
        co_await WaitSeconds(delay);
        if (!isWalkCreationPaused && walkingCustomerCount <= maxWalkingCustomers) GenerateWalkingPasserBy();
    }
}

int NPCHandler::PickWalkingTemplate(bool passerBy) {
    // Destroyed walkers are dropped here rather than in Forget, so a template becomes free again
    // at the first draw after its copy is gone.
    walkersOut.RemoveAll([](const std::pair<Ref<Object>, int>& out) { return !out.first; });
    List<int> free;
    for (int i = 0; i < walkingCustomersToCreated.Count(); ++i) {
        bool seated = false, walking = false;
        // An empty chair's -1 matches no index. With five templates, a layout of 0, -1, 3 and
        // template 1 out walking, `free` holds 2 and 4.
        for (int sat : sittingLayout)
            seated = seated || sat == i;
        for (const auto& out : walkersOut)
            walking = walking || out.second == i;
        if (!seated && !walking) free.Add(i);
    }
    if (free.Count() == 0) return -1;
    int drawn = passerBy ? passerByRandom.Range(0, free.Count()) : Random::Range(0, free.Count());
    return free[drawn];
}

void NPCHandler::GenerateWalkingPasserBy() {
    if (walkingCustomersToCreated.Count() == 0 || !walkStartObject || !walkEndobject) return;
    int index = PickWalkingTemplate(true);
    if (index < 0) return;
    auto pick = walkingCustomersToCreated[index];
    if (!pick) return;
    auto walker = Instantiate(pick, ObjectRef());
    walkersOut.Add({walker, index});
    walker->SetActive(true);
    auto handler = walker->GetComponent<CharacterHandler>();
    // The direction comes from the same separate sequence as the template; drawing it from Random
    // would shift the draws of the rest of the game.
    bool mirrored = passerByRandom.Range(0, 2) == 0;
    Ref<Object> from = mirrored ? walkEndobject : walkStartObject, to = mirrored ? walkStartObject : walkEndobject;
    walker->transform().SetPosition(from->transform().Position());
    Vec3 scale = walker->transform().localScale;
    // ParallaxFaxtor is a percentage taken off the size: 10 gives 0.9, so a template scale of 0.5
    // becomes 0.45, with a negative x when the walk is mirrored. Taking the absolute value lets
    // the direction alone decide the sign.
    float shrink = 1 - ParallaxFaxtor / 100;
    walker->transform().localScale = {(mirrored ? -1.f : 1.f) * std::abs(scale.x) * shrink, scale.y * shrink, scale.z};
    // Counted before the walk starts, because the arrival callback takes it off again through
    // OnCustomerDestroyed.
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

void NPCHandler::CreateResturantWalkingCustomer() {
    numberOfCustomerUsingDoor = 0;
    GenerateWalkingCustomer();
}

// Unlike a passer-by, this guest is drawn from the game's own random sequence, does not count
// towards maxWalkingCustomers, and is listed in walkingInCustomerList, which the tutorial pause
// goes through.
void NPCHandler::GenerateWalkingCustomer() {
    if (!canCreateRestrauntWalkingCustomers || walkingCustomersToCreated.Count() == 0) return;
    int index = PickWalkingTemplate(false);
    if (index < 0) return;
    auto pick = walkingCustomersToCreated[index];
    if (!pick) return;
    auto guest = Instantiate(pick, ObjectRef());
    walkersOut.Add({guest, index});
    guest->SetActive(true);
    createdObjectsList.Add(guest);
    walkingInCustomerList.Add(guest);
    if (listOfCharacterWalkingPath.Count() == 0) return;
    int path = Random::Range(0, listOfCharacterWalkingPath.Count());
    customerAnimationRoutine.Add(StartRoutine(WalkStep(guest, path, 0)));
}

// Plays one step of a path: places the character on the waypoint, fires the step's event, waits,
// then sends it to the next waypoint, where arrival starts a new WalkStep with step + 1. The path
// number also selects the list: 2 is entry 2 of the restaurant paths, 1002 is entry 2 of the
// tutorial paths, so the restaurant list may hold no more than 1000 entries. A missing character,
// path or step ends the walk quietly.
Routine NPCHandler::WalkStep(Ref<Object> character, int path, int step) {
    const auto& paths = PathsOf(path);
    if (!character || path % TutorialPaths >= paths.Count()) co_return;
    const auto& steps = paths[path % TutorialPaths].characterwalkPath;
    if (step >= steps.Count()) co_return;
    const WalkDetails& here = steps[step];
    auto handler = character->GetComponent<CharacterHandler>();
    if (here._waypoint) character->transform().SetPosition(here._waypoint->transform().Position());
    here._destinationReachedCallback.Invoke(*this);
    if (here._waitTime > 0) {
        if (handler)
            handler->PlayAnim(here._waitanimationName, handler->animationPlaySpeed, true, nullptr, here.isFlip);
        co_await WaitSeconds(here._waitTime);
        // The character may have been destroyed during the wait.
        if (!character) co_return;
    }
    if (handler) handler->PlayAnim(here._animationName, handler->animationPlaySpeed, true, nullptr, here.isFlip);
    if (step + 1 < steps.Count()) {
        customerAnimationRoutine.Add(StartRoutine(DepthAlongSegment(character, path, step)));
        // Arrival is reported later, when the handler or the character may be gone, so the
        // callback holds Refs to both and tests them before going on.
        Ref<NPCHandler> self(this);
        auto next = [self, character, path, step](bool) {
            if (self && character)
                self->customerAnimationRoutine.Add(self->StartRoutine(self->WalkStep(character, path, step + 1)));
        };
        // Without a CharacterHandler nothing can walk, so the next step starts at once and the
        // character jumps from waypoint to waypoint.
        if (handler)
            handler->SetDestination(steps[step + 1]._waypoint, next);
        else
            next(true);
        co_return;
    }
    // A tour's character stays where its path ends and lets the tour go on.
    if (character->Name().find(TutorialStartMark) != std::string::npos ||
        character->Name().find(TutorialEndMark) != std::string::npos) {
        CallbackForNextTutorial();
        co_return;
    }
    walkingInCustomerList.Remove(character);
    Forget(character);
    Destroy(character);
}

// Runs beside the walk and blends depth and scale by the share of the segment covered, measured in
// x and y. Halfway from a scale of 1 outside to 0.8 inside, t is 0.5 and the scale 0.9. Depth
// starts at the first waypoint's own z but heads for the configured value of the target's side,
// not for the target waypoint's z.
Routine NPCHandler::DepthAlongSegment(Ref<Object> character, int path, int step) {
    const auto& steps = PathsOf(path)[path % TutorialPaths].characterwalkPath;
    const WalkDetails& from = steps[step];
    // WalkStep starts this routine only where a next step exists, which this index relies on.
    const WalkDetails& to = steps[step + 1];
    if (!from._waypoint || !to._waypoint) co_return;
    auto scaleAt = [this](const WalkDetails& d) {
        return d.isCustomerInsideResturant ? CustomerScaleInside : CustomerScaleOutside;
    };
    float depth = to.isCustomerInsideResturant ? CustomerZvalueInside : CustomerZvalueOutside;
    while (character) {
        Vec3 start = from._waypoint->transform().Position(), end = to._waypoint->transform().Position();
        Vec3 at = character->transform().Position();
        float whole = Vec2{start.x - end.x, start.y - end.y}.Length();
        float left = Vec2{at.x - end.x, at.y - end.y}.Length();
        float t = whole > 0 ? std::clamp(1 - left / whole, 0.f, 1.f) : 0.f;
        character->transform().SetPosition({at.x, at.y, start.z + (depth - start.z) * t});
        float scale = scaleAt(from) + (scaleAt(to) - scaleAt(from)) * t;
        Vec3 current = character->transform().localScale;
        // The sign of x is the facing, so it is carried over while the size changes.
        character->transform().localScale = {current.x < 0 ? -scale : scale, scale, scale};
        // The last tenth is left out: the WalkStep that follows puts the character on the waypoint
        // itself.
        if (t > 0.9f) co_return;
        co_await WaitFrame();
    }
}

void NPCHandler::DoorOpen(float seconds) {
    if (!doorImage) return;
    StartRoutine(OpenDoorAfter(seconds));
}

// A user is counted when the delay is over, not when the door is asked for. With two users the
// count goes 0, 1, 2, and the second finds the door open already.
Routine NPCHandler::OpenDoorAfter(float seconds) {
    co_await WaitSeconds(seconds);
    if (!doorImage) co_return;
    if (numberOfCustomerUsingDoor == 0) doorImage->sprite = openDoorImage;
    ++numberOfCustomerUsingDoor;
}

void NPCHandler::DoorClose() {
    if (!doorImage) return;
    // The old value is compared, so the door shuts as the count falls from 1 to 0; from 2 to 1 it
    // stays open.
    if (numberOfCustomerUsingDoor-- == 1) doorImage->sprite = closeDoorImage;
}

// Acts only while restrauntCustomerPaused is set, and so does ResumeAllCustomers. The flag
// therefore has to go up before the pause and come down after the resume.
void NPCHandler::PauseAllCustomers(bool pauseSitting) {
    auto tours = UITutorialManager::instance.TryGet();
    if (!tours || !tours->restrauntCustomerPaused) return;
    Prune();
    if (pauseSitting)
        for (auto& sitter : sittingCustomerList)
            if (auto handler = sitter->GetComponent<CharacterHandler>()) handler->PauseAnimation();
    walkingInCustomerMaxSpeed.clear();
    for (auto& guest : walkingInCustomerList) {
        auto handler = guest->GetComponent<CharacterHandler>();
        if (!handler) {
            // A guest without a handler still gets an entry, because ResumeAllCustomers finds the
            // speeds by position in walkingInCustomerList.
            walkingInCustomerMaxSpeed.Add(1);
            continue;
        }
        walkingInCustomerMaxSpeed.Add(handler->characterTransform.speedMultipler);
        handler->characterTransform.speedMultipler = 0;
        handler->PauseMovement();
        handler->PauseAnimation();
    }
}

void NPCHandler::ResumeAllCustomers() {
    auto tours = UITutorialManager::instance.TryGet();
    if (!tours || !tours->restrauntCustomerPaused) return;
    Prune();
    for (int i = 0; i < walkingInCustomerList.Count(); ++i) {
        auto handler = walkingInCustomerList[i]->GetComponent<CharacterHandler>();
        if (!handler) continue;
        if (i < walkingInCustomerMaxSpeed.Count())
            handler->characterTransform.speedMultipler = walkingInCustomerMaxSpeed[i];
        handler->ResumeMovement();
        handler->ResumeAnimation();
    }
    // Diners are resumed whether or not the pause included them.
    for (auto& sitter : sittingCustomerList)
        if (auto handler = sitter->GetComponent<CharacterHandler>()) handler->ResumeAnimation();
    walkingInCustomerMaxSpeed.clear();
}

void NPCHandler::OnCustomerDestroyed() {
    --walkingCustomerCount;
}

void NPCHandler::Forget(const Ref<Object>& gone) {
    createdObjectsList.Remove(gone);
    sittingCustomerFoodList.Remove(gone);
    sittingCustomerList.Remove(gone);
    walkingInCustomerList.Remove(gone);
}

void NPCHandler::Prune() {
    auto dead = [](const Ref<Object>& o) { return !o; };
    createdObjectsList.RemoveAll(dead);
    sittingCustomerList.RemoveAll(dead);
    sittingCustomerFoodList.RemoveAll(dead);
    walkingInCustomerList.RemoveAll(dead);
}

void NPCHandler::HideAllCustomers() {
    isWalkCreationPaused = true;
    Prune();
    for (auto& o : createdObjectsList)
        o->SetActive(false);
    // The user count is left as it is, so ShowAllCustomers can tell whether the door should be
    // open again.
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
    // Routines are stopped first, so that no pending step, passer-by or door opening acts while
    // the objects are destroyed. The tutorial chef and the assistant are not in createdObjectsList
    // and stay.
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
    walkingInCustomerList.clear();
    walkingInCustomerMaxSpeed.clear();
    customerAnimationRoutine.clear();
    walkersOut.clear();
    // Nothing here calls OnCustomerDestroyed for the walkers, so the count is reset directly.
    walkingCustomerCount = 0;
}
