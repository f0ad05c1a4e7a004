#pragma once
#include "base/Handle.h"
#include "engine/animation/skeleton/SkeletonData.h"

#include <cstdint>
#include <map>
#include <optional>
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
    /// Makes a skin of this pose alone (replacing one of that name it made before). It answers first from the
    /// attachments set in it, then from the rig's skin `copyOf` (so later edits of that skin show through where
    /// this one set nothing), then from the default skin. KeyError when the rig has no skin `copyOf`.
    void CreateSkin(const std::string& name, const std::string& copyOf = "default");
    bool HasCreatedSkin(std::string_view name) const;
    /// Sets (slot, attachment name) of a skin made by CreateSkin; KeyError for another skin or an unknown slot.
    void SetSkinAttachment(std::string_view skinName, std::string_view slot, const std::string& attachmentName,
                           SkeletonAttachment attachment);
    /// The attachment (slot, name) of the skin named, looking through as drawing does, or nullptr.
    const SkeletonAttachment* FindAttachment(std::string_view skinName, const std::string& slot,
                                             const std::string& attachmentName) const;
    const std::string& SkinName() const { return skin; }
    /// Grows with every change that can alter the setup pose's look: the skin, the skins made or edited (this
    /// pose's or the rig's), the rest colours and the re-maps.
    std::uint64_t SetupChanges() const { return skinChanges + remapChanges + setupColorChanges + data->EditCount(); }
    /// Shows `attachment` in a slot (empty: nothing); KeyError for an unknown slot.
    void SetAttachment(std::string_view slot, std::string attachment);
    void SetSlotColor(std::string_view slot, Color color);
    /// Gives a slot another rest colour on this pose, kept through every return to the setup pose (clips that key
    /// the slot's colour still override it while they play).
    void SetSetupSlotColor(int slot, Color color);
    Color SetupSlotColor(int slot) const;
    Color SlotColor(std::string_view slot) const;
    /// Draws `replacement` wherever `sprite` would be drawn; an empty replacement undoes it.
    void RemapSprite(const std::string& sprite, const std::string& replacement);
    void ClearRemaps() {
        remaps.clear();
        ++remapChanges;
    }

    /// The attachment a slot shows now with its sprite re-mapped, or nullptr: the rig's own while nothing re-maps its
    /// sprite, else a copy the pose keeps for the slot; either is good until the pose's slots, skins or re-maps change.
    const SkeletonAttachment* ShownAttachment(int slot) const;

    List<Bone>& Bones() { return bones; }
    const List<Bone>& Bones() const { return bones; }
    /// Whoever may change a slot through this is answered by a return to the setup pose.
    List<Slot>& Slots() {
        slotsOffSetup = true;
        return slots;
    }
    const List<Slot>& Slots() const { return slots; }
    Bone& FindBone(std::string_view name);

private:
    int CheckedSlot(std::string_view name) const;

    Shared<const SkeletonData> data;
    List<Bone> bones;
    List<Slot> slots;
    struct CreatedSkin {
        std::string copyOf;
        SkeletonSkin own;
    };

    /// What each slot's attachment name found in the skins, kept while the slot shows that name and neither this
    /// pose's skins nor the rig's edits change. A copy or move starts empty: what it found may lie in the skins made
    /// by the pose it came from.
    class FoundAttachments {
    public:
        struct Entry {
            std::string name;
            const SkeletonAttachment* found = nullptr;
            bool known = false;
            /// What the slot shows when that is not `found` itself (no skin lists it, or its sprite is re-mapped),
            /// as the re-maps counted by `remapsSeen` make it.
            SkeletonAttachment shown;
            bool shownKnown = false;
            std::uint64_t remapsSeen = 0;
        };
        FoundAttachments() = default;
        FoundAttachments(const FoundAttachments&) {}
        FoundAttachments(FoundAttachments&&) noexcept {}
        FoundAttachments& operator=(const FoundAttachments&) {
            entries.clear();
            return *this;
        }
        FoundAttachments& operator=(FoundAttachments&&) noexcept {
            entries.clear();
            return *this;
        }
        ~FoundAttachments() = default;

        std::vector<Entry> entries;
        std::uint64_t skinChanges = 0;
        std::uint64_t rigEdits = 0;
    };
    /// The attachment the skins list for what the slot shows, or nullptr.
    const SkeletonAttachment* ListedAttachment(int slot) const;

    std::string skin = "default";
    /// Counts the changes of skin and of the skins this pose made.
    std::uint64_t skinChanges = 0;
    mutable FoundAttachments foundAttachments;
    std::map<std::string, CreatedSkin, std::less<>> created;
    std::vector<std::optional<Color>> setupColors;
    std::uint64_t setupColorChanges = 0;
    std::map<std::string, std::string, std::less<>> remaps;
    /// Counts the changes of the re-maps.
    std::uint64_t remapChanges = 0;
    /// Whether a slot may show another attachment or colour than the setup pose's: set by every way a slot can
    /// change, so that the return to the setup pose each frame passes over a rig whose clips key no slot.
    bool slotsOffSetup = true;
};
