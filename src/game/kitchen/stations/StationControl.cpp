/*
 * Runs a kitchen station from the tap to the finished food. An accepted tap shows a mark and
 * queues a destination for the chef; on arrival OnThisStationReached branches on the station type
 * to create, place, take, swap or trash a food. Moving a food means updating its parent object,
 * the station's food and the hand slot's food and status together, and only then telling listeners
 * through callbacks. Enabling the process component starts the cook clock, so the food has to be
 * in place first. Start wires the callbacks and buttons that the rest depends on.
 */
#include "game/kitchen/stations/StationControl.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "game/kitchen/customers/AssistantControl.h"
#include "game/kitchen/level/FirstTimeEvents.h"
#include "game/kitchen/stations/StationAnimation.h"
#include "game/kitchen/stations/food/FoodAnimationControl.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/core/foundation/diagnostics/GameSceneClickHandle.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/events/EventManager.h"
#include "game/kitchen/customers/PlayerMovementController.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/stations/BitwiseOperation.h"
#include "game/kitchen/stations/BurnProcess.h"
#include "game/kitchen/stations/ProcessControl.h"
#include "game/kitchen/stations/StationSave.h"
#include "game/kitchen/stations/StationsHandler.h"
#include "game/kitchen/stations/food/ContainerControl.h"
#include "game/kitchen/stations/food/Food.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/ui/framework/presentation/audio/AudioHandler.h"
#include "game/ui/framework/presentation/audio/SoundSource.h"

#include <cmath>

REGISTER(StationControl)

namespace {
// Gives null while there is no game manager, so callers check the result before using it.
GameManager* Manager() {
    return GameManager::instance ? &*GameManager::instance : nullptr;
}
} // namespace

// ---- Taps and arrival ----

namespace {
/// A tap counts while the station takes input and a level is started; a refused one is logged.
bool TapAllowed(const StationControl& station, const char* notStartedMessage) {
    if (!station.isAcceptingInput) {
        QelDebug::Log("@#$ input returned as isAcceptingInput is false", "");
        return false;
    }
    if (!Manager() || !Manager()->isGameStart) {
        QelDebug::Log(notStartedMessage, "");
        return false;
    }
    return true;
}
} // namespace

void StationControl::OnInputAccepted() {
    if (!TapAllowed(*this, "@#$ input returned as isGamestart is false")) return;
    // Not null here, because TapAllowed has already refused the tap when there is no manager.
    auto* manager = Manager();
    // Sent before the tutorial check, so listeners also hear of taps that the tutorial then turns
    // down.
    inputAcceptedCallback(Ref<ABaseStation>(Ref(this)));
    if (auto tutorials = TutorialController::instance; tutorials && !tutorials->TutorialCondition()) {
        QelDebug::Log("@#$ input returned as tutorial condition is false", "");
        return;
    }
    // One mark per tap: food on the external container takes its own mark, a tap while the first
    // mark is visible lights the second, and otherwise the first is lit.
    if (HasExternalFoodOccupied()) {
        QelDebug::Log("@#$ input returned as HasExternalFoodOccupied is true", "");
        CheckMarkExternalContainer(true);
    } else if (checkMarkImgNew && checkMarkImgNew->object().ActiveSelf() && checkMarkImgNew->IsEnabled()) {
        CheckMarkDouble(true);
    } else {
        CheckMark(true);
    }
    // A busy station is skipped because the tap clip would replace the processing clip on the same
    // track.
    if (stationAnimationScr && stationStatus != StationStatus::Busy)
        stationAnimationScr->PlayTapAnimation(stationLevel);
    PlayFoodSpineAnim(stationLevel);
    // While that level runs, the first tap on this station counts as an arrival without any
    // walking. The manager's flag is set before the arrival is handled, so later taps take the
    // normal route.
    if (stationData.stationName == "W01_C01_Station_Drink_Orange_Juice" &&
        !manager->isFirstTimeCoffeeStationPlayerMovementSkip && GameManager::IsW01C01L01Running()) {
        manager->isFirstTimeCoffeeStationPlayerMovementSkip = true;
        OnThisStationReached();
        return;
    }
    // One scripted food lesson walks the chef to this milkshake machine along a path of its own.
    auto tutorials = TutorialController::instance;
    bool tutorialPath = stationData.stationName == "W02_C04_Station_Drink_VanillaMilkShake_Data" && tutorials &&
                        tutorials->GetCurrentFoodTutorialId() == "Vanilla_MilkShake_Kiwi";
    if (playerMovementController)
        playerMovementController->AddDestination(
            MoveData{tutorialPath ? TutorialWayPoints : wayPoints, Ref<ABaseStation>(Ref(this))});
}

// The tap on the external container. It counts only when the food there belongs to this station,
// and it lights only the container's mark.
void StationControl::OnExternalInputAccepted() {
    if (!HasExternalFoodAssociated()) {
        QelDebug::Log("@#$ input returned as HasExternalFoodOccupied is false", "");
        return;
    }
    if (!TapAllowed(*this, "@#$ input returned as isGameStart is false")) return;
    inputAcceptedCallback(Ref<ABaseStation>(Ref(this)));
    if (auto tutorials = TutorialController::instance; tutorials && !tutorials->TutorialCondition()) return;
    CheckMarkExternalContainer(true);
    if (stationAnimationScr) stationAnimationScr->PlayTapAnimation(stationLevel);
    PlayFoodSpineAnim(stationLevel);
    if (playerMovementController)
        playerMovementController->AddDestination(MoveData{wayPoints, Ref<ABaseStation>(Ref(this))});
}

void StationControl::OnThisStationReached() {
    onPlayerReachedStationCallback(Ref<ABaseStation>(Ref(this)));
    switch (stationType) {
    case StationType::RawStation:
        CreateRawItem();
        behaviourManager->OnFoodPicked();
        break;
    case StationType::ProcessStation:
    case StationType::MixingStation: ProcessStation(); break;
    case StationType::ToppingStation:
        ProcessStation();
        // A topping station that is busy after the visit also becomes the helper's next
        // destination, if there is a helper.
        if (stationStatus == StationStatus::Busy && helperPlayerControl)
            helperPlayerControl->SetNearestDestination(Ref<ABaseStation>(Ref(this)));
        break;
    case StationType::TrashStation: TrashStation(); break;
    case StationType::ReadyFoodStation: StartRoutine(CreateReadyFoodItemWithEndOfFrame()); break;
    case StationType::DrinkStation: DrinkStation(); break;
    case StationType::SideDishStation: SideDishStation(); break;
    default: break;
    }
    // The marks are cleared whatever the type did, even if nothing was placed or taken. For a
    // ready-food station this happens before the food exists, since its creation waits for the end
    // of the frame.
    CheckMark(false);
    CheckMarkDouble(false);
    CheckMarkExternalContainer(false);
}

Routine StationControl::CreateReadyFoodItemWithEndOfFrame() {
    // Waiting lets hand changes made earlier in this frame count when a free hand is looked for.
    co_await WaitEndOfFrame();
    CreateReadyFoodItem();
}

Routine StationControl::CreateRawFoodItemWithEndOfFrame() {
    co_await WaitEndOfFrame();
    CreateRawItem();
    behaviourManager->OnFoodPicked();
}

void StationControl::CreateReadyFoodItem() {
    // Looks for a free hand where CreateRawItem will look again: the player controller if present,
    // else the station's own list.
    bool handFree = playerMovementController ? static_cast<bool>(playerMovementController->GetEmptyContainer())
                                             : static_cast<bool>(GetEmptyContainer());
    if (handFree) CreateRawItem();
}

// An empty station takes an acceptable food from a hand. A full one gives its food to a free hand
// or swaps it with an acceptable held food. A busy one does nothing.
void StationControl::ProcessStation() {
    Ref<ContainerControl> offered;
    // The hand chosen by order priority goes first but must still pass this station's check;
    // failing that, the first acceptable hand is used.
    if (playerMovementController) offered = CheckContainer(playerMovementController->GerOrderPriorityContainer(*this));
    if (!offered) offered = GetValidContainer();
    if (offered && stationStatus == StationStatus::Empty) {
        PutFoodOnStation(offered);
        // Enabled only after the food is on the station, because enabling starts the run on the
        // station's current food.
        if (process) process->SetEnabled(true);
        behaviourManager->OnFoodPlaced();
        return;
    }
    auto empty = GetEmptyContainer();
    if (empty && stationStatus == StationStatus::Full) {
        auto valid = GetValidContainer();
        // With one hand free and another holding an acceptable food, a swap empties and refills
        // the station in one visit. Topping stations only give their food out here.
        if (valid && !disableSwap && stationType != StationType::ToppingStation) {
            Swap(valid);
            return;
        }
        GetFoodFromStation(empty);
        // The burn clock was counting for the food that has just left.
        StopBurnProcess();
        behaviourManager->OnFoodPicked();
        return;
    }
    auto valid = GetValidContainer();
    // Reached when no hand is free, or when the station is not full. A full station can then only
    // exchange foods, and topping stations are not excluded here.
    if (!disableSwap && valid && stationStatus == StationStatus::Full) Swap(valid);
}

// The burn clock of the outgoing food is stopped before the cook clock is started for the incoming
// one.
void StationControl::Swap(const Ref<ContainerControl>& hand) {
    SwapFoodFromStation(hand);
    StopBurnProcess();
    if (process) process->SetEnabled(true);
    behaviourManager->OnFoodPicked();
    behaviourManager->OnFoodPlaced();
}

Ref<Food> StationControl::MakeFood(const Ref<Object>& parent) {
    auto* manager = Manager();
    if (!manager || !manager->foodPref) throw InvalidOperationError("no food template to create a food from");
    // The counter keeps food names distinct: going from 2 to 3 gives "food_3". CleanFoodList tells
    // drinks apart by name, so two foods must not share one.
    ++manager->foodCount;
    auto made = Instantiate(manager->foodPref, parent ? parent : ObjectRef());
    made->SetName("food_" + std::to_string(manager->foodCount));
    made->transform().localPosition = Vec3{};
    // The copy is switched on explicitly, so the template itself may be kept inactive.
    made->SetActive(true);
    auto created = made->GetComponent<Food>();
    if (!created) throw InvalidOperationError("the food template has no Food");
    return created;
}

void StationControl::CreateRawItem() {
    // A busy station or full hands end the call silently, before a food is made and the food
    // counter moves.
    if (stationStatus == StationStatus::Busy) return;
    if (playerMovementController ? !playerMovementController->GetEmptyContainer() : !GetEmptyContainer()) return;
    food = MakeFood(container);
    // Without raw food data of its own, the station keeps what the template's Food carries.
    food->foodData = rawFoodData1 ? rawFoodData1 : food->foodData;
    food->processes = station;
    food->foodLevel = foodLevel;
    // The juicer animation later compares this text with its fruits' station names to choose a
    // clip.
    food->initialStep = EnumName(station);
    food->stationLevels.Add(StationLevelInfo{station, stationLevel});
    // The ID joins station name and food level, so level 2 ends in "2".
    food->foodID = EnumName(station) + std::to_string(foodLevel);
    food->ProcessingParticleSystemColor = UseSpecialVFXColor ? ParticleSystemColor : Color::White();
    // All fields are filled before this call and the creation callback, so both see a complete
    // food.
    food->InitialiseFood();
    onFoodCreated(StationFoodData{Ref(this), food});
    if (process) process->SetEnabled(true);
}

void StationControl::TrashStation() {
    auto* manager = Manager();
    auto levelRules = manager ? manager->levelDataHandler : Ref<LevelDataHandler>();
    // Once a sub-goal has failed, nothing more can be trashed.
    if (levelRules && levelRules->isSubGoalFailed) return;
    if (!GetFullContainer()) return;
    // The burnt item goes first, else the cheapest.
    Ref<ContainerControl> hand;
    if (playerMovementController) {
        hand = playerMovementController->GetBurnFood();
        if (!hand) hand = playerMovementController->GetLowCostFood();
    } else {
        for (const auto& h : Hands())
            if (h && h->containerStatus == ContainerStatus::Full && h->food && h->food->foodStatus == FoodState::Burn) {
                hand = h;
                break;
            }
        // The strict comparison keeps the earlier hand on a tie: with 10, 5 and 5 coins the first
        // 5 goes.
        if (!hand)
            for (const auto& h : Hands())
                if (h && h->containerStatus == ContainerStatus::Full && h->food &&
                    (!hand || h->food->earnCoin < hand->food->earnCoin))
                    hand = h;
    }
    if (!hand) return;
    // Held in a local because the callbacks below still need the food after the hand slot is
    // cleared.
    Ref<Food> trashed = hand->food;
    // Rounded up to whole coins: a trash value of 0.25 on a food worth 10 gives 2.5, so the
    // penalty is 3.
    int penalty = static_cast<int>(std::ceil(static_cast<double>(CuisineTrashValue()) * trashed->earnCoin));
    if (levelRules) levelRules->ReduceTrashValue(penalty);
    Destroy(trashed->ObjectRef());
    hand->food = {};
    hand->containerStatus = ContainerStatus::Empty;
    if (playerMovementController) playerMovementController->HideTray();
    OnItemTrashCompleted(trashed);
    if (levelRules) levelRules->ItemTrashed(1);
    ItemPlaced();
    // Trashing goes through the placed callback with no food, so its listeners must accept an
    // empty Ref.
    ItemNewPlaced({});
    PlayAudio(trashAudio, false);
    ReportFirstTimeKitchenEvent("First_Time_Food_Trash");
}

// ---- Hands and foods ----

const List<Ref<ContainerControl>>& StationControl::Hands() const {
    // The searches below go through this list, so they work the same with and without a player
    // controller. Its order decides which hand wins when several match.
    return playerMovementController ? playerMovementController->containers : chefHands;
}

// A burnt food is refused first. After that one rule is enough, matching either the food's exact
// steps or its last process type; with no rules nothing is accepted.
bool StationControl::Accepts(const Food& held) const {
    if (held.foodStatus == FoodState::Burn) return false;
    for (const auto& valid : stationData.validFoods)
        if (valid.stations == held.processes || valid.requireStationType == held.lastProcessType) return true;
    return false;
}

Ref<ContainerControl> StationControl::GetEmptyContainer() const {
    for (const auto& hand : Hands())
        if (hand && hand->containerStatus == ContainerStatus::Empty) return hand;
    return {};
}

// Judges by status alone; GetValidContainer also requires a food that this station accepts.
Ref<ContainerControl> StationControl::GetFullContainer() const {
    for (const auto& hand : Hands())
        if (hand && hand->containerStatus == ContainerStatus::Full) return hand;
    return {};
}

Ref<ContainerControl> StationControl::GetValidContainer() const {
    for (const auto& hand : Hands())
        if (hand && hand->containerStatus == ContainerStatus::Full && hand->food && Accepts(*hand->food)) return hand;
    return {};
}

// Returns the hand itself or an empty Ref, so the caller can fall back to another search.
Ref<ContainerControl> StationControl::CheckContainer(const Ref<ContainerControl>& hand) const {
    if (hand && hand->food && Accepts(*hand->food)) return hand;
    return {};
}

// Uses the same rules as Accepts but without the burn check, so a burnt food can count here.
bool StationControl::GetValidContainerTest() const {
    for (const auto& hand : Hands()) {
        if (!hand || hand->containerStatus != ContainerStatus::Full || !hand->food) continue;
        for (const auto& valid : stationData.validFoods)
            if (valid.stations == hand->food->processes || valid.requireStationType == hand->food->lastProcessType)
                return true;
    }
    return false;
}

bool StationControl::IsMultipleFoodOnHand() const {
    int full = 0;
    for (const auto& hand : Hands())
        if (hand && hand->containerStatus == ContainerStatus::Full) ++full;
    return full > 1;
}

// Moves the food from the hand to the station. The slot is emptied before the callbacks, so
// listeners never find the food in both places. stationStatus is not set here.
void StationControl::PutFoodOnStation(const Ref<ContainerControl>& hand) {
    food = hand->food;
    food->ObjectRef()->SetParent(container ? container : ObjectRef(), false);
    // Reset after the new parent is set, so the food sits at the container's origin.
    food->transform().localPosition = Vec3{};
    food->SetScale(FoodLocation::Station, 1);
    food->SetYOffset(FoodLocation::Station);
    food->Redraw(true);
    hand->food = {};
    hand->containerStatus = ContainerStatus::Empty;
    if (playerMovementController) playerMovementController->HideTray();
    ItemPlaced();
    ItemNewPlaced(food);
    currentFoodName = food->foodName;
}

void StationControl::GetFoodFromStation(const Ref<ContainerControl>& hand) {
    // The local keeps the food reachable after the station's own Ref is cleared.
    Ref<Food> taken = food;
    hand->Hold(taken, FoodLocation::Hand);
    taken->Redraw(false);
    taken->PlayFoodAnim("empty");
    // Must come before ItemPickedUp: inside an event that call may put the next drink into food
    // and set the status to Full, which clearing afterwards would wipe out.
    food = {};
    stationStatus = StationStatus::Empty;
    ActiveVFX(burnVFX, false, 0);
    ActiveVFX(processedVFX, false, 0);
    if (playerMovementController) playerMovementController->ShowTray();
    ItemPickedUp();
    taken->_currentBaseStation = Ref<ABaseStation>(hand);
    // Passes the local, since food may already be the next drink.
    ItemNewPickedUp(taken);
}

void StationControl::SwapFoodFromStation(const Ref<ContainerControl>& hand) {
    Ref<Food> a = food;
    // Both foods are read before anything changes, because Hold gives the hand the outgoing food.
    Ref<Food> b = hand->food;
    b->ObjectRef()->SetParent(container ? container : ObjectRef(), false);
    b->transform().localPosition = Vec3{};
    a->_currentBaseStation = Ref<ABaseStation>(hand);
    food = b;
    b->SetScale(FoodLocation::Station, 1);
    b->SetYOffset(FoodLocation::Station);
    b->Redraw(true);
    // The new food is already here, but its run has not begun; Swap enables the process
    // afterwards.
    stationStatus = StationStatus::Empty;
    ActiveVFX(burnVFX, false, 0);
    ActiveVFX(processedVFX, false, 0);
    hand->Hold(a, FoodLocation::Hand);
    a->Redraw(false);
    a->PlayFoodAnim("empty");
    if (playerMovementController) playerMovementController->ShowTray();
    // Pick-up is announced before placing. The animation answers the first with the idle clip and
    // the second with the processing sequence, so the reverse order would leave the station idling
    // while it cooks.
    ItemNewPickedUp(a);
    ItemNewPlaced(b);
    ItemPlaced();
    ItemPickedUp();
}

// Unlike PutFoodOnStation, this sends no placed callbacks and leaves currentFoodName alone, but
// starts the cook clock itself.
void StationControl::PutItemOnStation(const Ref<ContainerControl>& hand) {
    food = hand->food;
    food->ObjectRef()->SetParent(container ? container : ObjectRef(), false);
    food->transform().localPosition = Vec3{};
    food->SetScale(FoodLocation::Station, 1);
    food->SetYOffset(FoodLocation::Station);
    food->Redraw(true);
    hand->food = {};
    hand->containerStatus = ContainerStatus::Empty;
    if (process) process->SetEnabled(true);
}

void StationControl::StopBurnProcess() {
    auto burn = GetComponent<BurnProcess>();
    // Stations without a burn component have nothing to stop.
    if (!burn) return;
    burn->StopNoBurnVFX();
    burn->SetEnabled(false);
}

bool StationControl::HasExternalFoodOccupied() const {
    // The search includes inactive objects, so a hidden food still occupies the container.
    return externalContainer && externalContainer->GetComponentInChildren<Food>(true);
}

bool StationControl::HasExternalFoodAssociated() const {
    if (!externalContainer) return false;
    auto held = externalContainer->GetComponentInChildren<Food>(true);
    // The container's food may come from another station, so its owner is compared with this one.
    return held && held->stationControl && &*held->stationControl == this;
}

bool StationControl::IsDrinkStationCombined() {
    if (EventManager::IsInsideEvent()) return false;
    // The query also refreshes stationLevel from the save. Inside an event it returns earlier and
    // leaves the level as it is.
    stationLevel = SavedStationLevel(stationData.stationName, true);
    auto provider = DataProvider::instance.TryGet();
    // The limit is inclusive: combined till level 2 is true for levels 1 and 2 and false for 3.
    return provider && provider->GetUpgradeData()->drinkStationCombinedTillLevel >= stationLevel;
}

bool StationControl::IsBothDrinkEmpty() const {
    auto* manager = Manager();
    // Without a stations handler only this station can be judged; otherwise one drink station that
    // is not empty makes the answer false.
    if (!manager || !manager->stationsHandler) return stationStatus == StationStatus::Empty;
    for (const auto& s : manager->stationsHandler->stationControls)
        if (s && s->stationType == StationType::DrinkStation && s->stationStatus != StationStatus::Empty) return false;
    return true;
}

// ---- Check marks and effects ----

namespace {
void ShowMark(const Ref<SpriteRenderer>& mark, bool on) {
    if (!mark) return;
    // Visibility is carried by the renderer, not the object: a hidden mark is an active object
    // with its renderer off. OnInputAccepted tests both to see whether the first mark is showing.
    mark->object().SetActive(true);
    mark->SetEnabled(on);
}
} // namespace

void StationControl::CheckMark(bool isEnable) {
    // A busy station still shows the mark, but without the sound.
    if (isEnable && stationStatus != StationStatus::Busy) PlayAudio(checkMarkAudio, false);
    ShowMark(checkMarkImgNew, isEnable);
}

void StationControl::CheckMarkDouble(bool isEnable) {
    ShowMark(checkMarkImg2New, isEnable);
}

void StationControl::CheckMarkExternalContainer(bool isEnable) {
    if (isEnable && stationStatus != StationStatus::Busy) PlayAudio(checkMarkAudio, false);
    if (externalContainer && checkMarkImgExternalNew) {
        ShowMark(checkMarkImgExternalNew, isEnable);
        return;
    }
    // Only these two types report a missing container or mark. Hiding reaches this as well as
    // showing, so each arrival can log it.
    if (stationType == StationType::DrinkStation || stationType == StationType::ToppingStation)
        QelDebug::LogError("CheckMarkExternalContainer is NULL in " + EnumName(stationType));
}

// Follows its argument, so true turns both marks on. The external container's mark is not touched.
void StationControl::TurnOffCheckMarkVisual(bool isEnable) {
    CheckMark(isEnable);
    CheckMarkDouble(isEnable);
}

// The station level passed in is ignored; the food's picture follows foodLevel.
void StationControl::PlayFoodSpineAnim(int) {
    if (foodAnimationControl) foodAnimationControl->PlayTapAnimation(foodLevel);
}

void StationControl::FoodSpineAnimActive(bool isActive) {
    if (foodAnimationControl && foodAnimationControl->foodSkeletonAnim)
        foodAnimationControl->foodSkeletonAnim->object().SetActive(isActive);
}

void StationControl::ActiveVFX(const Ref<ParticleSystem>& effect, bool isEnable, float overrideZ) {
    if (!effect) return;
    // Overwrites the effect's local depth on every call; ActiveVFXNew is the variant that keeps
    // it.
    effect->transform().localPosition.z = overrideZ;
    effect->object().SetActive(isEnable);
    effect->Play();
}

void StationControl::ActiveVFXNew(const Ref<ParticleSystem>& effect, bool isEnable) {
    if (!effect) return;
    effect->object().SetActive(isEnable);
    effect->Play();
}

Routine StationControl::WaitAndUpgradeStationSprite() {
    co_await WaitSeconds(0.2f);
    // The station's data is set first, so the customers' foods are refreshed against the new
    // level.
    SetStationData();
    if (auto* manager = Manager()) manager->RefreshSittingCustomerFoodAfterUpgrade();
}

void StationControl::PlayKnivesUpgradeVFX() {
    ActiveVFXNew(knivesUpgradeVFX ? knivesUpgradeVFX : upgradeVFX, true);
}

void StationControl::StopVFX(const Ref<ParticleSystem>& effect) {
    if (effect) effect->object().SetActive(false);
}

// Start adds this to processCallback, so it runs when a cook run completes. The effect is hidden
// again at the next pick-up.
void StationControl::ShowFoodReadyVFX(Ref<StationControl>) {
    if (!showReadyFoodVFX) return;
    // A finished food that goes on to burn shows the burn dial and its warning instead, and a burnt one is no
    // food to take.
    if (burnTime > 0 && GetComponent<BurnProcess>()) return;
    // The effect follows the food to the external container when one lies there.
    Ref<Object> at = HasExternalFoodOccupied() ? externalContainer : container;
    if (at) {
        Vec3 p = at->transform().Position();
        // Only x and y come from the container; the depth is fixed at 0.05.
        showReadyFoodVFX->transform().SetPosition(Vec3{p.x, p.y, 0.05f});
    }
    ActiveVFX(showReadyFoodVFX, true, 0.05f);
}

// ---- Notifications ----

void StationControl::ItemPlaced() {
    itemPlacedCallback(Ref(this));
}

void StationControl::ItemNewPlaced(const Ref<Food>& placed) {
    // Set before the callback, so listeners already see the food as out of the player's hand.
    if (placed) placed->isInPlayersHand = false;
    itemPlacedNewCallback(Ref(this), placed);
}

void StationControl::ItemPickedUp() {
    itemPickedUpCallback(Ref(this));
    // Inside an event a station can hold several drinks, so a pick-up brings the next one forward.
    // Listeners of the callback above run before that change.
    if (EventManager::IsInsideEvent()) CleanFoodList();
}

void StationControl::ItemNewPickedUp(const Ref<Food>& picked) {
    if (picked) picked->isInPlayersHand = true;
    itemPickedUpNewCallback(Ref(this), picked);
}

void StationControl::OnItemTrashCompleted(const Ref<Food>& trashed) {
    itemTrashCallback(Ref(this), trashed);
    onItemTrashed(StationFoodData{Ref(this), trashed});
}

void StationControl::OnInteractionStart(const Ref<Food>& started) {
    onStationInteracted(StationFoodData{Ref(this), started}, Process::START);
}

void StationControl::OnInteractionEnd(const Ref<Food>& ended) {
    // With no list of foods the ended food is reported directly. Otherwise the entry for the
    // station's current food is taken out and reported, or an empty entry when there is none.
    if (stationFoodDataList.empty()) {
        onStationInteracted(StationFoodData{Ref(this), ended}, Process::END);
        return;
    }
    StationFoodData entry;
    int at = stationFoodDataList.FindIndex([this](const StationFoodData& d) { return d._food == food; });
    if (at >= 0) {
        entry = stationFoodDataList[at];
        stationFoodDataList.RemoveAt(at);
    }
    onStationInteracted(entry, Process::END);
    // Remembered so that CleanFoodList does not offer the same drink again.
    prevFood = food;
}

void StationControl::OnProcessTimerCompleted(const std::string& type) {
    behaviourManager->OnFoodReady();
    timerCompleteCallback(Ref<ABaseStation>(Ref(this)), type);
    processCallback(Ref(this));
    // Cleared last, so the callbacks above still see the station as processing.
    isProcessing = false;
}

void StationControl::OnProcessStarted() {
    behaviourManager->OnProcessStarted();
}

void StationControl::OnStationReset() {
    isProcessing = false;
    behaviourManager->OnStationReset();
    // Drops the waiting drinks, so a later CleanFoodList finds none to bring forward.
    foodDataObj.clear();
}

void StationControl::OnBurnTimerCompleted() {
    burnCallback(Ref(this));
}

void StationControl::OnStationBurnStart() {
    // Passes no station or food; the animation uses the level it stored earlier.
    onBurnStartCallback();
}

// Counts one drink off and looks for the next. With a counter of 2, the first call leaves 1 and
// puts the first drink not named like prevFood on the station as Full; the second reaches 0,
// clears both lists and ends Empty.
void StationControl::CleanFoodList() {
    if (drinksCounter > 0) {
        --drinksCounter;
        if (drinksCounter == 0) {
            stationFoodDataList.clear();
            foodDataObj.clear();
        }
    }
    for (const auto& drink : foodDataObj) {
        if (drink && (!prevFood || drink->Name() != prevFood->Name())) {
            food = drink;
            stationStatus = StationStatus::Full;
            return;
        }
    }
    stationStatus = StationStatus::Empty;
}

// ---- Pause ----

void StationControl::PauseAllProcess() {
    // Pausing goes through the providers' own methods, not by disabling them: enabling a
    // ProcessControl starts a new run, so a disabled clock could not simply continue.
    for (auto& provider : GetComponents<AProcessProvider>())
        provider->PauseProcess();
}

void StationControl::ResumeAllProcess() {
    for (auto& provider : GetComponents<AProcessProvider>())
        provider->ResumeProcess();
}

void StationControl::RegisterGamePauseCallbacks() {
    auto* manager = Manager();
    if (!manager) return;
    // The end of a level shares the pause handler, and the start of a level shares the resume
    // handler.
    manager->RegisterGamePausedCallback(Delegate<>(this, &StationControl::OnGamePause));
    manager->RegisterWinLooseCallback(Delegate<>(this, &StationControl::OnGamePause));
    manager->RegisterGameResumedCallback(Delegate<>(this, &StationControl::OnGameResume));
    manager->RegisterLevelStartedCallback(Delegate<>(this, &StationControl::OnGameResume));
}

void StationControl::UnRegisterGamePauseCallbacks() {
    auto* manager = Manager();
    if (!manager) return;
    // Each delegate is rebuilt from the same object and method as at registration. A callback
    // added there needs its counterpart here.
    manager->UnRegisterGamePausedCallback(Delegate<>(this, &StationControl::OnGamePause));
    manager->UnRegisterWinLooseCallback(Delegate<>(this, &StationControl::OnGamePause));
    manager->UnRegisterGameResumedCallback(Delegate<>(this, &StationControl::OnGameResume));
    manager->UnRegisterLevelStartedCallback(Delegate<>(this, &StationControl::OnGameResume));
}

// Mutes the sound and freezes the skeletons; the cook clocks are paused separately by
// PauseAllProcess.
void StationControl::OnGamePause() {
    auto* manager = Manager();
    if (audioSource && manager && manager->audioHandler) manager->audioHandler->MuteAudio(audioSource);
    PauseResumeStationAnimation(true);
}

void StationControl::OnGameResume() {
    auto* manager = Manager();
    if (audioSource && manager && manager->audioHandler) manager->audioHandler->UnMuteAudio(audioSource);
    PauseResumeStationAnimation(false);
}

void StationControl::PauseResumeStationAnimation(bool isPause) {
    // Inactive children are included, so a skeleton hidden at the time of a resume does not stay
    // frozen.
    for (auto& skeleton : object().GetComponentsInChildren<SkeletonRenderer>(true))
        skeleton->freeze = isPause;
}

void StationControl::PlayAudio(const std::string& clip, bool loop) {
    auto* manager = Manager();
    if (!audioSource || !manager || !manager->audioHandler) return;
    manager->audioHandler->PlaySFX(audioSource, clip, loop);
}

// ---- Lifecycle ----

void StationControl::OnEnable() {
    audioSource = GetComponent<SoundSource>();
    // The pause callbacks are registered only once the manager reports that its references are
    // fetched.
    if (auto* manager = Manager())
        manager->RegisterAllReferenceFetchedCallback(Delegate<>(this, &StationControl::RegisterGamePauseCallbacks));
    for (auto* mark : {&checkMarkImgNew, &checkMarkImg2New, &checkMarkImgExternalNew})
        if (*mark) (*mark)->object().SetActive(true);
}

void StationControl::Start() {
    SetUpBehaviour();
    // Without a controller this stays empty, and the hand searches use chefHands instead.
    playerMovementController = FindObjectOfType<PlayerMovementController>();
    helperPlayerControl = FindObjectOfType<AssistantControl>(true);
    process = GetComponent<ProcessControl>();
    audioSource = GetComponent<SoundSource>();
    for (auto* effect :
         {&defaultVFX, &processVFX, &externalProcessVFX, &burnVFX, &processedVFX, &burnTimerVFX, &showReadyFoodVFX})
        ActiveVFX(*effect, false, 0);
    if (stationAnimationScr) {
        // The callbacks are hooked up before the first idle clip, so the animation follows the
        // station from the start.
        stationAnimationScr->Init(*this);
        stationAnimationScr->PlayIdleAnimation(stationLevel);
    }
    if (foodAnimationControl) {
        foodAnimationControl->Init();
        foodAnimationControl->PlayIdleAnimation(foodLevel);
    }
    if (!rawFoodData1 && Manager()) rawFoodData1 = Manager()->foodData1;
    if (stationButtonRef) stationButtonRef->RegisterCallback(Delegate<>(this, &StationControl::OnInputAccepted));
    if (externalContainer && externalContainerButtonRef)
        externalContainerButtonRef->RegisterCallback(Delegate<>(this, &StationControl::OnExternalInputAccepted));
    // Once for the station's life: its data is set again on every upgrade.
    processCallback.Add(this, &StationControl::ShowFoodReadyVFX);
    // Runs for a plain pick-up and for a swap, since both send this callback.
    itemPickedUpNewCallback.Add(*this,
                                [this](Ref<StationControl>, Ref<Food>) { ActiveVFX(showReadyFoodVFX, false, 0); });
    SetStationData();
    // OnEnable made the mark objects active; from here on their renderers are off until a tap.
    CheckMark(false);
    CheckMarkDouble(false);
    CheckMarkExternalContainer(false);
    // World positions are stored before the bars are first set below, so they record where the
    // bars stood at start.
    if (processProgressBar) defaulPositionProcessBar = processProgressBar->transform().Position();
    if (burnProgressBar) defaulPositionBurnBar = burnProgressBar->transform().Position();
    SetProgressBar(false, false);
    UpdateStationData();
    StationUnlock();
    SetBaseStationData();
}
