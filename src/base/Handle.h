#pragma once
#include "base/Errors.h"
#include "base/Lifetime.h"

#include <memory>
#include <type_traits>
#include <utility>

[[noreturn]] void ThrowNullReference(const char* what);

/// A checked shared handle for a record that several holders share and change in place.
/// Copies share the record. Using an empty handle throws NullReferenceError.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Shared(Shared<U> other) : ptr(std::move(other.ptr)) {}
    explicit Shared(std::shared_ptr<T> ptr) : ptr(std::move(ptr)) {}

    template <class... A>
    static Shared Make(A&&... args) {
        return Shared(std::make_shared<T>(std::forward<A>(args)...));
    }

    explicit operator bool() const { return ptr != nullptr; }
    T* operator->() const { return &Get(); }
    T& operator*() const { return Get(); }
    T& Get() const {
        if (!ptr) ThrowNullReference("empty shared handle");
        return *ptr;
    }
    /// The record, or nullptr; for a test in place, never to keep.
    T* TryGet() const { return ptr.get(); }
    void Reset() { ptr.reset(); }
    const std::shared_ptr<T>& Std() const { return ptr; }

    template <class U>
    Shared<U> As() const {
        return Shared<U>(std::dynamic_pointer_cast<U>(ptr));
    }

    friend bool operator==(const Shared& a, const Shared& b) { return a.ptr == b.ptr; }
    friend bool operator==(const Shared& a, std::nullptr_t) { return a.ptr == nullptr; }

private:
    template <class U>
    friend class Shared;
    std::shared_ptr<T> ptr;
};

template <class T, class... A>
Shared<T> MakeShared(A&&... args) {
    return Shared<T>::Make(std::forward<A>(args)...);
}

/// A weak handle to an engine object or component (anything with a Lifetime that is held by a
/// shared_ptr). It tests false once the target is destroyed and throws NullReferenceError when
/// used then. Compared with nullptr it is equal when the target is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// From a live target, typically `Ref(this)` inside a member.
    explicit Ref(T* target) {
        if (target) {
            ptr = std::static_pointer_cast<T>(target->shared_from_this());
            raw = target;
        }
    }
    explicit Ref(const std::shared_ptr<T>& target) : ptr(target), raw(target.get()) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : ptr(other.ptr), raw(other.ptr.expired() ? nullptr : static_cast<T*>(other.raw)) {}

    explicit operator bool() const { return Alive(); }
    bool Alive() const { return TryGet() != nullptr; }
    T* operator->() const { return &Get(); }
    T& operator*() const { return Get(); }
    T& Get() const {
        T* p = TryGet();
        if (!p) ThrowNullReference("destroyed or unset object");
        // The engine keeps destroyed targets in memory until the end of the frame, so the
        // reference stays valid for the rest of the running call.
        return *p;
    }
    /// The target while it lives, else nullptr; for a test in place, never to keep.
    /// The target is held while any owner holds it, so a handle that has not expired points at a
    /// live record: reading the count is enough, with no need to take and drop a hold. An empty
    /// handle has expired, so `raw` is never read null (the analyzer does not follow weak counts).
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
    T* TryGet() const { return !ptr.expired() && !raw->Ended() ? raw : nullptr; }
    void Reset() {
        ptr.reset();
        raw = nullptr;
    }

    /// The same target as another type, empty when it is not one.
    template <class U>
    Ref<U> As() const {
        Ref<U> r;
        auto p = std::dynamic_pointer_cast<U>(ptr.lock());
        r.ptr = p;
        r.raw = p.get();
        return r;
    }

    /// Identity of the target, whether alive or not.
    template <class U>
    bool SameAs(const Ref<U>& other) const {
        return !ptr.owner_before(other.ptr) && !other.ptr.owner_before(ptr) && !ptr.expired();
    }
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        auto pa = a.TryGet();
        auto pb = b.TryGet();
        if (!pa || !pb) return !pa && !pb;
        return static_cast<const void*>(pa) == static_cast<const void*>(pb);
    }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.Alive(); }
    friend bool operator==(const Ref& a, const T* b) { return a.TryGet() == b; }
    /// An order by identity that stays fixed when the target dies, for use as a map key.
    friend bool operator<(const Ref& a, const Ref& b) { return a.ptr.owner_before(b.ptr); }

private:
    template <class U>
    friend class Ref;
    std::weak_ptr<T> ptr;
    T* raw = nullptr; ///< The target, to be read only while ptr has not expired.
};

template <class T>
Ref(T*) -> Ref<T>;
