#pragma once
#include <memory>

/// A weak view of a Lifetime: tells whether its owner still lives.
class LifetimeToken {
public:
    LifetimeToken() = default;
    bool Alive() const { return !alive.expired(); }
    bool SameAs(const LifetimeToken& other) const {
        return !alive.owner_before(other.alive) && !other.alive.owner_before(alive);
    }

private:
    friend class Lifetime;
    explicit LifetimeToken(std::weak_ptr<const void> alive) : alive(std::move(alive)) {}
    std::weak_ptr<const void> alive;
};

/// Marks how long its holder lives, so that listeners, delayed calls and callbacks bound to the
/// holder end with it. Engine objects end their lifetime when destroyed; plain classes end it
/// when they are. A copy has a lifetime of its own: bindings never follow a copy.
class Lifetime {
public:
    Lifetime() : alive(std::make_shared<char>()) {}
    Lifetime(const Lifetime&) : Lifetime() {}
    // A copy keeps its own lifetime, so assigning (to itself or not) changes nothing.
    Lifetime& operator=(const Lifetime&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Lifetime() = default;

    bool Ended() const { return alive == nullptr; }
    LifetimeToken Token() const { return LifetimeToken(alive); }

protected:
    /// Ends the lifetime early; whatever is bound to it stops.
    void EndLifetime() { alive.reset(); }

private:
    std::shared_ptr<const void> alive;
};
