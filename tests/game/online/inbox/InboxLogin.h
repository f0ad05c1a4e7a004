#pragma once
#include "game/online/backend/ServiceConfig.h"

namespace inbox_test {

/// Logs the player in or out as far as the inbox asks: an access token and a finished cloud comparison.
inline void LogIn(bool in) {
    com::tarvo::qel::server::common::ServiceConfig::ConnectAccessToken = in ? "token-1" : "";
    com::tarvo::qel::server::common::ServiceConfig::isCloudDataCompareDone = in;
}

/// Logged in while it lives.
struct LoggedIn {
    LoggedIn() { LogIn(true); }
    ~LoggedIn() { LogIn(false); }
    LoggedIn(const LoggedIn&) = delete;
    LoggedIn& operator=(const LoggedIn&) = delete;
};

} // namespace inbox_test
