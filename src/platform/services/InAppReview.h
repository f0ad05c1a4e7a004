#pragma once
#include <functional>
#include <string>

namespace platform {

/// The app store's in-app review: a ticket first, then the store's own rating sheet over the game. Every answer
/// comes in a later frame, from Poll. An empty error text means success; the store never says whether the player
/// rated.
class InAppReviewService {
public:
    virtual ~InAppReviewService() = default;
    /// Asks for a review ticket; onDone gets the ticket (0 with an error).
    virtual void RequestReviewFlow(std::function<void(const std::string& error, int ticket)> onDone) = 0;
    /// Shows the rating sheet for a ticket from RequestReviewFlow; onDone once it has closed.
    virtual void LaunchReviewFlow(int ticket, std::function<void(const std::string& error)> onDone) = 0;
    virtual void Poll() = 0;
};

} // namespace platform
