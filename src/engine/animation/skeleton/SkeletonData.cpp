/*
 * Reads rigs and clips from JSON into flat lists, and answers lookups by name in them. Reading
 * runs in a fixed order of bones, slots, skins, then clips, because each part turns names into
 * indices of the parts before it. Positions and angles are flipped on the way in, so the rest of
 * the program sees one convention. Malformed input ends in a FormatError that names its source.
 * After loading, skin attachments change only through a separate layer of edits, which leaves the
 * loaded skins untouched and counts each change.
 */
#include "engine/animation/skeleton/SkeletonData.h"

#include "base/Errors.h"

#include <algorithm>

namespace {
[[noreturn]] void Fail(std::string_view source, const std::string& what) {
    throw FormatError(std::string(source) + ": " + what);
}

// A missing value and one of the wrong type both give the fallback, so a number in quotes reads as
// if it were absent.
float Num(const JsonValue* v, float fallback = 0) {
    return v && v->IsNumber() ? static_cast<float>(v->AsDouble()) : fallback;
}

// An empty result stands for a missing key, a value that is not a string and an empty string
// alike; callers that need a name test for empty.
std::string Str(const JsonValue& json, std::string_view key) {
    const JsonValue* v = json.Find(key);
    return v && v->IsString() ? v->AsString() : std::string();
}

Color ReadColor(const JsonValue& v, std::string_view source) {
    if (!v.IsString()) Fail(source, "a colour is written \"#rrggbb\" or \"#rrggbbaa\"");
    return Color::FromHex(v.AsString());
}

// The short form gives only a sprite and leaves the placement at its defaults.
SkeletonAttachment ReadAttachment(const JsonValue& v, std::string_view source) {
    SkeletonAttachment a;
    if (v.IsString()) {
        a.sprite = v.AsString();
        return a;
    }
    if (!v.IsObject()) Fail(source, "an attachment is a sprite name or {sprite, x, y, rotation, scaleX, scaleY}");
    a.sprite = Str(v, "sprite");
    // The file's y axis runs opposite to the engine's, so y changes sign, and so does rotation,
    // because mirroring an axis reverses the sense of a turn. A file value of y 10 and rotation 30
    // becomes -10 and -30; scale needs no change.
    a.position = {Num(v.Find("x")), -Num(v.Find("y"))};
    a.rotation = -Num(v.Find("rotation"));
    a.scale = {Num(v.Find("scaleX"), 1), Num(v.Find("scaleY"), 1)};
    return a;
}

// `values` is 1 or 2, and each key must have exactly that many numbers after its time. A single
// value lands in x with y at 0: the rotate key [0.5, 30], read with `negate`, becomes time 0.5 and
// x -30.
List<SkeletonClip::Key> ReadKeys(const JsonValue& keys, int values, bool flipY, bool negate, std::string_view source) {
    List<SkeletonClip::Key> out;
    if (!keys.IsArray()) Fail(source, "keys are a list");
    out.reserve(static_cast<std::size_t>(keys.Size()));
    for (const auto& k : keys.Items()) {
        if (!k.IsArray() || k.Size() != values + 1)
            Fail(source, "a key has a time and " + std::to_string(values) + " value(s)");
        SkeletonClip::Key key{Num(&k.At(0)), Num(&k.At(1)), values > 1 ? Num(&k.At(2)) : 0};
        if (flipY) key.y = -key.y;
        if (negate) key.x = -key.x;
        out.Add(key);
    }
    // ReadClips takes the last key's time as the end of the list, so the keys must be in time
    // order whatever order the file has.
    out.Sort([](const SkeletonClip::Key& a, const SkeletonClip::Key& b) { return a.time < b.time; });
    return out;
}
} // namespace

// An unknown slot and an unknown attachment both give nullptr, so callers can fall through to the
// next skin.
const SkeletonAttachment* SkeletonSkin::Find(const std::string& slot, const std::string& attachment) const {
    auto* s = slots.Find(slot);
    return s ? s->Find(attachment) : nullptr;
}

// Searches the list by name and gives a negative index when nothing matches. While Read is still
// running, only the bones added so far can be found, which its checks rely on.
int SkeletonData::BoneIndex(std::string_view name) const {
    return bones.FindIndex([name](const BoneData& b) { return b.name == name; });
}
int SkeletonData::SlotIndex(std::string_view name) const {
    return slots.FindIndex([name](const SlotData& s) { return s.name == name; });
}
// The pointer leads into the list of skins, so it holds only until that list changes.
const SkeletonSkin* SkeletonData::Skin(std::string_view name) const {
    int i = skins.FindIndex([name](const SkeletonSkin& s) { return s.name == name; });
    return i < 0 ? nullptr : &skins[i];
}
// Works on a const rig because poses share it as const, so an edit shows in every pose that uses
// this rig. Both names are checked before the edit is stored.
void SkeletonData::EditSkinAttachment(std::string_view skin, std::string_view slot, const std::string& attachmentName,
                                      SkeletonAttachment attachment) const {
    if (!Skin(skin)) throw KeyError("The rig has no skin " + std::string(skin));
    if (SlotIndex(slot) < 0) throw KeyError("The rig has no slot " + std::string(slot));
    auto it = edits.find(skin);
    if (it == edits.end()) it = edits.emplace(std::string(skin), SkeletonSkin{std::string(skin), {}}).first;
    it->second.slots.GetOrAdd(std::string(slot)).Set(attachmentName, std::move(attachment));
    // Poses compare this count with the one they last saw and drop their cached attachments when
    // it differs. An edit that did not raise it would leave them with old pointers.
    ++editCount;
}

// Looks in the edits alone; the caller goes on to the loaded skin when this gives nullptr.
const SkeletonAttachment* SkeletonData::EditedAttachment(std::string_view skin, const std::string& slot,
                                                         const std::string& attachmentName) const {
    auto it = edits.find(skin);
    return it == edits.end() ? nullptr : it->second.Find(slot, attachmentName);
}

const SkeletonClip* SkeletonData::Clip(std::string_view name) const {
    int i = clips.FindIndex([name](const SkeletonClip& c) { return c.name == name; });
    return i < 0 ? nullptr : &clips[i];
}

SkeletonData SkeletonData::FromJson(const JsonValue& json, std::string_view source) {
    try {
        return Read(json, source);
    } catch (const FormatError&) {
        throw;
    } catch (const Error& e) {
        Fail(source, e.what());
    }
}

SkeletonData SkeletonData::Read(const JsonValue& json, std::string_view source) {
    if (!json.IsObject() || !json.Find("bones")) Fail(source, "a rig needs a list of bones");
    SkeletonData d;
    for (const auto& b : json["bones"].Items()) {
        BoneData bone;
        bone.name = Str(b, "name");
        // Names must be unique because slots, skins and clips refer to bones and slots by name.
        if (bone.name.empty() || d.BoneIndex(bone.name) >= 0) Fail(source, "bone names must be present and unique");
        std::string parent = Str(b, "parent");
        if (!parent.empty()) {
            // Only bones already read can be found, so a parent listed later, or a bone naming
            // itself, is refused. Each parent index is thus lower than its child's, and
            // Skeleton::UpdateWorld can work in one pass.
            bone.parent = d.BoneIndex(parent);
            if (bone.parent < 0) Fail(source, "bone " + bone.name + " comes before its parent " + parent);
        }
        bone.position = {Num(b.Find("x")), -Num(b.Find("y"))};
        bone.rotation = -Num(b.Find("rotation"));
        bone.scale = {Num(b.Find("scaleX"), 1), Num(b.Find("scaleY"), 1)};
        d.bones.Add(std::move(bone));
    }
    if (d.bones.empty()) Fail(source, "a rig needs at least one bone");
    if (auto* slots = json.Find("slots"))
        for (const auto& s : slots->Items()) {
            SlotData slot;
            slot.name = Str(s, "name");
            if (slot.name.empty() || d.SlotIndex(slot.name) >= 0) Fail(source, "slot names must be present and unique");
            slot.bone = d.BoneIndex(Str(s, "bone"));
            if (slot.bone < 0) Fail(source, "slot " + slot.name + " names an unknown bone");
            slot.attachment = Str(s, "sprite");
            // "sprite" wins when both keys are present.
            if (slot.attachment.empty()) slot.attachment = Str(s, "attachment");
            // Without an "order", a slot takes the number of slots read before it. If the first
            // slot says 2 and the second says nothing, the second gets 1 and ends up in front of
            // the first in the list.
            slot.order = static_cast<int>(Num(s.Find("order"), static_cast<float>(d.slots.Count())));
            if (auto* c = s.Find("color")) slot.color = ReadColor(*c, source);
            d.slots.Add(std::move(slot));
        }
    // Sorting moves slots to other indices. Skins and clips must be read after this, or the slot
    // indices stored in the clips would point at the wrong slots.
    d.slots.Sort([](const SlotData& a, const SlotData& b) { return a.order < b.order; });
    // Added even when the file has no skins, so a lookup of "default" finds a skin, and a
    // "default" in the file fills this one.
    d.skins.Add(SkeletonSkin{"default", {}});
    if (auto* skins = json.Find("skins")) {
        for (int i = 0; i < skins->Size(); ++i) {
            const std::string& name = skins->KeyAt(i);
            if (!d.Skin(name)) d.skins.Add(SkeletonSkin{name, {}});
            // The reference stays good for this round because no skin is added until the next one.
            auto& skin = d.skins[d.skins.FindIndex([&](const SkeletonSkin& s) { return s.name == name; })];
            const JsonValue& slots = skins->At(i);
            for (int j = 0; j < slots.Size(); ++j) {
                if (d.SlotIndex(slots.KeyAt(j)) < 0)
                    Fail(source, "skin " + name + " names unknown slot " + slots.KeyAt(j));
                auto& entries = skin.slots.GetOrAdd(slots.KeyAt(j));
                const JsonValue& atts = slots.At(j);
                if (atts.IsString()) {
                    // A slot mapped straight to a sprite replaces the slot's rest attachment.
                    const auto& slot = d.slots[d.SlotIndex(slots.KeyAt(j))];
                    // The entry is keyed by the rest attachment's name. If a slot rests on "sword"
                    // and the skin maps it to "axe", the slot still asks for "sword" and gets the
                    // sprite "axe".
                    entries.Set(slot.attachment, ReadAttachment(atts, source));
                    continue;
                }
                for (int k = 0; k < atts.Size(); ++k)
                    entries.Set(atts.KeyAt(k), ReadAttachment(atts.At(k), source));
            }
        }
    }
    // Comes last because timelines store bone and slot indices, which are final only now.
    if (auto* animations = json.Find("animations")) d.ReadClips(*animations, source);
    return d;
}

void SkeletonData::ReadClips(const JsonValue& animations, std::string_view source) {
    if (!animations.IsObject()) Fail(source, "animations are a map from name to clip");
    for (int i = 0; i < animations.Size(); ++i) {
        const JsonValue& a = animations.At(i);
        SkeletonClip clip;
        clip.name = animations.KeyAt(i);
        float end = 0;
        // Tracks the latest key time seen in any timeline or event, which is the clip's length
        // unless the file gives one.
        auto grow = [&end](float t) { end = std::max(end, t); };
        if (auto* bonesJson = a.Find("bones"))
            for (int j = 0; j < bonesJson->Size(); ++j) {
                int bone = BoneIndex(bonesJson->KeyAt(j));
                if (bone < 0) continue; // a shared clip file may move bones this rig lacks
                SkeletonClip::BoneTimeline t{bone, {}, {}, {}};
                const JsonValue& b = bonesJson->At(j);
                // Rotation is negated and the y of translation flipped, as for the rest pose, so
                // that keys and rest values agree. Scale is read as written.
                if (auto* k = b.Find("rotate")) t.rotate = ReadKeys(*k, 1, false, true, source);
                if (auto* k = b.Find("translate")) t.translate = ReadKeys(*k, 2, true, false, source);
                if (auto* k = b.Find("scale")) t.scale = ReadKeys(*k, 2, false, false, source);
                for (auto* list : {&t.rotate, &t.translate, &t.scale})
                    if (!list->empty()) grow(list->back().time);
                clip.bones.Add(std::move(t));
            }
        if (auto* slotsJson = a.Find("slots"))
            for (int j = 0; j < slotsJson->Size(); ++j) {
                int slot = SlotIndex(slotsJson->KeyAt(j));
                // Slots this rig lacks are passed over like bones, and their keys do not lengthen
                // the clip.
                if (slot < 0) continue;
                SkeletonClip::SlotTimeline t{slot, {}, {}};
                const JsonValue& s = slotsJson->At(j);
                if (auto* k = s.Find("attachment"))
                    for (const auto& key : k->Items()) {
                        if (!key.IsArray() || key.Size() != 2) Fail(source, "an attachment key is [time, name]");
                        // A null name becomes an empty one, which makes the slot show nothing from
                        // that time on. These keys stay in the file's order, so each one is
                        // offered to `grow`, not just the last.
                        t.attachment.Add({Num(&key.At(0)), key.At(1).IsNull() ? "" : key.At(1).AsString()});
                        grow(t.attachment.back().first);
                    }
                if (auto* k = s.Find("color"))
                    for (const auto& key : k->Items()) {
                        if (!key.IsArray() || key.Size() != 2) Fail(source, "a colour key is [time, \"#rrggbbaa\"]");
                        t.color.Add({Num(&key.At(0)), ReadColor(key.At(1), source)});
                        grow(t.color.back().first);
                    }
                clip.slots.Add(std::move(t));
            }
        if (auto* events = a.Find("events"))
            for (const auto& e : events->Items()) {
                // Missing fields read as 0 or an empty string, and "int" drops any fraction, so
                // 2.7 becomes 2.
                SkeletonEventKey key{Num(e.Find("time")), Str(e, "name"), static_cast<int>(Num(e.Find("int"))),
                                     Num(e.Find("float")), Str(e, "string")};
                grow(key.time);
                clip.events.Add(std::move(key));
            }
        // A "duration" in the file wins even when it is shorter than the keys. Without one, a
        // rotation ending at 0.8 and an event at 1.2 give a clip of 1.2 seconds.
        clip.duration = Num(a.Find("duration"), end);
        // A clip whose name is already taken replaces the old one in its place, so the indices of
        // the other clips do not move.
        int existing = clips.FindIndex([&](const SkeletonClip& c) { return c.name == clip.name; });
        if (existing >= 0)
            clips[existing] = std::move(clip);
        else
            clips.Add(std::move(clip));
    }
}

// Checks only that the animations are there; what is inside them is not examined here. The source
// is kept with them for later messages.
SkeletonClipFile SkeletonClipFile::FromJson(const JsonValue& json, std::string_view source) {
    const JsonValue* animations = json.IsObject() ? json.Find("animations") : nullptr;
    if (!animations) Fail(source, "a clip file needs an animations map");
    return {*animations, std::string(source)};
}

// Gathers names from the slots' rest attachments, the skins and the clips' attachment keys.
// Attachment names count as sprites too, because Skeleton shows a name that no skin lists as the
// sprite of that name.
std::vector<std::string> SkeletonData::SpriteNames() const {
    std::vector<std::string> names;
    for (const auto& slot : slots)
        if (!slot.attachment.empty()) names.push_back(slot.attachment);
    for (const auto& skin : skins)
        for (const auto& [slot, attachments] : skin.slots)
            for (const auto& [name, attachment] : attachments)
                names.push_back(attachment.sprite);
    for (const auto& clip : clips)
        for (const auto& timeline : clip.slots)
            for (const auto& [time, name] : timeline.attachment)
                if (!name.empty()) names.push_back(name);
    // `unique` removes only neighbouring duplicates, so the sort has to come first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// Needs no rig, so names are taken for slots of any name. Unlike ReadClips it skips badly shaped
// clips, slots and keys instead of failing, and it returns names in file order with repeats kept.
std::vector<std::string> SkeletonClipFile::AttachmentNames() const {
    std::vector<std::string> names;
    if (!animations.IsObject()) return names;
    for (int i = 0; i < animations.Size(); ++i) {
        const JsonValue* slots = animations.At(i).IsObject() ? animations.At(i).Find("slots") : nullptr;
        if (!slots || !slots->IsObject()) continue;
        for (int j = 0; j < slots->Size(); ++j) {
            const JsonValue* keys = slots->At(j).IsObject() ? slots->At(j).Find("attachment") : nullptr;
            if (!keys) continue;
            for (const auto& key : keys->Items())
                if (key.IsArray() && key.Size() == 2 && key.At(1).IsString() && !key.At(1).AsString().empty())
                    names.push_back(key.At(1).AsString());
        }
    }
    return names;
}
