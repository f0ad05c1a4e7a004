/*
 * Gives each listener the installation token once, then asks the backend for messages and passes
 * them to the listeners. Poll drives both: it hands out tokens first and then starts a fetch if
 * someone listens, a backend is set, none is under way and the interval has passed. Responses come
 * back through the HTTP client's callback, which clears the way for the next fetch.
 */
#include "local/services/LocalPushMessaging.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace local {

void LocalPushMessaging::SetBackend(std::string url, std::string token) {
    backendUrl = std::move(url);
    gameToken = std::move(token);
}

int LocalPushMessaging::Listen(TokenListener onToken, MessageListener onMessage) {
    listeners[++lastId] = Listener{std::move(onToken), std::move(onMessage)};
    return lastId;
}

void LocalPushMessaging::StopListening(int id) {
    listeners.erase(id);
}

void LocalPushMessaging::Poll() {
    // The token is heard in the frame after listening; a listener may stop others while it hears it.
    std::vector<int> waiting;
    // Ids are collected first because a token callback may add or remove listeners, which would
    // upset a walk over the map itself.
    for (auto& [id, listener] : listeners)
        if (!listener.tokenHeard) waiting.push_back(id);
    for (int id : waiting) {
        auto it = listeners.find(id);
        if (it == listeners.end()) continue;
        it->second.tokenHeard = true;
        // The callback is copied out, so a listener that stops itself while hearing the token does
        // not destroy the function being run.
        if (auto onToken = it->second.onToken) onToken(device.InstallationToken());
    }
    if (listeners.empty() || fetching || backendUrl.empty()) return;
    auto now = std::chrono::steady_clock::now();
    if (now < nextFetch) return;
    // Counted from the start of the fetch: if an answer takes three seconds, the first poll after
    // it fetches again at once.
    nextFetch = now + FetchEvery;
    Fetch();
}

void LocalPushMessaging::Fetch() {
    platform::HttpRequest request;
    request.url = backendUrl + "api/push/messages";
    request.headers = {{"Game-Token", gameToken}, {"Push-Token", device.InstallationToken()}};
    request.timeoutSeconds = 10.0;
    request.service = "push";
    fetching = true;
    http.Send(std::move(request), [this, alive = std::weak_ptr<int>(lifetime)](const platform::HttpResponse& response) {
        if (alive.expired()) return;
        // Cleared before the response is judged, so a failed fetch does not block later ones.
        fetching = false;
        if (!response.IsOk()) return;
        auto body = nlohmann::json::parse(response.body, nullptr, false);
        if (!body.is_object() || !body.contains("data") || !body["data"].is_object()) return;
        auto messages = body["data"].value("messages", nlohmann::json::array());
        if (!messages.is_array()) return;
        for (const auto& item : messages) {
            if (!item.is_object()) continue;
            Message message{item.value("title", ""), item.value("body", "")};
            // Copied anew for each message: a listener stopped during one message may still hear
            // that one, but not the next.
            std::vector<MessageListener> hearing;
            for (auto& [id, listener] : listeners)
                if (listener.onMessage) hearing.push_back(listener.onMessage);
            for (auto& onMessage : hearing)
                onMessage(message);
        }
    });
}

// The response callback holds nothing of this object, so it needs no lifetime check. The message
// itself comes back through a later fetch, not through onDone.
void LocalPushMessaging::SendToSelf(const Message& message, std::function<void(bool)> onDone) {
    platform::HttpRequest request;
    request.method = platform::HttpMethod::Post;
    request.url = backendUrl + "api/push/send";
    request.headers = {{"Game-Token", gameToken}, {"Content-Type", "application/json"}};
    request.body =
        nlohmann::json{{"token", device.InstallationToken()}, {"title", message.title}, {"body", message.body}}.dump();
    request.timeoutSeconds = 10.0;
    http.Send(std::move(request), [onDone = std::move(onDone)](const platform::HttpResponse& response) {
        if (onDone) onDone(response.IsOk());
    });
}

} // namespace local
