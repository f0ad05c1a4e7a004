#pragma once
#include "engine/scene/Object.h"

namespace Customization {

/// A scene component kept for the avatar's texture and material updates; the avatar packs its own textures, so
/// both operations leave everything as it is.
class AvatarDataManagerService : public Component {
public:
    void GetUpdatedTexture() {}
    void GetUpdatedMaterial() {}
    AUTHORED(AvatarDataManagerService)
};

} // namespace Customization
