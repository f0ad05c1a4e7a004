/*
 * Puts the stored avatar background into an image, once on waking and again after each avatar
 * change until the component is destroyed. The static ApplyStoredBackground does the work and can
 * serve other images too.
 */
#include "game/avatar/screens/AvatarBGApplier.h"

#include "engine/ui/Image.h"
#include "game/avatar/AssetBundleDataHandler.h"
#include "game/avatar/AvatarSkin.h"
#include "game/ui/framework/links/GameLink.h"

REGISTER(Customization::View::Layout::AvatarBGApplier)

namespace Customization::View::Layout {

std::string AvatarBGApplier::ApplyStoredBackground(const Ref<Image>& image) {
    auto link = GameLink::instance.TryGet();
    std::string key = link ? link->GetAvatarBackgroundData() : std::string();
    if (key.empty()) return key;
    std::string sprite = AssetBundleDataHandler::Instance().LoadSprite(key);
    if (image && !sprite.empty()) image->SetSprite(sprite);
    // Returned even when the sprite did not load, so Load then records the key while the image
    // keeps its old picture.
    return key;
}

void AvatarBGApplier::Awake() {
    if (!icon) icon = ObjectRef()->GetComponent<Image>();
    // Every change of the avatar may have brought another background, whatever the event says.
    updatedListener = AvatarDataApplier::CharacterUpdated.Add(this, [this](bool) { Load(); });
    Load();
}

void AvatarBGApplier::OnDestroy() {
    // The listener captures this, so it must not outlive the component.
    AvatarDataApplier::CharacterUpdated.Remove(updatedListener);
}

void AvatarBGApplier::Load() {
    std::string key = ApplyStoredBackground(icon);
    if (!key.empty()) asserRef = key;
}

} // namespace Customization::View::Layout
