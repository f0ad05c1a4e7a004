#pragma once
#include <functional>
#include <string>

namespace platform {

/// The customer-support chat: its FAQ and conversations with support, drawn over the game by the chat's own
/// client. Callbacks come in a later frame, from Poll.
class SupportChat {
public:
    struct User {
        std::string userId;
        std::string userName;
        /// One tag that sorts the player for support, such as "FREE".
        std::string tag;
        /// A JSON object of text values that support sees beside the conversation.
        std::string customData;
    };
    enum class Intent { HumanSupport, BotSupport };
    struct Conversation {
        Intent intent = Intent::HumanSupport;
        /// The first message of the conversation; empty for none.
        std::string welcomeMessage;
        /// Where the support bot starts; empty for its start.
        std::string storyNode;
        bool alwaysShowHumanSupport = true;
    };
    struct Callbacks {
        std::function<void()> initialized;
        std::function<void()> formSubmitted;
        std::function<void()> opened;
        std::function<void()> closed;
    };

    virtual ~SupportChat() = default;
    /// Starts the client with the support account; `callbacks.initialized` runs once it is ready.
    virtual void Initialize(const std::string& appKey, const std::string& domain, const std::string& appId,
                            Callbacks callbacks) = 0;
    virtual void UpdateUser(const User& user) = 0;
    /// The push token on which support's answers reach this installation, and the push service that serves it.
    virtual void SetPushToken(const std::string& token, const std::string& pushPlatform) = 0;
    virtual void ShowFAQs(bool showConversationEntry, const Conversation& conversation) = 0;
    virtual void ShowConversation(const Conversation& conversation) = 0;
    virtual void Poll() = 0;
};

/// Push messages for this installation: its token, and the messages sent to it while the game runs.
class PushMessaging {
public:
    struct Message {
        std::string title;
        std::string body;
    };
    using TokenListener = std::function<void(const std::string& token)>;
    using MessageListener = std::function<void(const Message& message)>;

    virtual ~PushMessaging() = default;
    /// Listeners hear in later frames: the token once it is known (at once when it already is), every message
    /// that arrives. The returned id removes them.
    virtual int Listen(TokenListener onToken, MessageListener onMessage) = 0;
    virtual void StopListening(int id) = 0;
    virtual void Poll() = 0;
};

} // namespace platform
