#pragma once
#include "base/Handle.h"

class Object;

namespace Tarvo {

/// What lies under a pointer, for the screen layer.
struct TarvoStandaloneInputModule {
    /// The object a tap of that pointer would hit now; -1 is the default pointer (the mouse or first touch).
    static Ref<Object> SceneObjectUnderPointer(int pointerId = -1);
};

} // namespace Tarvo
