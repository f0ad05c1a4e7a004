#include "engine/animation/timeline/Timeline.h"

#include "base/Errors.h"

#include <algorithm>

Timeline Timeline::FromJson(const JsonValue& json, std::string_view source) {
    Timeline t;
    try {
        FromJsonValue(t, json);
    } catch (const Error& e) {
        throw FormatError(std::string(source) + ": " + e.what());
    }
    float end = 0;
    for (auto& track : t.tracks)
        for (auto& clip : track.clips) {
            if (clip.end < clip.start) clip.end = clip.start;
            end = std::max(end, clip.end);
        }
    if (t.duration <= 0) t.duration = end;
    return t;
}
