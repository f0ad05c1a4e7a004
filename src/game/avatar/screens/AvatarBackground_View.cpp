/*
 * Moves one avatar object between the stage and the background card, and changes the picture
 * behind it in the card. ShowBGView and HideBGView only switch the card on or off; moving the
 * avatar is left to HideMainAvatar and ShowMainAvatar, which both go through Place.
 */
#include "game/avatar/screens/AvatarBackground_View.h"

#include "engine/ui/Image.h"
#include "game/avatar/AssetBundleDataHandler.h"
#include "game/avatar/CustomizationConstants.h"
#include "game/avatar/screens/PrimaryLayoutView.h"

REGISTER(Customization::View::Layout::AvatarBackground_View)

namespace Customization::View::Layout {

void AvatarBackground_View::ShowBGView() {
    if (avatarBGOb) avatarBGOb->SetActive(true);
    isMainAvatarActive = false;
}

void AvatarBackground_View::HideBGView() {
    if (avatarBGOb) avatarBGOb->SetActive(false);
}

void AvatarBackground_View::Place(const Ref<Object>& parent, const Vec3& position, const Vec3& scale) {
    if (!avatarMainObj) return;
    // The avatar is drawn inside the mask of the object it stands in.
    if (parent && avatarMainObj->Parent() != parent) avatarMainObj->SetParent(parent, false);
    // Set after the reparenting, because local values count from the new parent. Without a parent
    // the avatar stays where it is attached but still takes the framing.
    avatarMainObj->transform().localPosition = position;
    avatarMainObj->transform().localScale = scale;
}

void AvatarBackground_View::HideMainAvatar() {
    if (!avatarMainObj) return;
    // The avatar is off while it is moved and its animation changes, and ends up active even if it
    // was hidden before. ShowMainAvatar follows the same order.
    avatarMainObj->SetActive(false);
    Place(avatarBgIcon ? avatarBgIcon->ObjectRef() : Ref<Object>(),
          CustomizationConstants::CharacterPositionForAvatarCat, CustomizationConstants::CharacterScaleForAvatarCat);
    if (avatarManager) avatarManager->PlayAnim("Idle_Nar");
    avatarMainObj->SetActive(true);
}

void AvatarBackground_View::ShowMainAvatar(bool isFaceCategory) {
    isMainAvatarActive = true;
    if (!avatarMainObj) return;
    avatarMainObj->SetActive(false);
    Place(avatarMainParent,
          isFaceCategory ? CustomizationConstants::CharacterPositionForFaceCategory
                         : CustomizationConstants::CharacterPositionForOtherCategories,
          isFaceCategory ? CustomizationConstants::CharacterScaleForFaceCategory
                         : CustomizationConstants::CharacterScaleForOtherCategories);
    if (avatarManager) avatarManager->PlayIdleAnim();
    avatarMainObj->SetActive(true);
}

void AvatarBackground_View::UpdateAvtarBg(const std::string& bgName) {
    ReleaseAsset();
    // An empty name clears loadAsset but leaves the last picture in the card.
    if (bgName.empty()) return;
    std::string key = AssetBundleDataHandler::GetAvatarBackgroundOfItem(bgName);
    // Stored before the load, so it names the requested picture even if that fails.
    loadAsset = key;
    // A picture that does not load leaves the card as it was.
    std::string sprite = AssetBundleDataHandler::Instance().LoadSprite(key);
    if (avatarBgIcon && !sprite.empty()) avatarBgIcon->SetSprite(sprite);
}

void AvatarBackground_View::ReleaseAsset() {
    // The backgrounds are atlas sprites: nothing is held beyond the name.
    loadAsset.clear();
}

void AvatarBackground_View::OnDisable() {
    ReleaseAsset();
}

} // namespace Customization::View::Layout
