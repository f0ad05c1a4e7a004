/*
 * Answers questions about the localization manifest: which version and root folder apply to the
 * running app, and how the keys and paths of string sets are spelled.
 */
#include "game/core/remote/localization/LocalizationConfiguration.h"

#include "base/Json.h"
#include "base/Text.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"

#include <algorithm>

std::string LocalizeStruct::GetKey(const std::string& mainKey) const {
    return mainKey + LocalizeData::seperatorForKey + subKey;
}

// Paths join the two keys with "/", where GetKey uses "_": "menu" and "shop" give "menu/shop" here
// and "menu_shop" there.
std::vector<std::string> LocalizeData::GetAllSubDataFilePath() const {
    std::vector<std::string> paths;
    for (const auto& entry : data)
        paths.push_back(mainKey + "/" + entry.subKey);
    return paths;
}

const VersionData& LocalizationConfiguration::GetVersionData() const {
    std::string appVersion = GameServices::IsInstalled() ? GameServices::AppVersion() : std::string();
    // Entries are written with underscores, so "1.4.2" has to become "1_4_2" before the exact
    // comparison. The first match wins, and the reference returned points into this manifest.
    std::replace(appVersion.begin(), appVersion.end(), '.', '_');
    for (const auto& entry : buildVersionData)
        if (entry.buildVersion == appVersion) return entry.versionData;
    return defaultData;
}

std::string LocalizationConfiguration::GetVersion() const {
    return ToText(GetVersionData().version);
}

std::string LocalizationConfiguration::GetRootFolder(bool isDefaultFolder) const {
    return isDefaultFolder ? defaultData.rootDirectoryName : GetVersionData().rootDirectoryName;
}

std::string LocalizationConfiguration::GetJson() const {
    std::string json = ToJson(*this);
    QelDebug::Log("localize Manifest - " + json, "");
    return json;
}
