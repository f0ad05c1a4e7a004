#pragma once
#include "base/Handle.h"
#include "engine/animation/skeleton/SkeletonData.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The pose of one rig instance: bone placements, what each slot shows and in which colour,
/// the skin, and sprite re-mappings (show sprite B wherever the rig names sprite A).
class Skeleton {
public:
    struct Bone {
        Vec2 position;
        float rotation = 0;
        Vec2 scale = Vec2::One();
        Affine2 world; ///< In the skeleton's own space, after UpdateWorld.
    };
    struct Slot {
        std::string attachment;
        Color color;
    };

    explicit Skeleton(Shared<const SkeletonData> data);

    const SkeletonData& Data() const { return *data; }
    const Shared<const SkeletonData>& DataHandle() const { return data; }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void UpdateWorld();

    /// KeyError for an unknown skin. The default skin answers what a named skin lacks.
    void SetSkin(std::string_view name);
    const std::string& SkinName() const { return skin; }
    /// Shows `attachment` in a slot (empty: nothing); KeyError for an unknown slot.
    void SetAttachment(std::string_view slot, std::string attachment);
    void SetSlotColor(std::string_view slot, Color color);
    Color SlotColor(std::string_view slot) const;
    /// Draws `replacement` wherever `sprite` would be drawn; an empty replacement undoes it.
    void RemapSprite(const std::string& sprite, const std::string& replacement);
    void ClearRemaps() { remaps.clear(); }

    /// The attachment a slot shows now with its sprite re-mapped, or nullptr.
    const SkeletonAttachment* ShownAttachment(int slot, SkeletonAttachment& scratch) const;

    List<Bone>& Bones() { return bones; }
    const List<Bone>& Bones() const { return bones; }
    List<Slot>& Slots() { return slots; }
    const List<Slot>& Slots() const { return slots; }
    Bone& FindBone(std::string_view name);

private:
    int CheckedSlot(std::string_view name) const;

    Shared<const SkeletonData> data;
    List<Bone> bones;
    List<Slot> slots;
    std::string skin = "default";
    std::map<std::string, std::string, std::less<>> remaps;
};
