#pragma once
#include "engine/scene/Object.h"

/// The one live instance of a component kept across scene loads. A second one destroys its own object.
template <class T>
class KeptInstance {
public:
    Ref<T> Get() const { return instance; }
    /// From Awake: true when self became the instance, false when it destroys its object as a second one.
    bool Claim(T* self) {
        if (instance && instance.TryGet() != self) {
            Destroy(self->ObjectRef());
            return false;
        }
        instance = Ref<T>(self);
        DontDestroyOnLoad(self->ObjectRef());
        return true;
    }
    /// From OnDestroy.
    void Release(const T* self) {
        if (instance.TryGet() == self) instance.Reset();
    }

private:
    Ref<T> instance;
};
