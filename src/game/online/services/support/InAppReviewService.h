#pragma once
#include "base/Event.h"
#include "engine/routines/Routine.h"
#include "game/core/foundation/singletons/SingletonComponent.h"

namespace platform {
class InAppReviewService;
}

namespace support {

/// The store's in-app review: asks the store for a review ticket and, with it, shows the store's rating sheet over
/// the game. When either step fails it raises OnReviewFailedToOpen, whose listeners open the store page instead.
class InAppReviewService : public SingletonComponent<InAppReviewService> {
public:
    /// The platform's review service for the run; none makes every request fail.
    static void UseStoreReview(platform::InAppReviewService* service);

    /// Raised once for each request whose ticket or rating sheet could not be had.
    static Event<>& OnReviewFailedToOpen();

    /// Starts a review run on the shared instance.
    static void StartReviewSequence();
    /// Starts a review run on this instance.
    void startReviewSequence();

    /// The client of the store's review service, taken on first use and then reused.
    platform::InAppReviewService* _reviewManager = nullptr;
    /// The ticket of the last successful request, until its launch.
    int _playReviewInfo = 0;

private:
    Routine ReviewSequence();

public:
    AUTHORED(InAppReviewService)
};

} // namespace support
