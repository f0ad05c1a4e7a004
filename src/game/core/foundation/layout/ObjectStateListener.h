#pragma once
#include "base/Event.h"
#include "engine/scene/Object.h"

/// Tells others when the object that carries it is enabled or disabled.
class ObjectStateListener : public Component {
public:
    Event<> Enabled;
    Event<> Disabled;

protected:
    void OnEnable() override { Enabled(); }
    void OnDisable() override { Disabled(); }

    AUTHORED(ObjectStateListener)
};

struct ObjectStateExtensions {
    /// The object's listener, added when it has none.
    static Ref<ObjectStateListener> GetStateListener(const Ref<Object>& object);
};
