#include "game/kitchen/customers/KitchenContext.h"
#include "game/events/EventManager.h"

#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/FacadeLevelProgress.h"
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
    return EventManager::IsInsideEvent();
}

float CustomerWalkTime() {
    auto data = Installed();
    if (!data || !data->functionalityControl) return 2;
    return std::max(2.f, data->functionalityControl->customerWalkTime);
}

List<CustomerTypeData> InstalledCustomerTypes() {
    auto data = Installed();
    if (!data || !data->customerTypeData) return {};
    // The first level range holding the player's progress lays its kinds over the base table.
    auto provider = DataProvider::instance.TryGet();
    if (!provider) return data->customerTypeData->customerList;
    return data->customerTypeData->CheckForOverrideData(FacadeLevelProgress(*provider));
}
