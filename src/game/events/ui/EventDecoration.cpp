/*
 * Clears the holder of all but the first child that carries the wanted name, and loads the
 * template only when no such child is found.
 */
#include "game/events/ui/EventDecoration.h"

#include "engine/assets/SceneLoader.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/events/EventManager.h"

#include <exception>

namespace Pantrova::EventSystem {

Ref<Object> EventDecoration::Assign(const Ref<Object>& holder, const std::string& decorationName) {
    if (!holder) return {};
    const std::string wanted = EventManager::IsInsideEvent() ? decorationName : std::string();
    Ref<Object> shown;
    for (const auto& child : holder->Children()) {
        if (!wanted.empty() && !shown && child->Name() == wanted) {
            shown = child;
            continue;
        }
        DestroyImmediate(child);
    }
    if (wanted.empty() || shown) return shown;
    try {
        shown = SceneLoader::Instantiate("ui/events/" + wanted, holder);
        // The loop above finds a decoration by this name, so a copy left under another name would
        // be destroyed and loaded afresh on the next call.
        if (shown) shown->SetName(wanted);
    } catch (const std::exception& error) {
        QelDebug::LogError("[EVENT] decoration " + wanted + " does not load: " + error.what());
        shown = {};
    }
    return shown;
}

} // namespace Pantrova::EventSystem
