// What the tours look up inside a seat.
#include "game/kitchen/customers/CustomerControl.h"
#include "game/tutorials/ui/TutorialReference.h"

Ref<TutorialReference> CustomerControl::FindTutorialReference(const std::string& id) const {
    for (auto& ref : ObjectRef()->GetComponentsInChildren<TutorialReference>(true))
        if (ref->ID == id) return ref;
    return {};
}
