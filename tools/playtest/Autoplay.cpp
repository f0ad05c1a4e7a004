#include "playtest/Autoplay.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/foundation/diagnostics/GameSceneClickHandle.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/customers/OrderHolder.h"
#include "game/kitchen/customers/PlayerMovementController.h"
#include "game/kitchen/level/GameManager.h"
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
    for (const auto& seat : seats)
        if (seat->coinImage && seat->coinImage->object().ActiveInHierarchy())
            if (auto at = Where(*seat)) return at;

    struct Wanted {
        Ref<CustomerControl> seat;
        std::vector<Stations> steps;
    };
    std::vector<Wanted> wanted;
    for (const auto& seat : seats)
        if (seat->isOrderOpened())
            for (const auto& order : seat->holder->GetCurrentOrders())
                wanted.push_back({seat, Steps(order->recipe)});

    List<Ref<Food>> held;
    for (const auto& hand : chef->containers)
        if (hand && hand->containerStatus == ContainerStatus::Full && hand->food) held.Add(hand->food);

    for (const auto& food : held)
        for (const auto& w : wanted)
            if (food->processes == Union(w.steps))
                if (auto at = Where(*w.seat)) return at;
    for (const auto& food : held)
        if (food->foodStatus == FoodState::Burn) return StationOf({}, StationType::TrashStation);

    for (const auto& w : wanted) {
        if (w.steps.empty()) continue;
        Stations all = Union(w.steps);
        for (const auto& food : held) {
            if ((ToInt(food->processes) & ~ToInt(all)) != 0) continue;
            for (auto step : w.steps)
                if (!Has(food->processes, step)) return StationOf(step);
        }
        if (held.Count() < chef->containers.Count()) return StationOf(w.steps.front());
    }
    if (held.Count() == chef->containers.Count() && held.Count() > 0) return StationOf({}, StationType::TrashStation);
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
