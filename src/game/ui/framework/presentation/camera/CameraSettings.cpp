/*
 * Looks up a camera setting by key, kind and device shape, and holds camera positions within a
 * setting's limits.
 */
#include "game/ui/framework/presentation/camera/CameraSettings.h"

#include "base/Text.h"
#include "game/core/foundation/logging/QelDebug.h"

#include <algorithm>

float AspectSettings::ClampX(float x, float margin) const {
    // A margin wider than half the range makes the ends cross, and std::clamp needs them in order.
    // Limits 0 and 10 with margin 6 give 6 and 4, so x is held between 4 and 6.
    float low = leftLimit + margin;
    float high = rightLimit - margin;
    return std::clamp(x, std::min(low, high), std::max(low, high));
}

Vec3 AspectSettings::GetClampedPosition(const CamPosition& position) const {
    Vec3 p = position.initialPosition;
    p.x = ClampX(p.x);
    return p;
}

AspectList::CameraCuisineSettings& AspectList::CameraCuisineSettings::Add(std::string key, AspectSettings setting) {
    cuisineId = std::move(key);
    settingsList = List<AspectSettings>{std::move(setting)};
    return *this;
}

AspectSettings AspectList::GetSettingFor(bool isWorld, RatioSetting rtype, const std::string& key) const {
    QelDebug::Log(Format("#Camera - isWorld - {0} : Ratio - {1} : CuisineID - {2}", isWorld ? "True" : "False",
                         EnumName(rtype), key));
    for (const auto& entry : cameraCuisineSettings) {
        if (entry.cuisineId != key) continue;
        for (const auto& setting : entry.settingsList) {
            if (setting.ratio != rtype || setting.isWorld != isWorld) continue;
            if ((isWorld ? setting.worldID : setting.cuisineID) == key) return setting;
        }
        // Only the first entry with the key is searched; a second entry with the same key is not
        // reached.
        break;
    }
    const AspectSettings* fallback = nullptr;
    // There is no early exit, so a later match replaces an earlier one.
    for (const auto& entry : cameraCuisineSettings)
        for (const auto& setting : entry.settingsList)
            if (setting.ratio == RatioSetting::DefatultRaito && setting.isWorld == isWorld) fallback = &setting;
    return fallback ? *fallback : AspectSettings{};
}
