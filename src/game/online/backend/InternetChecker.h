#pragma once

namespace com::tarvo::qel::server::core {

/// What the game tests before a network action.
class InternetChecker {
public:
    /// The platform's reachability reports a network.
    static bool IsInternetReachable();
    /// The result of the last periodic ping.
    static inline bool isInternetAvailable = false;
};

} // namespace com::tarvo::qel::server::core
