#pragma once
#include "platform/device/Device.h"
#include "platform/net/HttpClient.h"
#include "platform/services/SupportChat.h"

#include <chrono>
#include <map>
#include <memory>
#include <string>

namespace local {

/// Push messages on the desktop: the installation's token is the device's installation token, and the backend
/// holds the messages sent to a token until this installation fetches them ("api/push/messages"), which it does
/// about once a second while anyone listens. The fetch answers to the ServiceControl name "push".
class LocalPushMessaging : public platform::PushMessaging {
public:
    static constexpr std::chrono::milliseconds FetchEvery{1000};

    /// Both must outlive this object.
    LocalPushMessaging(platform::HttpClient& http, const platform::Device& device) : http(http), device(device) {}

    /// The backend's base address, ending with "/", and the game token its requests carry.
    void SetBackend(std::string url, std::string gameToken);

    int Listen(TokenListener onToken, MessageListener onMessage) override;
    void StopListening(int id) override;
    void Poll() override;

    /// Sends a message to this installation through the backend, as a sender on the backend's side would;
    /// onDone gets whether the backend took it.
    void SendToSelf(const Message& message, std::function<void(bool)> onDone = {});

private:
    struct Listener {
        TokenListener onToken;
        MessageListener onMessage;
        bool tokenHeard = false;
    };
    void Fetch();

    platform::HttpClient& http;
    const platform::Device& device;
    std::string backendUrl;
    std::string gameToken;
    std::map<int, Listener> listeners;
    int lastId = 0;
    bool fetching = false;
    std::chrono::steady_clock::time_point nextFetch{};
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

} // namespace local
