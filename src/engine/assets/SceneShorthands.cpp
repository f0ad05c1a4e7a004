/*
 * Fills the given tables with handlers that turn the JSON value under a short key into settings on
 * an object. The anchor, pivot and size handlers work on a RectTransform, adding one if the object
 * has none; the others write the transform, the tag or sorting fields of components. The sequence
 * in `order` matters: anchor precedes size because "stretch" zeroes the size, and both precede the
 * position, which is read differently once a rectangle exists.
 */
#include "engine/assets/SceneShorthands.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace {
// A single number fills both axes, so 2 gives (2, 2); other values are read over the current one
// passed in.
Vec2 ReadVec2(const JsonValue& v, Vec2 value) {
    if (v.IsNumber()) return {static_cast<float>(v.AsDouble()), static_cast<float>(v.AsDouble())};
    FromJsonValue(value, v);
    return value;
}
// A single number sets x and y but keeps z: 2 over (1, 1, 5) gives (2, 2, 5).
Vec3 ReadVec3(const JsonValue& v, Vec3 value) {
    if (v.IsNumber()) return {static_cast<float>(v.AsDouble()), static_cast<float>(v.AsDouble()), value.z};
    FromJsonValue(value, v);
    return value;
}
RectTransform& RectOf(Object& o) {
    auto rt = o.GetComponent<RectTransform>();
    return rt ? *rt : *o.AddComponent<RectTransform>();
}
/// Sets `field` on every component of the object that has it; false when none has.
bool SetOnAll(Object& o, std::string_view field, const JsonValue& value) {
    bool any = false;
    for (auto& c : o.Components()) {
        auto& type = c->GetComponentType();
        // Writing the component out shows which fields it has; the read below then gets an object
        // holding just this one.
        if (!type.writeFields(*c).Contains(field)) continue;
        JsonValue one = JsonValue::Object();
        one.Set(field, value);
        type.readFields(*c, one);
        any = true;
    }
    return any;
}
} // namespace

void scene_build::AddStandardShorthands(
    std::map<std::string, SceneLoader::Shorthand, std::less<>>& to, std::vector<std::string>& order,
    std::map<std::string, std::function<void(Object&)>, std::less<>>& preparations) {
    order = {"anchor", "pivot", "size", "at", "rotation", "scale", "tag", "layer", "order"};
    // References to a rectangle resolve while the file is read, so it must be there from the start.
    for (const char* key : {"anchor", "pivot", "size"})
        preparations[key] = [](Object& o) { RectOf(o); };
    to["at"] = [](Object& o, const JsonValue& v) {
        // A rectangle takes the value as its anchored position; without one it becomes the local
        // position, where a single number leaves z alone.
        if (auto rt = o.GetComponent<RectTransform>())
            rt->SetAnchoredPosition(ReadVec2(v, rt->anchoredPosition));
        else
            o.transform().localPosition = ReadVec3(v, o.transform().localPosition);
    };
    to["rotation"] = [](Object& o, const JsonValue& v) {
        o.transform().localRotation = static_cast<float>(v.AsDouble());
    };
    to["scale"] = [](Object& o, const JsonValue& v) {
        o.transform().localScale = ReadVec3(v, o.transform().localScale);
    };
    to["size"] = [](Object& o, const JsonValue& v) {
        auto& rt = RectOf(o);
        rt.SetSizeDelta(ReadVec2(v, rt.sizeDelta));
    };
    to["anchor"] = [](Object& o, const JsonValue& v) {
        auto& rt = RectOf(o);
        if (v.IsString() && v.AsString() == "stretch") {
            // Stretched, the size is a margin: none unless `size` says so.
            rt.anchorMin = {0, 0};
            rt.anchorMax = {1, 1};
            rt.sizeDelta = {0, 0};
        } else if (v.IsArray() && v.Size() == 4) {
            // The minimum corner comes first: [0, 0.5, 1, 0.5] gives anchorMin (0, 0.5) and
            // anchorMax (1, 0.5).
            auto at = [&](int i) { return static_cast<float>(v.At(i).AsDouble()); };
            rt.anchorMin = {at(0), at(1)};
            rt.anchorMax = {at(2), at(3)};
        } else {
            // One point serves as both corners, so 0.5 puts the two at (0.5, 0.5).
            rt.anchorMin = rt.anchorMax = ReadVec2(v, rt.anchorMin);
        }
    };
    to["pivot"] = [](Object& o, const JsonValue& v) {
        auto& rt = RectOf(o);
        rt.pivot = ReadVec2(v, rt.pivot);
    };
    to["tag"] = [](Object& o, const JsonValue& v) { o.SetTag(v.AsString()); };
    to["layer"] = [](Object& o, const JsonValue& v) {
        if (!SetOnAll(o, "sortingLayerName", v)) throw ArgumentError("nothing on this object draws in a sorting layer");
        // The result is ignored, so a component that sorts but has no such field is no error.
        SetOnAll(o, "overrideSorting", JsonValue(true));
    };
    to["order"] = [](Object& o, const JsonValue& v) {
        if (!SetOnAll(o, "sortingOrder", v)) throw ArgumentError("nothing on this object draws in a sorting order");
        SetOnAll(o, "overrideSorting", JsonValue(true));
    };
}
