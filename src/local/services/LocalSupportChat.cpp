/*
 * Shows the help text and a contact form as dialogs and reports to the game through callbacks.
 * Initialize has to make the chat ready first; until then both Show calls do nothing and raise
 * nothing. The open flag is shared by the two dialogs, and the FAQ can lead on into the
 * conversation.
 */
#include "local/services/LocalSupportChat.h"

namespace local {

using Kind = platform::ServiceMode::Kind;

namespace {

constexpr const char* Faq = "Lives refill one by one over time, and all at once in the store.\n"
                            "Upgrades take a while to arrive; gems bring them at once.\n"
                            "Your progress is kept on this computer and, once you sign in, on our server.";

} // namespace

void LocalSupportChat::Initialize(const std::string& appKey, const std::string& domain, const std::string& appId,
                                  Callbacks given) {
    callbacks = std::move(given);
    const platform::ServiceMode mode = control.Get("support");
    // An account the chat can't know is never ready, as a wrong key would be.
    if (mode.kind == Kind::Fail || mode.kind == Kind::Cancel || appKey.empty() || domain.empty() || appId.empty())
        return;
    answers.After(Deferred::DelayOf(mode), [this] {
        ready = true;
        if (callbacks.initialized) callbacks.initialized();
    });
}

void LocalSupportChat::SetPushToken(const std::string& token, const std::string&) {
    pushToken = token;
}

void LocalSupportChat::Opened() {
    // While the chat counts as open, a further Show call raises no second opened.
    if (open) return;
    open = true;
    if (callbacks.opened) callbacks.opened();
}

void LocalSupportChat::Closed() {
    open = false;
    if (callbacks.closed) callbacks.closed();
}

void LocalSupportChat::ShowFAQs(bool showConversationEntry, const Conversation& conversation) {
    if (!ready) return;
    Opened();
    // With the conversation entry the buttons are "Talk to us" and "Close"; without it the
    // confirming button itself is "Close" and the other label is empty.
    platform::ServiceDialogs::Question faq{"support", FaqTitle, Faq, showConversationEntry ? "Talk to us" : "Close",
                                           showConversationEntry ? "Close" : ""};
    dialogs.Ask(faq, [this, showConversationEntry, conversation, alive = std::weak_ptr<int>(lifetime)](bool talk) {
        if (alive.expired()) return;
        // A true answer means the wish to talk only if that button was offered; otherwise it is
        // the "Close" button.
        if (talk && showConversationEntry) {
            open = false;
            ShowConversation(conversation);
            return;
        }
        Closed();
    });
}

void LocalSupportChat::ShowConversation(const Conversation& conversation) {
    if (!ready) return;
    Opened();
    std::string message = conversation.welcomeMessage;
    // The blank line only separates: a welcome of "Hi" gives "Hi", an empty line and the request,
    // while no welcome gives the request alone.
    if (!message.empty()) message += "\n\n";
    message += "Tell us what happened: a cook from our team answers here.";
    platform::ServiceDialogs::Question chat{"support", ConversationTitle, message, "Send", "Close"};
    dialogs.Ask(chat, [this, alive = std::weak_ptr<int>(lifetime)](bool sent) {
        if (alive.expired()) return;
        // The submission is reported before the closing; closing without sending raises closed
        // only.
        if (sent && callbacks.formSubmitted) callbacks.formSubmitted();
        Closed();
    });
}

} // namespace local
