#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "engine/scene/Object.h"
#include "game/core/remote/sprites/SpriteDownloadURL.h"
#include "game/ui/framework/widgets/LevelDifficulty.h"

#include <string>

class Image;

/// A screen image and the downloaded sprite it shows; only the sprite id of UrlProperties is read.
struct RemoteImageComponents {
    Ref<Image> AssociatedImage;
    SpriteDownloadURL UrlProperties;

    RECORD(RemoteImageComponents, AssociatedImage, UrlProperties)
};

/// Fills a screen's images from one downloaded group each time the screen is enabled; an image whose sprite
/// is not downloaded keeps its authored sprite.
class FetchRemoteSprite : public Component {
public:
    std::string GroupId;
    List<RemoteImageComponents> RemoteImageComponents;
    /// The screen's hard-level look, switched each time the screen is enabled.
    UI::LevelDifficulty levelSpeicficSpriteData;

    void AssignSpritesToImages();

private:
    void OnEnable() override;

    AUTHORED(FetchRemoteSprite, GroupId, RemoteImageComponents, levelSpeicficSpriteData)
};
