/*
 * Checks the table of modes kept per service name and the parser that turns a script's words into
 * a mode. A service never set, one set back to the default and one cleared by Reset all answer the
 * same default mode.
 */
#include "platform/services/ServiceControl.h"

#include <gtest/gtest.h>
#include <stdexcept>

using platform::ServiceControl;
using platform::ServiceMode;
using Kind = platform::ServiceMode::Kind;

TEST(ServiceControl, ModesAreSetPerServiceAndNormalByDefault) {
    ServiceControl control;
    control.Set("store", {Kind::Cancel});
    control.Set("video", {Kind::Late, 2.5});
    EXPECT_EQ(control.Get("store"), (ServiceMode{Kind::Cancel}));
    EXPECT_EQ(control.Get("video"), (ServiceMode{Kind::Late, 2.5}));
    EXPECT_EQ(control.Get("http"), ServiceMode{});
    control.Set("store", {});
    EXPECT_EQ(control.Get("store"), ServiceMode{});
    control.Reset();
    EXPECT_EQ(control.Get("video"), ServiceMode{});
}

TEST(ServiceControl, ParsesTheWordsOfPlayScripts) {
    EXPECT_EQ(ServiceControl::ParseMode("fail"), (ServiceMode{Kind::Fail}));
    EXPECT_EQ(ServiceControl::ParseMode("late 0.5"), (ServiceMode{Kind::Late, 0.5}));
    // Words must match in case, and late needs a delay that is not negative and has nothing after
    // the number.
    for (const char* bad : {"", "late", "late -1", "late 1s", "Fail", "slow"})
        EXPECT_THROW(ServiceControl::ParseMode(bad), std::invalid_argument) << bad;
}
