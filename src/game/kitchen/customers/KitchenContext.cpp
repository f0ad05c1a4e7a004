#include "game/kitchen/customers/KitchenContext.h"

#include "game/core/remote/RemoteData.h"
#include "game/core/remote/config/RemoteConfigController.h"

#include <algorithm>

namespace {

Shared<GameRemoteData::RemoteData> Installed() {
    auto remote = FindObjectOfType<RemoteConfigController>();
    return remote ? remote->InstalledData() : nullptr;
}

} // namespace

bool InsideLiveEvent() {
    // TODO(live-events): the event manager's answer once live events exist.
    return false;
}

float CustomerWalkTime() {
    auto data = Installed();
    if (!data || !data->functionalityControl) return 2;
    return std::max(2.f, data->functionalityControl->customerWalkTime);
}

List<CustomerTypeData> InstalledCustomerTypes() {
    auto data = Installed();
    if (!data || !data->customerTypeData) return {};
    return data->customerTypeData->customerList;
}
