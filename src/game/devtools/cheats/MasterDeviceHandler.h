#pragma once
#include "game/core/foundation/diagnostics/DevSettings.h"

#include <string>

namespace com::tarvo::qel::cheats {

/// Tester devices: a device named in the shipped list or in the remote one, while the remote switch is on, runs with
/// the developer settings (and with them the cheats) whatever kind of build it is. Both remote values live in the
/// preferences, so a change stored in one run counts from the next launch.
class MasterDeviceHandler {
public:
    static constexpr const char* MasterDeviceFeatureKey = "MASTER_DEVICE_STATUS";
    static constexpr const char* MasterDeviceValuesKey = "MASTER_DEVICE_VALUES";

    /// On only while the stored switch is exactly 1. Setting it stores 1 or 0 and writes the preferences at once.
    static bool IsMasterDeviceFeatureEnable();
    static void IsMasterDeviceFeatureEnable(bool value);
    /// The remote list of tester devices, free text; empty when none was stored.
    static std::string MasterDevicesCsvRemote();
    static void MasterDevicesCsvRemote(const std::string& value);

    /// Whether this device's id (of at least 5 characters) appears anywhere in the local or the remote list.
    static bool IsMasterDevice(const std::string& masterDevicesCsvLocal);
    /// Makes buildType Debug on a listed device while the switch is on; leaves it otherwise.
    static void SetBuildEnvironment(BuildType& buildType, const std::string& masterDevicesCsvLocal);
};

} // namespace com::tarvo::qel::cheats
