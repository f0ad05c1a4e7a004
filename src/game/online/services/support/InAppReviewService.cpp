/*
 * Runs the store's review as a routine in two steps, a ticket request and a launch with that
 * ticket. Each step hands the store a callback that fills a shared Answer, and the routine waits
 * until it is marked done. A missing service or an error in either step raises the failure event
 * and ends the run.
 */
#include "game/online/services/support/InAppReviewService.h"

#include "game/core/foundation/logging/QelDebug.h"
#include "platform/services/InAppReview.h"

#include <memory>

REGISTER(support::InAppReviewService)

namespace support {

namespace {

platform::InAppReviewService* storeReview = nullptr;

} // namespace

void InAppReviewService::UseStoreReview(platform::InAppReviewService* service) {
    storeReview = service;
}

Event<>& InAppReviewService::OnReviewFailedToOpen() {
    static Event<> event;
    return event;
}

void InAppReviewService::StartReviewSequence() {
    SharedInstance()->startReviewSequence();
}

void InAppReviewService::startReviewSequence() {
    StartRoutine(ReviewSequence());
}

Routine InAppReviewService::ReviewSequence() {
    // Kept once taken, so a later UseStoreReview does not affect an instance that already has a
    // service.
    if (!_reviewManager) _reviewManager = storeReview;
    if (!_reviewManager) {
        OnReviewFailedToOpen()();
        QelDebug::LogError("Request Flow Failure :NO_REVIEW_SERVICE");
        co_return;
    }
    struct Answer {
        bool done = false;
        std::string error;
        int ticket = 0;
    };
    // Shared with the callback, so an answer that arrives after the routine is gone still has a
    // place to write.
    auto request = std::make_shared<Answer>();
    _reviewManager->RequestReviewFlow([request](const std::string& error, int ticket) {
        request->error = error;
        request->ticket = ticket;
        // Set last, so the ticket and error are in place when the wait ends.
        request->done = true;
    });
    co_await WaitUntil([request] { return request->done; });
    if (!request->error.empty()) {
        OnReviewFailedToOpen()();
        QelDebug::LogError("Request Flow Failure :" + request->error);
        co_return;
    }
    _playReviewInfo = request->ticket;
    auto launch = std::make_shared<Answer>();
    _reviewManager->LaunchReviewFlow(_playReviewInfo, [launch](const std::string& error) {
        launch->error = error;
        launch->done = true;
    });
    co_await WaitUntil([launch] { return launch->done; });
    // Cleared whether or not the launch worked; each run requests its own ticket.
    _playReviewInfo = 0;
    if (!launch->error.empty()) {
        OnReviewFailedToOpen()();
        QelDebug::LogError("Launch Flow Failure :" + launch->error);
    }
}

} // namespace support
