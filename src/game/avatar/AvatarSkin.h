#pragma once
#include "base/Event.h"
#include "engine/scene/Object.h"
#include "game/avatar/AvatarExpressionHandler.h"
#include "game/avatar/AvatarItem.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Skeleton;
class SkeletonRenderer;

namespace Customization {

/// The player's avatar on a skeleton of the shared avatar rig: a skin of its own, "Equips", copies the rig's
/// template skin, and every worn item puts its pictures into it slot by slot, each in the place of the template
/// attachment of that slot. Colours tint the face, hair and skin slots; the whole avatar fades in or out.
class AvatarSkin : public Component {
public:
    static inline const std::string EquipsSkinName = "Equips";
    /// The stored text of the worn items at the end of the last completed assembly, shared by every avatar.
    static inline std::string CurrentAppliedSkin;

    void SetSkinData();
    void RefreshSkeletonAttachments();
    /// Puts the picture of a sprite in a slot of the "Equips" skin, in the template attachment's place.
    void Replace_WithImageSingleSlot(const std::string& slotName, const std::string& sprite);
    /// Dresses the avatar with the items in order; with `isSaveToLocal` they also become the worn items and are
    /// saved at once. The callback runs when every item is on.
    void ApplySelectedImageOnAvatar(const std::vector<AvatarItem>& avatarItems, bool isSaveToLocal,
                                    const std::function<void()>& onProcessDone = {});
    /// Blanks the slots of the sub-category before a try.
    void TryItemOnAvatar(PC_SubCategoryEnum subCategoryEnum);
    /// The worn colours, then the fade to visible or hidden over `duration` seconds.
    void SetColorsForAvatar(bool visible, float duration);
    void SetColorBasedOnSlot(const ColorItem& item);
    void AnimateSkeletonAnimationAlpha(bool visible, float duration);
    void RepackSkeletonAnimation(bool visible);
    void loadingIcon(bool state);

    /// Items whose image data forbids other sub-categories, collected while dressing; callers clear it.
    std::vector<AvatarItem> restrictionAvatarItems;
    bool isVisible = true;
    std::string templateSkinName = "default";
    Ref<Object> LoadingIcon;

    /// The sprite shown in a slot of the "Equips" skin now, or "" (for tests and checks).
    std::string EquippedSprite(const std::string& slotName) const;
    /// Puts a sprite into a slot of the rig's template skin, in the template attachment's place: every avatar on
    /// the shared rig shows it wherever its own skin does not dress that slot.
    void EquipExpression(const std::string& slotName, int slotIndex, const std::string& sprite);
    void Replace_Expression(const std::string& slotName, int slotIndex, const std::string& sprite) {
        EquipExpression(slotName, slotIndex, sprite);
    }

protected:
    void Start() override;
    void OnDisable() override;

private:
    SkeletonRenderer* Renderer() const;
    /// The pose, with "Equips" made again when the skeleton read its rig anew.
    Skeleton* Pose();
    void ApplyImagesOnAvatar(const std::vector<AvatarItem>& avatarItems);

    Skeleton* equippedPose = nullptr;
    std::map<int, std::string> equipped;
    std::map<int, Color> tints;
    float alpha = 1;

    AUTHORED(AvatarSkin, templateSkinName, LoadingIcon)
};

/// Dresses the avatar beside it with the worn items when it first shows and whenever the customization screen
/// reports a change; with `isLoadDataAtStart` false others dress it.
class AvatarDataApplier : public Component {
public:
    /// Raised when the customization screen closes, with true when the avatar changed there.
    static inline Event<bool> CharacterUpdated;

    void Init();
    void ReloadSavedAvatarViewIsReady(bool isAvatarUpdated);
    void ApplyDressesOnCharacter(const std::vector<AvatarItem>& avatarItems,
                                 const std::function<void()>& onProcessComplete = {});
    void SetImagesDataFromListOfItems(const std::vector<AvatarItem>& avatarItems,
                                      const std::function<void()>& onProcessComplete = {}) {
        ApplyDressesOnCharacter(avatarItems, onProcessComplete);
    }
    void SetColorBasedOnList(const std::vector<ColorItem>& colorItems);

    bool isLoadDataAtStart = true;
    Ref<AvatarSkin> target;
    /// Made at start; restores the stored expression families, also on an avatar that others dress.
    std::unique_ptr<AvatarExpressionHandler> avtrExpHndlr;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    ListenerId updatedListener{};
    AUTHORED(AvatarDataApplier, isLoadDataAtStart, target)
};

} // namespace Customization
