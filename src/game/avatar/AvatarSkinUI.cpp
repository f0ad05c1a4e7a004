/*
 * Gathers replaced attachments in a map, mirrors them into a skin on the canvas skeleton's pose,
 * and on request merges them with the default skin. The dressing calls end in Equip, which writes
 * both map and pose; the map outlives a pose, so Pose can refill a new one from it. RepackNow
 * picks the skin to show, so it belongs after a batch of Equip calls, while a tint goes straight
 * to its slot. The second component listens for avatar changes between enable and disable and
 * answers them with a log line.
 */
#include "game/avatar/AvatarSkinUI.h"

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/draw/Display.h"
#include "engine/render/AtlasPacker.h"
#include "game/avatar/AssetBundleDataHandler.h"
#include "game/avatar/AvatarExpressionHandler.h"
#include "game/avatar/AvatarSkin.h"
#include "game/core/foundation/logging/QelDebug.h"

#include <set>

REGISTER(Customization::AvatarSkinUI)
REGISTER(Customization::AvatarDataApplierUI)

namespace Customization {

namespace {
int nextSerial = 0;
}

AvatarSkinUI::AvatarSkinUI() : serial(++nextSerial) {}

// The component is looked up until found and then kept, but its validity is tested on each call,
// so callers must handle nullptr even after an earlier success.
SkeletonGraphic* AvatarSkinUI::Graphic() {
    if (!graphic) {
        auto found = ObjectRef()->GetComponent<SkeletonGraphic>();
        graphic = found ? &found.Get() : nullptr;
    }
    return graphic && graphic->Valid() ? graphic : nullptr;
}

Skeleton* AvatarSkinUI::Pose(bool createCustomSkin) {
    SkeletonGraphic* g = Graphic();
    if (!g) return nullptr;
    Skeleton* pose = &g->Pose();
    if (pose != customPose) {
        // A pose read anew holds no skin of ours: "custom skin" is made again with what it held.
        customPose = pose;
        madeCustomSkin = false;
    }
    // With nothing equipped and no request to create, the skin is not made, which leaves
    // madeCustomSkin false and lets RepackNow fall back to the default skin.
    if (!madeCustomSkin && (createCustomSkin || !customSkin.empty())) {
        pose->CreateSkin(CustomSkinName);
        for (const auto& [where, attachment] : customSkin)
            pose->SetSkinAttachment(CustomSkinName, where.first, where.second, attachment);
        madeCustomSkin = true;
    }
    return pose;
}

void AvatarSkinUI::Equip(const std::string& visorSlot, const std::string& visorKey, const std::string& visorSprite) {
    Skeleton* pose = Pose(true);
    if (!pose) return;
    int index = AssetBundleDataHandler::Instance().GetCachedSlotIndex(visorSlot);
    // The cached slot table is separate from this rig, so its index is checked against the rig's
    // slot count before use.
    if (index < 0 || index >= pose->Data().slots.Count()) return;
    // The map is keyed by the rig's own slot name, not the name passed in, so its keys match those
    // RepackNow collects from the default skin and override them there.
    const std::string& slot = pose->Data().slots[index].name;
    SkeletonAttachment clone;
    // The attachment of the base skin at that slot and key, showing the sprite at its own size and pivot.
    if (pose->Data().Skin(baseSkinName))
        if (const auto* t = pose->FindAttachment(baseSkinName, slot, visorKey)) clone = *t;
    clone.sprite = visorSprite;
    customSkin[{slot, visorKey}] = clone;
    pose->SetSkinAttachment(CustomSkinName, slot, visorKey, clone);
}

void AvatarSkinUI::Replace_WithImageSingleSlot(const std::string& slotName, const std::string& image) {
    if (image.empty()) {
        QelDebug::LogError("IMAGE MISSING CHECK ABOVE LOG, Slotname:" + slotName);
        return;
    }
    Equip(slotName, slotName, image);
}

// The index is ignored, as Equip finds the slot by name. An empty image is not rejected here,
// unlike in Replace_WithImageSingleSlot.
void AvatarSkinUI::Replace_Expression(const std::string& slotName, int, const std::string& image) {
    Equip(slotName, slotName, image);
}

void AvatarSkinUI::ApplyColor(const std::string& slotName, Color colour) {
    _storedColor = colour;
    Skeleton* pose = Pose(false);
    if (!pose) return;
    int index = AssetBundleDataHandler::Instance().GetCachedSlotIndex(slotName);
    if (index < 0 || index >= pose->Data().slots.Count()) return;
    // The setup colour is what SetToSetupPose in RepackNow goes back to, so the tint must be there
    // as well as on the live slot, which shows it now.
    pose->SetSetupSlotColor(index, colour);
    pose->Slots()[index].color = colour;
}

std::string AvatarSkinUI::CustomSprite(const std::string& slotName, const std::string& key) const {
    auto it = customSkin.find({slotName, key});
    return it == customSkin.end() ? std::string() : it->second.sprite;
}

void AvatarSkinUI::ForgetPackedSprites() {
    if (Display* display = Display::Current())
        for (const auto& name : packedSprites)
            display->Sprites().Remove(name);
    packedSprites.clear();
}

void AvatarSkinUI::RepackNow() {
    Skeleton* pose = Pose(false);
    if (!pose) return;
    std::string shown = madeCustomSkin ? CustomSkinName : std::string("default");
    Display* display = Display::Current();
    if (repack && display) {
        // Every attachment of the default skin, then those of "custom skin" in their places.
        std::map<std::pair<std::string, std::string>, SkeletonAttachment> all;
        const SkeletonData& data = pose->Data();
        if (const SkeletonSkin* defaults = data.Skin("default"))
            for (const auto& [slot, byName] : defaults->slots)
                for (const auto& [name, attachment] : byName) {
                    // The pose's attachment is preferred to the one in the rig data, so a
                    // replacement made on the pose is what gets packed.
                    const SkeletonAttachment* now = pose->FindAttachment("default", slot, name);
                    all[{slot, name}] = now ? *now : attachment;
                }
        for (const auto& [where, attachment] : customSkin)
            all[where] = attachment;

        std::vector<std::string> names;
        std::vector<const render::Sprite*> sprites;
        std::map<std::string, std::string> packedName;
        const std::string prefix = RepackedSkinName + " " + std::to_string(serial) + "/";
        for (const auto& [where, attachment] : all) {
            // An attachment without a picture stays as it is.
            const render::Sprite* sprite = display->Sprites().TryFind(attachment.sprite);
            // A sprite used by several attachments is packed once and shared. With serial 3, a
            // sprite "hat" becomes "repacked skin 3/hat", so two avatars never overwrite each
            // other's packed sprites.
            if (!sprite || packedName.count(attachment.sprite)) continue;
            packedName[attachment.sprite] = prefix + attachment.sprite;
            names.push_back(prefix + attachment.sprite);
            sprites.push_back(sprite);
        }
        // The last packing must go before the new sprites are registered: both use the same
        // prefix, so removing it later would delete new sprites of the same name.
        ForgetPackedSprites();
        runtimeAtlas.reset();
        try {
            render::RepackedSprites packed = render::RepackSprites(sprites, names, MaxAtlasSide, AtlasPadding);
            for (auto& sprite : packed.sprites) {
                packedSprites.push_back(sprite.name);
                display->Sprites().Replace(std::move(sprite));
            }
            runtimeAtlas = packed.texture;
            pose->CreateSkin(RepackedSkinName);
            // Each attachment is copied by value, so the packed name goes into the repacked skin
            // while customSkin keeps the original name for the next packing.
            for (auto [where, attachment] : all) {
                auto it = packedName.find(attachment.sprite);
                if (it != packedName.end()) attachment.sprite = it->second;
                pose->SetSkinAttachment(RepackedSkinName, where.first, where.second, attachment);
            }
            shown = RepackedSkinName;
        } catch (const std::exception& e) {
            // Some sprites may already be registered when packing throws. They are removed, and
            // shown still names the unpacked skin chosen at the top.
            ForgetPackedSprites();
            QelDebug::LogError(std::string("Avatar repack failed : ") + e.what());
        }
    }
    pose->SetSkin(shown);
    pose->SetToSetupPose();
    // Advancing by zero seconds applies the new skin and setup pose without moving the animation
    // on.
    Graphic()->Advance(0);
    Graphic()->SetOverrideTexture(runtimeAtlas);
}

void AvatarSkinUI::ClearCacheAndResources() {
    AssetBundleDataHandler::ClearCacheAndUnusedAssets();
}

void AvatarSkinUI::OnDestroy() {
    // Packed sprites are registered with the display, not owned by this component, so they would
    // stay there after it is gone.
    ForgetPackedSprites();
}

// Defined here because the header only forward-declares AvatarExpressionHandler, and unique_ptr
// needs the complete type to delete it.
AvatarDataApplierUI::~AvatarDataApplierUI() = default;

void AvatarDataApplierUI::OnEnable() {
    // The flag keeps a repeated enable from adding a second listener, whose predecessor's id would
    // be lost.
    if (!listening) {
        updatedListener =
            AvatarDataApplier::CharacterUpdated.Add(this, &AvatarDataApplierUI::ReloadSavedAvatarViewIsReady);
        listening = true;
    }
    if (reloadSavedAvatarOnEnable) ReloadSavedAvatarViewIsReady(false);
}

void AvatarDataApplierUI::OnDisable() {
    if (!listening) return;
    AvatarDataApplier::CharacterUpdated.Remove(updatedListener);
    listening = false;
}

void AvatarDataApplierUI::ReloadSavedAvatarViewIsReady(bool) {
    QelDebug::LogError("Avatar UI not used anymore !!!");
}

void AvatarDataApplierUI::ApplySelectedImageOnAvatar(const AvatarItem&) {
    QelDebug::LogError("Avatar UI not used anymore !!!");
}

} // namespace Customization
