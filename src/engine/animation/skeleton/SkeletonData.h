#pragma once
#include "base/Containers.h"
#include "base/Json.h"
#include "base/Maths.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

/// A bone at rest, relative to its parent, in y-up units of authored px and counter-clockwise
/// degrees (the file is written y down and clockwise, as the art is drawn).
struct BoneData {
    std::string name;
    int parent = -1;
    Vec2 position;
    float rotation = 0;
    Vec2 scale = Vec2::One();
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment; ///< Shown at rest; empty for none.
    int order = 0;
    Color color;
};

/// What a slot shows: a sprite placed relative to the slot's bone, its pivot on the bone.
struct SkeletonAttachment {
    std::string sprite;
    Vec2 position;
    float rotation = 0;
    Vec2 scale = Vec2::One();
};

/// Attachments by slot and attachment name.
struct SkeletonSkin {
    std::string name;
    Dict<std::string, Dict<std::string, SkeletonAttachment>> slots;
    const SkeletonAttachment* Find(const std::string& slot, const std::string& attachment) const;
};

struct SkeletonEventKey {
    float time = 0;
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

/// Keys of one clip; values are offsets from rest (rotation and translation add, scale multiplies).
struct SkeletonClip {
    struct Key {
        float time = 0;
        float x = 0, y = 0;
    };
    struct BoneTimeline {
        int bone = 0;
        List<Key> rotate, translate, scale;
    };
    struct SlotTimeline {
        int slot = 0;
        List<std::pair<float, std::string>> attachment;
        List<std::pair<float, Color>> color;
    };
    std::string name;
    float duration = 0;
    List<BoneTimeline> bones;
    List<SlotTimeline> slots;
    List<SkeletonEventKey> events;
};

/// A cut-out rig: bones, slots in draw order, skins and clips (docs/animation.md).
struct SkeletonData {
    List<BoneData> bones;
    List<SlotData> slots; ///< Sorted by draw order, back first.
    List<SkeletonSkin> skins;
    List<SkeletonClip> clips;

    int BoneIndex(std::string_view name) const;
    int SlotIndex(std::string_view name) const;
    const SkeletonSkin* Skin(std::string_view name) const;
    const SkeletonClip* Clip(std::string_view name) const;

    /// Sets (slot, attachment name) of one of the rig's own skins at run time. Every pose of the rig shows the
    /// change, also through a skin made by Skeleton::CreateSkin that copied this one and set nothing there itself.
    /// KeyError for an unknown skin or slot.
    void EditSkinAttachment(std::string_view skin, std::string_view slot, const std::string& attachmentName,
                            SkeletonAttachment attachment) const;
    /// The run-time edit of (skin, slot, attachment name), or nullptr.
    const SkeletonAttachment* EditedAttachment(std::string_view skin, const std::string& slot,
                                               const std::string& attachmentName) const;
    /// Counts the run-time edits: what a pose found in the skins holds while this stays the same.
    std::uint64_t EditCount() const { return editCount; }

    /// Every sprite the rig can show: the slots' rest attachments, every skin's attachments and the names its clips
    /// switch slots to (a name that is no sprite is among them, and finds no picture).
    std::vector<std::string> SpriteNames() const;

    /// Reads the rig format of docs/animation.md; FormatError naming `source` on a mistake.
    static SkeletonData FromJson(const JsonValue& json, std::string_view source);
    /// Reads the `animations` map of a file into clips of this rig.
    void ReadClips(const JsonValue& animations, std::string_view source);

private:
    static SkeletonData Read(const JsonValue& json, std::string_view source);
    /// Run-time edits of the rig's skins, by skin name; shared by every pose of the rig.
    mutable std::map<std::string, SkeletonSkin, std::less<>> edits;
    mutable std::uint64_t editCount = 0;
};

/// A file of extra clips for rigs that share bone names (`animations:` as in a rig file).
struct SkeletonClipFile {
    JsonValue animations;
    std::string source;
    static SkeletonClipFile FromJson(const JsonValue& json, std::string_view source);
    /// The attachment names its clips switch slots to, as written; keys that do not read are left out.
    std::vector<std::string> AttachmentNames() const;
};
