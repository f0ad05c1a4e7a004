/*
 * Carries one ServiceRequest over HTTP and hands its outcome to the callback. ExecuteRequest
 * copies what the client needs and keeps the request itself for the completion, where Complete
 * splits success from failure. A success goes through ParseResult, guided by the request's content
 * type; a failure is logged with its URL and network state before the callback hears of it.
 */
#include "game/online/backend/ServiceRequest.h"

#include "base/Text.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Reachability.h"

namespace Tarvo::Service {

namespace {

const char* ReachName(platform::NetworkReach reach) {
    switch (reach) {
    case platform::NetworkReach::None: return "NotReachable";
    case platform::NetworkReach::CarrierData: return "ReachableViaCarrierDataNetwork";
    case platform::NetworkReach::LocalNetwork: return "ReachableViaLocalAreaNetwork";
    }
    return "Unknown";
}

// Header values never reach this line: tokens stay out of the log.
std::string FailureLine(const ServiceRequest& request, const platform::HttpResponse& response) {
    std::string reach = GameServices::IsInstalled() ? ReachName(GameServices::Reachability().Status()) : "Unknown";
    return Format("Server_Call_Fails Error -> {0} :: result -> {1} ", response.error,
                  platform::HttpResultName(response.result)) +
           " DH_Error " + response.error + " :: DH_Text " + response.body + " " +
           Format(":: url -> {0} :: Response - {1} :: Retry Count {2}", request.URL, response.status,
                  request.RetryCount) +
           Format(":: Internet - {0} :; Progress - {1}", reach, response.downloadProgress);
}

void Complete(const ServiceRequest& request, const platform::HttpResponse& response) {
    auto status = std::to_string(response.status);
    // A body that fails to parse still counts as success, so a callback that gets true must be
    // ready for a null result.
    if (response.IsOk()) {
        auto result = ServiceCall::ParseResult(request.ContentType, response.body);
        if (request.ServiceRequestCallback) request.ServiceRequestCallback(true, status, result);
        return;
    }
    QelDebug::LogToServer(FailureLine(request, response), LogType::Error, "");
    // The log and the callback choose in opposite order. With error "E" and body "B" the log shows
    // E and the callback gets B; if one is empty, both use the other.
    QelDebug::LogError(response.error.empty() ? response.body : response.error);
    if (request.ServiceRequestCallback)
        request.ServiceRequestCallback(false, status,
                                       JsonValue(response.body.empty() ? response.error : response.body));
}

} // namespace

ServiceRequest::ServiceRequest(std::string url, Tarvo::Service::ContentType contentType,
                               Tarvo::Service::ServiceRequestCallback callback)
    : URL(std::move(url)), ContentType(contentType), ServiceRequestCallback(std::move(callback)) {}

void ServiceRequest::AddParam(std::string_view key, JsonValue value) {
    if (!Params.Contains(key)) Params.Set(key, std::move(value));
}

void ServiceRequest::AddHeader(std::string_view key, std::optional<std::string> value) {
    // Names are compared with letter case, so "Content-Type" and "content-type" would be two
    // headers. A name added without a value is taken as well: a later value for it is ignored.
    for (const auto& [name, _] : Headers)
        if (name == key) return;
    Headers.emplace_back(std::string(key), std::move(value));
}

JsonValue ServiceCall::ParseResult(Tarvo::Service::ContentType contentType, const std::string& body) {
    // Leaving before the parser keeps an empty answer from being logged as an error. It holds for
    // String too, which gives null here and not an empty text.
    if (body.empty()) return {};
    if (contentType == ContentType::String) return JsonValue(body);
    try {
        auto parsed = ParseJson(body);
        if (contentType == ContentType::Json) return parsed;
        if (contentType == ContentType::QelJson) {
            TarvoWrapData<JsonValue> envelope;
            // {"data": 5} gives 5; an array, or an object without data, leaves the envelope's
            // default value and logs nothing.
            if (const auto* data = parsed.IsObject() ? parsed.Find("data") : nullptr) envelope.data = *data;
            return envelope.data;
        }
    } catch (const std::exception& e) {
        QelDebug::LogError(e.what());
    }
    return {};
}

void ServiceCall::ExecuteRequest(ServiceRequest request) {
    platform::HttpRequest http;
    http.url = request.URL;
    http.timeoutSeconds = TimeoutSeconds;
    http.service = "backend";
    // Parameters travel only in the body of a Post; for a Get they are not sent.
    if (request.IsPostRequestType()) {
        http.method = platform::HttpMethod::Post;
        http.body = WriteJson(request.Params);
    }
    for (const auto& [name, value] : request.Headers)
        if (value) http.headers.emplace_back(name, *value);
    // Moving the request comes last because the lines above still read it. The lambda then owns
    // it, which keeps the callback alive until the answer arrives.
    GameServices::Http().Send(std::move(http), [request = std::move(request)](const platform::HttpResponse& response) {
        Complete(request, response);
    });
}

} // namespace Tarvo::Service
