/*
 * Turns the inbox operations into HTTP requests and sorts their answers into payloads, results or
 * reasons. Control runs the same way in Call, the list-filling GetMessages and Claim: test the
 * login, let Send wait for the Answer, test the HTTP result, then parse the envelope. The callback
 * forms differ only in verb, path and payload type and share Call. Send itself does not test the
 * login, so whoever awaits it must do so first.
 */
#include "game/online/inbox/InboxService.h"

#include "base/Text.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/backend/ServiceConfig.h"
#include "platform/net/HttpClient.h"

#include <memory>

namespace TarvoConnect::Inbox {

namespace {

using com::tarvo::qel::server::common::ServiceConfig;

// Shared by the HTTP callback, which fills it, and the routine, which polls `done`. `response` may
// be read only once `done` is true.
struct Answer {
    bool done = false;
    platform::HttpResponse response;
};

/// Sends the request and waits for its answer. Without a login nothing is sent and `nullptr` comes back.
Routine Send(platform::HttpMethod method, std::string path, std::string body, std::shared_ptr<Answer> answer) {
    platform::HttpRequest request;
    request.method = method;
    request.url = InboxService::Address(path);
    request.headers = {{ServiceConfig::GameTokenKey, ServiceConfig::GameTokenValue()},
                       {ServiceConfig::ConnectAccessTokenKey, ServiceConfig::ConnectAccessTokenValue()},
                       {ServiceConfig::ContentTypeKey, ServiceConfig::ContentTypeValue}};
    request.body = std::move(body);
    request.timeoutSeconds = InboxService::TimeoutSeconds;
    request.service = "backend";
    // The callback holds its own reference to `answer`, so a late response still has somewhere to
    // go if the waiting routine has been dropped. `response` is stored before `done` is set,
    // because `done` is what ends the wait.
    auto id = GameServices::Http().Send(std::move(request), [answer](const platform::HttpResponse& response) {
        answer->response = response;
        answer->done = true;
    });
    (void)id;
    co_await WaitUntil([answer] { return answer->done; });
}

// The transport's own error text wins; without one the status speaks, so a bare 503 reads "HTTP
// 503".
std::string ErrorText(const platform::HttpResponse& response) {
    if (!response.error.empty()) return response.error;
    return "HTTP " + std::to_string(response.status);
}

/// The callback forms: send, then hand the payload of a successful envelope to OnSuccess, or the reason to OnFailure.
template <class Payload>
Routine Call(platform::HttpMethod method, std::string path, std::string body,
             std::function<void(const Payload&)> onSuccess, InboxService::Failure onFailure) {
    auto fail = [&onFailure](const std::string& why) {
        if (onFailure) onFailure(why);
    };
    // Tested before anything is sent, since the request carries the player's access token. The
    // caller hears of it through onFailure, as with any other failure.
    if (!com::tarvo::qel::server::core::CloudSaveController::IsLoggedIn()) {
        QelDebug::Log(InboxService::NotLoggedIn);
        fail(InboxService::NotLoggedIn);
        co_return;
    }
    auto answer = std::make_shared<Answer>();
    co_await Send(method, std::move(path), std::move(body), answer);
    const auto& response = answer->response;
    if (!response.IsOk()) {
        QelDebug::Log(ErrorText(response));
        fail(ErrorText(response));
        co_return;
    }
    QelDebug::Log(response.body);
    // The reason is only collected inside the try block and told after it, so an exception thrown
    // by onFailure is not caught here and taken for a bad answer.
    std::string failure;
    try {
        auto envelope = ServiceResponse<Payload>::Parse(response.body);
        if (!envelope.success) {
            failure = envelope.message.empty() ? std::string("The backend refused the request") : envelope.message;
        } else if (onSuccess) {
            // With no `data` in a successful envelope, onSuccess gets a default-constructed
            // payload. It runs inside the try block, so a std::exception it throws is reported to
            // onFailure.
            onSuccess(envelope.data);
        }
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        QelDebug::Log(failure);
        fail(failure);
    }
}

} // namespace

// Strips the slashes at the joint from both sides before adding one: "host//" and "/api/inbox"
// give "host/api/inbox".
std::string InboxService::Address(const std::string& path) {
    std::string base = com::tarvo::qel::server::common::ServerRequestUrls::BaseServiceURL();
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    std::string tail = path;
    while (!tail.empty() && tail.front() == '/')
        tail.erase(tail.begin());
    return base + "/" + tail;
}

namespace {
// Page 0 of the unread messages gives "api/inbox/getMessages?pageIndex=0&read=false".
std::string ListPath(int pageno, bool read) {
    return "api/inbox/getMessages?pageIndex=" + std::to_string(pageno) + "&read=" + (read ? "true" : "false");
}
} // namespace

Routine InboxService::GetMessages(int pageno, bool read, List<MessageDetail>& messages) {
    if (!com::tarvo::qel::server::core::CloudSaveController::IsLoggedIn()) co_return;
    auto answer = std::make_shared<Answer>();
    co_await Send(platform::HttpMethod::Get, ListPath(pageno, read), {}, answer);
    const auto& response = answer->response;
    if (!response.IsOk()) {
        QelDebug::LogError(ErrorText(response));
        co_return;
    }
    // Everything that can reject the answer comes before the first push_back, which is what keeps
    // the caller's list unchanged on a refused or unreadable answer. There is no failure callback
    // in this form: errors are only logged.
    try {
        auto envelope = ServiceResponse<GetMessageResponse>::Parse(response.body);
        if (!envelope.success)
            throw InvalidOperationError(envelope.message.empty() ? "The backend refused the request"
                                                                 : envelope.message);
        // Stricter than Call: a success without `data` is an error here, so it is not mistaken in
        // the log for an empty page.
        if (!envelope.hasData) throw InvalidOperationError("The answer holds no messages");
        for (auto& message : envelope.data.messages)
            messages.push_back(std::move(message));
    } catch (const std::exception& error) {
        QelDebug::Log(error.what());
    }
}

Routine InboxService::GetMessages(int pageno, bool read, std::function<void(const GetMessageResponse&)> OnSuccess,
                                  Failure OnFailure) {
    return Call<GetMessageResponse>(platform::HttpMethod::Get, ListPath(pageno, read), {}, std::move(OnSuccess),
                                    std::move(OnFailure));
}

// Not a coroutine itself: the request is turned into JSON at the call, and the routine from Call
// owns that text. The same holds for MarkAsDelete and ClaimReward.
Routine InboxService::MarkAsRead(MessagesRequest request, std::function<void(const MessagesResponse&)> OnSuccess,
                                 Failure OnFailure) {
    return Call<MessagesResponse>(platform::HttpMethod::Put, MarkMessageAsReadMethod, ToJson(request),
                                  std::move(OnSuccess), std::move(OnFailure));
}

Routine InboxService::MarkAsDelete(MessagesRequest request, std::function<void(const MessagesResponse&)> OnSuccess,
                                   Failure OnFailure) {
    return Call<MessagesResponse>(platform::HttpMethod::Put, MarkMessageAsDeleteMethod, ToJson(request),
                                  std::move(OnSuccess), std::move(OnFailure));
}

Routine InboxService::ClaimReward(MessageRequest request, std::function<void(const MessageResponse&)> OnSuccess,
                                  Failure OnFailure) {
    return Call<MessageResponse>(platform::HttpMethod::Put, ClaimRewardMethod, ToJson(request), std::move(OnSuccess),
                                 std::move(OnFailure));
}

// Does not go through Call, because Call reduces each failure to a text, while the caller here
// must tell a final refusal from an outcome that is not known.
Routine InboxService::Claim(MessageRequest request, std::function<void(ClaimResult, const std::string&)> done) {
    auto tell = [&done](ClaimResult result, const std::string& why) {
        if (why.size()) QelDebug::Log(why);
        if (done) done(result, why);
    };
    if (!com::tarvo::qel::server::core::CloudSaveController::IsLoggedIn()) {
        tell(ClaimResult::Unknown, NotLoggedIn);
        co_return;
    }
    auto answer = std::make_shared<Answer>();
    co_await Send(platform::HttpMethod::Put, ClaimRewardMethod, ToJson(request), answer);
    const auto& response = answer->response;
    // Must come before the 4xx test below, which would otherwise turn 409 into Refused.
    if (response.status == 409) {
        tell(ClaimResult::AlreadyClaimed, ErrorText(response));
        co_return;
    }
    // The status counts only when the connection itself did not fail. A 404 gives Refused; a 500
    // or a connection error falls through to Unknown, as the claim may have been carried out.
    if (response.result != platform::HttpResult::ConnectionError && response.status >= 400 && response.status < 500) {
        tell(ClaimResult::Refused, ErrorText(response));
        co_return;
    }
    if (!response.IsOk()) {
        tell(ClaimResult::Unknown, ErrorText(response));
        co_return;
    }
    try {
        auto envelope = ServiceResponse<MessageResponse>::Parse(response.body);
        if (envelope.success)
            tell(ClaimResult::Claimed, {});
        else
            tell(ClaimResult::Refused,
                 envelope.message.empty() ? std::string("The backend refused the request") : envelope.message);
    } catch (const std::exception& error) {
        // The request reached the backend but its answer does not read, so the claim may have been
        // booked: Unknown, not Refused.
        tell(ClaimResult::Unknown, error.what());
    }
}

} // namespace TarvoConnect::Inbox
