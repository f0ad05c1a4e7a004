#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class HttpClient;
class ServiceControl;

enum class NetworkReach { None, CarrierData, LocalNetwork };

/// A ping in flight. The caller holds it and looks at it each frame; dropping it abandons the ping.
class PingProbe {
public:
    bool IsDone() const { return done; }
    /// The round trip in milliseconds once done.
    int Milliseconds() const { return milliseconds; }

private:
    friend class DesktopReachability;
    bool done = false;
    int milliseconds = 0;
};

/// Whether the network can be reached, and pings of hosts.
class Reachability {
public:
    virtual ~Reachability() = default;
    virtual NetworkReach Status() const = 0;
    /// Answered in a later frame, or never when the host does not answer.
    virtual std::shared_ptr<PingProbe> Ping(std::string_view host) = 0;
    /// Completes the pings that are due; the frame loop calls it once per frame.
    virtual void Poll() = 0;
};

/// On a desktop the game's backend is the local server, so the network counts as reachable (a local network)
/// exactly while the HTTP client's network is switched on, and pings answer then. The ServiceControl names
/// "reachability" (fail: no network) and "ping" (fail or cancel: no answer; late: a slow answer) change that.
class DesktopReachability : public Reachability {
public:
    DesktopReachability(const HttpClient& http, const ServiceControl& control);

    NetworkReach Status() const override;
    std::shared_ptr<PingProbe> Ping(std::string_view host) override;
    void Poll() override;

private:
    struct Pending {
        std::weak_ptr<PingProbe> probe;
        std::chrono::steady_clock::time_point sent;
        std::chrono::steady_clock::time_point due;
    };

    const HttpClient& http;
    const ServiceControl& control;
    std::vector<Pending> pending;
};

} // namespace platform
