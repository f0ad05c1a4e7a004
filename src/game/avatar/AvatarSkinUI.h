#pragma once
#include "base/Event.h"
#include "base/Maths.h"
#include "engine/animation/skeleton/SkeletonData.h"
#include "engine/scene/Object.h"
#include "game/avatar/AvatarItem.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Skeleton;
class SkeletonGraphic;
namespace render {
class Texture;
}

namespace Customization {

class AvatarExpressionHandler;

/// The avatar drawn by a skeleton on a canvas. Its replaced attachments gather in a skin of their own, "custom
/// skin", and show only when RepackNow puts that skin over the rig's default one, packing every picture of the
/// result into one texture made then (with `repack`), which the canvas skeleton draws in place of the sprites' own.
class AvatarSkinUI : public Component {
public:
    static inline const std::string CustomSkinName = "custom skin";
    static inline const std::string RepackedSkinName = "repacked skin";
    /// The packed texture's largest side and the transparent texels around each picture.
    static constexpr int MaxAtlasSide = 2048;
    static constexpr int AtlasPadding = 2;

    AvatarSkinUI();

    /// Puts a sprite into "custom skin" at (slot, key), in the place of the attachment of `baseSkinName` there,
    /// with the sprite's own size and pivot. A slot the slot table does not know does nothing.
    void Equip(const std::string& visorSlot, const std::string& visorKey, const std::string& visorSprite);
    void Replace_WithImageSingleSlot(const std::string& slotName, const std::string& image);
    void Replace_Expression(const std::string& slotName, int index, const std::string& image);
    /// Tints the slot (one colour at a time, at once); a slot the slot table does not know is skipped.
    void ApplyColor(const std::string& slotName, Color colour);
    /// Shows what "custom skin" holds over the default skin, packed into one texture when `repack`.
    void RepackNow();
    /// Gives back the atlas pages nothing has drawn lately.
    void ClearCacheAndResources();

    /// The sprite "custom skin" holds at (slot, key), or "" (for checks).
    std::string CustomSprite(const std::string& slotName, const std::string& key) const;
    bool HasCustomSkin() const { return madeCustomSkin; }
    /// The run-time sprites of the last packing.
    const std::vector<std::string>& PackedSprites() const { return packedSprites; }

    std::string baseSkinName = "default";
    bool repack = true;
    /// The texture made by the last packing.
    std::shared_ptr<const render::Texture> runtimeAtlas;
    /// A sprite set in the scene file; nothing uses it.
    std::string testSprite;
    Color _storedColor = Color::White();

protected:
    void OnDestroy() override;

private:
    SkeletonGraphic* Graphic();
    /// The pose, with "custom skin" made again when the skeleton read its rig anew.
    Skeleton* Pose(bool createCustomSkin);
    void ForgetPackedSprites();

    SkeletonGraphic* graphic = nullptr;
    Skeleton* customPose = nullptr;
    bool madeCustomSkin = false;
    /// What "custom skin" holds, by (slot, key), to make it again on a pose read anew.
    std::map<std::pair<std::string, std::string>, SkeletonAttachment> customSkin;
    std::vector<std::string> packedSprites;
    int serial = 0;

    AUTHORED(AvatarSkinUI, baseSkinName, repack, testSprite)
};

/// The retired applier of the canvas avatar: it listens for avatar changes as the others do, but dresses nothing.
class AvatarDataApplierUI : public Component {
public:
    void ReloadSavedAvatarViewIsReady(bool isAvatarUpdated);
    void ApplySelectedImageOnAvatar(const AvatarItem& avatarItem);

    Ref<AvatarSkinUI> target;
    std::vector<AvatarItem> restrictionAvatarItems;
    bool reloadSavedAvatarOnEnable = true;
    std::unique_ptr<AvatarExpressionHandler> avtrExpHndlr;

    ~AvatarDataApplierUI() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ListenerId updatedListener{};
    bool listening = false;
    AUTHORED(AvatarDataApplierUI, target, reloadSavedAvatarOnEnable)
};

} // namespace Customization
