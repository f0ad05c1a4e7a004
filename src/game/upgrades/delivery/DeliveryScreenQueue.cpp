/*
 * Puts the delivery screen on the screen stack, or does nothing while the flow, the stack or the
 * flow's screen is missing.
 */
#include "game/upgrades/delivery/DeliveryScreenQueue.h"

#include "game/ui/framework/screenflow/ScreenStack.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

namespace UI {

void QueueDeliveryScreen() {
    auto flow = VxScreenFlow::_sMyscreenFlow.TryGet();
    auto stack = ScreenStackManager::instance.TryGet();
    if (flow && stack && flow->deliveryScreen) stack->AddScreenToStack(flow->deliveryScreen);
}

} // namespace UI
