#pragma once
#include "engine/scene/Object.h"

/// `FindObjectOfType` for a component there is one of at a time, searched for once and kept in `kept`: the kept one
/// is answered while it lives and its object stays active, and the objects are searched again once it is destroyed
/// or hidden (when the search would pass it over too).
template <class T>
Ref<T> FindKeptObjectOfType(Ref<T>& kept) {
    if (const T* found = kept.TryGet(); found && found->object().ActiveInHierarchy()) return kept;
    kept = FindObjectOfType<T>();
    return kept;
}
