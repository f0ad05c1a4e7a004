#pragma once
#include "engine/routines/Routine.h"
#include "game/online/inbox/InboxRecords.h"

#include <functional>
#include <string>

namespace TarvoConnect::Inbox {

/// The inbox's link to the backend: list a page, mark read, mark deleted, claim. Each call is a step routine that
/// sends one request with the game token and the player's access token and ends when the answer is handled. An
/// answer counts only when its status is 200 and its envelope does not say `success` false; a request waits at
/// most 10 s. Nothing is retried.
class InboxService {
public:
    static constexpr const char* GetMessageMethod = "api/inbox/getMessages";
    static constexpr const char* MarkMessageAsReadMethod = "api/inbox/markMessageAsRead";
    static constexpr const char* MarkMessageAsDeleteMethod = "api/inbox/markMessageAsDelete";
    static constexpr const char* ClaimRewardMethod = "api/inbox/claimReward";
    static constexpr double TimeoutSeconds = 10.0;
    static constexpr const char* NotLoggedIn = "login not done yet, token not available";

    using Failure = std::function<void(const std::string&)>;

    /// Appends page `pageno` (from 0) of the messages whose read state is `read` to `messages`; on any failure the
    /// list stays as it was. `messages` must outlive the routine.
    static Routine GetMessages(int pageno, bool read, List<MessageDetail>& messages);
    static Routine GetMessages(int pageno, bool read, std::function<void(const GetMessageResponse&)> OnSuccess,
                               Failure OnFailure);
    static Routine MarkAsRead(MessagesRequest request, std::function<void(const MessagesResponse&)> OnSuccess,
                              Failure OnFailure);
    static Routine MarkAsDelete(MessagesRequest request, std::function<void(const MessagesResponse&)> OnSuccess,
                                Failure OnFailure);
    static Routine ClaimReward(MessageRequest request, std::function<void(const MessageResponse&)> OnSuccess,
                               Failure OnFailure);

    /// What a claim's answer says of the letter's gifts.
    enum class ClaimResult {
        Claimed,        ///< The backend marked them claimed for this request.
        AlreadyClaimed, ///< The backend had marked them claimed before (409).
        Refused,        ///< Not claimed, and asking again changes nothing: no such letter, no gifts, a refusal.
        Unknown,        ///< No answer that tells (no login, no network, a server fault, an answer that does not read):
                        ///< the backend may or may not have marked them.
    };
    /// Claims as ClaimReward does, telling the result and, unless Claimed, the reason.
    static Routine Claim(MessageRequest request, std::function<void(ClaimResult, const std::string&)> done);

    /// The address of a path of the inbox API: the backend's base with exactly one "/" between.
    static std::string Address(const std::string& path);
};

} // namespace TarvoConnect::Inbox
