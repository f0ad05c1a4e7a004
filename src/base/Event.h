#pragma once
#include "base/Lifetime.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

/// Names one entry of an Event, for removal.
using ListenerId = std::uint64_t;

namespace event_detail {
std::uint64_t NextIdentity();

/// The listeners held now by the events made at one place of the code.
struct Tally {
    std::atomic<long> listeners{0};
};
/// The tally of the events made at `made`; it lives as long as the process.
Tally& TallyAt(const std::source_location& made);
} // namespace event_detail

/// The listeners the events of one kind hold now, process-wide: a kind is the place that makes its events, named
/// by its function (for an event that is a member, the constructor of its holder) and its file and line.
struct EventKind {
    std::string where;
    long listeners = 0;
};
/// Every kind of event that has held a listener, with the listeners its events hold now.
std::vector<EventKind> EventListenersByKind();

/// A callable with an identity, so that it can be removed again from an Event or compared:
/// a member function of an owner (equal when owner and function are), or a function given an
/// identity of its own when made (copies share it). When its owner has ended it does nothing.
template <class... Args>
class Delegate {
public:
    using Function = std::function<void(Args...)>;

    Delegate() = default;
    Delegate(std::nullptr_t) {}
    template <class F>
        requires std::is_constructible_v<Function, F> && (!std::is_same_v<std::remove_cvref_t<F>, Delegate>) &&
                     (!std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t>)
    Delegate(F&& fn) : fn(std::forward<F>(fn)), serial(event_detail::NextIdentity()) {}
    /// A function that ends with `owner`.
    template <class F>
        requires std::is_constructible_v<Function, F>
    Delegate(const Lifetime& owner, F&& fn)
        : fn(std::forward<F>(fn)), owner(owner.Token()), owned(true), serial(event_detail::NextIdentity()) {}
    /// A member function of `owner`, which ends with it.
    template <class C, class M>
        requires std::is_base_of_v<Lifetime, C> && std::is_member_function_pointer_v<M>
    Delegate(C* owner, M method)
        : fn([owner, method](Args... args) { (owner->*method)(args...); }), owner(owner->Token()), owned(true),
          target(owner) {
        static_assert(sizeof(M) <= sizeof(this->method));
        // Copied byte by byte rather than with memcpy, whose model in the static analyser forgets the function
        // just stored in `fn` and then reports it as leaked.
        const auto bytes = std::bit_cast<std::array<unsigned char, sizeof(M)>>(method);
        std::copy(bytes.begin(), bytes.end(), this->method);
    }

    /// Set, and its owner (if any) alive.
    explicit operator bool() const { return fn && (!owned || owner.Alive()); }
    bool OwnerEnded() const { return owned && !owner.Alive(); }
    void operator()(Args... args) const {
        if (*this) fn(args...);
    }
    void Invoke(Args... args) const { (*this)(args...); }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (!a.fn || !b.fn) return !a.fn && !b.fn;
        if (a.target || b.target) return a.target == b.target && std::memcmp(a.method, b.method, sizeof(a.method)) == 0;
        return a.serial == b.serial;
    }

private:
    Function fn;
    LifetimeToken owner;
    bool owned = false;
    const void* target = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};
    std::uint64_t serial = 0;
};

/// A list of listeners called in order. Calling it runs a snapshot of the listeners taken at the
/// call, so adding or removing during a call changes only later calls, except that a listener
/// whose owner has ended is skipped at once and dropped. Duplicates are allowed; each removal
/// takes away one entry. A listener's exception goes to the caller of the event.
/// A copy of an Event starts empty: listeners belong to the instance they were added to.
template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;
    using Listener = Delegate<Args...>;

    /// `made` is where the event is made, the kind its listeners are tallied under.
    constexpr Event(std::source_location made = std::source_location::current()) : made(made) {}
    Event(const Event& other) : made(other.made) {}
    ~Event() { Tallied(-Count()); }
    // The listeners stay with this instance, so assigning (to itself or not) changes nothing.
    Event& operator=(const Event&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)

    /// A listener that ends with `owner`.
    ListenerId Add(const Lifetime& owner, Function fn) { return Add(Listener(owner, std::move(fn))); }
    ListenerId Add(const Lifetime* owner, Function fn) { return Add(*owner, std::move(fn)); }
    /// A member function of `owner`; it ends with the owner and `Remove(owner, method)` takes it away.
    template <class C, class M>
        requires std::is_base_of_v<Lifetime, C> && std::is_member_function_pointer_v<M>
    ListenerId Add(C* owner, M method) {
        return Add(Listener(owner, method));
    }
    /// A function (unowned; keep the id, or the delegate, to remove it) or a delegate.
    ListenerId Add(Listener listener) {
        Mutable();
        ListenerId id = ++lastId;
        entries->push_back(Entry{id, std::move(listener)});
        Tallied(1);
        return id;
    }

    /// Removes the entry with this id; returns whether there was one.
    bool Remove(ListenerId id) {
        return RemoveLast([id](const Entry& e) { return e.id == id; });
    }
    /// Removes the last entry equal to this delegate.
    bool Remove(const Listener& listener) {
        return RemoveLast([&listener](const Entry& e) { return e.listener == listener; });
    }
    /// Removes the last entry that binds this member function of this owner.
    template <class C, class M>
        requires std::is_base_of_v<Lifetime, C> && std::is_member_function_pointer_v<M>
    bool Remove(C* owner, M method) {
        return Remove(Listener(owner, method));
    }
    void Clear() {
        Tallied(-Count());
        entries.reset();
    }
    int Count() const { return entries ? static_cast<int>(entries->size()) : 0; }
    bool Empty() const { return Count() == 0; }

    void operator()(Args... args) const {
        if (!entries || entries->empty()) return;
        auto snapshot = entries;
        bool dead = false;
        for (auto& e : *snapshot) {
            if (e.listener.OwnerEnded()) {
                dead = true;
                continue;
            }
            e.listener(args...);
        }
        if (dead) const_cast<Event*>(this)->DropDead();
    }
    void Invoke(Args... args) const { (*this)(args...); }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };

    template <class P>
    bool RemoveLast(P pred) {
        if (!entries) return false;
        for (auto i = entries->size(); i-- > 0;) {
            if (pred((*entries)[i])) {
                Mutable();
                entries->erase(entries->begin() + static_cast<std::ptrdiff_t>(i));
                Tallied(-1);
                return true;
            }
        }
        return false;
    }
    void DropDead() {
        Mutable();
        auto dropped = std::erase_if(*entries, [](const Entry& e) { return e.listener.OwnerEnded(); });
        Tallied(-static_cast<long>(dropped));
    }
    /// Copy on write: a call in progress keeps the list it started with.
    void Mutable() {
        if (!entries)
            entries = std::make_shared<std::vector<Entry>>();
        else if (entries.use_count() > 1)
            entries = std::make_shared<std::vector<Entry>>(*entries);
    }

    /// Counts listeners added (or, negative, taken away) in the tally of this event's kind.
    void Tallied(long change) {
        if (change == 0) return;
        if (!tally) tally = &event_detail::TallyAt(made);
        tally->listeners.fetch_add(change, std::memory_order_relaxed);
    }

    std::shared_ptr<std::vector<Entry>> entries;
    ListenerId lastId = 0;
    std::source_location made;
    event_detail::Tally* tally = nullptr;
};
