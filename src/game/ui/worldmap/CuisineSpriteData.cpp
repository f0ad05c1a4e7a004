#include "game/ui/worldmap/CuisineSpriteData.h"

#include "game/core/foundation/logging/QelDebug.h"

REGISTER(CuisineSpriteData)

std::optional<CuisineInfoPupupData> CuisineSpriteData::GetInfoImages(const std::string& cuisineId) const {
    int at = cuisineInfoData.FindIndex([&](const CuisineInfoPupupData& d) { return d.cuisineID == cuisineId; });
    // A match is returned even when its own popUpMainImage is empty; only the fallback insists on
    // a picture.
    if (at >= 0) return cuisineInfoData[at];
    QelDebug::LogError("CUISINE INFO DATA UNAVAILABLE ON COMMON DATA REFERENCE PROVIDER - " + cuisineId);
    int withImage = cuisineInfoData.FindIndex([](const CuisineInfoPupupData& d) { return !d.popUpMainImage.empty(); });
    if (withImage < 0) return std::nullopt;
    return cuisineInfoData[withImage];
}
