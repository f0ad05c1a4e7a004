/*
 * Turns the player records of live events into one JSON text and back. Each record's own JSON is
 * stored as a string inside an outer item beside its class name, so the reader can choose the
 * class to create before it parses the fields.
 */
#include "game/events/event_system/PlayerProgressionList.h"
#include "base/Errors.h"
#include "base/Json.h"
#include "base/Reflect.h"

namespace Pantrova::EventSystem {

namespace {

/// One saved record of a list text.
struct GenericItem {
    std::string type;
    std::string content;
    std::string name;

    RECORD(GenericItem, type, content, name)
};

struct GenericCollection {
    List<GenericItem> items;

    RECORD(GenericCollection, items)
};

/// The record classes a list text may name.
Shared<PlayerProgression> Create(const std::string& type) {
    if (type == DideziviPlayerProgression::FullName) return MakeShared<DideziviPlayerProgression>();
    if (type == BrennickPlayerProgression::FullName) return MakeShared<BrennickPlayerProgression>();
    throw FormatError("Unknown player progression class: " + type);
}

} // namespace

std::string PlayerProgressionsToJson(const PlayerProgressionList& list) {
    GenericCollection collection;
    for (const auto& record : list) {
        // Null entries are left out, so reading the text back can give a shorter list.
        if (!record) continue;
        // The name travels in the item because the records' own RECORD lists do not contain it.
        collection.items.Add({record->TypeName(), WriteJson(record->ContentJson(), 4), record->name});
    }
    return WriteJson(ToJsonValue(collection), 4);
}

PlayerProgressionList PlayerProgressionsFromJson(const std::string& json, bool upToFault) {
    PlayerProgressionList list;
    if (json.empty()) return list;
    try {
        auto collection = FromJson<GenericCollection>(json);
        for (const auto& item : collection.items) {
            auto record = Create(item.type);
            // Without content the record keeps its default values.
            if (!item.content.empty()) record->ReadContent(ParseJson(item.content));
            record->name = item.name;
            // Added only once fully read, so with `upToFault` a fault in the third item leaves
            // exactly the first two.
            list.Add(record);
        }
    } catch (const std::exception&) {
        if (!upToFault) throw;
    }
    return list;
}

} // namespace Pantrova::EventSystem
