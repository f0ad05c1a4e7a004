/*
 * Gives a component access to its owning object and lets it start routines, deferred work and
 * calls by name. The owner is held weakly, so members that need it check first: some throw, others
 * log an error or do nothing. Deferred work and named calls are kept in lists of the world, not in
 * the component, each entry with a weak reference back. Cancelling or querying a named call
 * therefore searches that shared list for entries whose reference is this component.
 */
#include "engine/scene/Component.h"

#include "base/Errors.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

#include <cmath>
#include <utility>

Component::~Component() = default;

Object& Component::object() const {
    // The owner lives while any holder holds it, so a check of the count does without taking a hold.
    if (owner.expired()) ThrowNullReference("component without an object");
    return *ownerObject;
}

Transform& Component::transform() const {
    return object().transform();
}

Ref<Object> Component::ObjectRef() const {
    return Ref<Object>(owner.lock());
}

const std::string& Component::Name() const {
    return object().Name();
}

// The flag is stored even while the object is inactive, but activation or deactivation follows
// only for a living owner that is active in the hierarchy. The local `o` keeps the owner alive
// through that call.
void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    auto o = owner.lock();
    object_detail::StructureChanged(o.get());
    if (!o || Ended() || !o->ActiveInHierarchy()) return;
    if (value)
        ComponentAccess::Activate(*this);
    else
        ComponentAccess::Deactivate(*this);
}

bool Component::IsActiveAndEnabled() const {
    auto o = owner.lock();
    return !Ended() && enabled && o && o->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    auto o = owner.lock();
    if (Ended() || !o || !o->ActiveInHierarchy()) {
        LogError("Routine couldn't be started because the object '" + (o ? o->Name() : std::string()) +
                     "' is inactive or destroyed",
                 CaptureStackTrace(1));
        return {};
    }
    // Handles of ended routines are dropped here so the list stays short.
    std::erase_if(routines, [](const std::weak_ptr<RoutineTask>& t) {
        auto p = t.lock();
        return !p || p->Done();
    });
    // The routine runs to its first wait inside Start, so its code may already have changed this
    // component when the handle is returned.
    auto task = RoutineTask::Start(std::move(routine), weak_from_this(), std::string(GetComponentType().name));
    return task ? task->Handle() : RoutineHandle();
}

void Component::StopRoutine(const RoutineHandle& routine) {
    RoutineHandle copy = routine;
    copy.Stop();
}

void Component::StopAllRoutines() {
    // The list is moved out first, so the loop stays valid even if stopping a routine changes
    // `routines`.
    auto list = std::move(routines);
    routines.clear();
    for (auto& t : list)
        if (auto p = t.lock()) p->Stop();
}

void Component::RunLater(std::function<void()> work) {
    TheWorld().later.push_back(LaterEntry{weak_from_this(), std::move(work)});
}

// A negative delay counts as 0: at game time 10, a delay of -2 is due at 10 and a delay of 3 at
// 13.
void Component::Invoke(std::string_view name, float delay) {
    TheWorld().invokes.push_back(InvokeEntry{weak_from_this(), std::string(name),
                                             Time::GameTimeExact() + std::max(0.0f, delay), 0, false, false,
                                             Time::FrameCount()});
}

void Component::InvokeRepeating(std::string_view name, float delay, float rate) {
    // Written as !(rate > 0) so that NaN is refused too; infinity needs the second test.
    if (!(rate > 0) || !std::isfinite(rate)) throw ArgumentError("The repeat rate must be above 0", "repeatRate");
    TheWorld().invokes.push_back(InvokeEntry{weak_from_this(), std::string(name),
                                             Time::GameTimeExact() + std::max(0.0f, delay), rate, true, false,
                                             Time::FrameCount()});
}

void Component::CancelInvoke(std::string_view name) {
    // Entries are only marked, not erased, so the list keeps its size and positions for any loop
    // over it. An expired component locks to null and never matches.
    for (auto& e : TheWorld().invokes)
        if (!e.cancelled && e.name == name && e.component.lock().get() == this) e.cancelled = true;
}

void Component::CancelInvoke() {
    for (auto& e : TheWorld().invokes)
        if (e.component.lock().get() == this) e.cancelled = true;
}

bool Component::IsInvoking(std::string_view name) const {
    for (auto& e : TheWorld().invokes)
        if (!e.cancelled && e.name == name && e.component.lock().get() == this) return true;
    return false;
}

bool Component::IsInvoking() const {
    for (auto& e : TheWorld().invokes)
        if (!e.cancelled && e.component.lock().get() == this) return true;
    return false;
}

// True means the operation was called, whatever it did; an argument that cannot be converted
// throws ArgumentError instead of giving false.
bool Component::CallOperation(std::string_view name, const OperationArg& arg) {
    const auto& type = GetComponentType();
    const auto* op = type.FindOperation(name);
    if (!op) {
        LogError("Operation '" + std::string(name) + "' not found on " + std::string(type.name), CaptureStackTrace(1));
        return false;
    }
    (*op)(*this, arg);
    return true;
}
