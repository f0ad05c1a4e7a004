/*
 * Draws the worn items, tints and fades of an avatar on a skeleton, and loads them when the scene
 * starts. AvatarSkin puts pictures into a skin of its own, made from the template skin, and
 * remembers sprites and tints by slot index so that Pose can restore them after the rig is read
 * again. AvatarDataApplier gives the renderer its rig in Awake, which must come before Start
 * dresses the avatar. A dressing runs in two passes, first all items and then those with
 * restrictions, and ends with a repack that applies colours and visibility.
 */
#include "game/avatar/AvatarSkin.h"

#include "game/avatar/AvatarExpressionHandler.h"

#include "base/Json.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/tween/Tween.h"
#include "engine/core/Time.h"
#include "game/avatar/AssetBundleDataHandler.h"
#include "game/avatar/BootStrapAvatarSystem.h"
#include "game/core/foundation/logging/QelDebug.h"

REGISTER(Customization::AvatarSkin)
REGISTER(Customization::AvatarDataApplier)

namespace Customization {

using Controller::BootStrapAvatarSystem;

SkeletonRenderer* AvatarSkin::Renderer() const {
    auto renderer = ObjectRef()->GetComponent<SkeletonRenderer>();
    return renderer ? &renderer.Get() : nullptr;
}

// The methods here reach the skeleton through this call, because it also makes sure that the
// avatar's own skin exists. It returns null while there is no renderer or no valid rig, and
// callers then leave the skeleton alone.
Skeleton* AvatarSkin::Pose() {
    auto* renderer = Renderer();
    if (!renderer || !renderer->Valid()) return nullptr;
    Skeleton* pose = &renderer->Pose();
    // Both tests are needed: the pointer shows a different skeleton, and the missing skin shows
    // one that was rebuilt at the same address.
    if (pose != equippedPose || !pose->HasCreatedSkin(EquipsSkinName)) {
        // The skeleton read its rig again: make "Equips" anew and put back what it held.
        equippedPose = pose;
        try {
            pose->CreateSkin(EquipsSkinName, templateSkinName);
        } catch (const std::exception& e) {
            // Without the template the skin starts empty, so the worn sprites below can still be
            // put back.
            QelDebug::LogError(Format("Avatar template skin missing : {0}", e.what()));
            pose->CreateSkin(EquipsSkinName);
        }
        const auto& data = pose->Data();
        for (const auto& [index, sprite] : equipped) {
            const std::string& slot = data.slots[index].name;
            SkeletonAttachment clone;
            if (const auto* t = pose->FindAttachment("default", slot, slot)) clone = *t;
            clone.sprite = sprite;
            pose->SetSkinAttachment(EquipsSkinName, slot, slot, clone);
        }
        // The stored tints do not include the fade, so the current alpha is multiplied in again.
        for (const auto& [index, color] : tints)
            pose->SetSetupSlotColor(index, {color.r, color.g, color.b, color.a * alpha});
        pose->SetSkin(EquipsSkinName);
    }
    return pose;
}

void AvatarSkin::Start() {
    SetSkinData();
    if (LoadingIcon) LoadingIcon->SetActive(false);
}

void AvatarSkin::OnDisable() {
    if (LoadingIcon) LoadingIcon->SetActive(false);
}

void AvatarSkin::SetSkinData() {
    if (Pose()) RefreshSkeletonAttachments();
}

// The slots return to their setup pose first and the animation state is applied on top; in the
// reverse order the reset would undo what the animation had set.
void AvatarSkin::RefreshSkeletonAttachments() {
    auto* renderer = Renderer();
    if (!renderer || !renderer->Valid()) return;
    Pose();
    renderer->Pose().SetSlotsToSetupPose();
    renderer->State().Apply(renderer->Pose());
}

// The sprite is also remembered under the slot's index, and a later call for the same slot
// replaces it, so the last picture given to a slot wins. The two-pass dressing relies on this.
void AvatarSkin::Replace_WithImageSingleSlot(const std::string& slotName, const std::string& sprite) {
    int index = AssetBundleDataHandler::Instance().GetCachedSlotIndex(slotName);
    Skeleton* pose = Pose();
    // The cached index is checked against this skeleton's own slot count, since it comes from the
    // shared handler.
    if (index < 0 || !pose || index >= pose->Data().slots.Count()) return;
    const std::string& slot = pose->Data().slots[index].name;
    SkeletonAttachment clone;
    // The template attachment of the slot, from the shared rig's default skin, with the sprite's own size and pivot.
    if (const auto* t = pose->FindAttachment("default", slot, slotName)) clone = *t;
    clone.sprite = sprite;
    pose->SetSkinAttachment(EquipsSkinName, slot, slotName, clone);
    equipped[index] = sprite;
    pose->SetSkin(EquipsSkinName);
}

// Changes the template skin in the rig data, not the avatar's own skin, and leaves the record of
// worn sprites alone. Pose uses that template when it next builds the avatar's skin. If the rig
// has no such template, nothing is done.
void AvatarSkin::EquipExpression(const std::string& slotName, int slotIndex, const std::string& sprite) {
    Skeleton* pose = Pose();
    if (!pose || slotIndex < 0 || slotIndex >= pose->Data().slots.Count()) return;
    const std::string& slot = pose->Data().slots[slotIndex].name;
    const SkeletonData& data = pose->Data();
    if (!data.Skin(templateSkinName)) return;
    SkeletonAttachment clone;
    if (const auto* t = pose->FindAttachment(templateSkinName, slot, slotName)) clone = *t;
    clone.sprite = sprite;
    data.EditSkinAttachment(templateSkinName, slot, slotName, clone);
}

// An unknown slot has a negative index, which is not stored in the map, so it gives an empty text
// just like a slot that was not dressed.
std::string AvatarSkin::EquippedSprite(const std::string& slotName) const {
    int index = AssetBundleDataHandler::Instance().GetCachedSlotIndex(slotName);
    auto it = equipped.find(index);
    return it == equipped.end() ? std::string() : it->second;
}

// With isSaveToLocal the items first replace their sub-categories in the worn list. onProcessDone
// runs before this call returns, and it runs even when pictures were missing, so it does not
// signal success.
void AvatarSkin::ApplySelectedImageOnAvatar(const std::vector<AvatarItem>& avatarItems, bool isSaveToLocal,
                                            const std::function<void()>& onProcessDone) {
    if (isSaveToLocal) {
        auto& system = BootStrapAvatarSystem::Instance();
        for (const auto& item : avatarItems)
            system.AddAppliedAvatarItemOrReplace(item.subCategoryEnum, item.appliedCostumeName,
                                                 item.assetBundleVersion);
        // Saved at once, so that a re-dressing with the worn look before this one ends does not bring the old
        // list back.
        system.SaveDressesData();
    }
    // The pictures lie in the build, so every load answers at once and the assembly completes within this call.
    ApplyImagesOnAvatar(avatarItems);
    CurrentAppliedSkin = BootStrapAvatarSystem::Instance().GetApplieditemList();
    if (onProcessDone) onProcessDone();
}

// Items are handled in order and a failing one is logged and skipped, leaving the rest to be
// applied. It does not refresh the pose or the colours; the caller does that afterwards.
void AvatarSkin::ApplyImagesOnAvatar(const std::vector<AvatarItem>& avatarItems) {
    auto& handler = AssetBundleDataHandler::Instance();
    const std::string requested = ToJson(avatarItems);
    for (std::size_t i = 0; i < avatarItems.size(); ++i) {
        // Walking by index with a copy of the item stays valid even if the list passed in is
        // restrictionAvatarItems, which can grow further down.
        const AvatarItem item = avatarItems[i];
        // The icon is left off when the requested list equals the one taken over after the last
        // dressing.
        if (!item.appliedCostumeName.empty() && CurrentAppliedSkin != requested) loadingIcon(true);
        // An empty name undresses the sub-category: its slots get the transparent sprite, because
        // leaving them alone would keep the previous item's pictures.
        if (item.appliedCostumeName.empty()) {
            for (const auto& slot : handler.attachmentData().GetAttachmentSlotsFromCatSubCat(item.subCategoryEnum)) {
                if (!handler.transparentSprite().empty())
                    Replace_WithImageSingleSlot(slot, handler.transparentSprite());
                else
                    QelDebug::LogError("Transparent Image missing :" +
                                       CustomizationConstants::EnumName(item.subCategoryEnum));
            }
            loadingIcon(false);
            continue;
        }
        auto data = handler.LoadImageData(AssetBundleDataHandler::LoadImageDatasFromAssetBundlePath(
            item.subCategoryEnum, item.appliedCostumeName, item.assetBundleVersion));
        if (!data) {
            QelDebug::LogError("Data not present for:" + CustomizationConstants::EnumName(item.subCategoryEnum) +
                               "::image id :" + item.appliedCostumeName);
            loadingIcon(false);
            continue;
        }
        // A costume set's data names its pieces, not pictures: the pieces are items of their own beside it.
        auto details = item.subCategoryEnum == PC_SubCategoryEnum::CostumeSets
                           ? std::vector<CustomisationImageDetails>()
                           : data->GetCustomisationImageDetails(item.assetBundleVersion, handler.attachmentData());
        for (const auto& detail : details) {
            if (detail.slot.empty()) continue;
            std::string sprite = handler.LoadSprite(detail.imageName);
            if (!sprite.empty())
                Replace_WithImageSingleSlot(detail.slot, sprite);
            else
                QelDebug::LogError("Image missing :" + detail.imageName);
        }
        // Items with restrictions are collected, one per sub-category, for the second pass. If
        // such an item and a later one both fill a slot, the later picture wins in the first pass
        // and the second pass puts the restricted item's picture back.
        auto restrictions = data->GetRestrictionsData();
        if (restrictions && !restrictions->empty()) {
            bool held = false;
            for (const auto& r : restrictionAvatarItems)
                held = held || r.subCategoryEnum == item.subCategoryEnum;
            if (!held) restrictionAvatarItems.push_back(item);
        }
        loadingIcon(false);
    }
}

// Blanks the slots of the sub-category's attachment type and shows the avatar at once; no item
// picture is loaded here. The slots come from the type's list, not from the fixed lookup that
// dressing uses.
void AvatarSkin::TryItemOnAvatar(PC_SubCategoryEnum subCategoryEnum) {
    auto& handler = AssetBundleDataHandler::Instance();
    const auto& slots = handler.attachmentData().GetSlots(AttachmentData::TypeOfSubCategory(subCategoryEnum));
    for (const auto& slot : slots)
        Replace_WithImageSingleSlot(slot, handler.transparentSprite());
    isVisible = true;
    RefreshSkeletonAttachments();
    SetColorsForAvatar(true, 0);
}

// The tints are recorded first because the fade step rewrites the colour of all slots from them.
void AvatarSkin::SetColorsForAvatar(bool visible, float duration) {
    for (const auto& color : BootStrapAvatarSystem::Instance().GetAppliedColorDetails())
        SetColorBasedOnSlot(color);
    AnimateSkeletonAnimationAlpha(visible, duration);
}

void AvatarSkin::SetColorBasedOnSlot(const ColorItem& item) {
    auto& handler = AssetBundleDataHandler::Instance();
    Skeleton* pose = Pose();
    if (!pose) return;
    for (const auto& slot : handler.attachmentData().GetAttachmentSlotsFromCatSubCat(item.subCategoryEnum)) {
        int index = handler.GetCachedSlotIndex(slot);
        if (index < 0 || index >= pose->Data().slots.Count()) continue;
        // The tint is kept with its own alpha and the fade is multiplied in just for the skeleton.
        // A tint alpha of 0.8 at a fade of 0.5 shows as 0.4 and returns to 0.8 when the fade
        // reaches 1.
        tints[index] = item.slotColor;
        pose->SetSetupSlotColor(index,
                                {item.slotColor.r, item.slotColor.g, item.slotColor.b, item.slotColor.a * alpha});
    }
}

// Starts from fully hidden or fully shown, whatever the current alpha is. A duration of zero or
// less sets the end value at once, without a tween.
void AvatarSkin::AnimateSkeletonAnimationAlpha(bool visible, float duration) {
    auto apply = [this](float value) {
        alpha = value;
        // The skeleton is fetched at each step rather than captured, since the rig may be read
        // again while the tween runs.
        Skeleton* pose = Pose();
        if (!pose) return;
        for (int i = 0; i < pose->Data().slots.Count(); ++i) {
            // Each step starts from the tint or the rig's own colour, not from the previous
            // result, so repeated steps do not multiply up.
            Color c = tints.contains(i) ? tints[i] : pose->Data().slots[i].color;
            pose->SetSetupSlotColor(i, {c.r, c.g, c.b, c.a * value});
        }
    };
    float from = visible ? 0.0f : 1.0f, to = visible ? 1.0f : 0.0f;
    if (duration <= 0) {
        apply(to);
        return;
    }
    // Sets the start value now, so that the tween reads it as its first alpha.
    apply(from);
    Tween::To<float>(*this, [this] { return alpha; }, apply, to, duration);
}

// The pose is refreshed before the colours, so the tints and the final alpha are the last thing
// written.
void AvatarSkin::RepackSkeletonAnimation(bool visible) {
    isVisible = visible;
    RefreshSkeletonAttachments();
    SetColorsForAvatar(visible, 0);
}

void AvatarSkin::loadingIcon(bool state) {
    if (LoadingIcon) LoadingIcon->SetActive(state);
}

// The handler is initialised before its rig is asked for. A rig that does not load is logged and
// the component stays alive; dressing then finds no valid pose and draws nothing.
void AvatarDataApplier::Awake() {
    if (!target) target = ObjectRef()->GetComponent<AvatarSkin>();
    if (auto renderer = ObjectRef()->GetComponent<SkeletonRenderer>()) {
        AssetBundleDataHandler::Instance().Initialise();
        try {
            renderer->SetData(AssetBundleDataHandler::Instance().skeletonDataAsset());
        } catch (const std::exception& e) {
            QelDebug::LogError(Format("Avatar rig does not load: {0}", e.what()));
        }
    }
    updatedListener = CharacterUpdated.Add(this, &AvatarDataApplier::ReloadSavedAvatarViewIsReady);
}

void AvatarDataApplier::OnDestroy() {
    // The event holds this object's address, so the listener must go before the object does.
    CharacterUpdated.Remove(updatedListener);
}

void AvatarDataApplier::Start() {
    Init();
}

// The expression handler gets its target before it restores the stored families; without an
// identifier the sub-category text is not used. This happens even when isLoadDataAtStart is off
// and no clothes are loaded.
void AvatarDataApplier::Init() {
    ReloadSavedAvatarViewIsReady(true);
    avtrExpHndlr = std::make_unique<AvatarExpressionHandler>();
    avtrExpHndlr->target = target;
    avtrExpHndlr->ApplySavedOrDefaultTypeExpression(std::nullopt, "");
}

void AvatarDataApplier::ReloadSavedAvatarViewIsReady(bool isAvatarUpdated) {
    if (isAvatarUpdated && isLoadDataAtStart)
        ApplyDressesOnCharacter(BootStrapAvatarSystem::Instance().GetAppliedCostumeDetails());
}

// The restricted list is emptied first, or items from an earlier dressing would be put on again.
// Neither pass saves, so the stored look is unchanged. With no restricted items the second pass
// changes no slots but still leads to the repack and the callback.
void AvatarDataApplier::ApplyDressesOnCharacter(const std::vector<AvatarItem>& avatarItems,
                                                const std::function<void()>& onProcessComplete) {
    if (!target) return;
    target->restrictionAvatarItems.clear();
    std::vector<AvatarItem> copy = avatarItems;
    Ref<AvatarSkin> avatar = target;
    avatar->ApplySelectedImageOnAvatar(copy, false, [avatar, onProcessComplete] {
        // Copied because the next pass works through this list while the avatar's own one stays
        // open to additions.
        std::vector<AvatarItem> restricted = avatar->restrictionAvatarItems;
        avatar->ApplySelectedImageOnAvatar(restricted, false, [avatar, onProcessComplete] {
            avatar->RepackSkeletonAnimation(true);
            if (onProcessComplete) onProcessComplete();
        });
    });
}

void AvatarDataApplier::SetColorBasedOnList(const std::vector<ColorItem>& colorItems) {
    if (!target) return;
    for (const auto& item : colorItems)
        target->SetColorBasedOnSlot(item);
    // The small positive duration takes the tween path: the avatar goes to alpha 0 and rises to 1,
    // with the new tints already recorded.
    target->AnimateSkeletonAnimationAlpha(true, 0.01f);
}

} // namespace Customization
