#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "engine/scene/Object.h"

#include <optional>
#include <string>

/// The main picture of the download popups for one cuisine or world id.
struct CuisineInfoPupupData {
    std::string cuisineID;
    std::string popUpMainImage;
    RECORD(CuisineInfoPupupData, cuisineID, popUpMainImage)
};

/// The pictures of the cuisine-info and download popups, authored once (ui/map/CuisineImages) and placed in each
/// popup that shows them.
class CuisineSpriteData : public Component {
public:
    List<CuisineInfoPupupData> cuisineInfoData;

    /// The entry of that id (exact match). Without one the error is logged and the first entry that has a picture
    /// stands in; nothing when none has.
    std::optional<CuisineInfoPupupData> GetInfoImages(const std::string& cuisineId) const;

    AUTHORED(CuisineSpriteData, cuisineInfoData)
};
