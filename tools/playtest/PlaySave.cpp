/*
 * Reads single values out of the save files and tests analytics log lines for a play script. Save
 * lookups go through ValueAt, which decodes one part into a JSON tree and walks it a segment at a
 * time; IntPrefOf builds on it with three such reads and parses the returned texts again. The two
 * event functions work on one log line each and never touch the save. A value that isn't there
 * comes back as nullopt, while a save part that doesn't decode throws PlayFailure.
 */
#include "playtest/PlaySave.h"

#include "playtest/PlayRunner.h"

#include "base/Json.h"
#include "base/Text.h"
#include "base/codecs/NrbfString.h"
#include "platform/files/FileStore.h"

#include <cstdint>
#include <span>

namespace play_save {

namespace {
std::vector<std::string> Segments(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        auto dot = path.find('.', start);
        // At the last segment dot is npos, and substr clamps the huge count to the rest of the
        // text. An empty path therefore still gives one empty segment, so callers may read element
        // 0.
        parts.push_back(path.substr(start, dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts;
}

const JsonValue* Step(const JsonValue& at, const std::string& segment) {
    // Objects take the whole segment as a member name, even one with '=' in it; picking by
    // key=value applies to arrays alone.
    if (at.IsObject()) return at.Find(segment);
    if (!at.IsArray()) return nullptr;
    auto equals = segment.find('=');
    if (equals != std::string::npos) {
        auto key = segment.substr(0, equals);
        auto wanted = segment.substr(equals + 1);
        for (auto& item : at.Items()) {
            auto* member = item.IsObject() ? item.Find(key) : nullptr;
            // Members that aren't text are compared by their compact JSON, so "id=3" finds both
            // {"id":3} and {"id":"3"}. The wanted text can't hold a dot, because Segments has
            // split there already.
            if (member && (member->IsString() ? member->AsString() : WriteJson(*member)) == wanted) return &item;
        }
        return nullptr;
    }
    int index = 0;
    if (!TryParseInt(segment, index) || index < 0 || index >= at.Size()) return nullptr;
    return &at.At(index);
}
} // namespace

std::optional<std::string> ValueAt(const platform::FileStore& files, const std::string& path) {
    auto segments = Segments(path);
    if (segments[0].empty()) throw PlayFailure("a save path starts with the part's name, as ECONOMY_DATA.Gem");
    auto bytes = files.Read("tarvo/save/" + segments[0] + ".tarvo");
    if (!bytes) return std::nullopt;
    JsonValue root;
    try {
        auto data = reinterpret_cast<const std::uint8_t*>(bytes->data());
        root = ParseJson(DecodeNrbfString(std::span<const std::uint8_t>(data, bytes->size())));
    } catch (const std::exception& e) {
        throw PlayFailure("the save part " + segments[0] + " does not read: " + e.what());
    }
    // The walk keeps pointers into root, so root must stay alive and unchanged until the result is
    // copied out. A path of the part's name alone skips the loop and gives the whole part.
    const JsonValue* at = &root;
    for (std::size_t i = 1; i < segments.size() && at; ++i)
        at = Step(*at, segments[i]);
    if (!at) return std::nullopt;
    return at->IsString() ? at->AsString() : WriteJson(*at);
}

std::optional<std::string> IntPrefOf(const platform::FileStore& files, const std::string& key) {
    auto keys = ValueAt(files, "PREF_STORAGE.prefKeys.keyList");
    auto indices = ValueAt(files, "PREF_STORAGE.prefKeys.indexList");
    auto values = ValueAt(files, "PREF_STORAGE.prefInt.values");
    if (!keys || !indices || !values) return std::nullopt;
    JsonValue keyList = ParseJson(*keys), indexList = ParseJson(*indices), valueList = ParseJson(*values);
    if (!keyList.IsArray() || !indexList.IsArray() || !valueList.IsArray()) return std::nullopt;
    // keyList and indexList run in parallel: with the key at position 2 and indexList[2] being 5,
    // the answer is values[5]. The shorter list bounds the search.
    for (int p = 0; p < keyList.Size() && p < indexList.Size(); ++p) {
        const JsonValue& name = keyList.At(p);
        if (!name.IsString() || name.AsString() != key) continue;
        // The first entry with this name decides: a bad index there ends the search, and later
        // duplicates aren't tried.
        if (!indexList.At(p).IsNumber()) return std::nullopt;
        auto index = indexList.At(p).AsInt();
        if (index < 0 || index >= valueList.Size()) return std::nullopt;
        return WriteJson(valueList.At(static_cast<int>(index)));
    }
    return std::nullopt;
}

std::optional<std::string> EventNameOf(const std::string& line) {
    try {
        JsonValue record = ParseJson(line);
        const JsonValue* event = record.IsObject() ? record.Find("event") : nullptr;
        if (event && event->IsString()) return event->AsString();
    } catch (const FormatError&) { // NOLINT(bugprone-empty-catch): a line that does not read names no event
    }
    return std::nullopt;
}

bool EventMatches(const std::string& line, const std::string& name, const std::vector<std::string>& wanted) {
    JsonValue record;
    try {
        record = ParseJson(line);
    } catch (const FormatError&) {
        return false;
    }
    const JsonValue* event = record.IsObject() ? record.Find("event") : nullptr;
    // Even "*" needs a record whose event member is text, so other kinds of log record don't
    // match.
    if (!event || !event->IsString() || (name != "*" && event->AsString() != name)) return false;
    const JsonValue* parameters = record.Find("parameters");
    for (const auto& pair : wanted) {
        auto equals = pair.find('=');
        if (equals == std::string::npos) throw PlayFailure("write an event parameter as KEY=VALUE: " + pair);
        const JsonValue* value =
            parameters && parameters->IsObject() ? parameters->Find(pair.substr(0, equals)) : nullptr;
        if (!value) return false;
        std::string text = pair.substr(equals + 1);
        // Comparing as doubles lets "1.0" or "1" match a logged 1; text that isn't a number can't
        // match a number.
        if (value->IsNumber()) {
            double number = 0;
            if (!TryParseDouble(text, number) || number != value->AsDouble()) return false;
        } else if ((value->IsString() ? value->AsString() : WriteJson(*value)) != text) {
            return false;
        }
    }
    return true;
}

} // namespace play_save
