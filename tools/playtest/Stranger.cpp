#include "playtest/Stranger.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/customers/PatienceHandler.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/ui/TutorialReference.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/tooltips/TooltipController.h"
#include "game/ui/tooltips/TooltipManager.h"
#include "playtest/Autoplay.h"
#include "playtest/PlayWorld.h"

#include "base/Text.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace stranger {

int Pace::NextPauseFrames() {
    std::uniform_int_distribution<int> frames(60, 180);
    return frames(random);
}

namespace {

bool Drawn(Visibility state) {
    return state == Visibility::Visible || state == Visibility::Covered;
}

/// Whether the object, or something below it, is drawn on screen with nothing drawn over its middle.
bool ShowsOnTop(const Ref<Object>& object, int depth = 3) {
    if (!object || !object->ActiveInHierarchy()) return false;
    if (EventSystem::Check(object).state == Visibility::Visible) return true;
    if (depth == 0) return false;
    for (int i = 0; i < object->ChildCount(); ++i)
        if (ShowsOnTop(object->Child(i), depth - 1)) return true;
    return false;
}

/// The tour that runs now, at its step.
struct ShownTour {
    Shared<TutorialSequence> sequence;
    int index = 0;
};
std::optional<ShownTour> TourShown() {
    auto tours = UITutorialManager::instance.TryGet();
    if (!tours || !tours->ifUITutActive || !tours->CurrentSequence()) return std::nullopt;
    return ShownTour{tours->CurrentSequence(), tours->_index};
}

/// The words as a reader sees them: on one line, without the label's markup.
std::string Quoted(const std::string& text) {
    std::string one;
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        if (!inTag) one += c == '\n' ? ' ' : c;
        if (c == '>') inTag = false;
    }
    return "\"" + one + "\"";
}

/// What holds the screen now, for a message: the tour by its name, else a lesson.
std::string Holder(const std::optional<Bubble>& bubble) {
    std::string who = "a lesson";
    if (auto tour = TourShown())
        who = "the tour " + tour->sequence->tutorialID;
    else if (auto tours = UITutorialManager::instance.TryGet(); tours && ShowsOnTop(tours->hand))
        who = "a tour";
    return who + (bubble ? " with its bubble " + Quoted(bubble->text) : " with its dim");
}

std::string BubbleId(const Bubble& bubble) {
    return ToText(reinterpret_cast<std::uintptr_t>(bubble.id)) + bubble.text;
}

float Clock() {
    auto manager = GameManager::instance;
    return manager && manager->levelDataHandler ? manager->levelDataHandler->currentCountingTime : 0.0f;
}

std::string Seconds(float s) {
    return ToText(std::round(s * 100) / 100) + " s";
}

} // namespace

std::optional<Bubble> ShownBubble() {
    auto tooltips = TooltipManager::instance.TryGet();
    if (!tooltips) return std::nullopt;
    for (const auto& tooltip : tooltips->LiveTooltips()) {
        if (tooltip->tooltipType != TooltipType::Tutorial || tooltip->IsClosing() || !tooltip->backgroundRect) continue;
        auto report = EventSystem::Check(tooltip->backgroundRect->ObjectRef());
        if (!Drawn(report.state)) continue;
        return Bubble{tooltip.TryGet(), report.screenCenter,
                      tooltip->tooltipText ? tooltip->tooltipText->GetText() : std::string()};
    }
    return std::nullopt;
}

std::optional<Vec2> PointedAt() {
    auto tours = UITutorialManager::instance.TryGet();
    auto tour = TourShown();
    if (!tours || !tour || !ShowsOnTop(tours->hand)) return std::nullopt;
    // The hand stands where the tour's last hand step put it, on the reference that step names; a free booster's
    // step lifts the booster the hand shows.
    const auto& steps = tour->sequence->tutorialSteps;
    Ref<TutorialReference> ref;
    for (int i = std::min(tour->index, steps.Count() - 1); i >= 0 && !ref; --i)
        if (steps[i].stepType == TutStepType::ShowHand || steps[i].stepType == TutStepType::BoosterItemFree ||
            steps[i].stepType == TutStepType::ButtonItemFree)
            ref = tours->GetTutRef(steps[i].strParam1);
    if (!ref) return std::nullopt;
    auto report = EventSystem::Check(ref->ObjectRef());
    if (!Drawn(report.state)) return std::nullopt;
    return report.screenCenter;
}

std::optional<std::string> Watch::AfterFrame() {
    if (auto fault = Seats()) return fault;
    if (auto fault = StillWhileHeld()) return fault;
    return NothingLeftOver();
}

std::optional<std::string> Watch::Seats() {
    if (!GameManager::instance) {
        standing.clear();
        return std::nullopt;
    }
    auto together = play_world::GuestsTogether();
    if (!together.empty()) return together;
    // A guest on its way passes in front of the seated ones; one that stops at another's seat, as a walk paused by a
    // tour does, shares that seat. Half a second still tells the two apart.
    constexpr int still = 30;
    auto guests = play_world::GuestsDrawn();
    std::map<std::string, Standing> now;
    std::optional<std::string> fault;
    for (const auto& guest : guests) {
        Standing& place = now[guest.path];
        place.at = guest.at;
        if (auto before = standing.find(guest.path); before != standing.end() &&
                                                     std::abs(before->second.at.x - guest.at.x) < 1e-3f &&
                                                     std::abs(before->second.at.y - guest.at.y) < 1e-3f)
            place.frames = before->second.frames + 1;
        if (guest.seated || place.frames < still || fault) continue;
        for (const auto& other : guests)
            if (other.seated && other.path != guest.path && std::abs(other.at.x - guest.at.x) < 0.5f)
                fault = "two guests share a seat: " + guest.character + " of " + guest.path + " has stood still for " +
                        ToText(place.frames / 60.0f) + " s at the seat of " + other.character + " (" + other.path + ")";
    }
    standing = std::move(now);
    return fault;
}

void Watch::Tapped() {
    auto bubble = ShownBubble();
    tapOn = bubble ? BubbleId(*bubble) : std::string();
    tapFrame = frame;
}

std::optional<std::string> Watch::StillWhileHeld() {
    // A reader's eye does not see the tenth of a second a tour or lesson takes to stop the level after it shows,
    // nor the half second a bubble takes to go after a tap.
    constexpr int grace = 15, afterTap = 30;
    auto bubble = ShownBubble();
    auto tours = UITutorialManager::instance.TryGet();
    auto lessons = TutorialController::instance.TryGet();
    bool running = GameManager::instance && autoplay::LevelRunning();
    bool dim = tours && (ShowsOnTop(tours->normalBlackBG) || ShowsOnTop(tours->focusedBG));
    // A tour that runs or a lesson that is on takes the screen while its bubble or dim shows. A bubble left up by a
    // tour that has ended its own steps, as the kitchen holds a HUD tour's last ones, lets the level run on: then the
    // player must be able to play, and a tap takes it away.
    bool takes =
        running && (bubble || dim) && ((tours && tours->ifUITutActive) || (lessons && lessons->isTutorialOn) || dim);
    bool stays =
        running && bubble && !takes && !tapOn.empty() && tapOn == BubbleId(*bubble) && frame - tapFrame > afterTap;
    std::optional<std::string> fault;
    heldFrames = takes ? heldFrames + 1 : 0;
    if ((takes && heldFrames > grace) || stays) {
        heldBy = Holder(bubble);
        std::string why =
            stays ? ", and a tap " + Seconds((frame - tapFrame) / 60.0f) + " ago did not take it away" : "";
        float now = Clock();
        if (clock && now < *clock - 1e-4f)
            fault = "the level's clock ran from " + Seconds(*clock) + " to " + Seconds(now) + " left while " + heldBy +
                    " held the screen" + why;
        for (const auto& seat : FindObjectsOfType<CustomerControl>()) {
            if (fault) break;
            if (!seat->patienceHandler || !seat->object().ActiveInHierarchy()) continue;
            auto before = patience.find(seat.TryGet());
            float value = seat->patienceHandler->GetCurrentPatience();
            // A seat whose patience stands at its full base has a new guest: the last one's is replaced, not lost.
            bool full = value >= seat->patienceHandler->basePatienceValue - 1e-3f;
            if (before != patience.end() && value < before->second - 1e-4f && !full)
                fault = "the patience of the guest at " + seat->object().Name() + " fell from " +
                        ToText(before->second) + " to " + ToText(value) + " while " + heldBy + " held the screen" + why;
        }
    }
    ++frame;
    clock = GameManager::instance ? std::optional<float>(Clock()) : std::nullopt;
    patience.clear();
    for (const auto& seat : FindObjectsOfType<CustomerControl>())
        if (seat->patienceHandler) patience[seat.TryGet()] = seat->patienceHandler->GetCurrentPatience();
    return fault;
}

std::optional<std::string> Watch::NothingLeftOver() {
    // A bubble or hand on its way out gets the time of its exit.
    constexpr int grace = 30;
    auto tours = UITutorialManager::instance.TryGet();
    auto lessons = TutorialController::instance.TryGet();
    // The level plays while it runs with time left: out of time, its offer waits over a kitchen that has stopped.
    bool kitchen = GameManager::instance && autoplay::LevelRunning() && Clock() > 0;
    // A tour is under way while it runs, or while its bubble shows in a running level (the kitchen may hold a tour's
    // last steps until the player's next tap, and the clock's check sees to that bubble); a lesson while it is on in
    // a running level. Once the level has ended, only a tour that runs then may show.
    bool tourOn = tours && (tours->ifUITutActive || (kitchen && ShownBubble()));
    // A tour of the kitchen's play (one that points at the kitchen's own references) has nothing to show once the
    // level has stopped: over the level's end it is a leftover even while it still runs.
    if (auto tour = TourShown(); tour && GameManager::instance && !kitchen)
        for (const auto& step : tour->sequence->tutorialSteps)
            if (step.strParam1.starts_with("KIT_")) tourOn = false;
    bool lessonOn = lessons && lessons->isTutorialOn && kitchen;
    std::vector<std::pair<std::string, Ref<Object>>> parts;
    if (tours && !tourOn)
        for (const auto& part : {tours->hand, tours->arrow, tours->highlightedCircle, tours->leftOV, tours->rightOV,
                                 tours->animatedCharacter, tours->OkButton, tours->normalBlackBG, tours->focusedBG})
            if (part) parts.emplace_back(play_world::PathOf(*part), part);
    if (lessons && !lessonOn && !tourOn)
        for (const auto& part : {lessons->tutHandAnimated, lessons->leftCharacter, lessons->rightCharacter})
            if (part) parts.emplace_back(play_world::PathOf(*part), part);
    std::map<std::string, int> seen;
    std::optional<std::string> fault;
    for (const auto& [path, part] : parts) {
        if (!ShowsOnTop(part)) continue;
        int frames = leftOver.contains(path) ? leftOver[path] + 1 : 1;
        seen[path] = frames;
        if (frames > grace && !fault)
            fault = path + " still shows " + Seconds(frames / 60.0f) + " after " +
                    (tours && tours->ifUITutActive && !kitchen ? "the level stopped, over its end"
                     : path.find("Tutorials/") == 0            ? "its lesson ended"
                                                               : "its tour ended");
    }
    // The words of a lesson or tour in a kitchen, once neither is under way.
    if (GameManager::instance && !tourOn && !lessonOn)
        if (auto bubble = ShownBubble()) {
            const std::string key = "bubble";
            int frames = leftOver.contains(key) ? leftOver[key] + 1 : 1;
            seen[key] = frames;
            if (frames > grace && !fault)
                fault = "the bubble " + Quoted(bubble->text) + " still shows " + Seconds(frames / 60.0f) +
                        " after its tour or lesson ended, or its level stopped";
        }
    leftOver = std::move(seen);
    return fault;
}

} // namespace stranger
