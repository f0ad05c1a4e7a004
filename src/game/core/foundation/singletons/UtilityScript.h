#pragma once
#include "base/Text.h"
#include "engine/scene/Object.h"
#include "game/core/foundation/logging/Console.h"
#include "game/core/foundation/logging/QelDebug.h"

namespace ExtraTools {

/// Small helpers shared by the game's components.
class UtilityScript {
public:
    /// The key's text in the set "Common_UI"; empty for an empty key.
    static std::string GetLocalizedText(const std::string& key);
    /// Whether the level id names a level at or before the player's latest one (world, cuisine, then level);
    /// false for an empty id. A malformed id throws FormatError.
    static bool checkIfPowerUpUnlocked(const std::string& levelID);

    /// Looks up a T on the object, adding one when asked; whether `component` now holds a live component.
    template <class T>
    static bool GetComponent(const Ref<Object>& object, Ref<T>& component, bool needWarning = false,
                             bool ensureComponent = false, bool addedMessage = false) {
        component = object->GetComponent<T>();
        if (!component) {
            std::string typeName(T::ReflectName());
            if (needWarning)
                ConsoleWarning(Format("{0} does not have a component of type {1}!", object->Name(), typeName));
            if (ensureComponent) {
                component = object->AddComponent<T>();
                if (addedMessage)
                    QelDebug::Log(Format("Added a component of type {0} to {1}", typeName, object->Name()));
            }
        }
        return static_cast<bool>(component);
    }
};

} // namespace ExtraTools

namespace Tarvo::Extension {

/// Scene-object helpers.
struct SceneObjectExtension {
    /// Sets the object's layer, and with includeChildren that of every object below it, inactive ones too.
    static void setLayer(const Ref<Object>& object, int layer, bool includeChildren) {
        object->SetLayer(layer, includeChildren);
    }
};

} // namespace Tarvo::Extension
