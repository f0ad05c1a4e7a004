/*
 * Answers review requests through a queue that Poll drains, so callers hear back later and not
 * inside their own call. A request puts a ticket number in a set, and a launch takes it out again
 * before showing the sheet. The control's mode is read when the call is made, so a later change
 * does not touch answers already queued.
 */
#include "local/services/LocalInAppReview.h"

namespace local {

using Kind = platform::ServiceMode::Kind;

LocalInAppReview::LocalInAppReview(platform::ServiceDialogs& dialogs, const platform::ServiceControl& control)
    : dialogs(dialogs), control(control) {}

void LocalInAppReview::RequestReviewFlow(std::function<void(const std::string&, int)> onDone) {
    const platform::ServiceMode mode = control.Get("review");
    answers.After(Deferred::DelayOf(mode), [this, mode, onDone = std::move(onDone)] {
        if (mode.kind == Kind::Fail || mode.kind == Kind::Cancel) {
            onDone(RequestFailure, 0);
            return;
        }
        // Numbers start at 1, so the 0 given with a failure is never a real ticket.
        tickets.insert(++lastTicket);
        onDone("", lastTicket);
    });
}

void LocalInAppReview::LaunchReviewFlow(int ticket, std::function<void(const std::string&)> onDone) {
    const platform::ServiceMode mode = control.Get("review-sheet");
    answers.After(Deferred::DelayOf(mode), [this, mode, ticket, onDone = std::move(onDone)] {
        // Erased before the mode is looked at: a launch set to fail uses up its ticket too.
        if (tickets.erase(ticket) == 0) {
            onDone(UnknownTicket);
            return;
        }
        if (mode.kind == Kind::Fail || mode.kind == Kind::Cancel) {
            onDone(LaunchFailure);
            return;
        }
        platform::ServiceDialogs::Question sheet{"review", "Enjoying Pantrova?",
                                                 "Tell other cooks what you think: rate the game on the store.",
                                                 "Submit rating", "Not now"};
        // The dialog may answer after this object is gone, so the weak pointer is checked before
        // answers is touched.
        dialogs.Ask(sheet, [this, onDone, alive = std::weak_ptr<int>(lifetime)](bool) {
            if (alive.expired()) return;
            // Rated or not, the sheet closed without an error; the store does not say which.
            answers.Next([onDone] { onDone(""); });
        });
    });
}

} // namespace local
