#include "game/kitchen/customers/KitchenContext.h"

bool InsideLiveEvent() {
    // TODO(live-events): the event manager's answer once live events exist.
    return false;
}
