#pragma once
#include "base/Json.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Tarvo::Service {

/// How the body of a successful answer becomes the result.
enum class ContentType { Json = 0, QelJson = 1, String = 2 };
enum class RequestType { Post = 0, Get = 1 };

/// The envelope of the backend's answers, {"data": ...}; members beside data are ignored.
template <class T>
struct TarvoWrapData {
    T data{};
};

/// The one completion of a backend call: success, the HTTP status in decimal ("0" without an answer) and the
/// result. On success the result is the parsed answer (null when the body was empty or did not parse); on failure
/// it is a text: the answer's body, or the transport's error when the body is empty.
using ServiceRequestCallback =
    std::function<void(bool isSuccess, const std::string& responseCode, const JsonValue& resultData)>;

/// One call of the game to its backend. The first value of a parameter or header wins.
struct ServiceRequest {
    ServiceRequest(std::string url, ContentType contentType, ServiceRequestCallback callback);

    void AddParam(std::string_view key, JsonValue value);
    /// A header without a value is left out when the request is sent; an empty value is sent.
    void AddHeader(std::string_view key, std::optional<std::string> value);
    bool IsPostRequestType() const { return RequestType == RequestType::Post; }

    std::string URL;
    Tarvo::Service::ContentType ContentType;
    ServiceRequestCallback ServiceRequestCallback;
    int RetryCount = 2;
    Tarvo::Service::RequestType RequestType = RequestType::Post;
    /// An object, so that the body keeps the order of the parameters.
    JsonValue Params = JsonValue::Object();
    std::vector<std::pair<std::string, std::optional<std::string>>> Headers;
};

/// Sends backend requests over the installed HTTP client, once each, with a 10 s time-out. The callback runs in a
/// later frame; only an answer with status exactly 200 is a success.
class ServiceCall {
public:
    static constexpr double TimeoutSeconds = 10.0;

    static void ExecuteRequest(ServiceRequest request);
    /// The result of a successful answer's body; null for an empty body, and for one that does not parse (logged).
    static JsonValue ParseResult(Tarvo::Service::ContentType contentType, const std::string& body);
};

} // namespace Tarvo::Service
