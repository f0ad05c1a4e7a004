#pragma once
#include "engine/scene/Object.h"

#include <string>

namespace Pantrova::EventSystem {

/// The entered event's dressing of a level screen (goals, level completed, power-up select): the decoration
/// template of that name (`ui/events/<name>`) made under the screen's holder. The holder keeps one copy while the
/// same decoration is asked for again; another name, no name or a screen shown outside an event empties it.
class EventDecoration {
public:
    /// Shows `decorationName` under `holder` inside an event, nothing outside; a template that does not load is
    /// logged and leaves the holder empty. Returns the decoration shown, if any.
    static Ref<Object> Assign(const Ref<Object>& holder, const std::string& decorationName);
};

} // namespace Pantrova::EventSystem
