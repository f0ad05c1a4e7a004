/*
 * Picks one override by the player's progress and merges it over the base customer kinds.
 */
#include "game/core/remote/records/RCustomerTypeData.h"

#include "game/core/remote/LevelProgress.h"

namespace GameRemoteData {

List<CustomerTypeData> RCustomerTypeData::CheckForOverrideData(const LevelProgress& progress) const {
    const OverrideCustomerData* chosen = nullptr;
    for (const auto& entry : customerOverrideDataForLevelRange) {
        if (progress.CheckIfCurrentLevelIDExistsInRange(entry.overrideId.start, entry.overrideId.end)) {
            chosen = &entry;
            // Overlapping ranges are not combined; list order decides.
            break;
        }
    }
    if (!chosen) return customerList;

    List<CustomerTypeData> result;
    for (const auto& base : customerList) {
        int i = chosen->customerList.FindIndex(
            [&](const CustomerTypeData& c) { return c.customerTypeName == base.customerTypeName; });
        // Base A, B with override B', C gives A, B': a kind missing from the base list is never
        // added.
        result.Add(i >= 0 ? chosen->customerList[i] : base);
    }
    return result;
}

} // namespace GameRemoteData
