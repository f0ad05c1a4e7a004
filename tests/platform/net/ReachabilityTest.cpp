/*
 * Follows one reachability object while the network switch and the service modes change under it.
 * Pings finish only inside Poll, so each one is checked after a poll, and the late one before and
 * after its delay.
 */
#include "platform/net/Reachability.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/services/ServiceControl.h"

#include <gtest/gtest.h>
#include <thread>

using platform::NetworkReach;
using Kind = platform::ServiceMode::Kind;

TEST(DesktopReachability, FollowsTheNetworkSwitchAndTheServiceModes) {
    platform::ServiceControl control;
    platform::CurlHttpClient http(control);
    platform::DesktopReachability reach(http, control);
    EXPECT_EQ(reach.Status(), NetworkReach::LocalNetwork);

    auto ping = reach.Ping("8.8.8.8");
    EXPECT_FALSE(ping->IsDone());
    reach.Poll();
    EXPECT_TRUE(ping->IsDone());

    http.SetNetworkEnabled(false);
    EXPECT_EQ(reach.Status(), NetworkReach::None);
    // Without a network the ping reports no failure; it simply stays undone.
    auto unanswered = reach.Ping("8.8.8.8");
    reach.Poll();
    EXPECT_FALSE(unanswered->IsDone());
    http.SetNetworkEnabled(true);

    control.Set("ping", {Kind::Late, 0.05});
    auto late = reach.Ping("8.8.8.8");
    reach.Poll();
    EXPECT_FALSE(late->IsDone());
    // 60 ms outlasts the delay of 0.05 s, yet the ping still needs the next poll to finish.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    reach.Poll();
    EXPECT_TRUE(late->IsDone());
    EXPECT_GE(late->Milliseconds(), 50);

    control.Set("reachability", {Kind::Fail});
    EXPECT_EQ(reach.Status(), NetworkReach::None);
}
