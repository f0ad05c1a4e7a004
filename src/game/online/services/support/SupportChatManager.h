#pragma once
#include "base/Event.h"
#include "game/core/foundation/singletons/SingletonComponent.h"
#include "platform/services/SupportChat.h"

#include <string>

/// The game's side of the customer-support chat: starts the chat with the support account, keeps the chat's
/// picture of the player up to date (identity, spending, device, push token), opens the FAQ or a conversation, and
/// counts support's unread answers for the badges of the hub and the settings screen.
class SupportChatManager : public SingletonComponent<SupportChatManager> {
public:
    /// The support account, the push messages and the chat client of the run; none leaves the chat unstarted.
    struct Account {
        std::string appKey;
        std::string domain;
        std::string appId;
    };
    static void Use(platform::SupportChat* chat, platform::PushMessaging* push, Account account);

    /// The manager when one exists; nothing is made by asking.
    static Ref<SupportChatManager> Existing();

    /// Raised whenever the unread count is set or reset.
    static Event<>& onSupportNewMsg();

    std::string APP_KEY;
    std::string DOMAIN;
    std::string APP_ID;
    bool IsInitialised = false;
    bool hasNewMessage = false;
    int unreadMsgCount = 0;
    std::string appInstanceToken;
    std::string device_name;
    std::string version;

    void Initialize();
    void UpdateUserInfo();
    void ShowFAQsWithConfig();
    void ShowConversationWithConfig();
    void ShowCustomRateMessage();
    bool HasNewMessage() const { return hasNewMessage; }
    void Reset();

    void OnSupportInitializedCallback();
    void OnSpecificFormSubmittedCallback();
    void OnOpenCallBack();
    void OnCloseCallBack();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived();
    void OnMessageCountArrivedCallback(int count);

    /// The tag support sorts the player by: "UNICORN" from 32 dollars spent, else "PURCHASER" after a purchase,
    /// else "FREE".
    static std::string UserTag(float dollarsSpent, int purchases);
    /// The conversation's first message: the localised welcome with the player's name, or "Hello " and the name.
    static std::string WelcomeMessage(const std::string& localised, const std::string& playerName);

    /// The push platform named with the token.
    static constexpr const char* PushPlatform = "FCM";

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int pushListener = 0;

public:
    AUTHORED(SupportChatManager)
};
