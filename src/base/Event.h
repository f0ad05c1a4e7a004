#pragma once
#include "base/Lifetime.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

/// Names one entry of an Event, for removal.
using ListenerId = std::uint64_t;

/// A list of listeners called in order. Calling it runs a snapshot of the listeners taken at the
/// call, so adding or removing during a call changes only later calls, except that a listener
/// whose owner has ended is skipped at once and dropped. Duplicates are allowed; each removal
/// takes away one entry. A listener's exception goes to the caller of the event.
/// A copy of an Event starts empty: listeners belong to the instance they were added to.
template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    /// An unowned listener; keep the id to remove it.
    ListenerId Add(Function fn) { return Insert(std::move(fn), {}, false, {}); }
    /// A listener that ends with `owner`.
    ListenerId Add(const Lifetime& owner, Function fn) { return Insert(std::move(fn), owner.Token(), true, {}); }
    ListenerId Add(const Lifetime* owner, Function fn) { return Add(*owner, std::move(fn)); }
    /// A member function of `owner`; it ends with the owner and `Remove(owner, method)` takes it away.
    template <class C, class M>
        requires std::is_base_of_v<Lifetime, C> && std::is_member_function_pointer_v<M>
    ListenerId Add(C* owner, M method) {
        return Insert([owner, method](Args... args) { (owner->*method)(args...); }, owner->Token(), true,
                      Identity::Of(owner, method));
    }
    template <class C, class M>
        requires std::is_base_of_v<Lifetime, C> && std::is_member_function_pointer_v<M>
    ListenerId operator+=(std::pair<C*, M> binding) {
        return Add(binding.first, binding.second);
    }

    /// Removes the entry with this id; returns whether there was one.
    bool Remove(ListenerId id) {
        return RemoveWhere([id](const Entry& e) { return e.id == id; });
    }
    /// Removes the last entry that binds this member function of this owner.
    template <class C, class M>
        requires std::is_member_function_pointer_v<M>
    bool Remove(C* owner, M method) {
        auto key = Identity::Of(owner, method);
        return RemoveWhere([&key](const Entry& e) { return e.identity == key; });
    }
    /// Removes every entry owned by `owner`.
    void RemoveAll(const Lifetime& owner) {
        auto token = owner.Token();
        Mutable();
        std::erase_if(*entries, [&](const Entry& e) { return e.owned && SameOwner(e.owner, token); });
    }
    void Clear() { entries.reset(); }
    int Count() const { return entries ? static_cast<int>(entries->size()) : 0; }
    bool Empty() const { return Count() == 0; }

    void operator()(Args... args) const {
        if (!entries || entries->empty()) return;
        auto snapshot = entries;
        bool dead = false;
        for (auto& e : *snapshot) {
            if (e.owned && !e.owner.Alive()) {
                dead = true;
                continue;
            }
            e.fn(args...);
        }
        if (dead) const_cast<Event*>(this)->DropDead();
    }
    void Invoke(Args... args) const { (*this)(args...); }

private:
    struct Identity {
        const void* owner = nullptr;
        unsigned char method[2 * sizeof(void*)] = {};
        bool set = false;
        template <class C, class M>
        static Identity Of(C* owner, M m) {
            static_assert(sizeof(M) <= sizeof(Identity::method));
            Identity id;
            id.owner = owner;
            std::memcpy(id.method, &m, sizeof(M));
            id.set = true;
            return id;
        }
        friend bool operator==(const Identity& a, const Identity& b) {
            return a.set && b.set && a.owner == b.owner && std::memcmp(a.method, b.method, sizeof(a.method)) == 0;
        }
    };
    struct Entry {
        ListenerId id;
        Function fn;
        LifetimeToken owner;
        bool owned;
        Identity identity;
    };

    static bool SameOwner(const LifetimeToken& a, const LifetimeToken& b);

    ListenerId Insert(Function fn, LifetimeToken owner, bool owned, Identity identity) {
        Mutable();
        ListenerId id = ++lastId;
        entries->push_back(Entry{id, std::move(fn), std::move(owner), owned, identity});
        return id;
    }
    template <class P>
    bool RemoveWhere(P pred) {
        if (!entries) return false;
        for (auto i = entries->size(); i-- > 0;) {
            if (pred((*entries)[i])) {
                Mutable();
                entries->erase(entries->begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }
    void DropDead() {
        Mutable();
        std::erase_if(*entries, [](const Entry& e) { return e.owned && !e.owner.Alive(); });
    }
    /// Copy on write: a call in progress keeps the list it started with.
    void Mutable() {
        if (!entries)
            entries = std::make_shared<std::vector<Entry>>();
        else if (entries.use_count() > 1)
            entries = std::make_shared<std::vector<Entry>>(*entries);
    }

    std::shared_ptr<std::vector<Entry>> entries;
    ListenerId lastId = 0;
};

template <class... Args>
bool Event<Args...>::SameOwner(const LifetimeToken& a, const LifetimeToken& b) {
    return a.SameAs(b);
}
