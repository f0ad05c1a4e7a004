#include "local/server/ServerContext.h"

namespace local {

namespace {

using httplib::Request;
using httplib::Response;

/// Messages waiting for one installation beyond this are dropped, the oldest first.
constexpr size_t MaxWaiting = 100;

} // namespace

void LocalServer::Impl::AddPushRoutes() {
    // A sender hands a message to the token of an installation; it waits here until that installation fetches it.
    http.Post("/api/push/send", Guarded([this](const Request& request, Response& response) {
                  if (!RequireGame(request, response)) return;
                  auto body = ReadJsonObject(request, response);
                  if (!body) return;
                  auto token = StringMember(*body, "token", response, true);
                  if (!token) return;
                  auto title = StringMember(*body, "title", response, false, 1024);
                  if (!title) return;
                  auto text = StringMember(*body, "body", response, false, 4096);
                  if (!text) return;
                  std::lock_guard lock(pushMutex);
                  auto& waiting = pushWaiting[*token];
                  waiting.push_back(Json{{"title", *title}, {"body", *text}});
                  if (waiting.size() > MaxWaiting) waiting.erase(waiting.begin());
                  SendData(response, Json::object());
              }));

    // The installation's own token is what entitles it to its messages; each is handed out once.
    http.Get("/api/push/messages", Guarded([this](const Request& request, Response& response) {
                 if (!RequireGame(request, response)) return;
                 std::string token = request.get_header_value("Push-Token");
                 if (token.empty() || token.size() > 256) return SendError(response, 400, "A push token is needed");
                 Json messages = Json::array();
                 {
                     std::lock_guard lock(pushMutex);
                     auto it = pushWaiting.find(token);
                     if (it != pushWaiting.end()) {
                         for (auto& message : it->second)
                             messages.push_back(std::move(message));
                         pushWaiting.erase(it);
                     }
                 }
                 SendData(response, Json{{"messages", messages}});
             }));
}

} // namespace local
