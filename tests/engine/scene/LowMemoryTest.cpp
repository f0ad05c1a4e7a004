/*
 * Checks that a low memory signal reaches listeners in the order they were added, skips those
 * whose owner is destroyed, and keeps a listener's exception inside the call.
 */
#include "engine/core/Application.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

namespace {

TEST(LowMemory, ReachesTheLiveListenersAndAFailureStaysInside) {
    std::vector<std::string> heard;
    auto owner = Object::Create("Manager");
    Application::LowMemory().Add(*owner, [&] { heard.push_back("manager"); });
    // The event outlives the test: this listener ends with it.
    Lifetime listening;
    Application::LowMemory().Add(listening, [&] { heard.push_back("log"); });
    Application::RaiseLowMemory();
    EXPECT_EQ(heard, (std::vector<std::string>{"manager", "log"}));
    DestroyImmediate(owner);
    heard.clear();
    Application::RaiseLowMemory();
    EXPECT_EQ(heard, std::vector<std::string>{"log"});
    // Added without an owner, so nothing ends it by itself; unless the returned handle is removed,
    // it would still throw in later raises.
    auto failing = Application::LowMemory().Add([] { throw std::runtime_error("out of luck"); });
    EXPECT_NO_THROW(Application::RaiseLowMemory());
    Application::LowMemory().Remove(failing);
    EXPECT_GT(Application::SystemMemorySize(), 0);
}

} // namespace
