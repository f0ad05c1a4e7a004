#include "engine/core/Engine.h"

#include "base/Errors.h"
#include "engine/core/Time.h"
#include "engine/core/TimeDriver.h"
#include "engine/scene/SceneSteps.h"
#include "engine/scene/World.h"

#include <cmath>
#include <limits>

namespace {
Event<>& InputEvent() {
    static Event<> e;
    return e;
}
Event<>& TweenEvent() {
    static Event<> e;
    return e;
}
Event<>& DrawEvent() {
    static Event<> e;
    return e;
}

void RunPhase(Event<>& phase, const char* name) {
    try {
        phase();
    } catch (...) {
        LogCurrentException(name);
    }
}

/// Runs the hook of each live entry that was in the list when the pass began; entries of
/// components disabled since are dropped.
void RunHooks(std::vector<HookEntry>& list, void (*hook)(Component&)) {
    std::size_t count = list.size();
    // Whether an entry was found gone, ended or enabled anew: only then is the list swept at the end. One that goes
    // during this run, in its own hook or another's, is found at the next.
    bool stale = false;
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        auto c = list[i].component.lock();
        if (!c || c->Ended() || ComponentAccess::Serial(*c) != list[i].serial) {
            stale = true;
            continue;
        }
        if (!ComponentAccess::Started(*c)) continue;
        hook(*c);
    }
    if (!stale) return;
    std::erase_if(list, [](const HookEntry& e) {
        auto c = e.component.lock();
        return !c || c->Ended() || ComponentAccess::Serial(*c) != e.serial;
    });
}

void RunStarts() {
    auto& w = TheWorld();
    // Components created by a Start also start before the first Update.
    for (int round = 0; round < 64 && !w.pendingStarts.empty(); ++round) {
        auto pending = std::move(w.pendingStarts);
        w.pendingStarts.clear();
        for (auto& weak : pending)
            if (auto c = weak.lock()) ComponentAccess::Start(*c);
    }
}

void RunInvokes() {
    auto& w = TheWorld();
    std::size_t count = w.invokes.size();
    for (std::size_t i = 0; i < count && i < w.invokes.size(); ++i) {
        auto& e = w.invokes[i];
        auto c = e.component.lock();
        if (e.cancelled || !c || c->Ended()) {
            e.cancelled = true;
            continue;
        }
        if (e.frame >= Time::FrameCount() || Time::GameTimeExact() < e.due) continue;
        std::string name = e.name;
        if (e.repeating)
            e.due += e.rate;
        else
            e.cancelled = true;
        try {
            c->CallOperation(name);
        } catch (...) {
            LogCurrentException(std::string(c->GetComponentType().name) + "." + name);
        }
    }
    std::erase_if(w.invokes, [](const InvokeEntry& e) { return e.cancelled; });
}

void RunRoutines(RoutineTask::Phase phase) {
    auto& w = TheWorld();
    // Kept between frames so that a steady frame allocates nothing; routines never run this again.
    static std::vector<std::shared_ptr<RoutineTask>> ready;
    ready.clear();
    for (auto& t : w.tasks)
        if (!t->Done() && (phase == RoutineTask::Phase::Update || t->WaitsForEndOfFrame())) ready.push_back(t);
    for (auto& t : ready)
        t->StepIfReady(phase);
    ready.clear();
    std::erase_if(w.tasks, [](const std::shared_ptr<RoutineTask>& t) { return t->Done(); });
}

/// Runs the oldest piece of put-off work whose component lives, or every piece (`all`), those that the pieces put
/// off themselves included.
void RunLaterWork(bool all) {
    auto& later = TheWorld().later;
    while (!later.empty()) {
        auto entry = std::move(later.front());
        later.pop_front();
        auto c = entry.component.lock();
        if (!c || c->Ended()) continue;
        try {
            entry.work();
        } catch (...) {
            LogCurrentException(std::string(c->GetComponentType().name) + " (put off)");
        }
        if (!all) return;
    }
}

void RunFixedSteps(double gameDelta) {
    double& accumulated = TheWorld().fixedStepTime;
    accumulated += gameDelta;
    const double step = Time::FixedDeltaTime();
    int steps = 0;
    time_driver::SetInFixedStep(true);
    while (accumulated >= step - 1e-9 && steps < 20) {
        accumulated -= step;
        ++steps;
        RunStarts();
        RunHooks(TheWorld().fixedUpdates, &ComponentAccess::FixedUpdate);
    }
    time_driver::SetInFixedStep(false);
    if (accumulated >= step) accumulated = 0;
}

void RunDestroys() {
    auto& w = TheWorld();
    double now = Time::GameTimeExact();
    auto pending = std::move(w.destroys);
    w.destroys.clear();
    for (auto& d : pending) {
        if (d.due > now) {
            w.destroys.push_back(d);
            continue;
        }
        if (auto o = d.object.lock())
            ObjectAccess::DestroyNow(*o);
        else if (auto c = d.component.lock())
            ComponentAccess::Destroy(*c);
    }
}

template <class F>
void ForEachHooked(unsigned hook, F&& f) {
    std::vector<std::shared_ptr<Component>> found;
    object_detail::ForEachObject(false, [&](Object& o) {
        for (auto& c : object_detail::ComponentsOf(o))
            if ((c->GetComponentType().hooks & hook) && ComponentAccess::EnabledNow(*c)) found.push_back(c);
        return true;
    });
    for (auto& c : found)
        if (!c->Ended()) f(*c);
}

void RunQuitHandlers() {
    auto& w = TheWorld();
    if (w.quitHandled) return;
    w.quitHandled = true;
    RunLaterWork(true);
    ForEachHooked(ComponentType::HookQuit, [](Component& c) { ComponentAccess::QuitHook(c); });
}
} // namespace

void Engine::RunFrame(float realSeconds) {
    double gameDelta = time_driver::BeginFrame(realSeconds);
    RunPhase(InputEvent(), "Input");
    // After the input's hit tests, which read the drawing's order as the last frame left it.
    RunLaterWork(false);
    RunFixedSteps(gameDelta);
    RunStarts();
    auto& w = TheWorld();
    RunHooks(w.updates, &ComponentAccess::Update);
    RunInvokes();
    RunRoutines(RoutineTask::Phase::Update);
    RunPhase(TweenEvent(), "Tweens");
    RunHooks(w.lateUpdates, &ComponentAccess::LateUpdate);
    RunPhase(DrawEvent(), "Draw");
    RunRoutines(RoutineTask::Phase::EndOfFrame);
    RunDestroys();
    try {
        scene_steps::Advance();
    } catch (...) {
        LogCurrentException("Scene loading");
    }
    if (w.quitRequested) RunQuitHandlers();
    // Nothing runs now, so the memory of destroyed objects can go.
    auto dead = std::move(w.graveyard);
    w.graveyard.clear();
    dead.clear();
}

Event<>& Engine::InputPhase() {
    return InputEvent();
}
Event<>& Engine::TweenPhase() {
    return TweenEvent();
}
Event<>& Engine::DrawPhase() {
    return DrawEvent();
}

void Engine::Quit() {
    TheWorld().quitRequested = true;
}
bool Engine::QuitRequested() {
    return TheWorld().quitRequested && TheWorld().quitHandled;
}

void Engine::SetFocus(bool focused) {
    if (!focused) RunLaterWork(true);
    ForEachHooked(ComponentType::HookFocus, [focused](Component& c) { ComponentAccess::Focus(c, focused); });
}

void Engine::SetMinimised(bool minimised) {
    auto& w = TheWorld();
    if (w.minimised == minimised) return;
    w.minimised = minimised;
    if (minimised) {
        SetFocus(false);
        ForEachHooked(ComponentType::HookPause, [](Component& c) { ComponentAccess::Pause(c, true); });
    } else {
        ForEachHooked(ComponentType::HookPause, [](Component& c) { ComponentAccess::Pause(c, false); });
        SetFocus(true);
    }
}

void Engine::Close() {
    TheWorld().quitRequested = true;
    RunQuitHandlers();
}
