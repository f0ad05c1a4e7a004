#pragma once
#include <chrono>

namespace testing_support {

/// The limit of a test's wait for a real server's answer. It is wall-clock time rather than a number of frames:
/// on a busy machine an answer can take many times longer than on an idle one, and a wait that gives up early
/// fails a test that is right.
class WaitLimit {
public:
    explicit WaitLimit(std::chrono::seconds seconds = std::chrono::seconds(60))
        : end(std::chrono::steady_clock::now() + seconds) {}
    bool Over() const { return std::chrono::steady_clock::now() >= end; }

private:
    std::chrono::steady_clock::time_point end;
};

} // namespace testing_support
