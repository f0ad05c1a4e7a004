#include "game/online/backend/InternetChecker.h"

#include "game/core/foundation/GameServices.h"
#include "platform/net/Reachability.h"

namespace com::tarvo::qel::server::core {

bool InternetChecker::IsInternetReachable() {
    return GameServices::Reachability().Status() != platform::NetworkReach::None;
}

} // namespace com::tarvo::qel::server::core
