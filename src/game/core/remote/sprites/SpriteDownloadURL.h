#pragma once
#include "base/Reflect.h"

#include <string>

/// A downloadable image: its id within its group, its address, and a version whose change fetches it again.
struct SpriteDownloadURL {
    std::string spriteID;
    std::string spriteURL;
    std::string spriteVersion;

    RECORD(SpriteDownloadURL, spriteID, spriteURL, spriteVersion)
};
