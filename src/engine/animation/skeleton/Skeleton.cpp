/*
 * Holds the pose of one rig instance and works out where its bones lie and what its slots show. A
 * frame typically returns to the setup pose, changes bones and slots, then calls UpdateWorld,
 * since bone changes do not reach the world transforms by themselves. Attachment lookups go
 * through the pose's own skins, the rig's edits and the rig's skins, and their results are cached
 * per slot. Change counters tell the cache when it is stale, so code that alters skins or re-maps
 * must raise the matching one.
 */
#include "engine/animation/skeleton/Skeleton.h"

#include "base/Errors.h"

#include <algorithm>

// The rig must not be null, as it is read at once. slotsOffSetup starts true, so this first return
// to the setup pose does fill the slots.
Skeleton::Skeleton(Shared<const SkeletonData> value) : data(std::move(value)) {
    bones.resize(data->bones.size());
    slots.resize(data->slots.size());
    setupColors.resize(data->slots.size());
    SetToSetupPose();
    UpdateWorld();
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

// Leaves each bone's world transform as it was until UpdateWorld runs.
void Skeleton::SetBonesToSetupPose() {
    // Every bone of every skeleton each frame: walked without a bounds check per bone (the pose has one bone for
    // each of the rig's).
    const std::size_t count = std::min(bones.size(), data->bones.size());
    Bone* pose = bones.data();
    const BoneData* rest = data->bones.data();
    for (std::size_t i = 0; i < count; ++i) {
        pose[i].position = rest[i].position;
        pose[i].rotation = rest[i].rotation;
        pose[i].scale = rest[i].scale;
    }
}

// Does nothing unless a slot may have changed since the last return. Writers must therefore fetch
// the list through Slots() again after this call, because that is what raises the flag.
void Skeleton::SetSlotsToSetupPose() {
    if (!slotsOffSetup) return;
    slotsOffSetup = false;
    const std::size_t count = std::min(slots.size(), data->slots.size());
    Slot* pose = slots.data();
    const SlotData* rest = data->slots.data();
    for (std::size_t i = 0; i < count; ++i) {
        pose[i].attachment = rest[i].attachment;
        // An empty entry means the pose has no colour of its own for the slot, so the rig's rest
        // colour applies.
        pose[i].color = setupColors[i].value_or(rest[i].color);
    }
}

void Skeleton::UpdateWorld() {
    // Parents come before their children in the rig, so one pass suffices; a parent that does not is read through
    // the checked list, as every parent was.
    const std::size_t count = std::min(bones.size(), data->bones.size());
    Bone* pose = bones.data();
    const BoneData* rig = data->bones.data();
    for (std::size_t i = 0; i < count; ++i) {
        Bone& b = pose[i];
        Affine2 local = Affine2::Compose(b.position, b.rotation, b.scale);
        const int parent = rig[i].parent;
        if (parent < 0)
            b.world = local;
        else if (static_cast<std::size_t>(parent) < i)
            b.world = pose[parent].world * local;
        else
            b.world = bones[parent].world * local;
    }
}

// Throws before anything changes, so an unknown name leaves the current skin in place.
void Skeleton::SetSkin(std::string_view name) {
    if (!data->Skin(name) && !HasCreatedSkin(name)) throw KeyError("The rig has no skin " + std::string(name));
    skin = std::string(name);
    ++skinChanges;
}

// `copyOf` is looked up among the rig's skins alone; a skin made by this method cannot serve as
// the source. Replacing a skin destroys the attachments set in it, and the raised counter makes
// the cache let go of pointers to them.
void Skeleton::CreateSkin(const std::string& name, const std::string& copyOf) {
    if (!data->Skin(copyOf)) throw KeyError("The rig has no skin " + copyOf);
    created[name] = CreatedSkin{copyOf, SkeletonSkin{name, {}}};
    ++skinChanges;
}

bool Skeleton::HasCreatedSkin(std::string_view name) const {
    return created.find(name) != created.end();
}

void Skeleton::SetSkinAttachment(std::string_view skinName, std::string_view slot, const std::string& attachmentName,
                                 SkeletonAttachment attachment) {
    auto it = created.find(skinName);
    if (it == created.end()) throw KeyError("The pose made no skin " + std::string(skinName));
    // Checks the slot before the write, so a failed call adds nothing to the skin.
    CheckedSlot(slot);
    it->second.own.slots.GetOrAdd(std::string(slot)).Set(attachmentName, std::move(attachment));
    ++skinChanges;
}

// The first hit wins, in this order: the pose's own skin, the rig's edits of the skin, the skin as
// loaded, the edits of the default skin, the default skin as loaded. For a skin the pose made, the
// middle steps search under its `copyOf` name, since the rig does not know the made one.
const SkeletonAttachment* Skeleton::FindAttachment(std::string_view skinName, const std::string& slot,
                                                   const std::string& attachmentName) const {
    const SkeletonAttachment* found = nullptr;
    std::string_view rigSkin = skinName;
    if (auto it = created.find(skinName); it != created.end()) {
        found = it->second.own.Find(slot, attachmentName);
        rigSkin = it->second.copyOf;
    }
    if (!found) found = data->EditedAttachment(rigSkin, slot, attachmentName);
    if (!found)
        if (auto* s = data->Skin(rigSkin)) found = s->Find(slot, attachmentName);
    if (!found) found = data->EditedAttachment("default", slot, attachmentName);
    if (!found)
        if (auto* s = data->Skin("default")) found = s->Find(slot, attachmentName);
    return found;
}

int Skeleton::CheckedSlot(std::string_view name) const {
    int i = data->SlotIndex(name);
    if (i < 0) throw KeyError("The rig has no slot " + std::string(name));
    return i;
}

void Skeleton::SetAttachment(std::string_view slot, std::string attachment) {
    slotsOffSetup = true;
    slots[CheckedSlot(slot)].attachment = std::move(attachment);
}

void Skeleton::SetSlotColor(std::string_view slot, Color color) {
    slotsOffSetup = true;
    slots[CheckedSlot(slot)].color = color;
}

// Changes the slot at once as well as its rest colour, so the new colour shows without waiting for
// a return to the setup pose.
void Skeleton::SetSetupSlotColor(int slot, Color color) {
    if (slot < 0 || slot >= slots.Count()) throw KeyError("The rig has no slot " + std::to_string(slot));
    setupColors[slot] = color;
    ++setupColorChanges;
    slots[slot].color = color;
    slotsOffSetup = true;
}

Color Skeleton::SetupSlotColor(int slot) const {
    if (slot < 0 || slot >= slots.Count()) throw KeyError("The rig has no slot " + std::to_string(slot));
    return setupColors[slot].value_or(data->slots[slot].color);
}

Color Skeleton::SlotColor(std::string_view slot) const {
    return slots[CheckedSlot(slot)].color;
}

void Skeleton::RemapSprite(const std::string& sprite, const std::string& replacement) {
    if (replacement.empty())
        remaps.erase(sprite);
    else
        remaps[sprite] = replacement;
    // The counter makes ShownAttachment rebuild its copies the next time each slot is asked for.
    ++remapChanges;
}

// After moving the bone through this reference, call UpdateWorld to bring its world transform and
// its children's up to date.
Skeleton::Bone& Skeleton::FindBone(std::string_view name) {
    int i = data->BoneIndex(name);
    if (i < 0) throw KeyError("The rig has no bone " + std::string(name));
    return bones[i];
}

const SkeletonAttachment* Skeleton::ListedAttachment(int slot) const {
    FoundAttachments& kept = foundAttachments;
    // A copied or moved pose starts with no entries, so the size test rebuilds its cache even when
    // the counters happen to match.
    if (kept.skinChanges != skinChanges || kept.rigEdits != data->EditCount() || kept.entries.size() != slots.size()) {
        kept.entries.assign(slots.size(), {});
        kept.skinChanges = skinChanges;
        kept.rigEdits = data->EditCount();
    }
    const std::string& name = slots[slot].attachment;
    FoundAttachments::Entry& entry = kept.entries[slot];
    if (!entry.known || entry.name != name) {
        entry.found = FindAttachment(skin, data->slots[slot].name, name);
        entry.name = name;
        // A search that found nothing is remembered too, so a name no skin lists is not looked up
        // each frame.
        entry.known = true;
        entry.shownKnown = false;
    }
    return entry.found;
}

const SkeletonAttachment* Skeleton::ShownAttachment(int slot) const {
    const std::string& name = slots[slot].attachment;
    if (name.empty()) return nullptr;
    const SkeletonAttachment* found = ListedAttachment(slot);
    // A listed attachment is shown as the rig has it while nothing is re-mapped, without a copy or a search: every
    // slot of every skeleton is asked each frame.
    if (found && remaps.empty()) return found;
    // ListedAttachment above has sized the entries for this slot, so it must run first.
    FoundAttachments::Entry& entry = foundAttachments.entries[slot];
    if (!entry.shownKnown || entry.remapsSeen != remapChanges) {
        // An attachment that no skin lists is the sprite of that name, pivot on the bone.
        entry.shown = found ? *found : SkeletonAttachment{name};
        // Re-maps are followed one step: with A to B and B to C, a slot naming A shows B.
        if (auto it = remaps.find(entry.shown.sprite); it != remaps.end()) entry.shown.sprite = it->second;
        entry.shownKnown = true;
        entry.remapsSeen = remapChanges;
    }
    // When the re-maps leave this sprite alone, the listed attachment itself is returned and not
    // the copy.
    if (found && entry.shown.sprite == found->sprite) return found;
    return &entry.shown;
}
