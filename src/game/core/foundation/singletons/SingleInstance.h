#pragma once
#include "engine/scene/Object.h"

/// The rule of the game's long-lived managers that keep their own static instance: the first one becomes the
/// instance and survives scene loads, a later one destroys its object. Returns whether `self` is the instance.
template <class T>
bool ClaimSingleInstance(Ref<T>& instance, T& self) {
    if (instance && instance.TryGet() != &self) {
        Destroy(self.ObjectRef());
        return false;
    }
    instance = Ref<T>(&self);
    DontDestroyOnLoad(self.object().Root());
    return true;
}

/// Empties the instance when it is `self`.
template <class T>
void ReleaseSingleInstance(Ref<T>& instance, T& self) {
    if (instance.TryGet() == &self) instance.Reset();
}
