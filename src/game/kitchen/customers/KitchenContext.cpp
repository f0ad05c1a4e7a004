#include "game/kitchen/customers/KitchenContext.h"
#include "game/events/EventManager.h"

#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/FacadeLevelProgress.h"
#include "game/core/remote/RemoteData.h"
#include "game/core/remote/config/RemoteConfigController.h"

#include <algorithm>

namespace {

/// The game makes one controller, which lives as long as it does: kept once found, and searched for again only
/// when it is gone or hidden. A guest leaving asks for the walk time in a serve's frame, where the objects have just
/// changed and a search walks them all.
Ref<RemoteConfigController> Controller() {
    static Ref<RemoteConfigController> kept;
    if (!kept || !kept->ObjectRef()->ActiveInHierarchy()) kept = FindObjectOfType<RemoteConfigController>();
    return kept;
}

Shared<GameRemoteData::RemoteData> Installed() {
    auto remote = Controller();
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
