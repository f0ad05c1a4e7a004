/*
 * Keeps the support chat client supplied with the player's details and counts unread answers. Use
 * has to come before Awake, which copies the account, and before Start, which subscribes to push
 * messages and starts the client. The client reports back through callbacks, and its ready
 * callback sends the player's details. Opening the FAQ or a conversation sends them again first,
 * so support sees current spending. Push messages travel the other way, into the unread count and
 * the onSupportNewMsg event.
 */
#include "game/online/services/support/SupportChatManager.h"

#include "base/Json.h"
#include "base/Text.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/online/backend/ServiceConfig.h"
#include "game/online/services/device/UserDeviceInfo.h"
#include "game/ui/framework/links/GameLink.h"

REGISTER(SupportChatManager)

namespace {

// Set by Use and not owned here. A null chatClient turns the methods that open or update the chat
// into no-ops.
platform::SupportChat* chatClient = nullptr;
platform::PushMessaging* pushMessaging = nullptr;
SupportChatManager::Account account;

/// Money as its decimal value: the shortest text that reads back as the same float, 31.99 and not the
/// 31.989999771118164 of its binary value widened to a double.
std::string Decimal(float value) {
    return ToText(value);
}

} // namespace

// A later call swaps the clients but not the keys that Awake has already copied.
void SupportChatManager::Use(platform::SupportChat* chat, platform::PushMessaging* push, Account given) {
    chatClient = chat;
    pushMessaging = push;
    account = std::move(given);
}

Ref<SupportChatManager> SupportChatManager::Existing() {
    return FindObjectOfType<SupportChatManager>();
}

Event<>& SupportChatManager::onSupportNewMsg() {
    static Event<> event;
    return event;
}

// Spending is tested first: 32.0 gives "UNICORN" even with no purchases counted, while 31.99 with
// one purchase gives "PURCHASER".
std::string SupportChatManager::UserTag(float dollarsSpent, int purchases) {
    if (dollarsSpent >= 32.0f) return "UNICORN";
    if (purchases > 0) return "PURCHASER";
    return "FREE";
}

// A localised text without "{0}" is returned as it is, without the name.
std::string SupportChatManager::WelcomeMessage(const std::string& localised, const std::string& playerName) {
    if (localised.empty()) return "Hello " + playerName;
    return Replace(localised, "{0}", playerName);
}

void SupportChatManager::Awake() {
    SingletonComponent::Awake();
    APP_KEY = account.appKey;
    DOMAIN = account.domain;
    APP_ID = account.appId;
}

void SupportChatManager::Start() {
    device_name = UserDeviceInfo::DeviceName();
    version = GameServices::IsInstalled() ? GameServices::AppVersion() : std::string();
    // The handlers capture this directly, so OnDestroy must stop the listener before the object
    // goes.
    if (pushMessaging)
        pushListener = pushMessaging->Listen([this](const std::string& token) { OnTokenReceived(token); },
                                             [this](const platform::PushMessaging::Message&) { OnMessageReceived(); });
    Initialize();
}

void SupportChatManager::OnDestroy() {
    SingletonComponent::OnDestroy();
    StopAllRoutines();
    // Zero means no listener, the state when push messaging was absent at Start.
    if (pushMessaging && pushListener) pushMessaging->StopListening(pushListener);
    pushListener = 0;
}

void SupportChatManager::Initialize() {
    if (!chatClient) return;
    platform::SupportChat::Callbacks callbacks;
    // The client may outlive the manager, so its callbacks hold a Ref and do nothing once TryGet
    // comes back empty.
    Ref<SupportChatManager> self(this);
    callbacks.initialized = [self] {
        if (auto manager = self.TryGet()) manager->OnSupportInitializedCallback();
    };
    callbacks.formSubmitted = [self] {
        if (auto manager = self.TryGet()) manager->OnSpecificFormSubmittedCallback();
    };
    callbacks.opened = [self] {
        if (auto manager = self.TryGet()) manager->OnOpenCallBack();
    };
    callbacks.closed = [self] {
        if (auto manager = self.TryGet()) manager->OnCloseCallBack();
    };
    chatClient->Initialize(APP_KEY, DOMAIN, APP_ID, std::move(callbacks));
}

// Works before the save data is there: without a provider it sends an empty name, zero spending
// and the tag "FREE". Until a token has arrived, the push token it sends is empty too.
void SupportChatManager::UpdateUserInfo() {
    if (!chatClient) return;
    auto provider = DataProvider::instance.TryGet();
    const float spent = provider ? provider->GetDollarsSpent() : 0.0f;
    const int purchases = provider ? provider->GetIAPCount() : 0;
    const std::string name = provider ? provider->GetPlayerName() : std::string();
    auto link = GameLink::instance.TryGet();
    JsonValue custom = JsonValue::Object();
    custom.Set("user_name", name);
    custom.Set("player_id", UserDeviceInfo::Udid());
    custom.Set("server_user_id", com::tarvo::qel::server::common::ServiceConfig::ServerUserId);
    custom.Set("os", std::string("ANDROID"));
    custom.Set("device_name", device_name);
    custom.Set("version", version);
    custom.Set("apptoken_id", appInstanceToken);
    custom.Set("gem", std::to_string(link ? link->GetGem() : 0));
    custom.Set("money_spent", Decimal(spent));
    custom.Set("buy_inapp", std::to_string(purchases));
    platform::SupportChat::User user{UserDeviceInfo::Udid(), name, UserTag(spent, purchases), WriteJson(custom)};
    chatClient->UpdateUser(user);
    chatClient->SetPushToken(appInstanceToken, PushPlatform);
}

void SupportChatManager::ShowFAQsWithConfig() {
    if (!chatClient) return;
    UpdateUserInfo();
    platform::SupportChat::Conversation conversation;
    conversation.intent = platform::SupportChat::Intent::HumanSupport;
    conversation.alwaysShowHumanSupport = true;
    chatClient->ShowFAQs(true, conversation);
}

void SupportChatManager::ShowConversationWithConfig() {
    QelDebug::Log("ShowConversationWithConfig");
    if (!chatClient) return;
    UpdateUserInfo();
    auto provider = DataProvider::instance.TryGet();
    platform::SupportChat::Conversation conversation;
    conversation.intent = platform::SupportChat::Intent::HumanSupport;
    conversation.alwaysShowHumanSupport = true;
    conversation.welcomeMessage =
        WelcomeMessage(LocalizationManager::GetTranslation("support_welcome_message", "Common_UI"),
                       provider ? provider->GetPlayerName() : std::string());
    chatClient->ShowConversation(conversation);
}

void SupportChatManager::ShowCustomRateMessage() {
    if (!chatClient) return;
    UpdateUserInfo();
    platform::SupportChat::Conversation conversation;
    // Unlike the other openings, this one starts with the bot, at a named story node, while a
    // human stays on offer.
    conversation.intent = platform::SupportChat::Intent::BotSupport;
    conversation.alwaysShowHumanSupport = true;
    conversation.storyNode = "rate message";
    chatClient->ShowConversation(conversation);
}

void SupportChatManager::Reset() {
    unreadMsgCount = 0;
    hasNewMessage = false;
    // Raised after both fields are cleared, so listeners that read them see the new state.
    onSupportNewMsg()();
}

void SupportChatManager::OnSupportInitializedCallback() {
    IsInitialised = true;
    UpdateUserInfo();
}

void SupportChatManager::OnSpecificFormSubmittedCallback() {
    QelDebug::Log("______OnSpecificFormSubmittedCallback_________");
}

void SupportChatManager::OnOpenCallBack() {
    QelDebug::Log("SupportChatManager : OnOpenCallBack");
}

void SupportChatManager::OnCloseCallBack() {
    QelDebug::Log("SupportChatManager : OnCloseCallBack");
}

void SupportChatManager::OnTokenReceived(const std::string& token) {
    // Stored first because UpdateUserInfo reads it, and kept even when there is no chat client.
    appInstanceToken = token;
    UpdateUserInfo();
    if (chatClient) chatClient->SetPushToken(appInstanceToken, PushPlatform);
}

void SupportChatManager::OnMessageReceived() {
    // Each push message counts as one unread answer: a count of 2 becomes 3.
    OnMessageCountArrivedCallback(unreadMsgCount + 1);
}

void SupportChatManager::OnMessageCountArrivedCallback(int count) {
    // The given count replaces the old one and is not added to it. hasNewMessage must follow it,
    // so a count of 0 switches the flag off.
    unreadMsgCount = count;
    hasNewMessage = count > 0;
    onSupportNewMsg()();
    QelDebug::Log("OnMessageCountArrivedCallback:" + std::to_string(count) + " unread messages");
}
