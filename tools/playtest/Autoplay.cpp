#include "playtest/Autoplay.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/foundation/diagnostics/GameSceneClickHandle.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/customers/OrderHolder.h"
#include "game/kitchen/customers/PatienceHandler.h"
#include "game/kitchen/customers/PlayerMovementController.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/GoalType.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/level/ui/KitchenScreenController.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/food/ContainerControl.h"
#include "game/kitchen/stations/food/Food.h"
#include "game/kitchen/stations/food/Order.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/ui/TutorialReference.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/tooltips/TooltipController.h"
#include "game/ui/tooltips/TooltipManager.h"
#include "game/upgrades/delivery/UpgradeTimerManager.h"
#include "game/upgrades/market/CurrentMarket.h"
#include "game/upgrades/screen/UpgradeShop.h"
#include "playtest/Stranger.h"

#include "base/Text.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace autoplay {
namespace {

std::optional<Vec2> Where(const ABaseStation& place) {
    Ref<Object> target = place.stationButtonRef ? place.stationButtonRef->ObjectRef() : place.ObjectRef();
    auto report = EventSystem::Check(target);
    if (report.state != Visibility::Visible) return std::nullopt;
    return report.screenCenter;
}

std::vector<Stations> Steps(const std::string& recipe) {
    std::vector<Stations> steps;
    std::string part;
    for (char c : recipe + ",") {
        if (c == ',') {
            Stations s{};
            if (!part.empty() && TryParseEnum(part, s)) steps.push_back(s);
            part.clear();
        } else if (c != ' ') {
            part += c;
        }
    }
    return steps;
}

Stations Union(const std::vector<Stations>& steps) {
    std::int32_t bits = 0;
    for (auto s : steps)
        bits |= ToInt(s);
    return static_cast<Stations>(bits);
}

bool Has(Stations set, Stations bit) {
    return (ToInt(set) & ToInt(bit)) != 0;
}

std::optional<Vec2> StationOf(Stations bit, StationType kind = StationType::None) {
    for (const auto& station : FindObjectsOfType<StationControl>()) {
        bool fits = kind != StationType::None ? station->stationType == kind : station->station == bit;
        if (!fits) continue;
        if (auto at = Where(*station)) return at;
    }
    return std::nullopt;
}

} // namespace

namespace {

/// The step of a recipe a food still lacks, or none when it has them all.
std::optional<Stations> NextStep(const Food& food, const std::vector<Stations>& steps) {
    for (auto step : steps)
        if (!Has(food.processes, step)) return step;
    return std::nullopt;
}

/// Whether a food is on its way to a recipe: nothing burnt and no process the recipe lacks.
bool OnTheWay(const Food& food, Stations all) {
    return food.foodStatus != FoodState::Burn && (ToInt(food.processes) & ~ToInt(all)) == 0;
}

/// The station a player would take a food to for one step: one that is free, or any station of a kind that
/// hands out food. Stations still locked or out of sight are skipped.
std::optional<Vec2> FreeStationFor(Stations step) {
    for (const auto& station : FindObjectsOfType<StationControl>()) {
        if (station->station != step || station->isLocked || station->isStationLock) continue;
        bool handsOut =
            station->stationType == StationType::RawStation || station->stationType == StationType::ReadyFoodStation;
        // A cooker holding burnt food takes a new food all the same: the two swap, and the burnt one goes to the bin.
        bool swapsBurnt = station->stationType == StationType::ProcessStation && !station->disableSwap &&
                          station->stationStatus == StationStatus::Full && station->food &&
                          station->food->foodStatus == FoodState::Burn;
        if (!handsOut && station->stationStatus != StationStatus::Empty && !swapsBurnt) continue;
        if (auto at = Where(*station)) return at;
    }
    return std::nullopt;
}

/// Whether the level's sub-goal counts burnt or binned food: then nothing is made ahead that might end there.
bool WasteCounts() {
    auto manager = GameManager::instance;
    if (!manager || !manager->levelDataHandler) return true;
    auto goals = manager->levelDataHandler->GetLevelGoals();
    for (auto kind : {goals.subGoalType, goals.tertiaryGoalType})
        if (kind == GOALTYPE::BURNEDITEMS || kind == GOALTYPE::TRASH) return true;
    return false;
}

/// With nothing asked for, a player gets ahead: every idle drink machine brews (a drink keeps), a food in hand
/// nobody wants yet goes onto a free cooker, and, where waste costs nothing, one food is started on a free cooker.
std::optional<Vec2> Prepare(const List<Ref<Food>>& held, bool handFree, const List<Ref<StationControl>>& stations) {
    auto usable = [](const StationControl& s) {
        return !s.isLocked && !s.isStationLock && s.stationStatus == StationStatus::Empty;
    };
    for (const auto& station : stations)
        if (station->stationType == StationType::DrinkStation && usable(*station))
            if (auto at = Where(*station)) return at;
    for (const auto& food : held)
        for (const auto& station : stations)
            if (station->stationType == StationType::ProcessStation && usable(*station) && station->Accepts(*food))
                if (auto at = Where(*station)) return at;
    if (!handFree || WasteCounts()) return std::nullopt;
    int cooking = 0;
    Ref<StationControl> freeCooker;
    for (const auto& station : stations) {
        if (station->stationType != StationType::ProcessStation || station->isLocked || station->isStationLock)
            continue;
        if (station->food) ++cooking;
        if (usable(*station) && !freeCooker) freeCooker = station;
    }
    if (cooking > 0 || !freeCooker || held.Count() > 0) return std::nullopt;
    for (const auto& source : stations)
        if (source->stationType == StationType::RawStation && !source->isLocked && !source->isStationLock)
            if (auto at = Where(*source)) return at;
    return std::nullopt;
}

} // namespace

namespace {

bool Makes(const StationControl& s) {
    return s.stationType == StationType::RawStation || s.stationType == StationType::ReadyFoodStation;
}

/// The next step of a recipe that a set of processes still lacks.
std::optional<Stations> NextStepOf(Stations done, const std::vector<Stations>& steps) {
    for (auto step : steps)
        if (!Has(done, step)) return step;
    return std::nullopt;
}

/// A free station that works a food in hand for one step (not one that hands out food), other than `besides`.
Ref<StationControl> FreeWorkerFor(Stations step, const StationControl* besides) {
    for (const auto& station : FindObjectsOfType<StationControl>()) {
        if (station.TryGet() == besides || station->station != step || station->isLocked || station->isStationLock ||
            Makes(*station) || station->stationType == StationType::DrinkStation ||
            station->stationStatus != StationStatus::Empty)
            continue;
        if (Where(*station)) return station;
    }
    return {};
}

/// A free storage slot a food can be parked on.
std::optional<Vec2> FreeStorage() {
    for (const auto& slot : FindObjectsOfType<ContainerControl>())
        if (slot->isStorage && !slot->isLocked && slot->containerStatus == ContainerStatus::Empty)
            if (auto at = Where(*slot)) return at;
    return std::nullopt;
}

struct Wanted {
    Ref<CustomerControl> seat;
    std::vector<Stations> steps;
    Stations all{};
    bool covered = false;
};

/// The tap that follows one which leaves a food of `done` in hand for `w`, without waiting to see it happen: the
/// seat when the food is finished, else a free station for its next step. Nothing when the next step must wait.
std::optional<Vec2> FollowUp(Stations done, const Wanted& w, const StationControl* besides) {
    if (done == w.all) return Where(*w.seat);
    auto step = NextStepOf(done, w.steps);
    if (!step) return std::nullopt;
    if (auto station = FreeWorkerFor(*step, besides)) return Where(*station);
    return std::nullopt;
}

std::vector<Vec2> Plan(std::optional<Vec2> first, std::optional<Vec2> then = std::nullopt) {
    std::vector<Vec2> plan;
    if (!first) return plan;
    plan.push_back(*first);
    if (then) plan.push_back(*then);
    return plan;
}

} // namespace

namespace {
/// The lesson's words on screen that close on a tap, if any.
std::optional<Ref<TooltipController>> TappableWords() {
    if (auto tooltips = TooltipManager::instance)
        for (const auto& tooltip : tooltips->LiveTooltips())
            if (tooltip->tooltipType == TooltipType::Tutorial && tooltip->IfCloseOnClick() && !tooltip->IsClosing() &&
                tooltip->backgroundRect)
                return tooltip;
    return std::nullopt;
}
} // namespace

bool WordsWaitForTap() {
    return TappableWords().has_value();
}

/// While a lesson holds the screen its blocker takes every tap but the one the lesson asks for.
bool LessonHolds() {
    auto tutorials = TutorialController::instance;
    return tutorials && tutorials->isTutorialOn;
}

std::optional<Vec2> CoinTap() {
    for (const auto& seat : FindObjectsOfType<CustomerControl>())
        if (seat->coinImage && seat->coinImage->object().ActiveInHierarchy() && !seat->isTipIgnoreTypeActive)
            if (auto at = Where(*seat)) return at;
    return std::nullopt;
}

/// Where a tour in the kitchen wants its tap: the button it lifted for a free booster use, or anywhere while its
/// clear background waits for a tap.
std::optional<Vec2> TourTap() {
    auto tours = UITutorialManager::instance.TryGet();
    if (!tours || !tours->ifUITutActive) return std::nullopt;
    if (!tours->isCurrenBoosterItemFree) {
        if (!tours->normalBG || !tours->normalBG->ActiveInHierarchy()) return std::nullopt;
        auto rect = tours->normalBG->GetComponent<RectTransform>();
        if (!rect) return std::nullopt;
        return rect->WorldCenter();
    }
    const auto& seq = tours->CurrentSequence();
    if (!seq || tours->_index < 0 || tours->_index >= seq->tutorialSteps.Count()) return std::nullopt;
    auto ref = tours->GetTutRef(seq->tutorialSteps[tours->_index].strParam1);
    if (!ref) return std::nullopt;
    auto report = EventSystem::Check(ref->ObjectRef());
    if (report.state != Visibility::Visible) return std::nullopt;
    return report.screenCenter;
}

/// The station or guest a running lesson's hand points at, while its hand shows.
std::optional<Vec2> LessonPointedAt() {
    auto tutorials = TutorialController::instance;
    if (!tutorials || !tutorials->isTutorialOn || !tutorials->handTarget || !tutorials->tutHandAnimated ||
        !tutorials->tutHandAnimated->ActiveInHierarchy())
        return std::nullopt;
    if (auto place = tutorials->handTarget->GetComponent<ABaseStation>()) return Where(*place);
    if (auto guest = tutorials->handTarget->GetComponentInParent<CustomerControl>()) return Where(*guest);
    return std::nullopt;
}

/// `reader`: the taps a tour or lesson asks for are left to the reader, who knows only what they show.
std::vector<Vec2> NextTaps(bool reader = false) {
    // A player reads a tour's words and taps on, or takes the free booster it hands out.
    if (!reader)
        if (auto tour = TourTap()) return {*tour};
    auto chef = FindObjectOfType<PlayerMovementController>();
    if (!chef || !chef->isMovingCompleted || !chef->moveQue.empty() || !chef->newDestination.empty()) return {};
    // A player reads a tutorial text that waits for a tap, then taps on.
    if (!reader)
        if (auto words = TappableWords()) return {(*words)->backgroundRect->WorldCenter()};
    // A player follows the tutorial's steps while one runs; a step on the combo chef wants the combo bar fired.
    if (auto tutorials = TutorialController::instance; tutorials && tutorials->isTutorialOn && tutorials->handTarget) {
        if (auto place = tutorials->handTarget->GetComponent<ABaseStation>()) return Plan(Where(*place));
        if (auto guest = tutorials->handTarget->GetComponentInParent<CustomerControl>()) return Plan(Where(*guest));
        if (auto hud = FindObjectOfType<KitchenScreenController>())
            if (auto combo = hud->object().FindChild("Combo")) {
                auto report = EventSystem::Check(combo);
                if (report.state == Visibility::Visible) return {report.screenCenter};
            }
    }
    if (auto coins = CoinTap()) return {*coins};
    auto seats = FindObjectsOfType<CustomerControl>();
    // The guest with the least patience left is served first.
    std::sort(seats.begin(), seats.end(), [](const Ref<CustomerControl>& a, const Ref<CustomerControl>& b) {
        float pa = a->patienceHandler ? a->patienceHandler->GetCurrentPatience() : 0;
        float pb = b->patienceHandler ? b->patienceHandler->GetCurrentPatience() : 0;
        return pa < pb;
    });

    std::vector<Wanted> wanted;
    for (const auto& seat : seats)
        if (seat->isOrderOpened())
            for (const auto& order : seat->holder->GetCurrentOrders()) {
                auto steps = Steps(order->recipe);
                if (!steps.empty()) wanted.push_back({seat, steps, Union(steps)});
            }

    List<Ref<Food>> held;
    for (const auto& hand : chef->containers)
        if (hand && hand->containerStatus == ContainerStatus::Full && hand->food) held.Add(hand->food);
    bool handFree = held.Count() < chef->containers.Count();
    bool wasteCounts = WasteCounts();

    // A finished dish in hand goes to the guest who asked for it.
    for (const auto& food : held)
        for (auto& w : wanted)
            if (food->processes == w.all)
                if (auto at = Where(*w.seat)) return {*at};
    for (const auto& food : held)
        if (food->foodStatus == FoodState::Burn) return Plan(StationOf({}, StationType::TrashStation));

    // Every food in hand, on a station or on a storage slot counts towards one order, so no order is started
    // twice; the more done a food is, the sooner it is matched.
    struct Supply {
        Ref<Food> food;
        Ref<StationControl> station; // where it lies, none when in hand or stored
        Ref<ContainerControl> slot;  // the storage slot it lies on
        int done = 0;
    };
    std::vector<Supply> supply;
    auto count = [](const Food& f) { return std::popcount(static_cast<std::uint32_t>(ToInt(f.processes))); };
    for (const auto& food : held)
        supply.push_back({food, {}, {}, count(*food)});
    auto stations = FindObjectsOfType<StationControl>();
    for (const auto& station : stations)
        if (station->food && !Makes(*station)) supply.push_back({station->food, station, {}, count(*station->food)});
    for (const auto& slot : FindObjectsOfType<ContainerControl>())
        if (slot->isStorage && slot->containerStatus == ContainerStatus::Full && slot->food)
            supply.push_back({slot->food, {}, slot, count(*slot->food)});
    std::sort(supply.begin(), supply.end(), [](const Supply& a, const Supply& b) { return a.done > b.done; });
    std::vector<std::pair<Supply, Wanted*>> matched;
    for (const auto& item : supply) {
        for (auto& w : wanted) {
            if (w.covered || !OnTheWay(*item.food, w.all)) continue;
            w.covered = true;
            matched.push_back({item, &w});
            break;
        }
    }

    // A cooked food is taken off its cooker before it burns, for its guest when it has one.
    if (handFree)
        for (const auto& station : stations) {
            if (station->stationType != StationType::ProcessStation || station->stationStatus != StationStatus::Full ||
                !station->food || station->food->foodStatus == FoodState::Burn)
                continue;
            auto at = Where(*station);
            if (!at) continue;
            for (const auto& [item, w] : matched)
                if (item.station == station) return Plan(at, FollowUp(item.food->processes, *w, station.TryGet()));
            return {*at};
        }
    for (const auto& [item, w] : matched) {
        if (item.slot) {
            if (handFree)
                if (auto at = Where(*item.slot)) return Plan(at, FollowUp(item.food->processes, *w, nullptr));
            continue;
        }
        if (item.station) {
            // A food that is ready on its station is taken off it when a hand is free, and taken on at once.
            if (handFree && item.station->stationStatus == StationStatus::Full)
                if (auto at = Where(*item.station))
                    return Plan(at, FollowUp(item.food->processes, *w, item.station.TryGet()));
            continue;
        }
        if (auto step = NextStep(*item.food, w->steps))
            if (auto at = FreeStationFor(*step)) return {*at};
    }
    // A burnt food blocks its station: a free hand takes it to the bin.
    if (handFree)
        for (const auto& station : stations)
            if (station->food && station->food->foodStatus == FoodState::Burn &&
                station->stationStatus == StationStatus::Full)
                if (auto at = Where(*station)) return {*at};
    // An order nothing is under way for is started; a food that a station hands out is taken on at once.
    if (handFree)
        for (const auto& w : wanted) {
            if (w.covered) continue;
            for (const auto& station : stations) {
                if (station->station != w.steps.front() || station->isLocked || station->isStationLock) continue;
                bool free = Makes(*station) || station->stationStatus == StationStatus::Empty;
                if (!free) continue;
                auto at = Where(*station);
                if (!at) continue;
                if (Makes(*station)) return Plan(at, FollowUp(station->station, w, nullptr));
                return {*at};
            }
            if (auto at = FreeStationFor(w.steps.front())) return {*at};
        }
    // Hands full of food nobody asked for are emptied, onto a storage slot where one is free, else into the bin.
    bool anyMatched = false;
    for (const auto& food : held)
        for (const auto& [item, w] : matched)
            if (item.food == food) anyMatched = true;
    if (!handFree && !anyMatched && held.Count() > 0) {
        if (auto slot = FreeStorage()) return {*slot};
        return Plan(StationOf({}, StationType::TrashStation));
    }
    if (auto ahead = Prepare(held, handFree, stations)) return {*ahead};
    // Hands full with nothing to be done with them: a storage slot or the bin frees one.
    if (!handFree && held.Count() > 0) {
        if (auto slot = FreeStorage()) return {*slot};
        if (!wasteCounts) return Plan(StationOf({}, StationType::TrashStation));
    }
    return {};
}

std::optional<Vec2> NextTap() {
    auto plan = NextTaps();
    if (plan.empty()) return std::nullopt;
    return plan.front();
}

bool LevelRunning() {
    auto manager = GameManager::instance;
    if (!manager || !manager->isGameStart) return false;
    // A missed goal stops the game under its offer; the level is over for the player until they buy a continue.
    auto rules = manager->levelDataHandler;
    return !(rules && (rules->AreLevelFailedEventsFired() || rules->isSubGoalFailed));
}

namespace {
std::string lastSummary;

std::string Summary() {
    auto manager = GameManager::instance;
    if (!manager || !manager->levelDataHandler) return {};
    const auto& d = manager->levelDataHandler->GetCompletedLevel();
    return "served " + ToText(d.servedCustomers) + " (happy " + ToText(d.happyCustomerServed) + ", grumpy " +
           ToText(d.grumpyCustomerServed) + ", angry " + ToText(d.angryCustomerServed) + "), left angry " +
           ToText(d.angryCustomerLeftUnservd) + ", dishes " + ToText(d.totalDishesServed) + ", coins " +
           ToText(d.rawCoinsCollected) + " + tips " + ToText(d.tipsCollected) + ", trashed " + ToText(d.itemsTrashed) +
           ", burned " + ToText(d.itemsBurned) + ", combos " + ToText(d.combo1_used + d.combo2_used + d.combo3_used) +
           ", time left " + ToText(manager->levelDataHandler->GetGameTimeLeftCount()) + " s";
}
} // namespace

std::optional<std::string> PlayLevel(const std::function<void(int)>& frames, const std::function<void(Vec2)>& tap,
                                     float limitSeconds, const std::function<bool()>& paused) {
    lastSummary.clear();
    if (!LevelRunning()) return "no kitchen level is running";
    const int look = 20;
    // The taps of a plan after its first go in one a look while the chef walks, as a player taps ahead.
    std::vector<Vec2> ahead;
    // What the stranger reads: the bubble (or a tour's hand without words), since when, and the taps tried on it.
    struct Reading {
        std::string id;
        int since = 0;
        int tries = 0;
    } reading;
    for (int f = 0; LevelRunning(); f += look) {
        if (f >= limitSeconds * 60) return "the level was still running after " + ToText(limitSeconds) + " s";
        std::optional<Vec2> point;
        if (paused) {
            for (; LevelRunning() && !paused(); ++f)
                frames(1);
            if (!LevelRunning()) break;
            auto bubble = stranger::ShownBubble();
            auto pointed = stranger::PointedAt();
            if (!pointed) pointed = LessonPointedAt();
            std::string id;
            if (bubble)
                id = ToText(reinterpret_cast<std::uintptr_t>(bubble->id)) + bubble->text;
            else if (stranger::PointedAt())
                id = "hand";
            if (id != reading.id) reading = {id, f, 0};
            if (!id.empty() && reading.tries < 4) {
                // A second to take it in and about a sixth of a second a word.
                int words = 1;
                for (char c : bubble ? bubble->text : std::string())
                    words += c == ' ' ? 1 : 0;
                if (f - reading.since < 60 + 10 * words) {
                    frames(look);
                    continue;
                }
                bool toHand = pointed && (reading.tries % 2 == 0 || !bubble);
                point = toHand || !bubble ? pointed : std::optional<Vec2>(bubble->center);
                ++reading.tries;
                ahead.clear();
            }
        }
        // Coins are picked up where they lie, without the chef, so a table is free for the next guest at once.
        if (point) {
            // The reader's tap on the tour or lesson comes first.
        } else if (auto coins = LessonHolds() ? std::nullopt : CoinTap()) {
            point = coins;
        } else if (!ahead.empty()) {
            point = ahead.front();
            ahead.erase(ahead.begin());
        } else if (auto plan = NextTaps(static_cast<bool>(paused)); !plan.empty()) {
            point = plan.front();
            // A stranger's pause outlasts the chef's walk, and a tap made ahead is lost when the chef's hands are
            // not yet ready for it: a stranger looks again after each tap.
            if (!paused) ahead.assign(plan.begin() + 1, plan.end());
        }
        if (point) {
            tap(*point);
            frames(look - 1);
        } else {
            frames(look);
        }
        // The counters are cleared once the result is booked, so the last look of a running level keeps them.
        if (LevelRunning() || lastSummary.empty()) lastSummary = Summary();
    }
    // A sub-goal that fails on the way (an angry guest where none may be) ends the level at once, lost, whatever its
    // goal stands at: the summary says so, as the goal's figure alone would read like a win.
    if (auto manager = GameManager::instance; manager && manager->levelDataHandler) {
        const auto& handler = *manager->levelDataHandler;
        if (handler.isSubGoalFailed)
            lastSummary += ", ended by a failed sub-goal (guests at the angry threshold " +
                           ToText(handler.levelData.angryThresholdReached) + ", left angry " +
                           ToText(handler.levelData.customersExited) + ")";
    }
    return std::nullopt;
}

std::string LevelSummary() {
    return lastSummary;
}

std::vector<std::string> BuyUpgrades() {
    std::vector<std::string> bought;
    auto* facade = DataProvider::instance.TryGet();
    if (!facade || !facade->economy) return bought;
    std::string cuisine = facade->GetCurrentCuisineID();
    auto market = UI::CurrentMarket();
    if (!market) return bought;
    auto& timers = TimerFramework::UpgradeTimerManager::Instance();
    timers.Init(market, cuisine);
    auto listener = timers.onItemDelivered.Add([&](const TimerFramework::DeliveredUpgrade& delivered) {
        if (delivered.item)
            bought.push_back("delivered " + delivered.item->nameKey + " step " + ToText(delivered.deliveredStep + 1));
    });
    if (auto service = TimerFramework::TimerManager::instance) {
        // A kitchen tried on its own has no start-up, so the timer service has not read the stored timers yet.
        if (!service->IsInitialized()) service->LoadSavedTimers();
        // As on the hub: the cuisine's deliveries run, and those the clock has brought since are handed over.
        service->StartUpgradeTimers(cuisine);
    }
    UI::UpgradeShop shop(market, cuisine, timers);
    shop.FillItems();
    auto& economy = *facade->economy;
    for (;;) {
        struct Offer {
            UI::UpgradeTab tab = UI::UpgradeTab::Kitchen;
            int index = -1;
            UI::Prices price;
        } best;
        for (auto tab : {UI::UpgradeTab::Kitchen, UI::UpgradeTab::Interior}) {
            const auto& items =
                tab == UI::UpgradeTab::Kitchen ? market->kitchenUpgradeItems : market->interiorUpgradeItems;
            for (int i = 0; i < items.Count(); ++i) {
                const auto& item = items[i];
                int step = std::max(0, item.upgradeLevel.current);
                if (item.ifLocked || item.ifDelivering || step >= item.upgrades.Count()) continue;
                auto price = UI::Prices::Of(item.upgrades[step].upgradeCost);
                if (price.bankNotes > 0 || price.gems > economy.GetGems() ||
                    price.coins > economy.GetCurrency(facade->worldNumber()))
                    continue;
                if (best.index < 0 || price.coins + 50 * price.gems < best.price.coins + 50 * best.price.gems)
                    best = {tab, i, price};
            }
        }
        if (best.index < 0) break;
        const auto* item = shop.ItemAt(best.tab, best.index);
        std::string line = "bought " + item->nameKey + " step " + ToText(item->upgradeLevel.current + 1) + " for " +
                           ToText(best.price.coins) + " coins";
        if (best.price.gems > 0) line += " and " + ToText(best.price.gems) + " gems";
        if (shop.Buy(best.tab, best.index) != UI::UpgradeShop::BuyResult::Bought) break;
        bought.push_back(line);
    }
    timers.onItemDelivered.Remove(listener);
    return bought;
}

} // namespace autoplay
