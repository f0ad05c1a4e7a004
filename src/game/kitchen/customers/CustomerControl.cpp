/*
 * Runs one seat of the kitchen through a guest's visit. CreateCustomer sets the order and look and
 * sends the guest to the table, and OnThisStationReached hands over matching food from the
 * player's hands. Each serve adds to currentCost, then AfterServe either refills patience or calls
 * ExitCustomer. That scores the visit, shows the coins and leads to WalkOut, and
 * OnCustomerReachedExit frees the seat. Coins stay behind until CollectCoin, so isEmpty, isExiting
 * and isCoinCollected are separate flags that most methods check or set.
 */
#include "game/kitchen/customers/CustomerControl.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/remote/spritedirs/CommonSpriteDirectory.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"

#include "base/Text.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/tween/Tween.h"
#include "engine/core/Time.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/KeptFind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/foundation/diagnostics/GameSceneClickHandle.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/kitchen/customers/CharacterHandler.h"
#include "game/kitchen/customers/ComboBarHandler.h"
#include "game/kitchen/customers/CustomerHandler.h"
#include "game/kitchen/customers/OrderHolder.h"
#include "game/kitchen/customers/PatienceHandler.h"
#include "game/kitchen/customers/PlayerMovementController.h"
#include "game/kitchen/level/DataReferenceProvider.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/KitchenGameEvents.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/level/PowerupData.h"
#include "game/kitchen/level/ui/KitchenScreenController.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/StationsHandler.h"
#include "game/kitchen/stations/food/ContainerControl.h"
#include "game/kitchen/stations/food/Food.h"
#include "game/kitchen/stations/food/FoodData.h"
#include "game/kitchen/stations/food/Order.h"
#include "game/meta/challenges/GameEventsHelper.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/data/Tutorial.h"
#include "game/ui/framework/presentation/audio/AudioHandler.h"
#include "game/ui/framework/presentation/audio/SoundSource.h"
#include "game/ui/tooltips/Barks.h"
#include "game/ui/tooltips/TooltipManager.h"

#include <cmath>
#include <string_view>
#include <utility>

REGISTER(CustomerControl)

namespace {

/// The gameplay event of a served order.
void FireServeEvent(const Order& order) {
    FireKitchenGameEvent(
        [&] { GameEventsHelper::FireEventServe(order.orderID, EnumName(order.orderType), EnumName(order.foodGroup)); });
}

// Empty when there is no GameManager, so callers test the result and carry on without scoring.
Ref<LevelDataHandler> Rules() {
    auto manager = GameManager::instance;
    return manager ? manager->levelDataHandler : Ref<LevelDataHandler>();
}

Shared<FoodData> Catalogue() {
    auto manager = GameManager::instance;
    return manager ? manager->foodData1 : nullptr;
}

bool PowerupInUse(POWERUP kind) {
    auto manager = GameManager::instance;
    return manager && manager->currentPowerUpList.Contains(kind);
}

std::optional<PowerupClass> FirstCatalogEntry(POWERUP kind) {
    auto provider = FindObjectOfType<DataReferenceProvider>();
    if (!provider || !provider->powerupData) return std::nullopt;
    for (const auto& entry : provider->powerupData->powerups)
        if (entry.powerupType == kind) return entry;
    return std::nullopt;
}

// The comma added at the end closes the last name, so it needs no step of its own after the loop.
// Blanks and empty parts are dropped: "A, B,,C" gives A, B and C. Repeated names are kept, which
// matters to GetFoodBaseCost.
List<std::string> SplitRecipe(const std::string& recipe) {
    List<std::string> out;
    std::string part;
    for (char c : recipe + ",") {
        if (c == ',') {
            if (!part.empty()) out.Add(part);
            part.clear();
        } else if (c != ' ') {
            part += c;
        }
    }
    return out;
}

/// One station name of a recipe, blanks left out, as a station; an unknown name none.
std::optional<Stations> RecipeStation(std::string_view part) {
    std::string without;
    if (part.find(' ') != std::string_view::npos) {
        for (char c : part)
            if (c != ' ') without += c;
        part = without;
    }
    // Most names are a member's own, found without a copy; the rest (a number, other blanks) are parsed.
    const auto names = EnumTable<Stations>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == part) return EnumTable<Stations>::values[i];
    Stations s{};
    if (!TryParseEnum(part, s)) return std::nullopt;
    return s;
}

/// The recipe text read as a set of stations; none of its names unknown. Read in place: a seat reads the recipes
/// of its orders at every serve.
std::optional<Stations> RecipeStations(std::string_view recipe) {
    std::int32_t bits = 0;
    while (!recipe.empty()) {
        auto comma = recipe.find(',');
        auto part = recipe.substr(0, comma);
        recipe = comma == std::string_view::npos ? std::string_view() : recipe.substr(comma + 1);
        // Empty or blank parts are skipped, so a trailing comma does no harm, and an empty recipe
        // gives a set with no stations instead of no result.
        if (part.find_first_not_of(' ') == std::string_view::npos) continue;
        auto station = RecipeStation(part);
        if (!station) return std::nullopt;
        // The stations are combined as bits, so neither order nor repetition counts: "A,B" and
        // "B,A,A" give the same value. That lets GetValidContainer compare a recipe with a food's
        // processes by plain equality.
        bits |= ToInt(*station);
    }
    return static_cast<Stations>(bits);
}

void Show(const Ref<SpriteRenderer>& r, bool on) {
    if (r) r->object().SetActive(on);
}

/// The label of the seat's count text, which may sit below the object that rises.
Ref<Label> CountTextLabel(const Ref<Object>& countText) {
    return countText ? countText->GetComponentInChildren<Label>(true) : Ref<Label>();
}

/// The combo bar that every serve fills, kept between the seats' serves.
Ref<ComboBarHandler> ServedComboBar() {
    static Ref<ComboBarHandler> kept;
    return FindKeptObjectOfType(kept);
}

void Effect(const Ref<ParticleSystem>& effect, bool on) {
    if (!effect) return;
    effect->object().SetActive(on);
    if (on) effect->Play();
}

} // namespace

// Records how the mood icon and count text look at rest before anything animates them.
// MoveHappyIconAndCount starts from these values and ResetPosAndScale goes back to them, so they
// must be captured before the first visit.
void CustomerControl::Start() {
    playerMovementController = FindObjectOfType<PlayerMovementController>();
    if (customerMoodImage)
        moodIconStart = {customerMoodImage->transform().localPosition, customerMoodImage->transform().localScale,
                         customerMoodImage->color, true};
    if (countText)
        countTextStart = {countText->transform().localPosition, countText->transform().localScale,
                          CountTextLabel(countText) ? CountTextLabel(countText)->color : Color::White(), true};
    if (countText) {
        PrimeCountTextGrowth();
        countText->SetActive(false);
    }
    if (stationButtonRef) stationButtonRef->RegisterCallback(Delegate<>(*this, [this] { OnInputAccepted(); }));
    if (patienceHandler) patienceHandler->patienceValueUpdate.Add(*this, [this](float v) { UpdatePatienceBar(v); });
    // Both piles show the current world's reward coin; an unlisted world keeps the authored pile.
    auto pile = GameLink::GetCommonSpriteDirectory().GetWorldCoinRewardImage();
    if (!pile.empty())
        for (const auto& image : {coinImage, tipIgnoringcoinImage})
            if (image) image->sprite = pile;
    HideCoin();
    SetCustomerStation();
    tickmarkcount = 0;
    CheckMark(false);
    DisableTweenObject();
    baseStationData = StationData{};
}

// The seat opens at the level unlockAtLevel itself: with a value of 3 it is locked at level 2 and
// open at 3. Without a DataProvider the level counts as 0, which locks any seat whose value is
// above that.
void CustomerControl::SetCustomerStation() {
    auto provider = DataProvider::instance;
    int level = provider ? provider->levelNumber() : 0;
    isLocked = level < unlockAtLevel;
}

// Begins a visit. The index and the customer type are stored before SetOrder, which reports both
// when an order name is unknown.
void CustomerControl::CreateCustomer(const CustomerData& custData, const CustomerTypeData& typeData,
                                     const List<std::string>& order, int customerIndex,
                                     bool isCustomerAlreadyAtStation) {
    currentCustomerIndex = customerIndex;
    ++visitCount;
    customerType = typeData;
    SetOrder(order);
    SetAesthetic(custData);
    if (customer) {
        auto reached = [this](bool r) { OnCustomerReachedTable(r); };
        // A guest who is there from the start is placed on the table's point but still gets it as
        // destination with the same callback, so that OnCustomerReachedTable remains the one way
        // to be seated.
        if (isCustomerAlreadyAtStation && customerReachPoint) {
            customer->transform().SetPosition(customerReachPoint->transform().Position());
            customer->SetDestination(customerReachPoint, reached);
        } else {
            if (customerSpawnPoint) customer->transform().SetPosition(customerSpawnPoint->transform().Position());
            customer->SetDestination(customerReachPoint, reached);
            customer->PlayAnim(customer->walk, customer->animationPlaySpeed, true, nullptr, false);
            SetWalking(true);
        }
        customer->SetStartTime(Time::RealtimeSinceStartup());
    }
    isEmpty = false;
    isExiting = false;
    // Takings belong to a single visit. OnCustomerServed adds to both records at each serve, and
    // ShowCoins and CollectCoin read the sums, so they have to start from zero here.
    currentCost = Kitchen::Cost{};
    OrderCollectionDAta = Kitchen::CustomerFoodServedData{};
    onCustomerCreatedCallback(Ref(this));
}

// Checks the names against the catalogue and keeps two lists: currentOrderList as given, and
// pendingOrderList without the "NULL" entries. One unknown name replaces the whole list with three
// of the catalogue's first snack, so even a list of one becomes three. Without a catalogue nothing
// is checked.
void CustomerControl::SetOrder(const List<std::string>& orderList) {
    auto catalogue = Catalogue();
    std::string missing;
    if (catalogue) {
        for (const auto& name : orderList)
            if (name != "NULL" && !catalogue->GetOrderByName(name)) {
                missing = name;
                break;
            }
    }
    if (!missing.empty()) {
        QelDebug::LogError(missing + " - Item not found in cuisine order list");
        std::string snack;
        for (const auto& info : catalogue->foodInfos)
            if (info.orderType == OrderType::Snacks) {
                snack = info.foodName;
                break;
            }
        currentOrderList = List<std::string>{snack, snack, snack};
        AnalyticsMediator::FireNulOrderException(missing, std::to_string(currentCustomerIndex),
                                                 EnumName(customerType.customerTypeName));
    } else {
        currentOrderList = orderList;
    }
    pendingOrderList.clear();
    for (const auto& name : currentOrderList)
        if (name != "NULL") pendingOrderList.Add(name);
}

void CustomerControl::SetAesthetic(const CustomerData& custData) {
    customerData = custData;
    if (!customer) return;
    // The look's rig is read before the body is shown, so that a body shown for the first time wakes with it rather
    // than reading the rig it was authored with first. One that does not read leaves that body its authored rig.
    auto* body = customer->animation.TryGet();
    const bool lookRig = body && !custData.skeletonDataAsset.empty();
    if (lookRig) {
        // The authored rig's name is kept aside while the new one is tried, so that it can be put
        // back if the body is not valid afterwards.
        std::string authored = std::exchange(body->rig, custData.skeletonDataAsset);
        Try("Customer rig", [&] { body->Initialize(true); });
        if (!body->Valid()) body->rig = std::move(authored);
    }
    customer->ShowCharacter();
    // The rig name is set again once the body is shown, so the body carries the guest's look by
    // name even where the authored rig was put back for waking.
    if (lookRig) body->rig = custData.skeletonDataAsset;
    if (customer->spriteRenderer) customer->spriteRenderer->sprite = custData.CustomerAesthetic;
    customer->SetCallbacks();
}

// The result of the call is dropped, as the rigs are built here just to have them made ahead. The
// body's own clip files are used, and a look that fails is passed over so that the remaining ones
// are still prepared.
void CustomerControl::PrepareLooks(const List<CustomerData>& looks) const {
    if (!customer || !customer->animation) return;
    const auto& body = *customer->animation;
    for (const auto& look : looks)
        if (!look.skeletonDataAsset.empty()) try {
                SkeletonRenderer::RigWithClips(look.skeletonDataAsset, body.clipFiles);
            } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): the guest's rig reports it as it is read
            }
}

// Draws a walking guest one step behind the seated order: 5 becomes 4 on the way in and out, and 5
// again at the table. The seated order is stored at the first call and both values derive from it,
// so repeated calls do not drift.
void CustomerControl::SetWalking(bool walking) {
    if (!customer || !customer->animation) return;
    auto& body = *customer->animation;
    if (!seatedSortingOrder) seatedSortingOrder = body.sortingOrder;
    body.sortingOrder = walking ? *seatedSortingOrder - 1 : *seatedSortingOrder;
}

// The flag passed in is not read: being called at all counts as arrival. The draw order is
// restored first, then listeners such as CustomerArrivalHandler are told, which updates the guest
// counter.
void CustomerControl::OnCustomerReachedTable(bool) {
    SetWalking(false);
    ExecuteCustomerBehaviour();
    onCustomerReachedSeatCallback(Ref(this));
    if (customer) {
        customer->LoopAnimations(customerData.idleCycleList, 1, 0, 1);
        customer->SetReachTime(Time::RealtimeSinceStartup());
    }
    PlaySeatAudio(orderHolderPopupAudio);
    // The very first level keeps the seat quiet until the lesson has moved past its first drink.
    auto tutorials = TutorialController::instance;
    showCustomerTooltip =
        !GameManager::IsW01C01L01Running() || !tutorials || tutorials->GetCurrentFoodTutorialId() != "Orange_Juice";
}

// Handles a tap on the seat. Coins on the table come first: the tap collects them and sends nobody
// over. With none there, or while a tip-ignoring guest is active, the tap queues a walk to the
// seat. Listeners of inputAcceptedCallback are told before the tutorial condition is checked, so
// they also hear of taps it turns down.
void CustomerControl::OnInputAccepted() {
    auto manager = GameManager::instance;
    if (!isAcceptingInput || !swipeDelayCompleted || !manager || !manager->isGameStart) return;
    inputAcceptedCallback(Ref<ABaseStation>(this));
    if (auto tutorials = TutorialController::instance; tutorials && !tutorials->TutorialCondition()) return;
    if (isCoinCollected || isTipIgnoreTypeActive) {
        CheckMark(true);
        // Counts the walks queued to this seat. OnThisStationReached takes one off per arrival, so
        // after three taps the check mark stays until the third visit.
        ++tickmarkcount;
        if (playerMovementController)
            playerMovementController->AddDestination(MoveData{playerServeWaypoint, Ref<ABaseStation>(this)});
    } else {
        CollectCoin();
    }
    onStationInteracted(ObjectRef());
}

// Swiping collects coins but queues no walk. Taps are refused from then until the delayed call
// half a second later, so a touch that ends the swipe does not also send the player over.
void CustomerControl::OnSwiped() {
    if (isCoinCollected || isTipIgnoreTypeActive) return;
    CollectCoin();
    swipeDelayCompleted = false;
    Invoke("EnableTapInput", 0.5f);
}

// Serves all it can in one visit. Each turn looks for a matching hand anew, because the serve
// before it has changed both the open orders and the hands. With two full hands that fit two open
// orders, both are handed over.
void CustomerControl::OnThisStationReached() {
    if (--tickmarkcount <= 0) {
        tickmarkcount = 0;
        CheckMark(false);
    }
    onPlayerReachedStationCallback(Ref<ABaseStation>(this));
    // Food is accepted from the moment the order is set until the guest starts to leave. An active
    // tip-ignoring guest passes this check regardless, though GetValidContainer still refuses one
    // who is leaving.
    if (!isTipIgnoreTypeActive && !(!isEmpty && !isExiting && isOrderSet)) return;
    if (!playerMovementController) return;
    auto catalogue = Catalogue();
    // The number of hands limits the turns, since a turn empties one hand at most. It also ends
    // the loop when nothing fits.
    int hands = playerMovementController->containers.Count();
    for (int turn = 0; turn < hands; ++turn) {
        auto hand = GetValidContainer();
        if (!hand || !catalogue) continue;
        auto order = catalogue->GetOrderByProcess(hand->food->processes);
        if (!order) continue;
        if (holder) holder->OrderServed(order);
        OnOrderServed(order);
        if (auto rules = Rules()) rules->EatablesServed(order->orderType);
        int value = hand->food->earnCoin;
        FireServeEvent(*order);
        onOrderServedCallback(CustomerFoodData{Ref(this), hand->food}, order);
        OnCustomerServed(value);
        // The food's worth, the callback and the order lookup all draw on what the hand holds, so
        // it is emptied after them.
        hand->ClearContainer();
        playerMovementController->HideTray();
        if (auto combo = ServedComboBar()) combo->OnCustomerServed();
        // Comes after the serve has been paid into currentCost. If this was the last order,
        // AfterServe ends the visit and puts out the coins, and a serve added later would be
        // missing from the pile.
        AfterServe();
        if (isExiting) break;
    }
}

// Decides what follows a serve: a guest with open orders gets patience back, one without leaves as
// SERVED. Some kinds add steps of their own. Both ways of serving, by hand and by booster, end
// here.
void CustomerControl::AfterServe() {
    if (customerType.customerTypeName == CustomerType::YETTICUSTOMER) {
        if (holder) holder->MarkYetiServed();
        SendYetiOrder(false);
    }
    if (customerType.customerTypeName == CustomerType::FOODIE) {
        if (holder) holder->MarkFoodieServed();
        // A foodie skips the common exit check below: either FoodieAdvance reports that it has
        // dealt with the serve, or the guest stays and gets patience back.
        if (FoodieAdvance()) return;
        if (patienceHandler) patienceHandler->RefillPatience(customerType, 20.f);
        return;
    }
    // A special guest whose orders are complete refills the patience of all customers. This
    // happens before the guest's own exit starts.
    if (customerType.customerTypeName == CustomerType::SPECIAL && CanCustomerExit()) {
        if (auto registry = FindObjectOfType<CustomerHandler>()) registry->RefillAllCustomerPatience();
    }
    if (CanCustomerExit()) {
        ExitCustomer(EXITCONDITION::SERVED);
    } else if (patienceHandler) {
        patienceHandler->RefillPatience(customerType, 20.f);
    }
}

// Finds the first full hand that fits an open order, in the order of the player's containers. The
// food must have been through exactly the recipe's stations: one too many or too few is no match,
// and a recipe with an unknown station name matches nothing. A loyal guest takes any food that is
// ready to serve, as long as at least one order is open.
Ref<ContainerControl> CustomerControl::GetValidContainer() const {
    if (isExiting || !playerMovementController || !holder) return {};
    auto orders = holder->GetCurrentOrders();
    for (const auto& hand : playerMovementController->containers) {
        if (!hand || hand->containerStatus != ContainerStatus::Full || !hand->food) continue;
        for (const auto& order : orders) {
            auto recipe = RecipeStations(order->recipe);
            if (recipe && *recipe == hand->food->processes) return hand;
            if (customerType.customerTypeName == CustomerType::LOYAL &&
                hand->food->foodStatus == FoodState::ReadyToServe)
                return hand;
        }
    }
    return {};
}

// Removes a single entry, so a dish ordered twice stays pending once after the first serve. A dish
// not on the list, as a loyal guest may be given, leaves it unchanged.
void CustomerControl::OnOrderServed(const Shared<Order>& order) {
    int at = pendingOrderList.IndexOf(order->orderName);
    if (at >= 0) pendingOrderList.RemoveAt(at);
    if (highligtedCircleObjectRef)
        if (auto circle = highligtedCircleObjectRef->Circle()) circle->SetActive(false);
}

// Turns patience into a tip multiplier. The bands are tested from the top and their limits belong
// to them: with a happyThreshold of 60, a patience of 60 still earns the happy multiplier. The tip
// boost is added, not multiplied, so 0.5 with a boost of 1 gives 1.5.
float CustomerControl::CalculateCurrentTip(float p) const {
    float t = 0;
    if (p >= customerType.happyThreshold)
        t = customerType.happyTipMul;
    else if (p >= customerType.grumpyThreshold)
        t = customerType.grumpyTipMul;
    else if (p <= customerType.angryThreshold)
        t = customerType.angryTipMul;
    return t + static_cast<float>(GetTipBoostPowerup());
}

// The modifier is cut to a whole number, so 2.7 counts as 2. With no such power-up in use, or none
// in the catalogue, 0 leaves the tip as it is.
int CustomerControl::GetTipBoostPowerup() const {
    if (!PowerupInUse(POWERUP::TIPBOOST)) return 0;
    auto entry = FirstCatalogEntry(POWERUP::TIPBOOST);
    return entry ? static_cast<int>(entry->boostModifier) : 0;
}

// A factor for the whole payment, hence 1 and not 0 when nothing applies. Fractions are cut, so
// 2.9 counts as 2, and anything below 1 is raised to 1, as a factor of 0 would wipe out the
// guest's payment.
int CustomerControl::GetCoinDoublePowerUp() const {
    if (!PowerupInUse(POWERUP::COINDOUBLER)) return 1;
    auto entry = FirstCatalogEntry(POWERUP::COINDOUBLER);
    if (!entry) return 1;
    int modifier = static_cast<int>(entry->boostModifier);
    if (modifier < 1) {
        QelDebug::LogWarning("PowerUp Coin Double is active but boost modifier is 0!!!");
        return 1;
    }
    return modifier;
}

// Prices a dish that was not cooked, for AutoServeFood: the sum of what the recipe's stations
// earn. Stations worth 5, 3 and 0 give 8, and a station named twice counts twice. Unknown stations
// add nothing.
int CustomerControl::GetFoodBaseCost(const Order& order) const {
    auto manager = GameManager::instance;
    if (!manager || !manager->stationsHandler) return 0;
    int total = 0;
    for (const auto& name : SplitRecipe(order.recipe))
        if (auto station = manager->stationsHandler->GetStationWithName(name))
            if (station->earnCoin > 0) total += station->earnCoin;
    return total;
}

// Adds up tip, food value and the level's tip, multiplies by the coin doubler and rounds up. Food
// worth 10 with a multiplier of 0.25, a level tip of 2 and a factor of 2 gives (2.5 + 10 + 2) * 2
// = 29 coins.
void CustomerControl::OnCustomerServed(int foodValue) {
    float t = CalculateCurrentTip(patienceHandler ? patienceHandler->GetCurrentPatience() : 0);
    auto rules = Rules();
    float l = static_cast<float>(rules ? rules->GetLevelTip() : 0);
    float d = static_cast<float>(GetCoinDoublePowerUp());
    float f = static_cast<float>(foodValue);
    int coins = static_cast<int>(std::ceil((t * f + f + l) * d));
    lastFoodCollected = coins;
    // Everything above the plain food value is booked as tip, including the level's tip and the
    // doubled part: of 29 coins for food worth 10, 19 are tip.
    OrderCollectionDAta.Add(foodValue, static_cast<float>(coins - foodValue));
    currentCost.AddVal(coins);
    PlaySeatAudio(itemServedAuidio);
}

void CustomerControl::PlaySeatAudio(const std::string& clip) {
    auto game = GameManager::instance;
    if (!audioSource || !game || !game->audioHandler) return;
    game->audioHandler->PlaySFX(audioSource, clip, false);
}

bool CustomerControl::isOrderOpened() const {
    return holder && holder->orderOpened;
}

// Reads the open orders in the bubble, not pendingOrderList. A seat without an order holder has
// nothing open, so its guest may go.
bool CustomerControl::CanCustomerExit() const {
    return !holder || holder->GetCurrentOrders().Count() < 1;
}

// Ends a visit in a fixed order: close the bubble, mark the seat as leaving, score by condition,
// put out the coins, start the way out, then tell the listeners. The mood is read once near the
// top, so scoring, icon and events all agree on it.
void CustomerControl::ExitCustomer(EXITCONDITION condition) {
    if (holder) holder->DeactivateOrder();
    CHARACTEREMOTES mood = patienceHandler ? patienceHandler->GetCurrentMood() : CHARACTEREMOTES::HAPPY;
    // A happy guest's icon stays, because MoveHappyIconAndCount lets it rise and fade. The
    // patience effect waits for the end of that animation too, where ResetPosAndScale shows it;
    // for the other moods it is shown here at once.
    if (mood != CHARACTEREMOTES::HAPPY) SetCustomerMoodIcon(false);
    isExiting = true;
    isOrderSet = false;
    if (mood != CHARACTEREMOTES::HAPPY) ShowPatienceCollected();
    auto rules = Rules();
    switch (condition) {
    case EXITCONDITION::SERVED: {
        onCustomerServedCallback(Ref(this));
        if (rules) {
            FunCustomerRefill(mood);
            if (mood == CHARACTEREMOTES::HAPPY) {
                rules->HappyCustomerServed();
                MoveHappyIconAndCount();
            } else if (mood == CHARACTEREMOTES::GRUMPY) {
                rules->GrumpyCustomerServed();
            } else {
                rules->AngryCustomerServed();
            }
            rules->ServeCustomers();
            int slots = patienceHandler ? std::max(1, patienceHandler->patienceSlotList.Count()) : 5;
            float patience = patienceHandler ? patienceHandler->GetCurrentPatience() : 0;
            // Converts patience out of 100 into filled slots, rounded to the nearest. With 5 slots
            // one is worth 20, so a patience of 65 gives 3.25 and counts as 3. The minimum of one
            // slot above keeps the division from meeting zero.
            int collected = RoundToInt(patience / (100.0f / static_cast<float>(slots)));
            rules->PatienceCollected(collected);
            FireKitchenGameEvent([&] {
                GameEventsHelper::FireEventServiceComplete(EnumName(customerType.customerTypeName), EnumName(mood));
            });
            FireKitchenGameEvent([&] { GameEventsHelper::FireEventCollectPatience(collected); });
        }
        if (CanCustomerExit()) {
            ShowCoins();
            ShowExtraTipCoins();
            // Cleared after both coin methods, since they read the flag to choose which piles to
            // show. The check for the game's end comes last, when this seat's coins are already
            // settled.
            isTipIgnoreTypeActive = false;
            if (rules) rules->CheckIfGameIsEnded();
        }
        // A happy guest cheers first and walks out from the animation's callback. For other moods,
        // or without a body to animate, the same callback is called directly so the visit still
        // ends.
        if (mood != CHARACTEREMOTES::HAPPY || !customer) {
            OnElatedAnimationCompleted();
        } else {
            // A happy serve shows joy while the guest cheers.
            customer->SetFace("delighted");
            customer->PlayAnim(customer->elated, 1, false, [this] { OnElatedAnimationCompleted(); }, false);
            // The bark can wait for the frames after the serve, which have less to do.
            auto bark = [guest = Ref(this)] {
                // This may run some frames later. By then the seat can be gone, reset or switched
                // off, and in those cases the bark is dropped.
                if (guest && guest->isExiting && !guest->isEmpty && guest->IsActiveAndEnabled())
                    guest->ShowServedHappyBark();
            };
            if (auto tooltips = TooltipManager::instance.TryGet())
                tooltips->ShowLater(std::move(bark));
            else
                bark();
        }
        break;
    }
    case EXITCONDITION::OUTOFPATIENCE:
        // A guest whose patience ran out leaves cross.
        if (customer) customer->SetFace("cross");
        if (customer) customer->PlayAnim(customer->pissedOff, 1, true, [this] { OnElatedAnimationCompleted(); }, false);
        if (rules) rules->AngryCustomersLeft(ObjectRef());
        // Orders served before patience ran out are still paid for. If there were none, ShowCoins
        // marks the seat as collected.
        ShowCoins();
        ShowExtraTipCoins();
        isTipIgnoreTypeActive = false;
        if (rules) rules->CheckIfGameIsEnded();
        FireKitchenGameEvent([&] {
            GameEventsHelper::FireEventServiceInComplete(EnumName(customerType.customerTypeName), EnumName(mood));
        });
        onCustomerOutOfPatienceExitedCallback(Ref(this));
        break;
    default:
        WalkOut();
        if (rules) rules->CheckIfGameIsEnded();
        break;
    }
    // Raised for every exit condition. CustomerArrivalHandler relies on it to lift a hold when the
    // held guest leaves without the serve callback.
    onCustomerExitStartedCallback(Ref(this));
    if (customerType.customerTypeName == CustomerType::PICKYCUSTOMER) TweenOver();
    // The effects are hidden by hand because the routines that would have hidden them are stopped
    // just below. Stopping those also keeps a delayed pause or refill from reaching a leaving
    // guest or the next one in this seat.
    HideSelfieVFX();
    HideCandyVFX();
    StopAllInProgressRoutines();
}

void CustomerControl::AddInProgressRoutine(RoutineHandle routine) {
    routinesInProgress.Add(std::move(routine));
}

void CustomerControl::StopAllInProgressRoutines() {
    for (auto& r : routinesInProgress)
        StopRoutine(r);
    routinesInProgress.clear();
}

void CustomerControl::HideSelfieVFX() {
    if (selfieVFX) selfieVFX->object().SetActive(false);
}

void CustomerControl::HideCandyVFX() {
    if (candyVFX) candyVFX->object().SetActive(false);
}

// The animation can end after ResetCustomer has already freed the seat. The check then stops it
// from starting a walk for a guest who is no longer there.
void CustomerControl::OnElatedAnimationCompleted() {
    if (!isExiting || isEmpty) return;
    WalkOut();
}

void CustomerControl::WalkOut() {
    if (!customer) {
        // With no body to walk, the exit counts as reached at once; otherwise the seat would stay
        // taken.
        OnCustomerReachedExit(true);
        return;
    }
    customer->SetDestination(customerSpawnPoint, [this](bool r) { OnCustomerReachedExit(r); });
    customer->PlayAnim(customer->walk, customer->animationPlaySpeed, true, nullptr, true);
    SetWalking(true);
}

// Listeners are told in either case, but the seat is freed only when the exit was really reached.
// ResetCustomer calls this with true to free the seat without a walk.
void CustomerControl::OnCustomerReachedExit(bool isReached) {
    onCustomerExitedCallback(Ref(this));
    if (!isReached) return;
    isEmpty = true;
    isExiting = false;
    if (customer) {
        if (customer->spriteRenderer) customer->spriteRenderer->sprite.clear();
        customer->lastCallback = nullptr;
        customer->HideCharacter();
    }
}

// Puts the visit's takings on the table. With less than one coin there is nothing to pick up, so
// the seat is marked as collected and does not wait for a tap that has no pile to aim at.
void CustomerControl::ShowCoins() {
    if (currentCost.GetStoredValue() < 1) {
        isCoinCollected = true;
        return;
    }
    isCoinCollected = false;
    // Must come before the next line: it asks whether a pile is already lying there, which would
    // be true in every case once coinImage has been switched on. Then the second pile is shown
    // beside it.
    if (isTipIgnoreTypeActive && coinImage && coinImage->object().ActiveInHierarchy()) Show(tipIgnoringcoinImage, true);
    Show(coinImage, true);
    Effect(coinDropVFX, true);
    if (coinText) coinText->SetText(ToText(currentCost.GetStoredValue()));
    onCoinsShown(Ref(this));
}

// Needs both takings and the tip boost, so a guest who paid nothing leaves no extra pile.
void CustomerControl::ShowExtraTipCoins() {
    if (currentCost.GetStoredValue() <= 0 || !PowerupInUse(POWERUP::TIPBOOST)) return;
    Show(extraTipImage, true);
    Effect(extraTipDropVFX, true);
    if (isTipIgnoreTypeActive) Show(tipIgnoringextraTipImage, true);
}

// Pays out the pile once: the guard returns as soon as isCoinCollected is set. The rules get the
// total, and the raw food value, the tips and the number of items apart from it, while the HUD
// plays the coins from the pile's place.
void CustomerControl::CollectCoin() {
    if (isCoinCollected || isTipIgnoreTypeActive) return;
    if (auto rules = Rules()) {
        rules->CoinCollected(currentCost.GetStoredValue());
        rules->RawCoinsCollected(OrderCollectionDAta.allfoodRawCost.GetStoredValue());
        rules->TipsCollected(OrderCollectionDAta.tipCost.GetStoredValue());
        rules->NumberOfItemServed(OrderCollectionDAta.totalItemsServed.GetStoredValue());
    }
    if (auto link = UILink::instance) {
        // The HUD calls back when it chooses, so the seat is held by a Ref and checked before its
        // sound is played.
        Ref<CustomerControl> self(this);
        Vec3 pile = coinImage ? coinImage->transform().Position() : transform().Position();
        link->CoinCollected(pile, OrderCollectionDAta.allfoodRawCost.GetStoredValue(),
                            OrderCollectionDAta.tipCost.GetStoredValue(), [self] {
                                if (self) self->PlaySeatAudio(self->coinCollectAudio);
                            });
    }
    Show(coinImage, false);
    Show(extraTipImage, false);
    Show(tipIgnoringcoinImage, false);
    Show(tipIgnoringextraTipImage, false);
    Effect(coinDropVFX, false);
    // Set before the callback, so listeners already find the seat paid.
    isCoinCollected = true;
    onCoinCollectedCallback(Ref(this));
}

// Clears the piles without paying anything, for the start and for a reset. CollectCoin is the
// method that pays.
void CustomerControl::HideCoin() {
    Show(coinImage, false);
    Show(extraTipImage, false);
    Show(tipIgnoringcoinImage, false);
    Show(tipIgnoringextraTipImage, false);
    Effect(coinDropVFX, false);
    Effect(extraTipDropVFX, false);
    isCoinCollected = true;
}

// Returns the seat to empty at once, whatever stage the visit was in. Routines and delayed calls
// are stopped first, so that no pending serve, effect or pause acts on the cleared seat.
// OnCustomerReachedExit still tells the exit listeners.
void CustomerControl::ResetCustomer() {
    StopAllRoutines();
    CancelInvoke();
    if (holder) holder->DeactivateOrder();
    SetCustomerMoodIcon(false);
    if (customer) {
        customer->StopMovement();
        if (customerSpawnPoint) customer->transform().SetPosition(customerSpawnPoint->transform().Position());
    }
    OnCustomerReachedExit(true);
    HideCoin();
    if (customTooltip) customTooltip->Reset();
    isOrderSet = false;
    isEmpty = true;
    isCoinCollected = true;
    isTipIgnoreTypeActive = false;
    isExiting = false;
    SetCustomerStation();
    HideSelfieVFX();
    DisableTweenObject();
    ResetPosAndScale(false);
}

void CustomerControl::AutoServeCustomers() {
    Invoke("AutoServeFood", 0.5f);
}

// Serves all open orders for a booster, with no food in hand. It goes through the same payment and
// AfterServe as a serve by hand, but raises no onOrderServedCallback and does not count towards
// the combo bar. A held arrival is therefore freed by the guest's exit.
void CustomerControl::AutoServeFood() {
    // The customer may have left or run out of patience during the booster's delay.
    if (isEmpty || isExiting || !holder) return;
    auto catalogue = Catalogue();
    if (!catalogue) return;
    // One food for each order still open in the bubble, however often its name repeats in the order list.
    for (const auto& order : holder->GetCurrentOrders()) {
        // The dish is looked up by its stations, as for food from a hand. If the recipe cannot be
        // read or no dish matches, the order from the bubble is used itself.
        auto recipe = RecipeStations(order->recipe);
        Shared<Order> resolved = recipe ? catalogue->GetOrderByProcess(*recipe) : order;
        if (!resolved) resolved = order;
        holder->OrderServed(resolved);
        OnOrderServed(resolved);
        if (auto rules = Rules()) rules->EatablesServed(resolved->orderType);
        OnCustomerServed(GetFoodBaseCost(*resolved));
        FireServeEvent(*resolved);
        AfterServe();
        // AfterServe may have started the exit, and a guest on the way out takes no more food.
        if (isExiting) break;
    }
}

void CustomerControl::SetCustomerMoodIcon(bool state) {
    if (customerMoodImageCanvas) customerMoodImageCanvas->SetActive(state);
    if (customerMoodImage) customerMoodImage->object().SetActive(state);
}

void CustomerControl::PrimeCountTextGrowth() {
    auto label = CountTextLabel(countText);
    if (!label || !countTextStart.captured) return;
    // The count grows from its own size to CountTextScaleAfterServing times it, drawn at each whole pixel size it
    // passes: its glyphs at all those sizes are queued for rasterising ahead, so that the frame a guest is served in
    // does not rasterise them. The steps are fine enough to meet every pixel size of a text up to 200 pixels high;
    // the last is its own size, which the label keeps as the size it rests at, as it would without them.
    auto& scale = countText->transform().localScale;
    const float growth = CountTextScaleAfterServing - 1;
    // Growing to 1.5 times the size gives about 100 steps, each half a percent of the rest size.
    // If the text does not grow there are 0 steps: the loop still runs once for the rest size, and
    // the divisor below is kept at 1.
    const int steps = static_cast<int>(std::ceil(std::fabs(growth) / 0.005f));
    for (int i = steps; i >= 0; --i) {
        scale = countTextStart.scale * (1 + growth * static_cast<float>(i) / static_cast<float>(std::max(steps, 1)));
        label->PrimeGlyphs();
    }
    scale = countTextStart.scale;
}

// Lets the mood icon and the count rise, grow and fade together, all measured from the values
// captured in Start. The closing step hangs on one tween alone, as it shows the patience effect
// and must not do so twice.
void CustomerControl::MoveHappyIconAndCount() {
    auto done = [seat = Ref(this)] {
        if (seat) seat->ResetPosAndScale(true);
    };
    // The count text's growth ends the animation; without a count text the icon's does.
    if (countText && countTextStart.captured) {
        countText->SetActive(true);
        Tween::LocalMove(countText, countTextStart.position + Vec3{0, CountTextYPosAfterServing, 0}, MoodIconAnimDelay);
        if (auto label = CountTextLabel(countText)) Tween::Fade(Ref<Component>(label), 0, MoodIconAnimDelay);
        Tween::Scale(countText, countTextStart.scale * CountTextScaleAfterServing, MoodIconAnimDelay).OnComplete(done);
    }
    if (!customerMoodImage) {
        // With neither icon nor count text there is no animation to wait for, so the closing step
        // runs at once.
        if (!countText) done();
        return;
    }
    auto icon = customerMoodImage->ObjectRef();
    Vec3 raised = moodIconStart.position + Vec3{0, MoodIconYPosAfterServing, 0};
    Tween::LocalMove(icon, raised, MoodIconAnimDelay);
    auto grow = Tween::Scale(icon, moodIconStart.scale * MoodIconScaleAfterServing, MoodIconAnimDelay);
    if (!countText || !countTextStart.captured) grow.OnComplete(done);
    Tween::Fade(icon, 0, MoodIconAnimDelay);
}

// Sends the remaining patience slots to the HUD as an effect from the coin pile, or from the seat
// itself if it has no pile image. No slots left means no effect.
void CustomerControl::ShowPatienceCollected() {
    int slots = patienceHandler ? patienceHandler->GetPatienceRemainingSlots() : 0;
    if (slots <= 0) return;
    if (auto link = UILink::instance)
        link->ShowPatienceCollectedEffect(static_cast<float>(slots),
                                          coinImage ? coinImage->transform().Position() : transform().Position());
}

// Undoes what MoveHappyIconAndCount leaves behind. The colours have to be restored along with
// place and size, because the tweens faded both out and they would stay invisible for the next
// guest.
void CustomerControl::ResetPosAndScale(bool showPatienceFlyVfx) {
    if (showPatienceFlyVfx) ShowPatienceCollected();
    SetCustomerMoodIcon(false);
    if (countText) {
        countText->SetActive(false);
        if (countTextStart.captured) {
            countText->transform().localPosition = countTextStart.position;
            countText->transform().localScale = countTextStart.scale;
            if (auto label = CountTextLabel(countText)) label->color = countTextStart.color;
        }
    }
    // Without captured values the icon is left as it is, since writing the empty record would
    // overwrite its authored place and size.
    if (!customerMoodImage || !moodIconStart.captured) return;
    auto& t = customerMoodImage->transform();
    t.localPosition = moodIconStart.position;
    t.localScale = moodIconStart.scale;
    customerMoodImage->color = moodIconStart.color;
}

void CustomerControl::RefillPatience() {
    if (patienceHandler) patienceHandler->RefillPatience();
}

void CustomerControl::ResumePatience() {
    if (patienceHandler) patienceHandler->ResumePatience();
}

void CustomerControl::PausePatience(float delay) {
    if (patienceHandler) patienceHandler->PausePatience(delay);
}

void CustomerControl::CheckMark(bool isEnable) {
    if (checkMarkImg) checkMarkImg->object().SetActive(isEnable);
}

// The given delay covers the whole span including the lead time. With a delay of 5 and a lead of 1
// the pause begins after 1 second and lasts 4, and a delay shorter than the lead gives a pause of
// 0.
void CustomerControl::PausePatienceWithDelay(float delay, bool isSelfieVFX) {
    pausePatienceDelay = isSelfieVFX ? PatienceFreezeDelay : PatienceRefillDelay;
    AddInProgressRoutine(StartRoutine(PauseAfter(pausePatienceDelay, std::max(0.f, delay - pausePatienceDelay))));
}

Routine CustomerControl::PauseAfter(float wait, float seconds) {
    co_await WaitSeconds(wait);
    // Checked again after the wait, as the guest may have begun to leave in the meantime.
    if (!isExiting) PausePatience(seconds);
}

void CustomerControl::RefillPatienceWithDelay(float delay) {
    AddInProgressRoutine(StartRoutine(RefillAfter(delay)));
}

// Kept in routinesInProgress by its caller, so an exit during the wait cancels the refill.
Routine CustomerControl::RefillAfter(float wait) {
    co_await WaitSeconds(wait);
    if (patienceHandler) {
        patienceHandler->RefillPatience();
        patienceHandler->ResetCustomerAnimations();
    }
}

// The effect's lead time is taken out of the delay, as in PausePatienceWithDelay, so effect and
// pause end together: with 5 and a lead of 1 it shows for 4 seconds.
void CustomerControl::ShowSelfieVFXWithDelay(float delay) {
    SelfieHideTime = std::max(0.f, delay - PatienceFreezeDelay);
    AddInProgressRoutine(StartRoutine(EffectAfter(PatienceFreezeDelay, SelfieHideTime, selfieVFX)));
}

// Here the lead time comes on top: with a delay of 5 and a lead of 1 the effect shows for the full
// 5 seconds and ends after 6.
void CustomerControl::ShowCandyVFXWithDelay(float delay) {
    CandyHideTime = delay;
    AddInProgressRoutine(StartRoutine(EffectAfter(PatienceRefillDelay, CandyHideTime, candyVFX)));
}

void CustomerControl::ShowSelfieVFX(float hideTime) {
    Effect(selfieVFX, true);
    Invoke("HideSelfieVFX", hideTime);
}

void CustomerControl::ShowCandyVFX(float hideTime) {
    Effect(candyVFX, true);
    Invoke("HideCandyVFX", hideTime);
}

// Stopping this during the second wait leaves the effect on, which is why ExitCustomer hides both
// effects itself.
Routine CustomerControl::EffectAfter(float wait, float shown, Ref<ParticleSystem> effect) {
    co_await WaitSeconds(wait);
    Effect(effect, true);
    co_await WaitSeconds(shown);
    Effect(effect, false);
}

// Places the bubble by the side the seat is on: left of zero it opens to the top right, right of
// zero to the top left. The table's point decides, or the spawn point if there is none.
// OnCustomerReachedTable settles beforehand whether this guest may speak.
void CustomerControl::ShowServedHappyBark() {
    if (!showCustomerTooltip || !customTooltip) return;
    auto place = customerReachPoint ? customerReachPoint : customerSpawnPoint;
    float x = place ? place->transform().Position().x : 0;
    if (x < 0)
        customTooltip->ShowServedHappyTooltip(DirectionEnum::TopRight);
    else if (x > 0)
        customTooltip->ShowServedHappyTooltip(DirectionEnum::TopLeft);
}
