/*
 * Decides from two stored preferences and a list given by the caller whether this device runs as a
 * debug build. SetBuildEnvironment needs both the switch and a match, tested in that order.
 */
#include "game/devtools/cheats/MasterDeviceHandler.h"

#include "game/core/foundation/GameServices.h"
#include "game/online/services/device/UserDeviceInfo.h"
#include "platform/prefs/Preferences.h"

namespace com::tarvo::qel::cheats {

bool MasterDeviceHandler::IsMasterDeviceFeatureEnable() {
    return GameServices::Preferences().GetInt(MasterDeviceFeatureKey, 0) == 1;
}

void MasterDeviceHandler::IsMasterDeviceFeatureEnable(bool value) {
    auto& prefs = GameServices::Preferences();
    prefs.SetInt(MasterDeviceFeatureKey, value ? 1 : 0);
    prefs.Save();
}

std::string MasterDeviceHandler::MasterDevicesCsvRemote() {
    return GameServices::Preferences().GetString(MasterDeviceValuesKey, "");
}

void MasterDeviceHandler::MasterDevicesCsvRemote(const std::string& value) {
    auto& prefs = GameServices::Preferences();
    prefs.SetString(MasterDeviceValuesKey, value);
    prefs.Save();
}

// An empty id would match any text, since find returns 0 for it; the length test rules that out
// too.
bool MasterDeviceHandler::IsMasterDevice(const std::string& masterDevicesCsvLocal) {
    const std::string& id = UserDeviceInfo::Udid();
    // A short id would be found inside unrelated text.
    if (id.size() < 5) return false;
    // The local list is tried first, so the stored one is read only when this has no match.
    if (masterDevicesCsvLocal.find(id) != std::string::npos) return true;
    return MasterDevicesCsvRemote().find(id) != std::string::npos;
}

void MasterDeviceHandler::SetBuildEnvironment(BuildType& buildType, const std::string& masterDevicesCsvLocal) {
    if (IsMasterDeviceFeatureEnable() && IsMasterDevice(masterDevicesCsvLocal)) buildType = BuildType::Debug;
}

} // namespace com::tarvo::qel::cheats
