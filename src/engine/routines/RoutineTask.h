#pragma once
// Engine-internal: one started routine, with the stack of nested routines it is running.
#include "engine/routines/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Component;

class RoutineTask : public std::enable_shared_from_this<RoutineTask> {
public:
    enum class Phase { Update, EndOfFrame };

    ~RoutineTask();

    /// Starts a routine: it runs to its first wait now. Answers the task, which may be done already.
    static std::shared_ptr<RoutineTask> Start(Routine routine, std::weak_ptr<Component> owner, std::string label);
    /// Resumes when the wait is over in this phase; answers whether it ran.
    bool StepIfReady(Phase phase);
    void Stop();
    bool Done() const { return finished || stopped; }
    bool WaitsForEndOfFrame() const { return !awaitingOther && wait.kind == WaitInstruction::Kind::EndOfFrame; }

    // Set by the awaiters of the running coroutine.
    void Wait(WaitInstruction instruction);
    void WaitFor(std::weak_ptr<RoutineTask> other);
    void Push(Routine::Handle nested);

    RoutineHandle Handle();

private:
    void Step();
    bool Ready(Phase phase);
    void DestroyFrames();

    std::vector<Routine::Handle> stack;
    WaitInstruction wait;
    std::weak_ptr<RoutineTask> other;
    bool awaitingOther = false;
    std::int64_t waitFrame = 0;
    double until = 0;
    bool pushed = false;
    bool running = false;
    bool stopped = false;
    bool finished = false;
    std::string label;
};
