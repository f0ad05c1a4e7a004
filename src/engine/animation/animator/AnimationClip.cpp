/*
 * Builds an animation clip from parsed JSON: number curves, timed name swaps and events. FromJson
 * reads these three optional lists in turn and tracks the latest time found in them, which becomes
 * the clip's length unless the JSON states one. The shape checks made here throw FormatError
 * through Fail, with the source name in front.
 */
#include "engine/animation/animator/AnimationClip.h"

#include "base/Errors.h"

#include <algorithm>

namespace {
[[noreturn]] void Fail(std::string_view source, const std::string& what) {
    throw FormatError(std::string(source) + ": " + what);
}

float Number(const JsonValue& v, std::string_view source, const char* what) {
    if (!v.IsNumber()) Fail(source, std::string(what) + " must be a number");
    return static_cast<float>(v.AsDouble());
}

// A missing key and a value that isn't a string both read as empty text, so callers test for empty
// where a name is required.
std::string Text(const JsonValue& json, std::string_view key) {
    const JsonValue* v = json.Find(key);
    return v && v->IsString() ? v->AsString() : std::string();
}

AnimationCurve ReadCurve(const JsonValue& keys, CurveMode mode, std::string_view source) {
    List<CurveKey> list;
    if (!keys.IsArray()) Fail(source, "keys must be a list of [time, value]");
    for (const auto& k : keys.Items()) {
        if (!k.IsArray() || (k.Size() != 2 && k.Size() != 4))
            Fail(source, "a key is [time, value] or [time, value, in, out]");
        CurveKey key{Number(k.At(0), source, "a key time"), Number(k.At(1), source, "a key value")};
        // Tangents come only with four-element keys; a two-element key keeps the defaults of
        // CurveKey.
        if (k.Size() == 4) {
            key.inTangent = Number(k.At(2), source, "a tangent");
            key.outTangent = Number(k.At(3), source, "a tangent");
        }
        list.Add(key);
    }
    return AnimationCurve(std::move(list), mode);
}
} // namespace

AnimationClip AnimationClip::FromJson(const JsonValue& json, std::string_view source) {
    if (!json.IsObject()) Fail(source, "a clip must be a map");
    AnimationClip clip;
    clip.name = Text(json, "name");
    if (auto* loop = json.Find("loop")) clip.loop = loop->AsBool();
    float end = 0;
    if (auto* curves = json.Find("curves"))
        for (const auto& c : curves->Items()) {
            ClipCurve curve{Text(c, "path"), Text(c, "component"), Text(c, "property"), {}};
            if (curve.property.empty()) Fail(source, "a curve of clip " + clip.name + " names no property");
            // The default mode depends on the property name, and a "mode" in the JSON overrides
            // it. It must be settled before ReadCurve, which builds the curve with it.
            CurveMode mode = curve.property == "active" ? CurveMode::Step : CurveMode::Linear;
            if (auto* m = c.Find("mode")) mode = ParseEnum<CurveMode>(m->AsString());
            curve.curve = ReadCurve(c["keys"], mode, source);
            end = std::max(end, curve.curve.Duration());
            clip.curves.Add(std::move(curve));
        }
    if (auto* swaps = json.Find("swaps"))
        for (const auto& s : swaps->Items()) {
            ClipSwap swap{Text(s, "path"), Text(s, "component"), Text(s, "property"), {}};
            // Unlike a curve, a swap may leave out its property.
            if (swap.property.empty()) swap.property = "sprite";
            for (const auto& k : s["keys"].Items()) {
                if (!k.IsArray() || k.Size() != 2) Fail(source, "a swap key is [time, name]");
                // A null name is stored as an empty one.
                swap.keys.Add({Number(k.At(0), source, "a key time"), k.At(1).IsNull() ? "" : k.At(1).AsString()});
                end = std::max(end, swap.keys.back().first);
            }
            clip.swaps.Add(std::move(swap));
        }
    if (auto* events = json.Find("events"))
        for (const auto& e : events->Items()) {
            ClipEvent event{Number(e["time"], source, "an event time"), Text(e, "function"), {}};
            if (event.function.empty()) Fail(source, "an event of clip " + clip.name + " names no function");
            if (auto* arg = e.Find("arg")) event.arg = *arg;
            end = std::max(end, event.time);
            clip.events.Add(std::move(event));
        }
    // With curves ending at 1.5, a last swap key at 2 and an event at 1.8, the length is 2. An
    // explicit "length" replaces that even when shorter, and later keys stay in the clip.
    clip.length = end;
    if (auto* length = json.Find("length")) clip.length = Number(*length, source, "length");
    return clip;
}
