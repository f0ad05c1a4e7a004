/*
 * Registers both components and returns a marker's first child, if any.
 */
#include "game/tutorials/data/Tutorial.h"

REGISTER(Tutorial)
REGISTER(HighligtedCircleObjectRef)

Ref<Object> HighligtedCircleObjectRef::Circle() const {
    auto& self = object();
    if (self.ChildCount() == 0) return {};
    return self.Child(0);
}
