/*
 * Finds or adds the component through which others hear of an object being enabled or disabled.
 */
#include "game/core/foundation/layout/ObjectStateListener.h"

REGISTER(ObjectStateListener)

Ref<ObjectStateListener> ObjectStateExtensions::GetStateListener(const Ref<Object>& object) {
    auto listener = object->GetComponent<ObjectStateListener>();
    // Reusing the listener lets several subscribers share one component per object.
    return listener ? listener : object->AddComponent<ObjectStateListener>();
}
