/*
 * Turns the network status into a fixed report name, asking the reachability service only after
 * the installed check has passed.
 */
#include "game/core/remote/ReachabilityName.h"

#include "game/core/foundation/GameServices.h"
#include "platform/net/Reachability.h"

std::string ReachabilityName() {
    if (!GameServices::IsInstalled()) return "Unknown";
    switch (GameServices::Reachability().Status()) {
    case platform::NetworkReach::None: return "NotReachable";
    case platform::NetworkReach::CarrierData: return "ReachableViaCarrierDataNetwork";
    case platform::NetworkReach::LocalNetwork: return "ReachableViaLocalAreaNetwork";
    }
    // Reached only when the status matches none of the cases above.
    return "Unknown";
}
