/*
 * Answers reachability and pings from the HTTP client's switch and the ServiceControl alone,
 * without network traffic. Ping queues a probe with its due time, and Poll completes it.
 */
#include "platform/net/Reachability.h"

#include "platform/net/HttpClient.h"
#include "platform/services/ServiceControl.h"

namespace platform {

using Clock = std::chrono::steady_clock;

DesktopReachability::DesktopReachability(const HttpClient& http, const ServiceControl& control)
    : http(http), control(control) {}

NetworkReach DesktopReachability::Status() const {
    if (!http.IsNetworkEnabled() || control.Get("reachability").kind == ServiceMode::Kind::Fail)
        return NetworkReach::None;
    return NetworkReach::LocalNetwork;
}

std::shared_ptr<PingProbe> DesktopReachability::Ping(std::string_view) {
    auto probe = std::make_shared<PingProbe>();
    ServiceMode mode = control.Get("ping");
    // Decided once, here: a ping that gets no answer is never queued, so its probe stays undone.
    bool answers = Status() != NetworkReach::None && mode.kind != ServiceMode::Kind::Fail &&
                   mode.kind != ServiceMode::Kind::Cancel;
    if (answers) {
        auto now = Clock::now();
        auto delay = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(mode.delaySeconds));
        pending.push_back({probe, now, now + delay});
    }
    return probe;
}

void DesktopReachability::Poll() {
    auto now = Clock::now();
    std::erase_if(pending, [&](const Pending& item) {
        auto probe = item.probe.lock();
        // The caller has dropped the probe, so nobody is left to tell.
        if (!probe) return true;
        if (item.due > now) return false;
        probe->done = true;
        // Measured up to this Poll, not to `due`: a 250 ms delay noticed at 260 ms reports 260.
        probe->milliseconds =
            static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now - item.sent).count());
        return true;
    });
}

} // namespace platform
