#pragma once

namespace UI {

/// Queues the delivery screen on the screen stack, once however many deliveries and purchases ask for it before
/// it shows; the next switch to the stack screen shows it. Nothing without the screen flow.
void QueueDeliveryScreen();

} // namespace UI
