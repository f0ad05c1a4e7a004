/*
 * Finds the scene object under a pointer by hit-testing its position, taking a negative id as
 * pointer 0 and returning an empty reference when no known pointer has the id.
 */
#include "game/core/foundation/widgets/TarvoStandaloneInputModule.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"

namespace Tarvo {

Ref<Object> TarvoStandaloneInputModule::SceneObjectUnderPointer(int pointerId) {
    int id = pointerId < 0 ? 0 : pointerId;
    for (const auto& pointer : Input::Pointers())
        if (pointer.id == id && pointer.known) return EventSystem::HitTest(pointer.position).hit;
    return {};
}

} // namespace Tarvo
