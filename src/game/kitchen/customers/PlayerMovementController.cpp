/*
 * Drives the chef through queued walks and answers which hand an interaction should use. Requests
 * enter newDestination, pass to moveQue and are started one at a time by EndOfFrameStep, which
 * LateUpdate calls; characterTransform does the walking and reports back through the callbacks set
 * in Start. The status of the entries in containers decides both the hand queries and the idle or
 * walking clip. PlayerAnimControl plays those clips and refuses loops while a one-shot reaction
 * runs. OnEnable must hand the scene values to characterTransform before its Init.
 */
#include "game/kitchen/customers/PlayerMovementController.h"

#include "base/Text.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/skeleton/SkeletonState.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Transform.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/records/PlayerData.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/level/DataReferenceProvider.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/PowerupData.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/food/ContainerControl.h"
#include "game/kitchen/stations/food/Food.h"

#include <algorithm>
#include <cmath>

REGISTER(PlayerMovementController)
REGISTER(PlayerAnimControl)

namespace {

std::string WithoutBlanks(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') out += c;
    return out;
}

// Empty pieces are kept: "a,,b" gives three parts, and an empty text gives one empty part, so
// callers that want no parts for no text must test for that first.
List<std::string> SplitAt(const std::string& text, char separator) {
    List<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == separator) {
            parts.Add(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.Add(part);
    return parts;
}

// A null container is neither full nor empty, so the hand queries built on these two tests skip
// unset entries.
bool IsFull(const Ref<ContainerControl>& c) {
    return c && c->containerStatus == ContainerStatus::Full;
}

bool IsEmpty(const Ref<ContainerControl>& c) {
    return c && c->containerStatus == ContainerStatus::Empty;
}

// The result has one position per waypoint in the same order; a null waypoint contributes a
// default Vec3 rather than shortening the list.
List<Vec3> Positions(const List<Ref<Object>>& waypoints) {
    List<Vec3> out;
    for (const auto& w : waypoints)
        out.Add(w ? w->transform().Position() : Vec3());
    return out;
}

} // namespace

// steps is split from the member recipe, not from text, so it relies on recipe being declared
// before steps in the struct. "a, b" is stored as "a,b" with the steps "a" and "b".
CurrentOrders::CurrentOrders(std::string_view text) : recipe(WithoutBlanks(text)), steps(SplitAt(recipe, ',')) {}

void PlayerMovementController::Start() {
    if (characterShadow) {
        characterShadow->transform().localScale = {1.4f, 1, 1};
        characterShadow->transform().localPosition = Vec3::Zero();
    }
    if (superShoeVFX) {
        allShoePS.clear();
        for (const auto& ps : superShoeVFX->object().GetComponentsInChildren<ParticleSystem>(true))
            allShoePS.Add(ps);
    }
    // Must be set before HideTray and GetDirection below, since both reach the skeleton through
    // this field and skip it while it is null.
    playerAnimControl = GetComponent<PlayerAnimControl>();
    characterTransform.onErrorCallback = [this] { OnDestinationInvalid(); };
    characterTransform.MovingDirectionCallback = [this](Vec2 d) { GetDirection(d); };
    // Only the pending flag is kept; EndOfFrameStep reads it to notice that a walk has ended.
    characterTransform.RemainingPath = [this](float, bool pending) { isPLayerMoving = pending; };
    HideTray();
    bool firstLevel = false;
    if (auto manager = GameManager::instance)
        firstLevel = GameManager::IsW01C01L01Running() && !manager->IsGameLevelStartFirstTime();
    // Both lists are members, so the reference binds to one of them without a copy. Entry 0 is the
    // spot where the chef is placed without walking.
    const List<Ref<Object>>& spots = firstLevel ? levelOneDestination : defaultDestination;
    if (spots.Count() > 0 && spots[0]) characterTransform.SetPlayerPosition(spots[0]->transform().Position());
    // Start facing left, the same side that PlayerDefaultDirection sets.
    GetDirection({-1, 0});
}

void PlayerMovementController::OnEnable() {
    characterTransform.player = ObjectRef();
    characterTransform.walkableArea = walkableArea;
    characterTransform.obstacleArea = obstacleArea;
    characterTransform.boundaryArea = boundaryArea;
    characterTransform._speed = speed;
    characterTransform.stoppingDistance = stoppingDistance;
    characterTransform.Init();
}

void PlayerMovementController::OnDisable() {
    characterTransform.Disable();
}

void PlayerMovementController::LateUpdate() {
    EndOfFrameStep();
}

// May be called at any point of a frame: the request waits in newDestination until EndOfFrameStep
// moves it to moveQue, so it starts in a later step than the one that collects it.
void PlayerMovementController::AddDestination(MoveData data) {
    newDestination.push_back(std::move(data));
}

void PlayerMovementController::MoveToPosition(const List<Ref<Object>>& waypoints) {
    AddDestination(MoveData{waypoints, {}});
}

void PlayerMovementController::MoveToDefaultPosition() {
    MoveToPosition(defaultDestination);
}

// Queues entries 1 to 3 as separate walks, so they are visited in turn instead of being offered as
// alternatives. Entry 0 is left out because Start uses it as the standing spot. A list of three
// entries queues just 1 and 2.
void PlayerMovementController::MoveToLevelOnePosition() {
    for (int i = 1; i <= 3 && i < levelOneDestination.Count(); ++i)
        MoveToPosition(List<Ref<Object>>{levelOneDestination[i]});
}

void PlayerMovementController::Stop() {
    isMovingCompleted = true;
    moveQue.clear();
    newDestination.clear();
}

// One step has a fixed order: start the next walk if idle, choose the clip, collect new requests,
// then check whether the walk is over. A request collected now is therefore started in the next
// step at the earliest, and requests run first in, first out.
void PlayerMovementController::EndOfFrameStep() {
    if (!playerAnimControl) return;
    if (isMovingCompleted) {
        if (!moveQue.empty()) {
            // Stored before MoveTransform is called, because OnDestinationReached and
            // OnDestinationInvalid look up the observer here.
            currentActiveMoveData = moveQue.front();
            moveQue.pop_front();
            // The result becomes the new state: false means a walk is under way and blocks the
            // next request until the check at the end of a step sets the flag again.
            isMovingCompleted = characterTransform.MoveTransform(Positions(currentActiveMoveData->waypoint),
                                                                 [this] { OnDestinationReached(); });
        }
        if (!std::any_of(containers.begin(), containers.end(), IsFull)) {
            // The clip is requested only on a change; asking for it every frame would set the
            // animation anew each time and keep it from playing through.
            if (playerAnimControl->CurrentAnimation() != playerAnimControl->idleAnim)
                playerAnimControl->PlayLoopAnim(playerAnimControl->idleAnim, 1);
        } else {
            SetHandDirection();
        }
        ToggleShoeParticles(false);
    } else {
        if (!std::any_of(containers.begin(), containers.end(), IsFull)) {
            if (playerAnimControl->CurrentAnimation() != playerAnimControl->walk)
                playerAnimControl->PlayLoopAnim(playerAnimControl->walk, 2);
        } else {
            SetHandDirectionForWalk();
        }
        ToggleShoeParticles(true);
    }
    while (!newDestination.empty()) {
        moveQue.push_back(std::move(newDestination.front()));
        newDestination.pop_front();
    }
    // The walk counts as finished once the last RemainingPath report was not pending, which lets
    // the following step take the next request.
    if (!isPLayerMoving && !isMovingCompleted) isMovingCompleted = true;
}

void PlayerMovementController::OnDestinationReached() {
    if (!currentActiveMoveData) return;
    // The observer handle is copied out first, so its reaction may lead to ResetPlayer clearing
    // currentActiveMoveData without disturbing this call.
    if (auto observer = currentActiveMoveData->observer) observer->OnThisStationReached();
}

// Just logs the failed walk. The observer's object name is used when it is a station, customer or
// container; otherwise the general text stays.
void PlayerMovementController::OnDestinationInvalid() {
    std::string name = "Player Movement waypoints";
    if (currentActiveMoveData && currentActiveMoveData->observer) {
        auto& o = currentActiveMoveData->observer;
        if (o->GetAsStation() || o->GetAsCustomer() || o->GetAsContainer()) name = o->object().Name();
    }
    QelDebug::LogError("Player movement issue - " + name);
}

// Recipes without a comma have a single step and are not tracked, and neither are those of LOYAL
// customers. RemoveOrder applies the same filter, so the two must change together.
void PlayerMovementController::AddOrder(const std::string& recipe, CustomerType customerType) {
    if (customerType == CustomerType::LOYAL || recipe.find(',') == std::string::npos) return;
    orders.Add(CurrentOrders(recipe));
}

void PlayerMovementController::RemoveOrder(const std::string& recipe, CustomerType customerType) {
    if (customerType == CustomerType::LOYAL || recipe.find(',') == std::string::npos) return;
    // Stored recipes have no blanks, so the text is stripped the same way before comparing. Only
    // the first match goes: with two equal orders on show, one remains.
    std::string wanted = WithoutBlanks(recipe);
    for (int i = 0; i < orders.Count(); ++i) {
        if (orders[i].recipe == wanted) {
            orders.RemoveAt(i);
            return;
        }
    }
}

bool PlayerMovementController::IsBothHandEmpty() const {
    return std::none_of(containers.begin(), containers.end(), IsFull);
}

bool PlayerMovementController::IsAnyOneHandEmpty() const {
    return std::any_of(containers.begin(), containers.end(), IsEmpty);
}

// Asks that no hand is Empty instead of counting Full ones, so an empty containers list also gives
// true.
bool PlayerMovementController::IsAllHandFull() const {
    return std::none_of(containers.begin(), containers.end(), IsEmpty);
}

bool PlayerMovementController::IsOneHandFull() const {
    return std::count_if(containers.begin(), containers.end(), IsFull) == 1;
}

// Every container gets SetContainerState before the statuses are read. The loop does not stop at a
// match, so with several empty hands the last in the list is returned; the result is null when
// none is empty.
Ref<ContainerControl> PlayerMovementController::GetEmptyContainer() {
    for (auto& c : containers)
        if (c) c->SetContainerState();
    Ref<ContainerControl> found;
    for (auto& c : containers)
        if (IsEmpty(c)) found = c;
    return found;
}

Ref<ContainerControl> PlayerMovementController::GetFullContainer() const {
    Ref<ContainerControl> found;
    for (auto& c : containers)
        if (IsFull(c)) found = c;
    return found;
}

Ref<ContainerControl> PlayerMovementController::GetBurnFood() const {
    for (auto& c : containers)
        if (IsFull(c) && c->food && c->food->foodStatus == FoodState::Burn) return c;
    return {};
}

// Starts from the last full hand and replaces it only for a strictly lower earnCoin, so equal
// costs keep that last one. Costs 5 and 3 give the second hand, 3 and 5 the first. A full
// container without food counts as 0.
Ref<ContainerControl> PlayerMovementController::GetLowCostFood() const {
    Ref<ContainerControl> cheapest = GetFullContainer();
    if (!cheapest) return {};
    auto cost = [](const Ref<ContainerControl>& c) { return c->food ? c->food->earnCoin : 0; };
    for (auto& c : containers)
        if (IsFull(c) && cost(c) < cost(cheapest)) cheapest = c;
    return cheapest;
}

// Takes hands in turn through containerIndex, which GetContainerForSwapItem shares. The index
// moves on only when a container is returned; with two hands it goes 0, 1, 0. The count check also
// guards the remainder against division by zero.
Ref<ContainerControl> PlayerMovementController::GetFullContainerForStorage() {
    if (containers.Count() == 0) return {};
    auto c = containers[containerIndex];
    if (!IsFull(c)) return {};
    containerIndex = (containerIndex + 1) % containers.Count();
    return c;
}

// Unlike GetFullContainerForStorage, this ignores the status and advances the turn on each call
// with a non-empty list.
Ref<ContainerControl> PlayerMovementController::GetContainerForSwapItem() {
    if (containers.Count() == 0) return {};
    auto c = containers[containerIndex];
    containerIndex = (containerIndex + 1) % containers.Count();
    return c;
}

// Finds the first held food that can go through this station and still suit a tracked order. The
// steps it already has plus this station's name must all occur in one order. Food with "A,B" at
// station C suits "A,B,C" but not "A,C". Step order and repeats are not compared, and nothing is
// returned while a hand is empty.
Ref<ContainerControl> PlayerMovementController::GerOrderPriorityContainer(const StationControl& station) const {
    if (IsAnyOneHandEmpty()) return {};
    for (auto& c : containers) {
        if (!c || !c->food) continue;
        List<std::string> needed;
        // SplitAt would turn an empty text into one empty step, which has to be found in an order
        // too, so unprocessed food skips the split.
        if (!c->food->foodSteps.empty())
            for (auto& s : SplitAt(WithoutBlanks(c->food->foodSteps), ','))
                needed.Add(s);
        // The enum name is compared as text with the recipe steps, so renaming a station value
        // changes which orders match.
        needed.Add(std::string(EnumName(station.station)));
        for (const auto& order : orders) {
            bool fits = std::all_of(needed.begin(), needed.end(), [&](const std::string& n) {
                return std::find(order.steps.begin(), order.steps.end(), n) != order.steps.end();
            });
            if (fits) return c;
        }
    }
    return {};
}

void PlayerMovementController::ShowTray() {
    for (auto& c : containers)
        if (IsFull(c) && c->trayObj) c->trayObj->SetActive(true);
    SetHandDirection();
}

// Raises isAnyHandGotEmpty once per empty container, so two empty hands notify listeners twice in
// one call. The idle clip is chosen afterwards; during a walk, the next EndOfFrameStep puts the
// walking clip back.
void PlayerMovementController::HideTray() {
    for (auto& c : containers) {
        if (!IsEmpty(c)) continue;
        if (c->trayObj) c->trayObj->SetActive(false);
        isAnyHandGotEmpty();
    }
    SetHandDirection();
}

void PlayerMovementController::SetSuperShoePowerup() {
    auto manager = GameManager::instance;
    if (!manager || !manager->currentPowerUpList.Contains(POWERUP::SUPERSHOES)) return;
    auto provider = FindObjectOfType<DataReferenceProvider>();
    if (!provider || !provider->powerupData) return;
    if (auto shoes = provider->powerupData->GetPowerup(POWERUP::SUPERSHOES)) {
        characterTransform.speedMultipler = shoes->speedPowerup;
        if (superShoeVFX) {
            superShoeVFX->object().SetActive(true);
            superShoeVFX->Play();
        }
    }
}

void PlayerMovementController::ToggleShoeParticles(bool walking) {
    // EndOfFrameStep calls this every frame; remembering the last value lets Play and Stop run
    // only when walking begins or ends.
    if (walking == lastToggledTo) return;
    lastToggledTo = walking;
    auto manager = GameManager::instance;
    if (!manager || manager->currentPowerup != POWERUP::SUPERSHOES) return;
    for (auto& ps : allShoePS) {
        if (!ps) continue;
        if (walking)
            ps->Play();
        else
            ps->Stop();
    }
}

void PlayerMovementController::ResetPlayer() {
    // Statuses must be emptied before HideTray, which hides trays and notifies listeners for Empty
    // containers only and then picks the clip from the same statuses.
    for (auto& c : containers)
        if (c) c->containerStatus = ContainerStatus::Empty;
    characterTransform.speedMultipler = 1;
    if (superShoeVFX) superShoeVFX->object().SetActive(false);
    orders.clear();
    HideTray();
    characterTransform.ResetData();
    moveQue.clear();
    newDestination.clear();
    currentActiveMoveData.reset();
}

void PlayerMovementController::Pause() {
    if (playerAnimControl && playerAnimControl->animation) playerAnimControl->animation->freeze = true;
}

void PlayerMovementController::Resume() {
    if (playerAnimControl && playerAnimControl->animation) playerAnimControl->animation->freeze = false;
}

void PlayerMovementController::SetPlayerOnZ() {
    Vec3 p = transform().Position();
    // With the default values, y = -4 gives z = -0.015 and y = -5 gives -0.09. A y exactly on the
    // threshold takes maxZ.
    p.z = p.y > thresholdY ? minZ : maxZ;
    transform().SetPosition(p);
}

Vec3 PlayerMovementController::FindNearestWayPoint(const List<Ref<Object>>& waypoints) const {
    Vec3 at = transform().Position();
    Vec3 best = Vec3::Zero();
    // Also acts as a search limit: waypoints 200 units away or farther are ignored, and the zero
    // vector is returned if none is nearer.
    float bestDistance = 200;
    for (const auto& w : waypoints) {
        if (!w) continue;
        float d = (w->transform().Position() - at).Length();
        if (d < bestDistance) {
            bestDistance = d;
            best = w->transform().Position();
        }
    }
    return best;
}

// Counts full hands marked Left or Right and remembers the side of the last one. With two
// containers, one full gives its own side, and two full give Both because the count equals the
// list size.
Directions PlayerMovementController::GetHandDirection() const {
    int full = 0;
    Directions remembered = Directions::None;
    for (const auto& c : containers) {
        if (!c || (c->direction != Directions::Left && c->direction != Directions::Right)) continue;
        if (c->containerStatus == ContainerStatus::Full) {
            ++full;
            remembered = c->direction;
        }
    }
    if (full == 0) return Directions::None;
    if (full < containers.Count()) return remembered;
    return Directions::Both;
}

void PlayerMovementController::SetHandDirection() {
    if (!playerAnimControl) return;
    auto& a = *playerAnimControl;
    const std::string* name = &a.idleAnim;
    switch (GetHandDirection()) {
    case Directions::Left: name = &a.idleLeftHandAnim; break;
    case Directions::Right: name = &a.idleRightHandAnim; break;
    case Directions::Both: name = &a.idleBothHandAnim; break;
    default: break;
    }
    if (a.CurrentAnimation() != *name) a.PlayLoopAnim(*name, 1);
}

void PlayerMovementController::SetHandDirectionForWalk() {
    if (!playerAnimControl) return;
    auto& a = *playerAnimControl;
    const std::string* name = nullptr;
    switch (GetHandDirection()) {
    case Directions::Left: name = &a.leftHandWalkAnim; break;
    case Directions::Right: name = &a.rightHandWalkAnim; break;
    case Directions::Both: name = &a.bothHandWalkAnim; break;
    // With no full hand the current clip is left alone; EndOfFrameStep plays the plain walk itself
    // in that case.
    default: return;
    }
    if (a.CurrentAnimation() != *name) a.PlayLoopAnim(*name, 2);
}

void PlayerMovementController::FaceTo(float sign) {
    if (plates) plates->transform().localScale = {sign, 1, 1};
    for (auto& c : containers)
        if (c) c->transform().localScale = {sign, 1, 1};
    if (playerAnimControl && playerAnimControl->animation) {
        // Taken by reference so the write reaches the transform. The x scale is rewritten only
        // when its sign differs: -0.45 with sign 1 becomes 0.45, and y and z keep their values.
        Vec3& s = playerAnimControl->animation->transform().localScale;
        if ((s.x < 0) != (sign < 0)) s.x = 0.45f * sign;
    }
}

void PlayerMovementController::GetDirection(Vec2 direction) {
    // Rounding makes small sideways parts zero, so a mostly vertical walk keeps the current
    // facing: 0.3 changes nothing, while -0.8 becomes -1 and turns the chef left.
    float x = std::nearbyint(direction.x);
    if (x < 0) FaceTo(-1);
    if (x > 0) FaceTo(1);
}

void PlayerAnimControl::Start() {
    // The chef the player chose on the gender screen.
    auto provider = DataProvider::instance.TryGet();
    bool female = provider && provider->playerData && provider->playerData->playerGender == PLAYERGENDER::FEMALE;
    // The female rig needs both the saved choice and a configured asset; in every other case,
    // including no player data, the male one is used.
    const std::string& rig = female && !femaleSkeletonAsset.empty() ? femaleSkeletonAsset : maleSkeletonAsset;
    if (animation && !rig.empty() && animation->rig != rig) {
        animation->rig = rig;
        animation->Initialize(true);
    }
    PlayLoopAnim(idleAnim, 1);
    PlayerDefaultDirection();
    // Added after the possible re-initialization above, so the handler is attached to the state in
    // use from then on.
    if (animation && animation->Valid())
        animation->State().onComplete.Add(*this, [this](const SkeletonTrackEntry&) { CompleteAnimation(); });
}

void PlayerAnimControl::PlayLoopAnim(const std::string& name, float speed) {
    // A running one-shot wins over loops. EndOfFrameStep keeps asking while the clip differs, so
    // the fitting loop returns by itself once CompleteAnimation clears the flag.
    if (playingOneShotAnimation || !animation) return;
    animation->timeScale = speed;
    if (animation->Valid() && animation->HasAnimation(name)) animation->SetAnimation(0, name, true);
}

void PlayerAnimControl::PlayAnim(const std::string& name, float speed) {
    playingOneShotAnimation = true;
    if (!animation) return;
    animation->timeScale = speed;
    if (animation->Valid() && animation->HasAnimation(name)) animation->SetAnimation(0, name, false);
}

// The flag is cleared first so that the callback can start a loop. The callback is moved out and
// the field emptied before the call, so it runs once and may install a successor that is not wiped
// afterwards.
void PlayerAnimControl::CompleteAnimation() {
    playingOneShotAnimation = false;
    auto callback = std::move(OnAnimationCompletedCallback);
    OnAnimationCompletedCallback = nullptr;
    if (callback) callback();
}

void PlayerAnimControl::PlayerDefaultDirection() {
    if (animation) animation->transform().localScale = {-0.45f, 0.45f, 0.5f};
    if (playerMovementController) {
        if (playerMovementController->plates) playerMovementController->plates->transform().localScale = {-1, 1, 1};
        for (auto& c : playerMovementController->containers)
            if (c) c->transform().localScale = {-1, 1, 1};
    }
}

// Gives an empty string without a valid skeleton or a current entry on track 0. Callers compare it
// with the wanted clip, so that case leads them to request the clip.
std::string PlayerAnimControl::CurrentAnimation() const {
    if (!animation || !animation->Valid()) return {};
    auto current = animation->State().Current(0);
    return current ? current->animation : std::string();
}
