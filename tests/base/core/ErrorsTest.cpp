/*
 * Checks how failures are reported and typed: Try turns a throw into a logged line and a false
 * result, an empty Shared throws on access, and ArgumentError folds the parameter name into its
 * text. The log hook and watcher are set through global functions and their lambdas capture locals
 * by reference, so a test has to reset them with {} before those locals go out of scope.
 */
#include "base/Errors.h"
#include "base/Handle.h"

#include <gtest/gtest.h>

namespace {
struct Captured {
    std::string message, trace;
};

TEST(Try, LogsTheFailureWithItsStackAndCarriesOn) {
    std::vector<Captured> logged;
    SetLogHook([&](std::string_view m, std::string_view t) { logged.push_back({std::string(m), std::string(t)}); });
    bool ok = Try("Loading profile", [] { throw KeyError("no such key"); });
    bool fine = Try("Counting", [] {});
    // Reset ahead of the checks: a failing ASSERT_EQ returns at once and would leave the hook
    // holding a dead reference to logged.
    SetLogHook({});
    EXPECT_FALSE(ok);
    EXPECT_TRUE(fine);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].message, "Loading profile Fails : no such key");
    EXPECT_NE(logged[0].trace.find("at "), std::string::npos);
}

TEST(Try, CatchesForeignExceptionsToo) {
    std::string message;
    SetLogHook([&](std::string_view m, std::string_view) { message = m; });
    Try("Parsing", [] { throw std::out_of_range("stoi"); });
    Try("Odd", [] { throw 42; });
    SetLogHook({});
    // The hook overwrites message, so this sees just the later failure; an int has no what(),
    // hence the fixed text.
    EXPECT_EQ(message, "Odd Fails : unknown exception");
}

TEST(LogWatcher, SeesEveryMessageWhileTheHookIsReplaced) {
    std::vector<std::string> watched, hooked;
    SetLogWatcher([&](std::string_view m, std::string_view) { watched.emplace_back(m); });
    LogError("before");
    // The program swaps its own hook in later; the watcher goes on seeing the log.
    SetLogHook([&](std::string_view m, std::string_view) { hooked.emplace_back(m); });
    LogError("after");
    SetLogWatcher({});
    LogError("unwatched");
    SetLogHook({});
    EXPECT_EQ(watched, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(hooked, (std::vector<std::string>{"after", "unwatched"}));
}

TEST(Shared, SharesOneRecordAndThrowsWhenEmpty) {
    struct Wallet {
        int coins = 0;
    };
    auto a = MakeShared<Wallet>();
    Shared<Wallet> b = a;
    b->coins = 5;
    EXPECT_EQ(a->coins, 5);
    Shared<Wallet> empty;
    EXPECT_FALSE(empty);
    EXPECT_THROW(empty->coins++, NullReferenceError);
}

TEST(ArgumentError, NamesTheParameter) {
    ArgumentError e("Cannot assign null to Interface", "value");
    EXPECT_STREQ(e.what(), "Cannot assign null to Interface (Parameter 'value')");
    EXPECT_EQ(e.Parameter(), "value");
}
} // namespace
