/*
 * Runs coroutines as tasks, each holding a stack of frames with the innermost nested routine last.
 * A co_await builds an Awaiter, which on suspension tells the task what to wait for or pushes a
 * nested routine. StepIfReady then polls that wait, and Step resumes the top frame until something
 * has to wait or the stack is empty. Errors travel from a nested frame to the one awaiting it, and
 * from the outermost into the log.
 */
#include "engine/routines/Routine.h"

#include "base/Errors.h"
#include "engine/core/Time.h"
#include "engine/routines/RoutineTask.h"
#include "engine/scene/World.h"

// Frees a coroutine that nobody took; after Take the handle is empty and this does nothing.
void Routine::Release() {
    if (handle) handle.destroy();
    handle = {};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitInstruction wait) {
    Awaiter a;
    a.wait = std::move(wait);
    return a;
}

Routine::Awaiter Routine::promise_type::await_transform(Routine nested) {
    Awaiter a;
    a.nested = nested.Take();
    // An empty routine has no frame to push, so awaiting it costs one frame instead.
    if (!a.nested) a.wait = WaitFrame();
    return a;
}

Routine::Awaiter Routine::promise_type::await_transform(const RoutineHandle& other) {
    Awaiter a;
    a.other = other.task;
    a.awaitsOther = true;
    return a;
}

void Routine::Awaiter::await_suspend(Handle h) {
    self = &h.promise();
    self->suspendedOnce = true;
    RoutineTask* task = self->task;
    if (nested) {
        // Must be set before the nested routine first runs, because its own waits find the task
        // through its promise.
        nested.promise().task = task;
        task->Push(nested);
    } else if (awaitsOther) {
        task->WaitFor(other);
    } else {
        task->Wait(std::move(wait));
    }
}

void Routine::Awaiter::await_resume() {
    // The exchange clears the error, so it is thrown once, at the co_await of the nested routine,
    // where the awaiting routine can catch it.
    if (self && self->childError) std::rethrow_exception(std::exchange(self->childError, nullptr));
}

bool RoutineHandle::IsRunning() const {
    auto t = task.lock();
    return t && !t->Done();
}

void RoutineHandle::Stop() {
    if (auto t = task.lock()) t->Stop();
}

RoutineSubscription RunRoutine(Routine routine) {
    auto task = RoutineTask::Start(std::move(routine), {}, "Routine");
    return RoutineSubscription(task ? task->Handle() : RoutineHandle());
}

// ---- RoutineTask ----

RoutineTask::~RoutineTask() {
    DestroyFrames();
}

std::shared_ptr<RoutineTask> RoutineTask::Start(Routine routine, std::weak_ptr<Component> owner, std::string label) {
    auto h = routine.Take();
    if (!h) return nullptr;
    auto task = std::make_shared<RoutineTask>();
    task->label = std::move(label);
    h.promise().task = task.get();
    task->stack.push_back(h);
    // The component lists the task before its first step; the world's list gets it only
    // afterwards, and only if it did not end in that step.
    if (auto c = owner.lock()) ComponentAccess::Routines(*c).push_back(task);
    task->Step();
    if (!task->Done()) TheWorld().tasks.push_back(task);
    return task;
}

RoutineHandle RoutineTask::Handle() {
    RoutineHandle h;
    h.task = weak_from_this();
    return h;
}

void RoutineTask::Wait(WaitInstruction instruction) {
    awaitingOther = false;
    wait = std::move(instruction);
    waitFrame = Time::FrameCount();
    // The deadline is fixed when the wait begins: 2.5 seconds asked for at game time 10 end at
    // 12.5.
    if (wait.kind == WaitInstruction::Kind::GameSeconds) until = Time::GameTimeExact() + wait.seconds;
    if (wait.kind == WaitInstruction::Kind::RealSeconds) until = Time::UnscaledTimeExact() + wait.seconds;
}

void RoutineTask::WaitFor(std::weak_ptr<RoutineTask> task) {
    awaitingOther = true;
    other = std::move(task);
    waitFrame = Time::FrameCount();
}

// Only records the frame. Step resumes it from its own loop once the awaiting coroutine has
// suspended.
void RoutineTask::Push(Routine::Handle nested) {
    stack.push_back(nested);
    pushed = true;
}

bool RoutineTask::Ready(Phase phase) {
    if (Done() || stack.empty()) return false;
    // One dead object anywhere in the stack ends the whole task, outer routines included. Stop can
    // empty the stack being walked, hence the immediate return.
    for (auto h : stack) {
        if (h.promise().hasSelf && !h.promise().self.Alive()) {
            Stop();
            return false;
        }
    }
    // Settled before the frame count is compared, so an end-of-frame wait begun earlier in this
    // frame can end in it.
    if (phase == Phase::EndOfFrame) return WaitsForEndOfFrame();
    if (WaitsForEndOfFrame()) return false;
    // A wait begun in frame 10 is met in frame 11 at the earliest, even one of zero seconds.
    if (Time::FrameCount() <= waitFrame) return false;
    if (awaitingOther) {
        auto t = other.lock();
        return !t || t->Done();
    }
    switch (wait.kind) {
    case WaitInstruction::Kind::Frame: return true;
    case WaitInstruction::Kind::GameSeconds: return Time::GameTimeExact() >= until;
    case WaitInstruction::Kind::RealSeconds: return Time::UnscaledTimeExact() >= until;
    // An Until without a condition is never met, while a While without one is met at once.
    case WaitInstruction::Kind::Until: return wait.condition && wait.condition();
    case WaitInstruction::Kind::While: return !wait.condition || !wait.condition();
    default: return false;
    }
}

bool RoutineTask::StepIfReady(Phase phase) {
    // Conditions and routines run foreign code that may drop the other references to this task;
    // this one keeps it alive until the call returns.
    auto keep = shared_from_this();
    bool ready = false;
    try {
        ready = Ready(phase);
    } catch (...) {
        LogCurrentException(label);
        Stop();
        return false;
    }
    if (ready) Step();
    return ready;
}

void RoutineTask::Step() {
    auto keep = shared_from_this();
    running = true;
    while (!stack.empty() && !stopped) {
        auto h = stack.back();
        pushed = false;
        h.resume();
        if (stopped) break;
        if (!h.done()) {
            if (pushed) continue; // run the nested routine to its first wait now
            break;
        }
        // Read before destroy, since the error and the flag live in the coroutine's frame, which
        // stays suspended at its end until then.
        auto error = h.promise().error;
        bool neverWaited = !h.promise().suspendedOnce;
        h.destroy();
        stack.pop_back();
        if (stack.empty()) {
            finished = true;
            if (error) {
                try {
                    std::rethrow_exception(error);
                } catch (...) {
                    LogCurrentException(label);
                }
            }
            break;
        }
        stack.back().promise().childError = error;
        // With an error the loop goes on instead, and the awaiting routine receives it in this
        // same step. It also goes on at once when the nested routine had waited before.
        if (neverWaited && !error) {
            // Waiting on a routine costs at least one frame, even when it ends at once.
            Wait(WaitFrame());
            break;
        }
    }
    running = false;
    // Carries out a Stop that came while a coroutine was running.
    if (stopped) DestroyFrames();
}

void RoutineTask::Stop() {
    if (Done()) return;
    stopped = true;
    // A routine that stops itself keeps its frame until it suspends.
    if (!running) DestroyFrames();
}

void RoutineTask::DestroyFrames() {
    // Emptied first, so that destructors run by the frames find no stack if they call back into
    // the task. The innermost frame goes first, as it may refer to locals of the outer ones.
    auto frames = std::move(stack);
    stack.clear();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        it->destroy();
}
