/*
 * Asks the backend for the download address of a stored file and turns the HTTP response into an
 * Answer. Each request's id stays in pending from Send until its response arrives, and the
 * destructor cancels those left. The JSON is checked step by step, so a body of an unexpected
 * shape does not throw.
 */
#include "local/services/ServerFileStorage.h"

#include "platform/net/PercentEncode.h"

#include <memory>
#include <nlohmann/json.hpp>

namespace local {

namespace {

using Json = nlohmann::json;

platform::CloudFileStorage::Answer Faulted(std::string error) {
    return {platform::CloudFileStorage::Outcome::Faulted, {}, std::move(error)};
}

} // namespace

ServerFileStorage::ServerFileStorage(platform::HttpClient& http, std::string backendUrl)
    : http(http), backendUrl(std::move(backendUrl)) {}

ServerFileStorage::~ServerFileStorage() {
    // The response handlers hold this, so none may run after the object has gone.
    for (auto id : pending)
        http.Cancel(id);
}

void ServerFileStorage::GetDownloadUrl(std::string_view reference, std::function<void(const Answer&)> onDone) {
    platform::HttpRequest get{platform::HttpMethod::Get,
                              backendUrl + "api/storage/downloadUrl?path=" + platform::PercentEncode(reference)};
    get.service = "fileStorage";
    get.timeoutSeconds = 10;
    // The id is known only once Send returns, and the answer never comes inside Send.
    auto id = std::make_shared<platform::HttpRequestId>(0);
    *id = http.Send(std::move(get), [this, id, onDone = std::move(onDone)](const platform::HttpResponse& response) {
        // Taken off before onDone runs, so the destructor no longer cancels an answered request.
        pending.erase(*id);
        Answer answer;
        if (response.result == platform::HttpResult::ConnectionError) {
            answer = Faulted(response.error);
        } else if (!response.IsOk()) {
            Json body = Json::parse(response.body, nullptr, false);
            // The server's own message is preferred; without a string there, a 404 gives "status
            // 404".
            answer = Faulted(body.is_object() && body.value("message", Json()).is_string()
                                 ? body["message"].get<std::string>()
                                 : "status " + std::to_string(response.status));
        } else {
            Json body = Json::parse(response.body, nullptr, false);
            // Completed says only that the request succeeded: {"data":{"url":"x"}} gives the url
            // x, any other shape leaves it empty.
            answer.outcome = Outcome::Completed;
            if (body.is_object() && body.contains("data") && body["data"].is_object() &&
                body["data"].value("url", Json()).is_string())
                answer.url = body["data"]["url"].get<std::string>();
        }
        if (onDone) onDone(answer);
    });
    pending.insert(*id);
}

} // namespace local
