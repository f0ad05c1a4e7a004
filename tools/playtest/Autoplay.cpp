#include "playtest/Autoplay.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/foundation/diagnostics/GameSceneClickHandle.h"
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
#include "game/ui/tooltips/TooltipController.h"
#include "game/ui/tooltips/TooltipManager.h"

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

std::optional<Vec2> NextTap() {
    auto chef = FindObjectOfType<PlayerMovementController>();
    if (!chef || !chef->isMovingCompleted || !chef->moveQue.empty() || !chef->newDestination.empty())
        return std::nullopt;
    // A player reads a tutorial text that waits for a tap, then taps on.
    if (auto tooltips = TooltipManager::instance)
        for (const auto& tooltip : tooltips->LiveTooltips())
            if (tooltip->tooltipType == TooltipType::Tutorial && tooltip->IfCloseOnClick() && !tooltip->IsClosing() &&
                tooltip->backgroundRect)
                return tooltip->backgroundRect->WorldCenter();
    // A player follows the tutorial's steps while one runs; a step on the combo chef wants the combo bar fired.
    if (auto tutorials = TutorialController::instance; tutorials && tutorials->isTutorialOn && tutorials->handTarget) {
        if (auto place = tutorials->handTarget->GetComponent<ABaseStation>()) return Where(*place);
        if (auto guest = tutorials->handTarget->GetComponentInParent<CustomerControl>()) return Where(*guest);
        if (auto hud = FindObjectOfType<KitchenScreenController>())
            if (auto combo = hud->object().FindChild("Combo")) {
                auto report = EventSystem::Check(combo);
                if (report.state == Visibility::Visible) return report.screenCenter;
            }
    }
    auto seats = FindObjectsOfType<CustomerControl>();
    // The guest with the least patience left is served first.
    std::sort(seats.begin(), seats.end(), [](const Ref<CustomerControl>& a, const Ref<CustomerControl>& b) {
        float pa = a->patienceHandler ? a->patienceHandler->GetCurrentPatience() : 0;
        float pb = b->patienceHandler ? b->patienceHandler->GetCurrentPatience() : 0;
        return pa < pb;
    });
    for (const auto& seat : seats)
        if (seat->coinImage && seat->coinImage->object().ActiveInHierarchy())
            if (auto at = Where(*seat)) return at;

    struct Wanted {
        Ref<CustomerControl> seat;
        std::vector<Stations> steps;
        Stations all{};
        bool covered = false;
    };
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

    // A finished dish in hand goes to the guest who asked for it.
    for (const auto& food : held)
        for (auto& w : wanted)
            if (food->processes == w.all)
                if (auto at = Where(*w.seat)) return at;
    for (const auto& food : held)
        if (food->foodStatus == FoodState::Burn) return StationOf({}, StationType::TrashStation);

    // Every food in hand or on a station counts towards one order, so no order is started twice; the more done
    // a food is, the sooner it is matched.
    struct Supply {
        Ref<Food> food;
        Ref<StationControl> station; // where it lies, none when in hand
        int done = 0;
    };
    std::vector<Supply> supply;
    for (const auto& food : held)
        supply.push_back({food, {}, std::popcount(static_cast<std::uint32_t>(ToInt(food->processes)))});
    auto stations = FindObjectsOfType<StationControl>();
    for (const auto& station : stations)
        if (station->food && station->stationType != StationType::RawStation &&
            station->stationType != StationType::ReadyFoodStation)
            supply.push_back(
                {station->food, station, std::popcount(static_cast<std::uint32_t>(ToInt(station->food->processes)))});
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

    for (const auto& [item, w] : matched) {
        if (item.station) {
            // A food that is ready on its station is taken off it when a hand is free.
            if (handFree && item.station->stationStatus == StationStatus::Full)
                if (auto at = Where(*item.station)) return at;
            continue;
        }
        if (auto step = NextStep(*item.food, w->steps))
            if (auto at = FreeStationFor(*step)) return at;
    }
    // A burnt food blocks its station: a free hand takes it to the bin.
    if (handFree)
        for (const auto& station : stations)
            if (station->food && station->food->foodStatus == FoodState::Burn &&
                station->stationStatus == StationStatus::Full)
                if (auto at = Where(*station)) return at;
    if (handFree)
        for (const auto& w : wanted)
            if (!w.covered)
                if (auto at = FreeStationFor(w.steps.front())) return at;
    // Hands full of food nobody asked for are emptied into the bin.
    bool anyMatched = false;
    for (const auto& food : held)
        for (const auto& [item, w] : matched)
            if (item.food == food) anyMatched = true;
    if (!handFree && !anyMatched && held.Count() > 0) return StationOf({}, StationType::TrashStation);
    if (auto ahead = Prepare(held, handFree, stations)) return ahead;
    // Hands full with nothing to be done with them: the bin frees one.
    if (!handFree && held.Count() > 0) return StationOf({}, StationType::TrashStation);
    return std::nullopt;
}

bool LevelRunning() {
    auto manager = GameManager::instance;
    if (!manager || !manager->isGameStart) return false;
    // A missed goal stops the game under its offer; the level is over for the player until they buy a continue.
    auto rules = manager->levelDataHandler;
    return !(rules && (rules->AreLevelFailedEventsFired() || rules->isSubGoalFailed));
}

std::optional<std::string> PlayLevel(const std::function<void(int)>& frames, const std::function<void(Vec2)>& tap,
                                     float limitSeconds) {
    if (!LevelRunning()) return "no kitchen level is running";
    const int look = 20;
    for (int f = 0; LevelRunning(); f += look) {
        if (f >= limitSeconds * 60) return "the level was still running after " + ToText(limitSeconds) + " s";
        if (auto point = NextTap()) {
            tap(*point);
            frames(look - 1);
        } else {
            frames(look);
        }
    }
    return std::nullopt;
}

} // namespace autoplay
