#pragma once
#include "engine/scene/Object.h"

/// The object's component of type T, added when it has none.
template <class T>
Ref<T> GetOrAddComponent(Object& object) {
    if (auto found = object.GetComponent<T>()) return found;
    return object.AddComponent<T>();
}
