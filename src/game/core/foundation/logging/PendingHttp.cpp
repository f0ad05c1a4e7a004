/*
 * Sends a request and keeps its answer in a shared handle that the waiting code owns.
 */
#include "game/core/foundation/logging/PendingHttp.h"

std::shared_ptr<PendingHttp> PendingHttp::Send(platform::HttpClient& client, platform::HttpRequest request) {
    std::shared_ptr<PendingHttp> pending(new PendingHttp(client));
    // The callback holds a weak pointer: a strong one would keep the handle alive inside the
    // client, and dropping the last outside handle would no longer cancel the request.
    std::weak_ptr<PendingHttp> weak = pending;
    pending->id = client.Send(std::move(request), [weak](const platform::HttpResponse& answer) {
        if (auto self = weak.lock()) {
            self->response = answer;
            self->done = true;
        }
    });
    return pending;
}

PendingHttp::~PendingHttp() {
    // The client is held by reference and may be gone first, so its token is asked before it is
    // used.
    if (!done && clientAlive.Alive()) client.Cancel(id);
}
