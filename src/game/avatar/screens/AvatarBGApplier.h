#pragma once
#include "base/Event.h"
#include "engine/scene/Object.h"

#include <string>

class Image;

namespace Customization::View::Layout {

/// Shows the background the player chose for the avatar (kept in "pc_avatarBGData") in its image, and again
/// whenever the avatar changes. With no background chosen the image keeps what it showed.
class AvatarBGApplier : public Component {
public:
    Ref<Image> icon;
    /// The picture shown last, "" before the first load.
    std::string asserRef;

    /// Loads the stored background into `icon`.
    void Load();
    /// Shows the stored background in `image`; returns the picture's key, or "" when none is stored (the image
    /// then keeps its sprite).
    static std::string ApplyStoredBackground(const Ref<Image>& image);

    AUTHORED(AvatarBGApplier, icon)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ListenerId updatedListener{};
};

} // namespace Customization::View::Layout
