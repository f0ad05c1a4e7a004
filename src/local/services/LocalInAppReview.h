#pragma once
#include "local/services/Deferred.h"
#include "platform/services/InAppReview.h"
#include "platform/services/ServiceDialogs.h"

#include <memory>
#include <set>

namespace local {

/// The store's review on the desktop: a ticket is handed out at once and the rating sheet is a small drawn
/// dialog; nothing leaves the machine. A ticket serves one launch.
///
/// The ServiceControl under "review" changes the ticket request and the one under "review-sheet" the launch:
/// fail (or cancel) makes it answer an error, late delays its answer.
class LocalInAppReview : public platform::InAppReviewService {
public:
    static constexpr const char* RequestFailure = "REVIEW_REQUEST_FAILED";
    static constexpr const char* LaunchFailure = "REVIEW_LAUNCH_FAILED";
    static constexpr const char* UnknownTicket = "INVALID_REQUEST";

    /// Everything given must outlive this object.
    LocalInAppReview(platform::ServiceDialogs& dialogs, const platform::ServiceControl& control);

    void RequestReviewFlow(std::function<void(const std::string& error, int ticket)> onDone) override;
    void LaunchReviewFlow(int ticket, std::function<void(const std::string& error)> onDone) override;
    void Poll() override { answers.Poll(); }

private:
    platform::ServiceDialogs& dialogs;
    const platform::ServiceControl& control;
    Deferred answers;
    std::set<int> tickets;
    int lastTicket = 0;
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

} // namespace local
