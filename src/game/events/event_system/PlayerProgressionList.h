#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "game/events/event_system/PlayerProgression.h"

#include <string>

namespace Pantrova::EventSystem {

using PlayerProgressionList = List<Shared<PlayerProgression>>;

/// The list text of the player records: an object whose "items" give each record's full class name, its own
/// pretty-printed JSON and its progression id.
std::string PlayerProgressionsToJson(const PlayerProgressionList& list);
/// The records of a list text, in order; an empty text is an empty list. Throws on malformed text, or on a class
/// name that is not one of the player record variants; with `upToFault` it returns the records read before the
/// fault instead.
PlayerProgressionList PlayerProgressionsFromJson(const std::string& json, bool upToFault = false);

} // namespace Pantrova::EventSystem
