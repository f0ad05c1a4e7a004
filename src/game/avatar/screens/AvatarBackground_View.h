#pragma once
#include "engine/scene/Object.h"

#include <string>

class Image;

namespace Customization::View::Layout {

class PrimaryLayoutView;

/// The two framings of the customization screen's avatar: the normal one on the stage (whole, or close up on the
/// face tabs), and the background card of the "Avatar" tab, where the avatar stands smaller in the card's window,
/// drawn only inside its mask, over the background picture being chosen.
class AvatarBackground_View : public Component {
public:
    /// The screen's avatar.
    Ref<Object> avatarMainObj;
    /// The background card, and its window: the background picture, whose mask the avatar is drawn in.
    Ref<Object> avatarBGOb;
    Ref<Image> avatarBgIcon;
    /// The screen's stage window the avatar stands in for the normal framing.
    Ref<Object> avatarMainParent;
    /// True while the avatar is in its normal framing.
    bool isMainAvatarActive = true;
    Ref<PrimaryLayoutView> avatarManager;
    /// The background picture shown in the card, "" when none is loaded.
    std::string loadAsset;

    void ShowBGView();
    void HideBGView();
    /// Moves the avatar into the card, at the card framing, and lets it breathe once.
    void HideMainAvatar();
    /// The avatar back on the stage, at the face framing or at the whole one, idling.
    void ShowMainAvatar(bool isFaceCategory);
    /// Shows the background of that name in the card.
    void UpdateAvtarBg(const std::string& bgName);

    AUTHORED(AvatarBackground_View, avatarMainObj, avatarBGOb, avatarBgIcon, avatarMainParent, avatarManager)

protected:
    void OnDisable() override;

private:
    void ReleaseAsset();
    void Place(const Ref<Object>& parent, const Vec3& position, const Vec3& scale);
};

} // namespace Customization::View::Layout
