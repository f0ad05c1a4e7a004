#pragma once
#include "base/Lifetime.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

class RoutineTask;
class Routine;

/// What a routine waits for; made by the Wait* functions below.
struct WaitInstruction {
    enum class Kind { Frame, EndOfFrame, GameSeconds, RealSeconds, Until, While } kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;
};

/// Resumes in the next frame.
inline WaitInstruction WaitFrame() {
    return {};
}
/// Resumes at the end of this frame, after drawing (at the end of the next one when already there).
inline WaitInstruction WaitEndOfFrame() {
    return {WaitInstruction::Kind::EndOfFrame};
}
/// Resumes once this much game time has passed (never at time scale 0).
inline WaitInstruction WaitSeconds(float seconds) {
    return {WaitInstruction::Kind::GameSeconds, seconds};
}
/// Resumes once this much real time has passed, whatever the time scale.
inline WaitInstruction WaitRealSeconds(float seconds) {
    return {WaitInstruction::Kind::RealSeconds, seconds};
}
/// Resumes in the first later frame in which `condition` holds.
inline WaitInstruction WaitUntil(std::function<bool()> condition) {
    return {WaitInstruction::Kind::Until, 0, std::move(condition)};
}
/// Resumes in the first later frame in which `condition` no longer holds.
inline WaitInstruction WaitWhile(std::function<bool()> condition) {
    return {WaitInstruction::Kind::While, 0, std::move(condition)};
}

/// A weak handle to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    /// Stops the routine; nothing when it has ended. Safe from inside the routine itself.
    void Stop();
    explicit operator bool() const { return IsRunning(); }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return !a.task.owner_before(b.task) && !b.task.owner_before(a.task);
    }

private:
    friend class RoutineTask;
    friend class Routine;
    friend class RoutineSubscription;
    std::weak_ptr<RoutineTask> task;
};

/// Owns a routine started with RunRoutine: it runs until Dispose or the end of this handle.
class RoutineSubscription {
public:
    RoutineSubscription() = default;
    explicit RoutineSubscription(RoutineHandle handle) : handle(std::move(handle)) {}
    RoutineSubscription(RoutineSubscription&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    RoutineSubscription& operator=(RoutineSubscription&& o) noexcept {
        if (this != &o) {
            Dispose();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    RoutineSubscription(const RoutineSubscription&) = delete;
    RoutineSubscription& operator=(const RoutineSubscription&) = delete;
    ~RoutineSubscription() { Dispose(); }

    void Dispose() { handle.Stop(); }
    bool IsRunning() const { return handle.IsRunning(); }
    const RoutineHandle& Handle() const { return handle; }

private:
    RoutineHandle handle;
};

/// A routine: a coroutine that waits with co_await on WaitFrame(), WaitSeconds(..), another
/// Routine, a RoutineHandle, or any request with `bool IsDone()`. Every wait takes at least one
/// frame. Write it as a function or member function taking its parameters by value; a lambda
/// must never be a routine, since its captures die with the lambda.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Release();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    /// Takes the coroutine out; the caller owns it from then on.
    Handle Take() { return std::exchange(handle, {}); }
    bool Valid() const { return static_cast<bool>(handle); }

    struct Awaiter;
    struct promise_type {
        RoutineTask* task = nullptr;
        /// The object a member routine belongs to: the routine ends when that object's lifetime does.
        LifetimeToken self;
        bool hasSelf = false;

        promise_type() = default;
        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...) {
            if constexpr (std::is_class_v<First> && std::is_base_of_v<Lifetime, First>) {
                self = static_cast<const Lifetime&>(first).Token();
                hasSelf = true;
            }
        }
        std::exception_ptr error;
        std::exception_ptr childError;
        bool suspendedOnce = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Awaiter await_transform(WaitInstruction wait);
        Awaiter await_transform(Routine nested);
        Awaiter await_transform(const RoutineHandle& other);
        template <class R>
            requires requires(const R& r) {
                { r.IsDone() } -> std::convertible_to<bool>;
            }
        Awaiter await_transform(R request);
        template <class R>
            requires requires(const R& r) {
                { r->IsDone() } -> std::convertible_to<bool>;
            }
        Awaiter await_transform(R request);
    };

    struct Awaiter {
        WaitInstruction wait;
        Handle nested;
        std::weak_ptr<RoutineTask> other;
        bool awaitsOther = false;
        promise_type* self = nullptr;

        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h);
        void await_resume();
    };

private:
    explicit Routine(Handle h) : handle(h) {}
    void Release();
    Handle handle;
};

template <class R>
    requires requires(const R& r) {
        { r.IsDone() } -> std::convertible_to<bool>;
    }
Routine::Awaiter Routine::promise_type::await_transform(R request) {
    return await_transform(WaitUntil([request = std::move(request)] { return request.IsDone(); }));
}
template <class R>
    requires requires(const R& r) {
        { r->IsDone() } -> std::convertible_to<bool>;
    }
Routine::Awaiter Routine::promise_type::await_transform(R request) {
    return await_transform(WaitUntil([request = std::move(request)] { return request->IsDone(); }));
}

/// Starts a routine owned by no component; it runs to its first wait inside this call and on
/// until the returned subscription is disposed or the routine ends.
[[nodiscard]] RoutineSubscription RunRoutine(Routine routine);
