/*
 * Pins down the rules for calling, removing and counting listeners of Event, and how Delegate adds
 * identity on top. A call works on the list as it stood at the start, yet still checks that an
 * owner is alive just before running its listener. Listeners are also tallied per kind across
 * events, and the tally has to fall whichever way a listener goes.
 */
#include "base/Event.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {
TEST(Event, CallsASnapshotInOrder) {
    Event<int> e;
    std::vector<std::string> calls;
    // Captured by reference because the id is known only after the second Add, while the first
    // listener already needs it.
    ListenerId second = 0;
    e.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        e.Remove(second);
        e.Add([&](int) { calls.push_back("added"); });
    });
    second = e.Add([&](int) { calls.push_back("second"); });
    e(1);
    // The removed listener still belongs to the call in progress; the added one does not.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second"}));
    calls.clear();
    // By now second is gone, so the repeated Remove changes nothing. This call also adds another
    // listener, which would first run on a third call; "added" therefore appears once.
    e(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "added"}));
}

TEST(Event, DuplicatesAreAllowedAndRemovalTakesOneEntry) {
    struct Counter : Lifetime {
        int hits = 0;
        void Hit() { ++hits; }
    } counter;
    Event<> e;
    e.Add(&counter, &Counter::Hit);
    e.Add(&counter, &Counter::Hit);
    e();
    EXPECT_EQ(counter.hits, 2);
    EXPECT_TRUE(e.Remove(&counter, &Counter::Hit));
    e();
    EXPECT_EQ(counter.hits, 3);
    EXPECT_TRUE(e.Remove(&counter, &Counter::Hit));
    EXPECT_FALSE(e.Remove(&counter, &Counter::Hit));
    EXPECT_TRUE(e.Empty());
}

TEST(Event, AListenerWhoseOwnerDiesIsSkippedEvenMidCall) {
    Event<> e;
    std::vector<std::string> calls;
    // The optional lets the test end the owner at a chosen moment, here from inside a running
    // listener.
    auto owner = std::make_optional<Lifetime>();
    e.Add([&] {
        calls.push_back("killer");
        owner.reset();
    });
    e.Add(*owner, [&] { calls.push_back("owned"); });
    e();
    EXPECT_EQ(calls, (std::vector<std::string>{"killer"}));
    // The call also dropped the dead owner's entry, leaving just the killer.
    EXPECT_EQ(e.Count(), 1);
}

TEST(Event, ACopyStartsEmpty) {
    Event<> e;
    int hits = 0;
    e.Add([&] { ++hits; });
    Event<> copy = e;
    copy();
    EXPECT_EQ(hits, 0);
}

/// Two events of one holder: one kind, named by the holder's constructor.
struct TallyHolder {
    Event<> onOpen;
    Event<int> onCount;
};

// Sums the listeners of the kinds whose place of origin mentions holder, and gives 0 when none
// matches.
long TalliedFor(std::string_view holder) {
    long listeners = 0;
    int kinds = 0;
    for (const auto& kind : EventListenersByKind())
        if (kind.where.find(holder) != std::string::npos) {
            listeners += kind.listeners;
            ++kinds;
        }
    EXPECT_LE(kinds, 1) << "the events of one holder are one kind";
    return listeners;
}

TEST(Event, EveryKindsListenersAreTalliedUntilTheyGo) {
    {
        std::vector<TallyHolder> holders(3);
        auto owner = std::make_optional<Lifetime>();
        for (auto& h : holders) {
            h.onOpen.Add([] {});
            h.onCount.Add(*owner, [](int) {});
        }
        auto id = holders[0].onOpen.Add([] {});
        // Three onOpen, three onCount and the one extra on holders[0] make 7.
        EXPECT_EQ(TalliedFor("TallyHolder::TallyHolder"), 7);
        // Each way a listener goes takes it off the tally: removal, clearing, its owner's end once the event
        // runs, and the end of the event itself.
        EXPECT_TRUE(holders[0].onOpen.Remove(id));
        holders[1].onOpen.Clear();
        owner.reset();
        holders[2].onCount(1);
        // 7 less one removed, one cleared and one dropped by running holders[2].onCount. The
        // owner's end alone takes nothing off: the onCount listeners of the first two holders are
        // just as dead but still counted, as their events have not run.
        EXPECT_EQ(TalliedFor("TallyHolder::TallyHolder"), 4);
        Event<> copy = holders[0].onOpen;
        copy.Add([] {});
        EXPECT_EQ(TalliedFor("TallyHolder::TallyHolder"), 5) << "a copy counts as its source's kind";
    }
    EXPECT_EQ(TalliedFor("TallyHolder::TallyHolder"), 0);
}
} // namespace

namespace {
TEST(Delegate, RemovesByIdentityAndEndsWithItsOwner) {
    int hits = 0;
    Delegate<int> add([&](int n) { hits += n; });
    Delegate<int> copy = add;
    // The same body as add, yet a separate identity: equality follows the delegate it was copied
    // from, not what the lambda does.
    Delegate<int> other([&](int n) { hits += n; });
    EXPECT_TRUE(add == copy);
    EXPECT_FALSE(add == other);
    Event<int> e;
    e.Add(add);
    e.Add(other);
    EXPECT_TRUE(e.Remove(copy));
    e(2);
    // Removing through copy took out add, so only other ran and added 2.
    EXPECT_EQ(hits, 2);
    Delegate<> none;
    none(); // an empty delegate does nothing
    EXPECT_FALSE(none);
    auto owner = std::make_optional<Lifetime>();
    Delegate<> owned(*owner, [&] { ++hits; });
    owner.reset();
    owned();
    EXPECT_EQ(hits, 2);
}
} // namespace
